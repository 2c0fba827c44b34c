#include "tests/support/KillPoints.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

namespace {

constexpr int kCannotTrace = 97;

enum class Outcome { Killed, Finished, CannotTrace };

/// Runs work in a traced child and kills it at the entry of its n-th system call.
Outcome RunKilledAt(const std::function<void()>& work, int n, long& systemCall) {
  const pid_t child = ::fork();
  if (child < 0) return Outcome::CannotTrace;
  if (child == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kCannotTrace);
    ::raise(SIGSTOP);
    work();
    // No exit handlers: they belong to the parent's test run.
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFSTOPPED(status)) {
    return WIFEXITED(status) && WEXITSTATUS(status) == kCannotTrace ? Outcome::CannotTrace : Outcome::Finished;
  }
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  int entries = 0, signal = 0;
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(long(signal)));
    signal = 0;
    if (::waitpid(child, &status, 0) != child || WIFEXITED(status) || WIFSIGNALED(status)) return Outcome::Finished;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);  // the child's own signal, passed on
      continue;
    }
    __ptrace_syscall_info info{};
    ::ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void*>(sizeof info), &info);
    if (info.op != PTRACE_SYSCALL_INFO_ENTRY || ++entries < n) continue;
    // Killed in the stop at the call's entry, the call is never made.
    systemCall = long(info.entry.nr);
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return Outcome::Killed;
  }
}

}  // namespace

std::string KillPoint::Describe() const {
  return "killed before system call " + std::to_string(index) + " (number " + std::to_string(systemCall) + ")";
}

int KillAtEverySystemCall(const std::function<void()>& prepare, const std::function<void()>& work,
                          const std::function<void(const KillPoint&)>& check) {
  for (int n = 1;; ++n) {
    prepare();
    KillPoint point{n, 0};
    switch (RunKilledAt(work, n, point.systemCall)) {
      case Outcome::CannotTrace:
        return 0;
      case Outcome::Finished:
        return n - 1;
      case Outcome::Killed:
        check(point);
        break;
    }
  }
}

}  // namespace test
