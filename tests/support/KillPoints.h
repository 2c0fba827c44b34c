#pragma once
#include <functional>
#include <string>

namespace test {

/// Where a child process was killed: just before its n-th system call (from 1), by number.
struct KillPoint {
  int index = 0;
  long systemCall = 0;
  std::string Describe() const;
};

/// Kills work at every point where a kill -9 can strike it: for n = 1, 2, ...,
/// prepare() runs here, then work() in a child process that is killed (SIGKILL)
/// just before its n-th system call, then check(point) here, until a child gets
/// through work() without reaching its n-th call. Returns the number of kill
/// points; 0 when this system does not let a process trace its child (the test
/// should skip). work() must not start threads.
int KillAtEverySystemCall(const std::function<void()>& prepare, const std::function<void()>& work,
                          const std::function<void(const KillPoint&)>& check);

}  // namespace test
