#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; with --sanitize, in a build of its own
# under the address and undefined-behaviour sanitizers. Other arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=build
setup=()
if [ "${1:-}" = "--sanitize" ]; then
  shift
  build_dir=build-sanitize
  setup=(--sanitize)
  # A leak or a fault fails the test that made it.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
fi
scripts/setup.sh "${setup[@]}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@"
