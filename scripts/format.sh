#!/usr/bin/env bash
# Formats all C++ in place; with --check, only reports what would change.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

# One version for everybody: each breaks lines a little differently.
install_packages clang-format-14
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
cd "$root"
find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format-14 "${mode[@]}"
