#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest, such as -R Sound.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

build_with_tests all
# The same game as a web page, played in Chromium by touch beside the desktop build.
"$root/scripts/web.sh" --build-only
install_packages chromium
command -v npm >/dev/null || install_packages npm
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
cmake -S "$root" --preset release -DDUSKMOOR_PAGE="$root/build-web" --log-level=WARNING
ctest --test-dir "$root/build" --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
