/*
 * Handles the type-independent life of a stored variable: registering, finding a legacy key,
 * saving, loading and notifying. dirty_ links these steps: a change sets it, a save rebuilds the
 * text only while it is set, and a load clears it at the end. Converting the value itself is left
 * to the virtual methods of the derived class.
 */
#include "foundation/variables/variable.hpp"

#include "engine/core/log.hpp"

namespace foundation {

StoredVariable::StoredVariable(VariableRegistry& registry, Identity identity)
    : registry_(registry), identity_(std::move(identity)) {
  registry_.Add(*this);
}

// The registry is used here and holds a plain pointer to the variable, so it must outlive it.
StoredVariable::~StoredVariable() { registry_.Remove(*this); }

std::string StoredVariable::CloudStorageKey() const {
  std::string key = identity_.key;
  constexpr std::string_view kPrefix = "PlayerData_";
  // Searching from the start each time also catches a prefix formed by an erasure:
  // "PlayerPlayerData_Data_x" becomes "PlayerData_x", then "x".
  for (auto at = key.find(kPrefix); at != std::string::npos; at = key.find(kPrefix)) key.erase(at, kPrefix.size());
  return key;
}

std::optional<std::string> StoredVariable::LegacyKey() const {
  if (!migration_.migrator) return std::nullopt;
  if (!migration_.langSpecific) {
    return migration_.migrator->Has(migration_.key) ? std::optional(migration_.key) : std::nullopt;
  }
  for (const auto& language : migration_.languages) {
    if (migration_.migrator->Has(language + migration_.key)) return language + migration_.key;
  }
  return std::nullopt;
}

std::string StoredVariable::SerializedSave() {
  if (dirty_) {
    serialized_ = SerializeValue();
    // Cleared before onSave, so an assignment made by a listener marks the variable again for the
    // next save.
    dirty_ = false;
  }
  onSave.Invoke();
  return serialized_.value_or(std::string());
}

void StoredVariable::SerializedLoad(std::string_view text) {
  serialized_ = text.empty() ? std::nullopt : std::optional<std::string>(text);
  try {
    DeserializeValue(serialized_);
  } catch (const std::exception& e) {
    engine::log::Error("Core",
                       "Error deserializing {} with value {} and default value {} with exception {} and stacktrace {}",
                       identity_.name, text, SerializedDefaultValue(), e.what(), "");
    SetDefaultValue();
  }
  // Variable::DeserializeValue assigns through SetValue, which sets dirty_ and queues callbacks;
  // clearing it must therefore come last.
  dirty_ = false;
}

engine::Subscription StoredVariable::Subscribe(std::function<void()> callback) {
  return changed_.Subscribe(std::move(callback));
}

// Two assignments in a row queue two runs, and both see the value as it stands by then.
void StoredVariable::Changed() {
  dirty_ = true;
  // The handle keeps a variable that is gone from being called back.
  engine::Handle<StoredVariable> self(this);
  registry_.GetDispatcher().Post([self] {
    if (auto* variable = self.Get()) variable->RunCallbacks();
  });
}

void StoredVariable::ChangedNow() {
  dirty_ = true;
  RunCallbacks();
}

void StoredVariable::RunCallbacks() {
  changed_.Invoke();
  onDisplayValueChanged.Invoke();
}

std::vector<StoredVariable*> VariableRegistry::Group(std::string_view fileId) const {
  std::vector<StoredVariable*> group;
  for (auto* variable : variables_) {
    if (variable->FileId() == fileId) group.push_back(variable);
  }
  return group;
}

}  // namespace foundation
