#!/usr/bin/env bash
# Runs clang-tidy over all C++, or over the files named. JOBS limits how many run at once.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

install_packages clang-tidy-14
configure_with_tests
if (($# > 0)); then
  printf '%s\0' "$@"
else
  find "$root"/{src,tools,tests,bench} -name '*.cpp' -print0
fi | xargs -0 -n1 -P"${JOBS:-$(nproc)}" clang-tidy-14 -p "$root/build" --quiet 2> >(grep -v ' generated\.$' >&2)
