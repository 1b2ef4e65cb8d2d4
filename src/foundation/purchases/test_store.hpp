// The built-in test store, labelled as one: no money changes hands. It asks the player through its
// sheet, keeps every confirmed transaction in its own file until the game finishes it (so that a
// delivery cut short by a kill comes again at the next start), and delivers a moment after the
// confirmation, as a real store answers over the network. Without a network it cannot be reached.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/purchases/store.hpp"

namespace foundation {

class TestStore final : public Store {
 public:
  // How long the store takes after a confirmation before it delivers.
  static constexpr double kProcessingSeconds = 1.5;

  struct Services {
    std::filesystem::path file;  // test_store.json beside the progress
    std::function<bool()> online;
    // Runs the call that many seconds of real time later, unless the app has gone.
    std::function<void(double seconds, std::function<void()> call)> later;
  };

  explicit TestStore(Services services);

  // Until a presenter exists every purchase is cancelled.
  void SetPresenter(StorePresenter* presenter) { presenter_ = presenter; }

  void Purchase(const IAPSystem_Pack& pack, Callbacks callbacks) override;
  std::vector<StoreTransaction> Unfinished() const override { return unfinished_; }
  void Finish(const std::string& id) override;

 private:
  void Confirmed(const std::string& code, Callbacks callbacks);
  void Load();
  // Writes a temporary file and renames it over the old one, so a kill leaves one whole file.
  bool Save() const;

  Services services_;
  StorePresenter* presenter_ = nullptr;
  std::vector<StoreTransaction> unfinished_;
  int64_t nextNumber_ = 1;
  bool asking_ = false;
};

}  // namespace foundation
