/*
 * Watches a random-play run through three inputs: log lines, integer writes reported by
 * Vesk::Data, and a call after each frame. Coin writes move a ledger that is compared with the
 * stored balance, while object, customer and traffic counts are sampled at intervals. Broken rules
 * are collected as text with a frame number instead of stopping the run, so the caller reads them
 * at the end.
 */
#include "tests/randomplay/PlayChecks.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/io/PrefStore.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/Ai_System/SampleAi.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Traffic/CarMover.h"
#include "game/Traffic/HumanTraffic.h"
#include "game/Traffic/TrafficManager.h"

namespace randomplay {

namespace {

/// Counting walks every object: once every half second of game time is enough.
constexpr long kCountEveryFrames = 30;

}  // namespace

// The ledger starts from the balance stored at this moment, so starting coins have to be saved
// first. The observer is a single static slot, so one instance at a time can follow the writes.
PlayChecks::PlayChecks(std::vector<std::string> expectedErrors, Limits limits)
    : expected(std::move(expectedErrors)), limits(limits) {
  eng::Log::AddSink(this);
  coinTotals.start = expectedBalance = eng::Prefs::GetInt(Vesk::Data::coin);
  Vesk::Data::intWriteObserver = [this](const std::string& key, int before, int after) {
    if (key == Vesk::Data::coin) CoinWritten(before, after);
  };
}

// The log and the observer both hold a pointer to this object, so both are released before it goes
// away.
PlayChecks::~PlayChecks() {
  Vesk::Data::intWriteObserver = nullptr;
  eng::Log::RemoveSink(this);
}

// An expected line must match the whole text. Matching does not use it up, so it may occur
// repeatedly.
void PlayChecks::Write(eng::LogLevel level, std::string_view text) {
  if (level == eng::LogLevel::Warning) ++warningCount;
  if (level != eng::LogLevel::Error) return;
  errors.emplace_back(text);
  if (std::find(expected.begin(), expected.end(), text) == expected.end()) Fail("error line: " + std::string(text));
}

// Compares the balance before the write with the ledger, then adopts the new one, so a mismatch is
// reported once. With 5000 in the ledger, a write from 10 to -10 gives two failures, a debit of 20
// and a new ledger balance of -10.
void PlayChecks::CoinWritten(int before, int after) {
  if (before != expectedBalance) {
    Fail("coin changed outside the coin operations: " + std::to_string(before) + " stored, the ledger has " +
         std::to_string(expectedBalance));
  }
  if (after < 0) Fail("coin balance below 0: " + std::to_string(before) + " -> " + std::to_string(after));
  // Widened before subtracting because the difference of two ints can overflow an int. A write
  // that leaves the balance unchanged counts as neither credit nor debit.
  const long long delta = (long long)after - before;
  if (delta > 0) {
    coinTotals.credited += delta;
    ++coinTotals.credits;
  } else if (delta < 0) {
    coinTotals.debited -= delta;
    ++coinTotals.debits;
  }
  expectedBalance = after;
}

void PlayChecks::AfterFrame(eng::World& world, long frameRun) {
  // Set first so that failures below carry this frame. Failures raised by a log line or a write
  // before the next call still carry this number.
  frame = frameRun;
  if (const int stored = eng::Prefs::GetInt(Vesk::Data::coin); stored != expectedBalance) {
    Fail("coin changed outside the coin operations: " + std::to_string(stored) + " stored, the ledger has " +
         std::to_string(expectedBalance));
    // Taking over the stored value keeps one stray change from failing again after later frames.
    // The credit and debit totals do not include it.
    expectedBalance = stored;
  }
  if (frame % kCountEveryFrames == 0) CheckCounts(world);
}

void PlayChecks::CheckCounts(eng::World& world) {
  const size_t objects = world.ObjectCount();
  maxObjectsSeen = std::max(maxObjectsSeen, objects);
  // Reaching the limit is allowed; one more fails. The peaks are the highest sampled counts, so a
  // spike between samples is not seen.
  if (objects > limits.maxObjects) {
    Fail(std::to_string(objects) + " objects, above the limit of " + std::to_string(limits.maxObjects));
  }
  CheckTraffic(world);
  if (const Ai_Manager* spawner = Ai_Manager::instance.Get()) {
    // Templates stay inactive: the active customers are the spawned ones.
    const int customers = int(world.FindComponents<SampleAi>().size());
    maxCustomersSeen = std::max(maxCustomersSeen, customers);
    if (customers > spawner->maxCustomers) {
      Fail(std::to_string(customers) + " customers, above the limit of " + std::to_string(spawner->maxCustomers));
    }
  }
}

// Counts cover the whole world and are held against the limits of each manager found. The
// manager's own counters must also stay between 0 and the limit, so a counter of -1 fails even on
// an empty street.
void PlayChecks::CheckTraffic(eng::World& world) {
  for (const TrafficManager* traffic : world.FindComponents<TrafficManager>()) {
    // Car and pedestrian templates stay inactive: the active ones are on the streets.
    const int cars = int(world.FindComponents<CarMover>().size());
    const int pedestrians = int(world.FindComponents<HumanTraffic>().size());
    maxCarsSeen = std::max(maxCarsSeen, cars);
    maxPedestriansSeen = std::max(maxPedestriansSeen, pedestrians);
    if (cars > traffic->maxTraffic || traffic->currentTraffic < 0 || traffic->currentTraffic > traffic->maxTraffic) {
      Fail(std::to_string(cars) + " cars, counted " + std::to_string(traffic->currentTraffic) + ", limit " +
           std::to_string(traffic->maxTraffic));
    }
    if (pedestrians > traffic->maxPublic || traffic->currentPublic < 0 || traffic->currentPublic > traffic->maxPublic) {
      Fail(std::to_string(pedestrians) + " pedestrians, counted " + std::to_string(traffic->currentPublic) +
           ", limit " + std::to_string(traffic->maxPublic));
    }
  }
}

void PlayChecks::Fail(const std::string& what) { failed.push_back("frame " + std::to_string(frame) + ": " + what); }

}  // namespace randomplay
