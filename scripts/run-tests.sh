#!/usr/bin/env bash
# Runs every test suite, then the web build in headless Chromium (tests/web/run.mjs), then the
# engine and game suites and some whole-game runs again under the sanitizers (leaks included:
# scripts/lsan.supp names the system libraries' own), then each fuzz target for FUZZ_SECONDS (10
# unless set).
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
node build/wasm/app/web_compat_test.js
node tests/web/run.mjs
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
  run ctest --preset asan
FUZZ_SECONDS=${FUZZ_SECONDS:-10} ctest --preset fuzz
