#!/bin/sh
# The unlock overlay of a first won challenge stage, over the match's result.
# The stage win is handed to the match scene's score keeper in-process (the
# match is not played out) and the interface is drawn on the CPU, so the
# picture shows the interface alone, on a flat background.
set -e
build=${1:-build}
"$build/tests/quenza_tests" --gtest_filter='MatchRewards.WinningAStageForTheFirstTimeOpensTheNextAndPaysBehindTheOverlay'
cp "${TMPDIR:-/tmp}/quenza-hud/unlock-overlay.png" docs/screens/unlock-overlay.png
