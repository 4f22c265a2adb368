#!/usr/bin/env bash
# Installs the Debian packages the game builds against. Safe to run again:
# only missing packages are fetched. Works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libgles-dev libegl-dev
  libbullet-dev libglm-dev libtinygltf-dev
  libopenal-dev libstb-dev
  libpugixml-dev nlohmann-json3-dev libssl-dev libsqlite3-dev
  libspdlog-dev libfmt-dev libcli11-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format openssl xvfb xauth
  # scripts/kill-test, soak, monkey, fuzz and budgets
  python3 clang libclang-rt-dev valgrind
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "install-deps: missing packages (${missing[*]}) and no root or sudo to install them" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
