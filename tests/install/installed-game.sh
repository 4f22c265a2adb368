#!/usr/bin/env bash
# Installs the build into a fresh prefix, moves the prefix elsewhere (an
# installed game must not lean on where it was built or installed) and runs
# it from an unrelated folder: headless, then in a window to its menu.
#   installed-game.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quenza-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "installed-game: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" --strip >"$work/install.log" || {
  cat "$work/install.log"; fail "cmake --install failed"; }
mv "$work/prefix" "$work/moved"
prefix=$work/moved

for f in bin/quenza share/applications/quenza-volleyball.desktop \
  share/icons/hicolor/256x256/apps/quenza-volleyball.png \
  share/quenza-volleyball/content/TeamData/Team_0.json \
  share/quenza-volleyball/content/animations/player.json; do
  [[ -f $prefix/$f ]] || fail "nothing installed at $f"
done
[[ -x $prefix/bin/quenza ]] || fail "bin/quenza is not executable"
grep -qx 'Exec=quenza' "$prefix/share/applications/quenza-volleyball.desktop" || fail "the .desktop file does not start quenza"
grep -qx 'Icon=quenza-volleyball' "$prefix/share/applications/quenza-volleyball.desktop" || fail "the .desktop file names another icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/quenza-volleyball.desktop"
fi
head -c 8 "$prefix/share/icons/hicolor/256x256/apps/quenza-volleyball.png" | od -An -c | grep -q 'P   N   G' ||
  fail "the icon is not a PNG"

size_kb=$(du -sk "$prefix" | cut -f1)
echo "installed size: $size_kb KiB"
(( size_kb <= 40 * 1000 * 1000 / 1024 )) || fail "installed size $size_kb KiB is over the 40 MB budget"

mkdir -p "$work/elsewhere" "$work/data"
cd "$work/elsewhere"
unset QUENZA_CONTENT_DIR
# The headless match prints exactly what the build tree's program prints.
"$prefix/bin/quenza" --headless --simulate --seed 2 --points 5 --sets 1 >"$work/installed.txt" 2>"$work/installed.err" || {
  cat "$work/installed.err"; fail "the installed game's --simulate failed"; }
"$build/quenza" --headless --simulate --seed 2 --points 5 --sets 1 >"$work/built.txt" 2>/dev/null
cmp -s "$work/installed.txt" "$work/built.txt" || fail "the installed game plays another match than the build's"
grep -q "^Winner: " "$work/installed.txt" || fail "no winner in the installed game's match: $(head -c 400 "$work/installed.txt")"

# The source tree's content is out of reach: a copy of the program with no
# content beside it and none installed is refused, naming where it looked.
mkdir -p "$work/bare"
cp "$prefix/bin/quenza" "$work/bare/quenza"
# Broken content is exit status 1 with one line, as at any start.
bare_status=0
"$work/bare/quenza" --headless --simulate --seed 2 >"$work/bare.txt" 2>&1 || bare_status=$?
((bare_status != 0)) || fail "a program with no content beside it played: it found content elsewhere"
((bare_status == 1)) || fail "missing content exits $bare_status, not 1: $(head -c 400 "$work/bare.txt")"
[[ $(wc -l <"$work/bare.txt") -eq 1 ]] || fail "missing content says more than one line: $(head -c 400 "$work/bare.txt")"
grep -q "^quenza: Broken content: $work/bare/content" "$work/bare.txt" ||
  fail "the refusal does not name the folder looked in: $(head -c 400 "$work/bare.txt")"

# In a window to the menu that takes taps.
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} "$prefix/bin/quenza" --launch-report --mute --data-dir "$work/data" \
  >"$work/launch.txt" 2>&1 || { cat "$work/launch.txt"; fail "the installed game did not reach its menu"; }
grep -q "the main menu takes taps" "$work/launch.txt" || fail "no menu in: $(cat "$work/launch.txt")"
echo "installed game: ok"
