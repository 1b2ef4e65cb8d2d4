// The placeholder's ad units. Each holds at most one ad, which it loads on the engine's clock as a
// network would, taking its record's loading time, and which fills only while ads are on and the
// device is online. An unfilled unit tries again a little later. The record's revenue estimate
// ranks loaded ads against each other, and its flag marks a well-paying unit.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/routines.hpp"

namespace foundation {

struct AdUnitRecord {
  std::string id;
  double revenue = 0;  // the estimate of one impression
  bool is_high_cpm = false;
  double load_seconds = 1;
};

// Whether an ad can be had now.
struct AdSupply {
  std::function<bool()> fills;   // ads are switched on
  std::function<bool()> online;  // the device has a network
  bool Available() const { return fills && fills() && online && online(); }
};

class PlaceholderAdUnit : public engine::Trackable {
 public:
  // An unfilled request is made again after this long.
  static constexpr double kRetrySeconds = 10;

  PlaceholderAdUnit(AdUnitRecord record, engine::Routines& routines, AdSupply supply)
      : record_(std::move(record)), routines_(routines), supply_(std::move(supply)) {}

  const AdUnitRecord& Record() const { return record_; }
  bool IsLoaded() const { return loaded_; }
  bool IsLoading() const { return loading_.Active(); }

  // Starts a request unless one is under way or an ad is held.
  void Load();
  // Starts a fresh request at once, dropping one that waits to retry.
  void Reload();
  // The held ad has been shown; the next one starts loading.
  void Consume();
  // The held ad is lost, as when the network goes.
  void Drop();

  // Raised when an ad has finished loading.
  engine::Event<> loaded;

 private:
  void Request(double seconds);
  void Finish();

  AdUnitRecord record_;
  engine::Routines& routines_;
  AdSupply supply_;
  bool loaded_ = false;
  engine::RoutineHandle loading_;
};

}  // namespace foundation
