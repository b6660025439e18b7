#!/usr/bin/env bash
# Installs what is missing, builds everything, and starts the program with a data folder of its
# own under build/, so that a run here never touches the user's own settings.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

run_home="$PWD/build/run"
data_folder="$run_home/data/Ombrel/Pelaxon"
mkdir -p "$data_folder" "$run_home/config" "$run_home/cache"
# A fresh data folder's settings record the disclaimer as accepted, so that a run here opens the
# home at once rather than the panel's welcome dialog.
if [ ! -e "$data_folder/shared_preferences.json" ]; then
  printf '%s\n' '{"pelaxon.version":1,"pelaxon.upgradeVersion":4,"pelaxon.config":"{\"appSettingProps\":{\"acceptedDisclaimerVersion\":1}}"}' \
    > "$data_folder/shared_preferences.json"
fi
export XDG_DATA_HOME="$run_home/data" XDG_CONFIG_HOME="$run_home/config" XDG_CACHE_HOME="$run_home/cache"
exec build/bin/Pelaxon "$@"
