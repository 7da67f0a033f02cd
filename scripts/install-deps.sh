#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Shared by the README and CI.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libpugixml-dev rapidjson-dev libbox2d-dev
  libcurl4-openssl-dev libssl-dev zlib1g-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
