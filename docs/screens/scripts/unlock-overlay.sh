#!/bin/sh
# The unlock overlay of a first won challenge stage, in the window: the
# window e2e run ChallengeE2E writes a settings file of one set of five
# points, wins stage 1 watched (seed 4, tests/e2e/challenge_stage1.script)
# and takes the picture while the first unlocked item shows, over the match.
set -e
build=${1:-build}
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} "$build/tests/quenza_e2e" \
  --gtest_filter='ChallengeE2E.AStageWinShowsTheUnlockedItemsThenOffersThem'
tmp=$(python3 -c 'import tempfile; print(tempfile.gettempdir())')
cp "$tmp/quenza-e2e/unlock-overlay.png" docs/screens/unlock-overlay.png
