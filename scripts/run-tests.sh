#!/usr/bin/env bash
# Runs every test suite, then the engine and game suites again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

run() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x720x24" "$@"
  else
    "$@"
  fi
}

run ctest --preset default
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 run ctest --preset asan
