#!/usr/bin/env bash
# Makes the three tutorial videos from the game's own rendering: a match of
# seed 3 with side 1 tapped by --autoplay (the assists on, the tips off, as
# tools/screens/ makes the touch pictures), recorded 30 pictures a
# second over the span where each touch is shown, and encoded as H.264 MP4
# (yuv420p, fast start) that any phone plays. Needs the built game and the
# ffmpeg program (Debian's `ffmpeg`).
#   tools/videos/make-tutorial-videos.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
quenza=$build/quenza
[ -x "$quenza" ] || { echo "no game at $quenza: build it first" >&2; exit 1; }
command -v ffmpeg >/dev/null || { echo "needs ffmpeg (apt-get install ffmpeg)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}

# name, first second, seconds: on the touch clock of seed 3's match, as the
# autoplay log has them (a reception ring at 15.0 s, the setter's options at
# 64.9 s, the attack's power ring after them at 70.5 s).
videos=(
  "tutorial_spike 67.5 7"
  "tutorial_bump 12.0 7"
  "tutorial_setter_toss 62.5 7"
)
for entry in "${videos[@]}"; do
  read -r name from seconds <<<"$entry"
  frames=$work/$name
  data=$work/data-$name
  mkdir -p "$frames"
  # A first run writes the settings file; the tips go off in it.
  "$quenza" --headless --frames 2 --data-dir "$data" >/dev/null 2>&1
  python3 "$root/tools/screens/tips-off.py" "$data/SaveData/GameData/Gamedata_1.quenza"
  "$quenza" --mute --fixed-frames --match 9,10 --difficulty 0 --defend-assist --block-assist --points 15 \
    --sets 1 --autoplay --seed 3 --size 640x360 --data-dir "$data" \
    --record "$frames" --record-from "$from" --record-seconds "$seconds" >/dev/null 2>&1
  ffmpeg -loglevel error -y -framerate 30 -i "$frames/%05d.png" -c:v libx264 -preset slow -crf 30 \
    -pix_fmt yuv420p -movflags +faststart "$root/content/videos/$name.mp4"
  echo "content/videos/$name.mp4: $(stat -c %s "$root/content/videos/$name.mp4") bytes"
done
