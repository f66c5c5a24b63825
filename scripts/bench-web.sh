#!/usr/bin/env bash
# Measures the web page in headless Chromium beside a bare page that draws one backdrop with WebGL.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

build_with_tests duskmoor-drive
"$root/scripts/web.sh" --build-only
install_packages chromium
command -v npm >/dev/null || install_packages npm
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
# The bare page's backdrop is the hallway, as the bare window's is.
printf 'level 13\nshot backdrop.png\n' | (cd "$root/build" && ./duskmoor-drive --size 1600x960 >/dev/null)
NODE_PATH="$root/tests/web/node_modules" node "$root/bench/web/bench.mjs" "$root/build/backdrop.png"
