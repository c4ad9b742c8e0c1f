#!/usr/bin/env bash
# Installs the Debian 12 packages Stavik needs to build, run and test, but only those that are
# missing, so a prepared machine needs neither network nor a package index.
set -euo pipefail

packages=(
  g++ cmake make pkg-config clang-format
  libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  xvfb xdotool x11-apps python3
  clang libclang-rt-14-dev desktop-file-utils
  libatk1.0-dev libatk-bridge2.0-dev libdbus-1-dev at-spi2-core dbus-daemon dbus-bin python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "install-deps: missing packages: ${missing[*]}" >&2
    echo "install-deps: run as root, or install them with apt-get" >&2
    exit 1
  fi
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
