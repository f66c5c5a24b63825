#!/usr/bin/env bash
# The endurance tests at full length: over a million monkey events under the sanitizers, then 100 games in one run.
# An argument gives another number of rounds.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

export DUSKMOOR_ROUNDS=${1:-100}
build_with_tests game-tests
cmake -S "$root" --preset sanitize --log-level=WARNING
cmake --build "$root/build-sanitize" --target game-tests

ctest --test-dir "$root/build-sanitize" --output-on-failure --no-tests=error --parallel "$(nproc)" -R '^Monkey/'
awk '/^monkey events/ { events += $3 } END { print events, "monkey events" }' \
  "$root/build-sanitize/Testing/Temporary/LastTest.log"
"$root/build/game-tests" --gtest_filter='*MemoryIsFlat*'
