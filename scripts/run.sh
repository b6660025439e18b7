#!/usr/bin/env bash
# Installs what is missing, builds everything, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -x build/runner/Pelaxon ]; then
  exec build/runner/Pelaxon "$@"
fi
echo "Built every library and program that exists so far (see build/)."
echo "The desktop program Pelaxon is not part of this build yet, so there is nothing to start."
