#!/usr/bin/env bash
# Measures the game beside a bare SDL window that draws one backdrop, both at 1280x768 on a virtual display.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

build_with_tests bench
xvfb-run -a -s '-screen 0 1280x768x24' "$root/bench/run.sh" "$root/build" "$@"
