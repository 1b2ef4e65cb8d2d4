// Stored reactive variables: one typed value each, kept for the life of the app, with a default, a
// storage key and a serializer that turns the value into text and back. Every assignment marks the
// variable changed (even to an equal value) and queues its change callbacks on the main-thread
// dispatcher; they never run inside the assignment. Storage groups save the texts of changed
// variables and load them at start.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/dispatcher.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "foundation/variables/migrator.hpp"

namespace foundation {

class VariableRegistry;

// What storage and tools know of any variable, whatever its type.
class StoredVariable : public engine::Trackable {
 public:
  struct Identity {
    std::string name;  // the asset's name, for logs
    std::string key;   // the storage key
    std::string fileId = "systems";
  };

  StoredVariable(VariableRegistry& registry, Identity identity);
  ~StoredVariable() override;
  StoredVariable(const StoredVariable&) = delete;
  StoredVariable& operator=(const StoredVariable&) = delete;

  const std::string& Name() const { return identity_.name; }
  const std::string& Key() const { return identity_.key; }
  const std::string& FileId() const { return identity_.fileId; }
  // The key for cloud saves: the storage key without any "PlayerData_".
  std::string CloudStorageKey() const;

  bool IsDirty() const { return dirty_; }
  void SetDirty() { dirty_ = true; }

  // The text to store: rebuilt only when the value changed since the last text was made.
  std::string SerializedSave();
  // Takes a stored text; an unreadable one is logged and leaves the default. The variable ends clean.
  void SerializedLoad(std::string_view text);
  // The text of the current value, made now; changes nothing.
  std::string CurrentText() const { return SerializeValue(); }
  // The last text made or taken; empty (missing) after loading an empty text.
  const std::optional<std::string>& Serialized() const { return serialized_; }

  // Replaces the value by a fresh copy of the default, without callbacks.
  virtual void SetDefaultValue() = 0;
  virtual std::string SerializedDefaultValue() const = 0;

  // Change callbacks, run one dispatcher pass after each assignment, in subscription order.
  [[nodiscard]] engine::Subscription Subscribe(std::function<void()> callback);
  // Raised after the change callbacks, for whoever shows the value as text.
  engine::Event<> onDisplayValueChanged;
  std::string DisplayValue() const { return SerializeValue(); }
  std::string DisplayDefaultValue() const { return SerializedDefaultValue(); }
  // Raised on every save request, even when nothing changed.
  engine::Event<> onSave;

  // Where a legacy value from an earlier version's plain storage is found; none by default. A
  // language-specific key is a language name followed by `key`.
  struct Migration {
    Migrator* migrator = nullptr;
    std::string key;
    bool langSpecific = false;
    std::vector<std::string> languages;
  };
  void SetMigration(Migration migration) { migration_ = std::move(migration); }
  bool NeedsMigration() const { return LegacyKey().has_value(); }
  // Takes the legacy value through the setter (so it is a change) and removes it from the old storage.
  virtual void Migrate() {}

 protected:
  virtual std::string SerializeValue() const = 0;
  // Throws when the text cannot be read as a value.
  virtual void DeserializeValue(const std::optional<std::string>& text) = 0;

  // Marks the value changed and queues the callbacks.
  void Changed();
  // Marks it changed and runs the callbacks now.
  void ChangedNow();
  void SetSerialized(std::optional<std::string> text) { serialized_ = std::move(text); }
  // The legacy key that is present, if any.
  std::optional<std::string> LegacyKey() const;
  Migrator* LegacyMigrator() const { return migration_.migrator; }

  VariableRegistry& registry_;

 private:
  void RunCallbacks();

  Identity identity_;
  Migration migration_;
  bool dirty_ = false;
  std::optional<std::string> serialized_;
  engine::Event<> changed_;
};

// The variable of one value type `T`, turned into text by `S`: a type with
// `static std::string Serialize(const T&)` and `static T Deserialize(const std::optional<std::string>&)`
// (which throws when the text is unreadable and the type takes the error path).
template <typename T, typename S>
class Variable : public StoredVariable {
 public:
  using ValueType = T;
  using Serializer = S;

  Variable(VariableRegistry& registry, Identity identity, T defaultValue)
      : StoredVariable(registry, std::move(identity)), default_(std::move(defaultValue)), value_(default_) {
    SetDefaultValue();
  }

  const T& Value() const { return value_; }
  void SetValue(T value) {
    value_ = std::move(value);
    Changed();
  }
  // After editing the value in place: marks it changed and runs the callbacks at once.
  T& Edit() { return value_; }
  void ForceSerialize() { ChangedNow(); }

  void Migrate() override {
    if constexpr (Migrator::kReads<T>) {
      if (auto key = LegacyKey()) SetValue(LegacyMigrator()->template Read<T>(*key));
    }
  }

  const T& DefaultValue() const { return default_; }
  void SetDefaultValue() override {
    std::string text = S::Serialize(default_);
    value_ = S::Deserialize(text);
    SetSerialized(std::move(text));
  }
  std::string SerializedDefaultValue() const override { return S::Serialize(default_); }

 protected:
  std::string SerializeValue() const override { return S::Serialize(value_); }
  void DeserializeValue(const std::optional<std::string>& text) override { SetValue(S::Deserialize(text)); }

 private:
  T default_;
  T value_;
};

// Every stored variable of the app, by storage group, and the dispatcher their callbacks run on.
class VariableRegistry {
 public:
  explicit VariableRegistry(engine::Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

  engine::Dispatcher& GetDispatcher() { return dispatcher_; }
  const std::vector<StoredVariable*>& All() const { return variables_; }
  std::vector<StoredVariable*> Group(std::string_view fileId) const;

 private:
  friend class StoredVariable;
  void Add(StoredVariable& variable) { variables_.push_back(&variable); }
  void Remove(StoredVariable& variable) { std::erase(variables_, &variable); }

  engine::Dispatcher& dispatcher_;
  std::vector<StoredVariable*> variables_;
};

}  // namespace foundation
