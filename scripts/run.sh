#!/usr/bin/env bash
# Installs what is missing, builds everything, and starts the program with a data folder of its
# own under build/, so that a run here never touches the user's own settings.
#
#     scripts/run.sh [program arguments]
#     scripts/run.sh --local-panel [program arguments]
#
# With --local-panel the program runs against the tests' panel on this machine: local_panel
# serves on 127.0.0.1 (port PELAXON_LOCAL_PANEL_PORT, 8787 by default) a bootstrap and a
# subscription sealed with a key of this checkout, and the program, as built, reads the panel's
# origin, the bootstrap address and the key from its system settings, in a home of its own
# under build/run/local-panel. The panel ends with the program.
set -euo pipefail
cd "$(dirname "$0")/.."

local_panel=false
if [ "${1:-}" = "--local-panel" ]; then
  local_panel=true
  shift
fi

scripts/setup.sh

run_home="$PWD/build/run"
if $local_panel; then
  run_home="$PWD/build/run/local-panel"
fi
data_folder="$run_home/data/Ombrel/Pelaxon"
mkdir -p "$data_folder" "$run_home/config" "$run_home/cache"
# A fresh data folder's settings record the disclaimer as accepted, so that a run here opens the
# home at once rather than the panel's welcome dialog.
if [ ! -e "$data_folder/shared_preferences.json" ]; then
  printf '%s\n' '{"pelaxon.version":1,"pelaxon.upgradeVersion":4,"pelaxon.config":"{\"appSettingProps\":{\"acceptedDisclaimerVersion\":1}}"}' \
    > "$data_folder/shared_preferences.json"
fi
export XDG_DATA_HOME="$run_home/data" XDG_CONFIG_HOME="$run_home/config" XDG_CACHE_HOME="$run_home/cache"

if ! $local_panel; then
  exec build/bin/Pelaxon "$@"
fi

port="${PELAXON_LOCAL_PANEL_PORT:-8787}"
origin="http://127.0.0.1:$port"
# One key for the checkout, so that the bootstrap a run cached still opens in the next one.
key_file="$run_home/bootstrap.key"
if [ ! -s "$key_file" ]; then
  (umask 077 && head -c 32 /dev/urandom | base64 > "$key_file")
fi
key=$(cat "$key_file")
# The program's system settings on Linux; quoted, since a comma or "=" would change the value.
mkdir -p "$XDG_CONFIG_HOME/Ombrel"
printf '[panel]\norigin="%s"\nbootstrapUrls="%s"\nbootstrapAesKey="%s"\n' \
  "$origin" "$origin/config.json" "$key" > "$XDG_CONFIG_HOME/Ombrel/Pelaxon.conf"

build/tests/tools/local_panel "$port" "$key" &
panel_pid=$!
trap 'kill "$panel_pid" 2>/dev/null || true; wait "$panel_pid" 2>/dev/null || true' EXIT
# The program's first requests go to the panel, so it starts once the panel answers.
for _ in $(seq 1 100); do
  if ! kill -0 "$panel_pid" 2>/dev/null; then
    echo "run.sh: local_panel did not start on port $port" >&2
    exit 1
  fi
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    break
  fi
  sleep 0.1
done
build/bin/Pelaxon "$@"
