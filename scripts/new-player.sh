#!/usr/bin/env bash
# The first minutes of a new player (tests/e2e/new-player.script) in a 1280x720 window (under
# xvfb-run when there is no display), from the splash on a fresh data folder behind a loopback
# connectivity endpoint, on the wall clock throughout (no frame before its time, as a person sees
# it): every step's screenshot lands in one folder with a contact sheet of them in order, the
# game's log and the script's timeline (each step's game time, the time to the first paid haircut).
#   scripts/new-player.sh [--out DIR] [--build DIR] [--no-build]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=build/new-player
build=build/default
compile=1
while [ $# -gt 0 ]; do
  case $1 in
    --out) out=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --no-build) compile=0; shift ;;
    *) echo "new-player.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
script=$root/tests/e2e/new-player.script

if [ $compile = 1 ]; then
  echo "Building ..." >&2
  cmake --preset default > /dev/null
  cmake --build --preset default -j "${JOBS:-8}" --target fadestreet connectivity_server shot_sheet > /dev/null
fi
build=$(cd "$build" && pwd)
rm -rf "$out"
mkdir -p "$out/data"
out=$(cd "$out" && pwd)

# The test plays its minutes as fast as it can once past the splash; here every frame keeps to the wall clock.
{ echo "pace real"; grep -v '^pace ' "$script"; } > "$out/new-player.script"
window=()
[ -n "${DISPLAY:-}" ] || window=(xvfb-run -a -s "-screen 0 1280x720x24")

echo "Playing $script ..." >&2
rc=0
(cd "$out" && "$build/tests/e2e/connectivity_server" --data data --limit 1200 -- \
   "${window[@]}" "$build/app/fadestreet" --scene Splash --script new-player.script \
   --data-dir data > log.txt 2>&1) || rc=$?
sed -n 's/^\[info\] Script: //p' "$out/log.txt" > "$out/timeline.txt"
grep -E '^\[error\]' "$out/log.txt" >&2 || true

# The sheet: the script's screenshots in the order it takes them, each labelled with its name; those
# of the splash and the menu (up to the first of "GamePlay") show an interface on a plain backdrop.
args=()
screen=--screen
for shot in $(sed -nE 's/^screenshot (.*)\.png$/\1/p' "$script"); do
  [ "$shot" = 08-fly-in ] && screen=
  [ -f "$out/$shot.png" ] && args+=($screen "$out/$shot.png=$shot")
done
"$build/tests/e2e/shot_sheet" --out "$out/contact-sheet.png" --title "Fade Street, a new player's first minutes" \
  --columns 4 --thumb-width 400 "${args[@]}" > /dev/null || rc=1
cat "$out/timeline.txt"
[ $rc = 0 ] || echo "new-player.sh: the run failed (exit $rc); see $out/log.txt" >&2
echo "Screenshots, contact sheet, log and timeline in $out"
exit $rc
