#!/bin/sh
# Remakes the touch-control pictures in docs/screens from the scripts here:
# a person's match of Poland against the Dominican Republic at difficulty 0
# with both assists and the tips off, started from the taps the perfect
# player made (bench/perfect_player.cpp, "record" mode) and photographed at
# one moment of game time. (A drawn match parts from the headless one after
# the first serve, as the posed players meet the ball a little differently,
# so each script stops where the two still agree or was timed in the window.)
# Usage: tools/screens/make-touch-screens.sh [build folder] [shot ...]
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
[ $# -gt 0 ] && shift
quenza="$build/quenza"

# name seed seconds-on-the-touch-clock extra-options
# The setter's options come late in a match, past where a replay holds, so
# that picture is of a match the game's own --autoplay plays (its log names
# when each control shows: seed 3's first setter options at 64.88 s).
shots='touch-serve-prompt 1 1.5 -
touch-target-ring 1 13.3 -
touch-block-ring 1 9.8 -
touch-timeout 1 1.8 -
touch-power-ring 1 2.5 -
touch-spike-panel 1 2.9 --spike-panel
touch-setter-options 3 65.0 --autoplay'

echo "$shots" | while read -r name seed after extra; do
  if [ $# -gt 0 ]; then
    case " $* " in *" $name "*) ;; *) continue ;; esac
  fi
  [ "$extra" = "-" ] && extra=""
  taps="--script $here/$name.touch"
  [ "$extra" = "--autoplay" ] && taps=""
  data=$(mktemp -d)
  # A first run writes the settings file; the tips go off in it.
  "$quenza" --headless --frames 2 --data-dir "$data" >/dev/null 2>&1
  python3 "$here/tips-off.py" "$data/SaveData/GameData/Gamedata_1.quenza"
  SDL_VIDEODRIVER=offscreen "$quenza" --match 9,10 --difficulty 0 --defend-assist --block-assist \
    --points 15 --sets 1 --seed "$seed" $extra $taps \
    --screenshot "$root/docs/screens/$name.png" --after "$after" --fixed-frames --mute --data-dir "$data" \
    >/dev/null 2>&1
  rm -rf "$data"
  echo "$name.png"
done
