#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Shared by the README and CI.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libpugixml-dev rapidjson-dev libbox2d-dev
  libcurl4-openssl-dev libssl-dev zlib1g-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
  clang libclang-rt-dev lld
)

exec bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
