#!/usr/bin/env bash
# run-target.sh FUZZER SEEDS WORK: runs one fuzz target for FUZZ_SECONDS (default 10) over the seed
# corpus, new inputs in WORK/corpus, anything it finds in WORK/found-*. Fails when it finds something.
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3
mkdir -p "$work/corpus"
# Inputs up to 4 MiB, so that deep nesting and huge entry counts are in reach.
exec "$fuzzer" -max_total_time="${FUZZ_SECONDS:-10}" -max_len=4194304 -rss_limit_mb=4096 -timeout=20 \
  -print_final_stats=1 -artifact_prefix="$work/found-" "$work/corpus" "$seeds"
