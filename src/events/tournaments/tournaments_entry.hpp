// The entry rule of the tournaments: the first tournament ever is free, each later one costs coins
// once, and a tournament already paid for is entered again for nothing. The entry button and the
// cost on it both follow it.
#pragma once

#include <string>

#include "events/tournaments/tournaments_system.hpp"
#include "foundation/remote/resource.hpp"

namespace events {

class TournamentsEntry {
 public:
  enum class Outcome { Entered, NoConnection, NotEnoughCoins, NotOpen };

  TournamentsEntry(TournamentsSystem& tournamentsSystem, foundation::Resource& currency, std::function<bool()> online)
      : tournamentsSystem_(tournamentsSystem), currency_(currency), online_(std::move(online)) {}

  // The entry button's press: the connection asked first, then the tournament entered, free or paid.
  Outcome TryEnter();
  // Whether the entry shows a cost: not yet paid for, not the first, and a cost above 0.
  bool CostShown() const;
  // The remote cost; one below 0 is logged and taken as free.
  int Cost() const;

 private:
  // The tournament's number, n, as the list of entered tournaments keeps it.
  std::string Number() const;

  TournamentsSystem& tournamentsSystem_;
  foundation::Resource& currency_;
  std::function<bool()> online_;
};

}  // namespace events
