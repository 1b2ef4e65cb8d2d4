// Remote-configurable variables: stored variables whose value the remote configuration can replace.
// Each reads the remote text of its key when made and again on every fetch event. What an empty
// text does (restore the default or keep the current value) and how a text is taken (read and
// assigned, or loaded as the stored text) are the two choices of a kind; a new remote record costs
// its struct and one alias line.
#pragma once

#include <string>

#include "engine/core/log.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/remote/remote_config.hpp"
#include "foundation/remote/remote_text.hpp"
#include "foundation/variables/serializers.hpp"

namespace foundation {

class IConfigurable {
 public:
  virtual ~IConfigurable() = default;
  virtual const std::string& ConfigName() const = 0;
  virtual BoolEvent& OnFetch() = 0;
  // Listens to another fetch event from now on.
  virtual void SetOnFetch(BoolEvent& onFetch) = 0;
  // Re-reads the remote text; the flag is not used.
  virtual void Sync(bool activated) = 0;
};

enum class WhenEmpty { RestoreDefault, KeepCurrent };
enum class TakeText {
  Assign,  // read strictly into a new value and assign it; an unreadable text is logged and ignored
  Load,    // loaded as the stored text; an unreadable one is logged and the default restored
};

template <typename Base, WhenEmpty Empty, TakeText Take>
class Configurable : public Base, public IConfigurable {
 public:
  using T = typename Base::ValueType;

  // The default is the key's entry in the remote defaults. `configName` is the remote key when it
  // differs from the storage key.
  Configurable(VariableRegistry& registry, RemoteConfig& remote, StoredVariable::Identity identity,
               std::string configName = {})
      : Base(registry, identity, DefaultOf(remote, configName.empty() ? identity.key : configName)),
        remote_(remote),
        configName_(configName.empty() ? identity.key : std::move(configName)) {
    Sync(true);
    SetOnFetch(remote.onFetch);
    syncAllSubscription_ = remote.OnSyncAll([this] { Sync(true); });
  }

  const std::string& ConfigName() const override { return configName_; }
  BoolEvent& OnFetch() override { return *onFetch_; }
  void SetOnFetch(BoolEvent& onFetch) override {
    onFetch_ = &onFetch;
    fetchSubscription_ = onFetch.Subscribe([this](bool activated) { Sync(activated); });
  }

  void Sync(bool /*activated*/) override {
    const std::string text = remote_.Text(configName_);
    if (text.empty()) {
      if constexpr (Empty == WhenEmpty::RestoreDefault) this->SetDefaultValue();
      return;
    }
    syncing_ = true;
    Take == TakeText::Load ? this->SerializedLoad(text) : AssignRemote(text);
    syncing_ = false;
  }

 protected:
  // Loading a saved copy never replaces the remote value: the remote text is taken again. Where an
  // empty remote text keeps the current value, the saved copy is the last remote value known.
  void DeserializeValue(const Text& text) override {
    const bool keepsSaved = Empty == WhenEmpty::KeepCurrent && remote_.Text(configName_).empty();
    if (syncing_ || keepsSaved) return Base::DeserializeValue(text);
    Sync(true);
  }

 private:
  static T DefaultOf(const RemoteConfig& remote, const std::string& key) {
    const std::string text = remote.DefaultText(key);
    if (text.empty()) return T{};
    try {
      if constexpr (Take == TakeText::Load)
        return Base::Serializer::Deserialize(text);
      else
        return remote_text::Read<T>(text);
    } catch (const std::exception& error) {
      engine::log::Error("Core", "Default of remote key {} is unreadable: {}", key, error.what());
      return T{};
    }
  }

  void AssignRemote(const std::string& text) {
    try {
      this->SetValue(remote_text::Read<T>(text));
    } catch (const std::exception& error) {
      engine::log::Warning("Core", "Remote value of {} was ignored: {} ({})", configName_, error.what(), text);
    }
  }

  RemoteConfig& remote_;
  std::string configName_;
  BoolEvent* onFetch_ = nullptr;
  engine::Subscription fetchSubscription_;
  engine::Subscription syncAllSubscription_;
  bool syncing_ = false;
};

// A remote record: restores its default on an empty text, reads a JSON object otherwise.
template <typename Record>
using RecordConfigurable = Configurable<RecordVariable<Record>, WhenEmpty::RestoreDefault, TakeText::Assign>;
// A remote record that keeps its value on an empty text.
template <typename Record>
using KeptRecordConfigurable = Configurable<RecordVariable<Record>, WhenEmpty::KeepCurrent, TakeText::Assign>;
// Remote records loaded as stored texts, restoring or keeping on an empty text.
template <typename Record>
using LoadedRecordConfigurable = Configurable<RecordVariable<Record>, WhenEmpty::RestoreDefault, TakeText::Load>;
template <typename Record>
using KeptLoadedRecordConfigurable = Configurable<RecordVariable<Record>, WhenEmpty::KeepCurrent, TakeText::Load>;

using BoolVariable_Configurable = Configurable<BoolVariable, WhenEmpty::RestoreDefault, TakeText::Assign>;
using IntVariable_Configurable = Configurable<IntVariable, WhenEmpty::RestoreDefault, TakeText::Assign>;
using FloatVariable_Configurable = Configurable<FloatVariable, WhenEmpty::RestoreDefault, TakeText::Assign>;

}  // namespace foundation
