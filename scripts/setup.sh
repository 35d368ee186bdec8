#!/usr/bin/env bash
# Installs every system package the project needs. Safe to run again: apt-get
# skips what is already there, and nothing runs when every package is present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev
  qt6-webengine-dev qt6-webengine-dev-tools libqt6webenginecore6-bin
  qt6-multimedia-dev libqt6multimedia6 qml6-module-qtmultimedia
  qt6-image-formats-plugins
  libturbojpeg0-dev
  libsqlite3-dev sqlite3
  libcurl4-openssl-dev
  libssl-dev openssl
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-noto-cjk
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-tools gstreamer1.0-libav
  xvfb xauth imagemagick openbox x11-utils
  libx11-dev libxtst-dev
  clang clang-14 libclang-rt-14-dev lld
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
