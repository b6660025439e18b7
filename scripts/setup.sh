#!/usr/bin/env bash
# Installs every package Pelaxon needs on Debian 12, then configures and builds.
# Safe to run again: apt-get skips what is installed and Ninja rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # clang 16 compiles the tree (CMakeLists.txt chooses it); libstdc++ and binutils come with
  # build-essential, the sanitizer and fuzzer runtimes with libclang-rt-16-dev.
  build-essential clang-16 lld-16 libclang-rt-16-dev cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qcoro-qt6-dev
  # Qt's own translations, so that its file dialogs speak the program's language.
  qt6-translations-l10n
  # Icons given as SVG (proxy groups, icon sets) are drawn as vectors by Qt's SVG renderer.
  qt6-svg-dev
  nlohmann-json3-dev libyaml-cpp-dev libsqlite3-dev libssl-dev libzip-dev libxml2-dev
  libcpp-httplib-dev zlib1g-dev libbrotli-dev libzstd-dev libzxing-dev libicu-dev
  zbar-tools qrencode
  lighttpd lighttpd-mod-webdav apache2
  # Every weight the screens draw: the toolkit's default family (DejaVu Sans, light face in
  # -extra) and the kit's (Inter); CJK and emoji come from Noto.
  fonts-dejavu-core fonts-dejavu-extra fonts-inter fonts-noto-cjk fonts-noto-color-emoji
  # The code editor's monospaced family (JetBrains Mono), which its text and its renders use.
  fonts-jetbrains-mono
  g++-mingw-w64-x86-64-posix clang-format
  libglib2.0-bin gsettings-desktop-schemas
  # The link scheme's registration refreshes the desktop's handler cache with
  # update-desktop-database where it is installed; the tests run that path too.
  desktop-file-utils
  # The system-proxy tests keep desktop settings in a dconf of their own, written through a
  # private session bus, and lose the program's display by ending a virtual X server.
  dbus-daemon dconf-service dconf-gsettings-backend xvfb
  # Programs the tests and benchmarks start: the archive test lists a backup with unzip, the
  # download benchmark compares with curl, the file-write trace test runs under strace.
  unzip curl strace
  # Protobuf test fixtures are encoded, and read back for comparison, with protoc.
  protobuf-compiler
  # The bootstrap cipher is checked against NIST's AES-GCM vectors and cross-checked with a
  # second implementation.
  python3-cryptography python3-cryptography-vectors
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The YAML read-back tests compare with a second reader from npm, pinned in tests/node.
if ! command -v npm >/dev/null 2>&1; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends nodejs npm
fi
(cd tests/node && { npm ls --depth=0 >/dev/null 2>&1 || npm ci --no-audit --no-fund; })

# Debug here means unoptimised and without debug information (see CMakeLists.txt): the cheapest
# build of the tree, which is what CI and the tests need. Figures come from a Release build.
# `--sanitize` builds the same tree under the address and undefined-behaviour sanitizers into a
# folder of its own, build-sanitize/.
build_type="${PELAXON_BUILD_TYPE:-Debug}"
build_dir=build
job_kib=$(( 3 * 512 * 1024 ))
extra=()
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-sanitize
  job_kib=$(( 2 * 1024 * 1024 ))
  extra=(-DPELAXON_SANITIZE=ON)
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
  -DPELAXON_TEST_PROGRAM_PER_FOLDER=ON "${extra[@]}"
# An unoptimised unity source takes clang up to about 1.5 GiB to compile (2 GiB under the
# sanitizers): as many jobs as the memory holds, so that a machine with many cores and little
# memory does not kill its compilers.
memory_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
jobs=$(( memory_kib / job_kib ))
jobs=$(( jobs < 1 ? 1 : jobs > $(nproc) ? $(nproc) : jobs ))
cmake --build "$build_dir" --parallel "$jobs"
