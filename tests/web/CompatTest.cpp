// The web build's stand-ins for what its standard library lacks (cmake/web-compat), run by Node
// in `make test` (scripts/run-tests.sh): the number conversions give what the desktop's give, and a
// coroutine suspends and resumes. Prints each mismatch; exits 1 on any.
#include <charconv>
#include <coroutine>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int failures = 0;

template <typename T>
void ExpectText(T value, const char* expected) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string got(buffer, r.ptr);
  if (r.ec != std::errc() || got != expected) {
    std::printf("to_chars(%.17g): \"%s\", expected \"%s\"\n", double(value), got.c_str(), expected);
    ++failures;
  }
}

void ExpectParse(const char* text, bool ok, int used, float value) {
  float v = -1;
  const auto r = std::from_chars(text, text + std::strlen(text), v);
  const bool parsed = r.ec == std::errc();
  if (parsed != ok || r.ptr - text != used || (ok && v != value)) {
    std::printf("from_chars(\"%s\"): %s, %d used, %g\n", text, parsed ? "ok" : "refused", int(r.ptr - text), double(v));
    ++failures;
  }
}

struct Task {
  struct promise_type {
    Task get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
};

Task Steps(int& step) {
  step = 1;
  co_await std::suspend_always{};
  step = 2;
}

}  // namespace

int main() {
  // The shortest text that reads back as the value, fixed or scientific, whichever is shorter.
  ExpectText(0.1, "0.1");
  ExpectText(1.5, "1.5");
  ExpectText(100.0, "100");
  ExpectText(1e20, "1e+20");
  ExpectText(1e-7, "1e-07");
  ExpectText(-2.5, "-2.5");
  ExpectText(0.0, "0");
  ExpectText(-0.0, "-0");
  ExpectText(2.0 / 3, "0.6666666666666666");
  ExpectText(16.4f, "16.4");
  ExpectText(0.1f, "0.1");
  ExpectText(1.0f / 3, "0.33333334");
  ExpectText(60.0f, "60");
  ExpectText(3.4e38f, "3.4e+38");
  // Numbers as the script language reads them: no blank, '+' or hexadecimal.
  ExpectParse("1.5", true, 3, 1.5f);
  ExpectParse("-2e3", true, 4, -2000);
  ExpectParse(".5", true, 2, 0.5f);
  ExpectParse("12abc", true, 2, 12);
  ExpectParse("0x10", true, 1, 0);
  ExpectParse("+1", false, 0, 0);
  ExpectParse(" 1", false, 0, 0);
  ExpectParse("abc", false, 0, 0);
  ExpectParse("", false, 0, 0);
  int step = 0;
  Task task = Steps(step);
  task.handle.resume();
  const int suspended = step;
  task.handle.resume();
  task.handle.destroy();
  if (suspended != 1 || step != 2) {
    std::printf("coroutine steps: %d then %d, expected 1 then 2\n", suspended, step);
    ++failures;
  }
  std::printf("web compat: %d failure(s)\n", failures);
  return failures ? 1 : 0;
}
