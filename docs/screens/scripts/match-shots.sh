#!/usr/bin/env bash
# The match, menu and two-player pictures of the README, each from a fresh
# data folder with frames of exactly 1/60 s (teams 1 and 2, seed 3):
#   docs/screens/scripts/match-shots.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-$root/build}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
Q="$build/quenza --mute --fixed-frames"
S=$root/docs/screens/scripts
out=$root/docs/screens
d() { mktemp -d; }
match="--match 1,2 --cpu --seed 3"
$Q --data-dir "$(d)" --screenshot "$out/menu.png" --after 12 &
$Q --data-dir "$(d)" --size 1280x720 --screenshot "$out/menu-landscape.png" --after 12 &
$Q --data-dir "$(d)" --screenshot "$out/loading.png" --after 3.03 &
$Q --data-dir "$(d)" --size 1280x720 --screenshot "$out/loading-landscape.png" --after 3.03 &
wait
$Q $match --data-dir "$(d)" --screenshot "$out/match-serve.png" --after 2.5 &
$Q $match --data-dir "$(d)" --screenshot "$out/match-rally.png" --after 6 &
$Q $match --data-dir "$(d)" --size 1280x720 --screenshot "$out/match-landscape.png" --after 9 &
$Q $match --data-dir "$(d)" --script "$S/pause.script" --screenshot "$out/pause.png" --after 8.6 &
$Q $match --data-dir "$(d)" --size 1280x720 --script "$S/pause-landscape.script" \
  --screenshot "$out/pause-landscape.png" --after 8.6 &
wait
# Two points a set: the first set's statistics show at 56.75 s, the result at 191.8 s.
$Q $match --points 2 --sets 3 --draw-every 30 --data-dir "$(d)" --screenshot "$out/match-setbreak.png" --after 58 &
$Q $match --points 2 --sets 3 --draw-every 30 --data-dir "$(d)" --screenshot "$out/match-result.png" --after 193 &
for m in 0 1 2; do
  $Q --match 1,2 --two-player $m --seed 3 --data-dir "$(d)" --screenshot "$out/two-player-mode$m.png" --after 6 &
done
wait
