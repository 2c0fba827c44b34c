#!/usr/bin/env bash
# Start-up, frame cost and memory figures side by side in one table (`make bench`; not part of `make test`).
# Window figures need a display: without one, those runs go under Xvfb at 1280x720. The browser's
# figures (tests/web/bench.mjs) come from the web build (make web) in headless Chromium.
# RUNS (3 unless set) start-up runs per mode; the table shows their medians.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
runs=${RUNS:-3}

windowed() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x720x24" "$@"
  else
    "$@"
  fi
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# "Run timing (<mode>): first frame done T ms after process start; scene load L ms, first frame F ms,
# median frame M ms of N; peak memory P MB" -> "T F M P"
timing() {
  grep -o 'Run timing.*' | sed -E 's/.*done ([0-9.]+) ms.*first frame ([0-9.]+) ms, median frame ([0-9.]+) ms.*peak memory ([0-9.]+) MB.*/\1 \2 \3 \4/'
}

startup() {  # mode, then the command; prints "T F M P" medians over the runs
  local mode=$1
  shift
  "$@" --data-dir "$data" --frames 3 > /dev/null 2>&1 || true  # first run: preferences and caches written
  for _ in $(seq "$runs"); do "$@" --data-dir "$data" --frames 120 2>&1 | timing; done > "$data/$mode"
  for column in 1 2 3 4; do awk -v c=$column '{ print $c }' "$data/$mode" | median; done | paste -sd' '
}

# The value of a counter (or column) of one benchmark's CSV row, by the benchmark's name prefix
# (a CSV file written with --benchmark_out starts with context lines before its header).
csv_value() {  # csv file, name prefix, column name
  awk -F, -v name="\"$2" -v column="$3" '
    $1 == "name" { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); at[$i] = i } next }
    index($1, name) == 1 { print $(at[column]); exit }' "$1"
}

echo "Building ..." >&2
cmake --preset default > /dev/null
cmake --build --preset default -j "${JOBS:-6}" --target fadestreet gl_render_bench nav_bench gameplay_bench > /dev/null

echo "Start-up runs ..." >&2
read -r h_start h_first h_median h_peak <<< "$(startup headless $build/app/fadestreet --headless)"
read -r w_start w_first w_median w_peak <<< "$(startup window windowed $build/app/fadestreet)"

echo "Navigation mesh ..." >&2
$build/bench/nav_bench --benchmark_filter='TownMesh' --benchmark_format=csv 2> /dev/null > "$data/nav.csv"
echo "Headless GamePlay frames ..." >&2
# Its own console reporter prints the traffic costs, so the CSV goes to a file.
$build/bench/gameplay/gameplay_bench --benchmark_filter='BM_GamePlayFrameWithPhysicsStep/3$' \
  --benchmark_out="$data/gameplay.csv" --benchmark_out_format=csv > /dev/null 2>&1
# A CSV file holds one set of counters: the traffic run (10 cars and 5 pedestrians, the spawners'
# limits) writes its own.
$build/bench/gameplay/gameplay_bench --benchmark_filter='BM_GamePlayFrameWithTraffic/cars:10/pedestrians:5$' \
  --benchmark_out="$data/traffic.csv" --benchmark_out_format=csv > /dev/null 2>&1
echo "Browser: page loads and frames at each quality level ..." >&2
node tests/web/bench.mjs > "$data/web.tsv"
echo "Window frames at each quality level ..." >&2
windowed $build/bench/app/gl_render_bench --benchmark_filter='BM_GamePlayFrame' --benchmark_format=csv \
  2> /dev/null > "$data/gl.csv"

row() {  # figure, value (numbers to one decimal), target
  local value=$2
  [[ $value =~ ^[0-9.]+$ ]] && value=$(printf '%.1f' "$value")
  printf '%-52s %10s  %s\n' "$1" "$value" "${3:-}"
}
echo
row "Figure" "Value" "Target"
row "Start-up to first frame, headless (ms)" "$h_start"
row "Start-up to first frame on screen, window (ms)" "$w_start" "< 400"
row "First frame, window (ms)" "$w_first"
row "Median later frame, window (ms)" "$w_median"
row "Navigation mesh, full build (ms)" "$(csv_value "$data/nav.csv" BM_BuildTownMesh real_time)"
row "Navigation mesh, load from file (ms)" "$(csv_value "$data/nav.csv" BM_LoadTownMesh/1 real_time)" "< 10"
row "Navigation mesh, load from memory (ms)" "$(csv_value "$data/nav.csv" BM_LoadTownMesh/0 real_time)" "< 10"
row "GamePlay frame headless, 3 customers (us)" "$(csv_value "$data/gameplay.csv" BM_GamePlayFrameWithPhysicsStep/3 real_time)"
row "GamePlay frame headless, 3 customers, traffic (us)" \
  "$(csv_value "$data/traffic.csv" BM_GamePlayFrameWithTraffic/cars:10/pedestrians:5 real_time)" "< 100"
for q in 0 1 2; do
  target=""
  [ $q = 1 ] && target=">= 60"
  [ $q = 2 ] && target=">= 45"
  row "GamePlay fps, quality $q, 1280x720" "$(csv_value "$data/gl.csv" "BM_GamePlayFrame/quality:$q" fps)" "$target"
  row "  CPU of all threads per frame, quality $q (ms)" "$(csv_value "$data/gl.csv" "BM_GamePlayFrame/quality:$q" cpu_ms)"
done
row "Peak memory, headless (MB)" "$h_peak"
row "Peak memory, window (MB)" "$w_peak" "< 250"
while IFS=$'\t' read -r figure value target; do row "$figure" "$value" "$target"; done < "$data/web.tsv"
# Figures taken on a busy machine read worse: the load says how busy it was.
row "Load average over the last minute, at the end" "$(cut -d' ' -f1 /proc/loadavg)"
