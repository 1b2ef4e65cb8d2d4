/*
 * Checks that a paid pack is credited exactly once, whatever interrupts the purchase. The purchase
 * service credits the balances, records the transaction id, saves, and only then tells the store
 * that the transaction is finished; an unfinished one is offered again through DeliverUnfinished.
 * The first group of tests drives this with a scripted store, where a new run over the same saved
 * progress plays the part of a restart. The second group uses the test store over a real file,
 * with a fake sheet for the player's answer and a list that holds back delayed calls.
 */
#include "foundation/purchases/iap_system.hpp"

#include "foundation/purchases/test_store.hpp"
#include "purchases_fixture.hpp"
#include "temp_path.hpp"

namespace foundation {
namespace {

using testing::PurchasesRun;
using testing::ScriptedStore;

// The ids of the credited transactions as the saved progress holds them.
std::string SavedCredits(platform::MemoryPreferencesStore& saved) {
  return saved.Get("purchases_credited").value_or("");
}

class IAPSystemTest : public ::testing::Test {
 protected:
  // The old run is destroyed before the new one is built, so two runs do not share the saved
  // progress. Ending a run does not save it, and the test of a credit lost in a kill depends on
  // that.
  void Restart() {
    run.reset();
    run = std::make_unique<PurchasesRun>(saved, store);
  }

  platform::MemoryPreferencesStore saved;
  ScriptedStore store;
  // Declared after the progress and the store, so it is destroyed first; it holds references to
  // both.
  std::unique_ptr<PurchasesRun> run = std::make_unique<PurchasesRun>(saved, store);
};

TEST_F(IAPSystemTest, ADeliveryIsCreditedAndSavedBeforeTheStoreHearsItIsFinished) {
  std::vector<std::string> delivered;
  auto heard = run->iap.onPurchase.Subscribe([&delivered](const std::string& code) { delivered.push_back(code); });
  // What the disk holds at the moment the store is told.
  std::string creditedOnDisk, coinsOnDisk;
  // The scripted store calls this hook before it marks the transaction finished, so the values
  // read here show that the save had already happened.
  store.onFinish = [&](const std::string&) {
    creditedOnDisk = SavedCredits(saved);
    coinsOnDisk = saved.Get("coins").value_or("");
  };
  run->iap.Buy("starter_pack");
  EXPECT_TRUE(run->iap.Purchasing());
  store.Deliver("t1");
  EXPECT_FALSE(run->iap.Purchasing());
  // The run starts with 100 coins and no hints, and the pack adds 2500 and 5.
  EXPECT_EQ(run->coins.Value(), 2600);
  EXPECT_EQ(run->hints.Value(), 5);
  EXPECT_EQ(store.finished, std::vector<std::string>{"t1"});
  EXPECT_NE(creditedOnDisk.find("t1"), std::string::npos);
  EXPECT_EQ(coinsOnDisk, "2600");
  EXPECT_TRUE(run->iap.Owned("starter_pack"));
  EXPECT_EQ(delivered, std::vector<std::string>{"starter_pack"});
}

TEST_F(IAPSystemTest, AKillAfterTheSaveButBeforeTheFinishCreditsNothingTwice) {
  // The hook throws before the store drops the transaction, which leaves the state of a kill at
  // that point: progress saved, transaction still open.
  store.onFinish = [](const std::string&) { throw std::runtime_error("killed"); };
  run->iap.Buy("coins_1000");
  EXPECT_THROW(store.Deliver("t1"), std::runtime_error);
  // Without clearing the hook the Finish call after the restart would throw again.
  store.onFinish = {};
  ASSERT_EQ(store.unfinished.size(), 1u);
  Restart();
  EXPECT_EQ(run->coins.Value(), 1100);
  // The loaded record already names t1, so this call finishes it without adding another 1000.
  run->iap.DeliverUnfinished();
  EXPECT_EQ(run->coins.Value(), 1100);
  EXPECT_TRUE(store.unfinished.empty()) << "the credited transaction is finished now";
}

TEST_F(IAPSystemTest, AnIdListedTwiceIsCreditedOnce) {
  store.code = "coins_1000";
  // Two distinct ids are listed, so the balance becomes 100 + 2 * 1000 = 2100. Finishing t7
  // removes both of its entries from the store's list.
  store.unfinished = {{"t7", "coins_1000"}, {"t7", "coins_1000"}, {"t8", "coins_1000"}};
  run->iap.DeliverUnfinished();
  EXPECT_EQ(run->coins.Value(), 2100);
  EXPECT_TRUE(store.unfinished.empty());
  run->iap.DeliverUnfinished();
  EXPECT_EQ(run->coins.Value(), 2100);
}

TEST_F(IAPSystemTest, ASaveThatFailsLeavesTheTransactionUnfinishedUntilASaveHolds) {
  saved.SetFailing(true);
  run->iap.Buy("coins_1000");
  store.Deliver("t1");
  EXPECT_EQ(run->coins.Value(), 1100) << "the player sees the coins at once";
  EXPECT_TRUE(store.finished.empty());
  // A return from the background while the disk still refuses: still not finished.
  run->iap.DeliverUnfinished();
  EXPECT_TRUE(store.finished.empty());
  EXPECT_EQ(run->coins.Value(), 1100);
  saved.SetFailing(false);
  // The credit is already in memory, so this attempt adds nothing; it saves, and with the save
  // holding it may finish t1.
  run->iap.DeliverUnfinished();
  EXPECT_EQ(store.finished, std::vector<std::string>{"t1"});
  EXPECT_EQ(run->coins.Value(), 1100);
  Restart();
  EXPECT_EQ(run->coins.Value(), 1100);
}

TEST_F(IAPSystemTest, ACreditThatNeverReachedTheDiskIsMadeAgainAfterAKill) {
  saved.SetFailing(true);
  run->iap.Buy("coins_1000");
  store.Deliver("t1");
  saved.SetFailing(false);
  // Neither the coins nor the record of t1 reached the saved progress, so the new run starts at
  // 100 and has to treat t1 as new. Saving one without the other would lose the purchase or pay it
  // twice.
  Restart();  // killed before any later frame saved it
  EXPECT_EQ(run->coins.Value(), 100);
  run->iap.DeliverUnfinished();
  EXPECT_EQ(run->coins.Value(), 1100);
  EXPECT_EQ(store.finished, std::vector<std::string>{"t1"});
}

TEST_F(IAPSystemTest, FailuresChangeNothing) {
  for (auto failure : {PurchaseFailure::Cancelled, PurchaseFailure::Unreachable}) {
    std::optional<PurchaseFailure> heard;
    bool delivered = false;
    // The subscriptions live for one round of the loop, so each failure is heard by its own
    // variables.
    auto failed = run->iap.onPurchaseFailed.Subscribe([&heard](PurchaseFailure why) { heard = why; });
    auto purchased = run->iap.onPurchase.Subscribe([&delivered](const std::string&) { delivered = true; });
    run->iap.Buy("coins_1000");
    store.Fail(failure);
    EXPECT_EQ(heard, failure);
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(run->iap.Purchasing());
    EXPECT_EQ(run->coins.Value(), 100);
    EXPECT_TRUE(run->records.credited.Value().empty());
  }
}

TEST_F(IAPSystemTest, WhatCannotBeSoldNeverReachesTheStore) {
  struct Case {
    std::string code;
    PurchaseFailure failure;
  };
  run->iap.Buy("starter_pack");
  store.Deliver("t1");
  // Leaves one purchase open while the three refusals below are tried. An owned or unknown pack is
  // still reported as such and not as Busy, so those two checks come before the check for a
  // running purchase.
  run->iap.Buy("coins_1000");  // still asking the player
  const auto asking = store.pending.has_value();
  for (const auto& [code, failure] : std::vector<Case>{{"starter_pack", PurchaseFailure::AlreadyOwned},
                                                       {"gold_bars", PurchaseFailure::UnknownPack},
                                                       {"coins_1000", PurchaseFailure::Busy}}) {
    std::optional<PurchaseFailure> heard;
    auto failed = run->iap.onPurchaseFailed.Subscribe([&heard](PurchaseFailure why) { heard = why; });
    run->iap.Buy(code);
    EXPECT_EQ(heard, failure) << code;
  }
  EXPECT_TRUE(asking);
  EXPECT_TRUE(run->iap.Purchasing()) << "a refused second purchase leaves the first one running";
}

// The test store itself over its file, with a sheet that the test answers.
class SheetAnswers final : public StorePresenter {
 public:
  void Confirm(const IAPSystem_Pack&, std::function<void(bool)> answer) override {
    // Keeps the answer instead of giving it, so the test decides when and how the player responds.
    answered = std::move(answer);
    showing = true;
  }
  // As the real sheet: it shows while it works, and goes when it stops.
  void ShowProcessing(bool shown) override { processing = showing = shown; }
  bool OnBackKey() override { return false; }

  std::function<void(bool)> answered;
  bool processing = false;
  bool showing = false;
};

class TestStoreTest : public ::testing::Test {
 protected:
  ~TestStoreTest() override {
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + ".partial");
  }

  std::unique_ptr<TestStore> MakeStore() {
    // The delay is ignored and the call is kept in a list, so a delivery runs when the test
    // invokes it. The connection flag is read through the fixture at each query and can be changed
    // after the store is built.
    auto made = std::make_unique<TestStore>(
        TestStore::Services{.file = file,
                            .online = [this] { return online; },
                            .later = [this](double, std::function<void()> call) { later.push_back(std::move(call)); }});
    made->SetPresenter(&sheet);
    return made;
  }

  std::filesystem::path file = testing_support::TempPath("test_store", ".json");
  bool online = true;
  std::vector<std::function<void()>> later;
  SheetAnswers sheet;
  platform::MemoryPreferencesStore saved;
};

TEST_F(TestStoreTest, AKillBetweenTheConfirmationAndTheDeliveryCreditsOnceAtTheNextStart) {
  {
    auto store = MakeStore();
    PurchasesRun run(saved, *store);
    run.iap.Buy("coins_1000");
    ASSERT_TRUE(sheet.answered);
    sheet.answered(true);
    EXPECT_TRUE(sheet.processing);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(run.coins.Value(), 100) << "nothing is credited before the store delivers";
    // The store has the transaction on record before its delivery runs, which is what lets the
    // next start find it.
    EXPECT_EQ(store->Unfinished().size(), 1u);
    // Killed here: the delivery never runs.
  }
  // The held call belongs to the store that has just been destroyed and must not run any more.
  later.clear();
  // The first start credits 100 + 1000 and finishes the transaction; the second loads 1100 and
  // finds nothing left to deliver.
  for (int start = 0; start < 2; ++start) {
    auto store = MakeStore();
    PurchasesRun run(saved, *store);
    run.iap.DeliverUnfinished();
    EXPECT_EQ(run.coins.Value(), 1100) << "start " << start;
    EXPECT_TRUE(store->Unfinished().empty());
  }
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".partial"));
}

TEST_F(TestStoreTest, ACancelledOrOfflinePurchaseKeepsNoTransaction) {
  auto store = MakeStore();
  PurchasesRun run(saved, *store);
  std::vector<PurchaseFailure> failures;
  auto failed = run.iap.onPurchaseFailed.Subscribe([&failures](PurchaseFailure why) { failures.push_back(why); });
  run.iap.Buy("coins_1000");
  sheet.answered(false);
  online = false;
  // Forgets the answer function of the first purchase, which would otherwise make the check below
  // see a sheet.
  sheet.answered = {};
  run.iap.Buy("coins_1000");
  EXPECT_FALSE(sheet.answered) << "offline the sheet never shows";
  EXPECT_EQ(failures, (std::vector{PurchaseFailure::Cancelled, PurchaseFailure::Unreachable}));
  EXPECT_TRUE(store->Unfinished().empty());
  // A second store reads the same file, so this shows that nothing was left on disk either.
  EXPECT_TRUE(MakeStore()->Unfinished().empty());
  EXPECT_EQ(run.coins.Value(), 100);
}

TEST_F(TestStoreTest, TransactionIdsAreNeverUsedTwiceEvenWhenTheFileIsLost) {
  std::vector<std::string> ids;
  for (int i = 0; i < 2; ++i) {
    // The second store starts without any record of the ids it gave out, while the saved progress
    // still lists the first id as credited. A repeated id would be taken for an old purchase and
    // the balance would stop at 1100 instead of 2100.
    std::filesystem::remove(file);
    auto store = MakeStore();
    PurchasesRun run(saved, *store);
    run.iap.Buy("coins_1000");
    sheet.answered(true);
    ids.push_back(store->Unfinished().at(0).id);
    // Runs the held delivery, which credits the pack and finishes the transaction.
    later.back()();
    later.clear();
  }
  EXPECT_NE(ids[0], ids[1]);
  auto store = MakeStore();
  PurchasesRun run(saved, *store);
  EXPECT_EQ(run.coins.Value(), 2100);
}

TEST_F(TestStoreTest, AConfirmationTheStoreCannotKeepFailsAndTakesTheSheetAway) {
  // The folder does not exist, so the store cannot write its file. The path has to change before
  // MakeStore hands it over.
  file = file.parent_path() / "no_such_folder" / "test_store.json";
  auto store = MakeStore();
  PurchasesRun run(saved, *store);
  std::vector<PurchaseFailure> failures;
  auto failed = run.iap.onPurchaseFailed.Subscribe([&failures](PurchaseFailure why) { failures.push_back(why); });
  run.iap.Buy("coins_1000");
  sheet.answered(true);
  EXPECT_FALSE(sheet.showing) << "no sheet is left with buttons that answer nothing";
  EXPECT_EQ(failures, std::vector{PurchaseFailure::Unreachable});
  // No delivery was queued, so a purchase that could not be recorded cannot be credited later.
  EXPECT_TRUE(later.empty());
  EXPECT_TRUE(store->Unfinished().empty());
  EXPECT_EQ(run.coins.Value(), 100);
}

}  // namespace
}  // namespace foundation
