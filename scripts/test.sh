#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest, such as -R Sound.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

build_with_tests all
ctest --test-dir "$root/build" --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
