#!/usr/bin/env bash
# The person-like touch bench end to end: a hand that misses every prompt
# wins no rally and has each miss counted, one that never misses counts
# none and wins rallies, and the same seeds play the same matches.
#   person_player_test.sh PERSON_PLAYER
set -euo pipefail
bench=$1
fail() { echo "person_player_test: $*" >&2; exit 1; }

all=$("$bench" 2 5 1 0.35 0.1 30 1)
[[ $(grep -c 'rallies won 0 of 10 ' <<<"$all") == 3 ]] || fail "a hand that misses everything won a rally: $all"
grep -q 'power ring *0 in' <<<"$all" && fail "missed power rings went uncounted: $all"
grep -q 'target ring *0 in' <<<"$all" && fail "missed target rings went uncounted: $all"

none=$("$bench" 2 5 1 0.35 0.1 30 0)
[[ $(grep -cE '^    [a-z ]+ +0 in +0 rallies' <<<"$none") == 18 ]] || fail "a hand that never misses missed: $none"
grep -q 'rallies won 0 of' <<<"$none" && fail "a hand that never misses won no rally: $none"

# Deterministic per seed: the same run twice prints the same table, and the
# hand's aim and reaction change what is played.
again=$("$bench" 2 5 1 0.35 0.1 30 0)
[[ $none == "$again" ]] || fail "the same seeds played differently"
exact=$("$bench" 2 5 1 0.35 0 0 0)
[[ $none != "$exact" ]] || fail "the hand's spread and aim changed nothing"
echo "person_player_test: ok"
