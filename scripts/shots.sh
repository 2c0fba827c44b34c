#!/usr/bin/env bash
# The screenshot tour (`make shots`): plays the tour scripts of tests/e2e/tour in windows at each
# quality level, each on an X server of its own (two windows on one display take each other's
# focus, which holds the game), and writes every view as VIEW-LEVEL.png into one folder, with a
# contact sheet per level and one of them all. Fails when a script fails or a view is not drawn.
#   scripts/shots.sh [--quality "0 1 2"] [--out DIR] [--build DIR] [--no-build]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
qualities="0 1 2"
out=build/shots
build=build/default
compile=1
while [ $# -gt 0 ]; do
  case $1 in
    --quality) qualities=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --no-build) compile=0; shift ;;
    *) echo "shots.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
level_names=(low medium high)
tour=tests/e2e/tour
# Each tour script: its scene and the e2e data folders that seed its data folder (consent given, so
# that no dialog covers the views). Views that show an interface on a plain backdrop are "screens".
scripts=(frontend shop store jobs)
declare -A scene=([frontend]=Splash [shop]=GamePlay [store]=GamePlay [jobs]=GamePlay)
declare -A seeds=([frontend]="ads-consented-data" [shop]="haircut-data ads-consented-data"
                  [store]="store-data ads-consented-data" [jobs]="ads-consented-data")
screens=" splash menu settings house-ad "

if [ $compile = 1 ]; then
  echo "Building ..." >&2
  cmake --preset default > /dev/null
  cmake --build --preset default -j "${JOBS:-8}" --target fadestreet shot_sheet > /dev/null
fi
build=$(cd "$build" && pwd)
exe=$build/app/fadestreet
sheet=$build/tests/e2e/shot_sheet
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the command with DISPLAY on a new X server; Xvfb picks the free display number itself.
on_own_display() {
  local fd_file=$work/display.$BASHPID
  : > "$fd_file"
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$fd_file" 2> /dev/null &
  local server=$!
  while [ ! -s "$fd_file" ]; do
    kill -0 $server 2> /dev/null || { echo "shots.sh: Xvfb did not start" >&2; return 1; }
    sleep 0.05
  done
  local rc=0
  DISPLAY=:$(head -n 1 "$fd_file") "$@" || rc=$?
  kill $server 2> /dev/null || true
  wait $server 2> /dev/null || true
  return $rc
}

# One tour script at one level, in a fresh folder: the stored and the engine's quality set first.
play() {  # script, level
  local name=$1 q=$2 dir=$work/$1-$2
  mkdir -p "$dir/data"
  for seed in ${seeds[$name]}; do cp -r "$root/tests/e2e/$seed/." "$dir/data/"; done
  { echo "set-pref int currentQuality $q"; echo "set-quality $q"; cat "$root/$tour/$name.script"; } > "$dir/tour.script"
  if ! (cd "$dir" && on_own_display "$exe" --scene "${scene[$name]}" --script tour.script \
          --data-dir data > log.txt 2>&1); then
    echo "shots.sh: $name at quality $q failed; its log:" >&2
    grep -E '^\[(error|warning)\]' "$dir/log.txt" >&2 || tail -n 20 "$dir/log.txt" >&2
    return 1
  fi
  for view in $(views "$name"); do
    [ -f "$dir/$view.png" ] && mv "$dir/$view.png" "$out/$view-${level_names[$q]}.png"
  done
  return 0
}

views() { sed -nE 's/^screenshot (.*)\.png$/\1/p' "$root/$tour/$1.script"; }

# The sheet's arguments for these views at these levels, screens marked.
sheet_args() {  # levels, then views
  local levels=$1 view q
  shift
  for view in "$@"; do
    for q in $levels; do
      [[ $screens == *" $view "* ]] && echo --screen
      echo "$out/$view-${level_names[$q]}.png=$view, ${level_names[$q]}"
    done
  done
}

failed=0
all_views=()
for name in "${scripts[@]}"; do all_views+=($(views "$name")); done
for q in $qualities; do
  echo "Quality ${level_names[$q]}: ${scripts[*]} ..." >&2
  pids=()
  for name in "${scripts[@]}"; do
    play "$name" "$q" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  mapfile -t args < <(sheet_args "$q" "${all_views[@]}")
  "$sheet" --out "$out/contact-sheet-${level_names[$q]}.png" --title "Fade Street, quality ${level_names[$q]}" \
    --columns 5 "${args[@]}" || failed=1
done
levels=($qualities)
mapfile -t args < <(sheet_args "$qualities" "${all_views[@]}")
"$sheet" --out "$out/contact-sheet.png" --title "Fade Street, every view at each quality level" \
  --columns $((${#levels[@]} > 1 ? 2 * ${#levels[@]} : 5)) --thumb-width 320 "${args[@]}" > /dev/null 2>&1 || true
echo "Views and contact sheets in $out" >&2
exit $failed
