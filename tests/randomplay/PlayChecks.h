#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
class World;
}

namespace randomplay {

/// What a random-play run must keep true, checked as it goes:
/// - no error line that the run did not expect;
/// - the coin balance changes only through the game's own coin operations: every write of
///   "coin" through Vesk::Data is an entry of the ledger, and the stored balance is the start
///   plus the ledger after every frame; it never goes below 0;
/// - no more customers, cars and pedestrians than their spawners' limits, no more objects than
///   the object limit.
/// Each broken rule is a failure with the frame it was seen in.
class PlayChecks final : private eng::LogSink {
 public:
  struct Limits {
    size_t maxObjects = 20000;
  };

  /// Listens to the log and to the game's integer writes until destroyed.
  PlayChecks(std::vector<std::string> expectedErrors, Limits limits);
  ~PlayChecks() override;
  PlayChecks(const PlayChecks&) = delete;
  PlayChecks& operator=(const PlayChecks&) = delete;

  /// The checks that hold between frames; frame is the frame just run.
  void AfterFrame(eng::World& world, long frame);

  const std::vector<std::string>& failures() const { return failed; }
  /// Every error line seen, expected or not.
  const std::vector<std::string>& errorLines() const { return errors; }
  long warnings() const { return warningCount; }

  struct CoinTotals {
    int start = 0;
    long long credited = 0, debited = 0;
    long credits = 0, debits = 0;
  };
  const CoinTotals& coins() const { return coinTotals; }
  int balance() const { return expectedBalance; }
  size_t peakObjects() const { return maxObjectsSeen; }
  int peakCustomers() const { return maxCustomersSeen; }
  int peakCars() const { return maxCarsSeen; }
  int peakPedestrians() const { return maxPedestriansSeen; }

 private:
  void Write(eng::LogLevel level, std::string_view text) override;
  void CoinWritten(int before, int after);
  void CheckCounts(eng::World& world);
  void CheckTraffic(eng::World& world);
  void Fail(const std::string& what);

  std::vector<std::string> expected;
  Limits limits;
  long frame = 0;
  std::vector<std::string> failed;
  std::vector<std::string> errors;
  long warningCount = 0;
  CoinTotals coinTotals;
  int expectedBalance = 0;
  size_t maxObjectsSeen = 0;
  int maxCustomersSeen = 0;
  int maxCarsSeen = 0;
  int maxPedestriansSeen = 0;
};

}  // namespace randomplay
