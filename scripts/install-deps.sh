#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when they are present.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ clang libclang-rt-14-dev make pkg-config clang-format clang-tidy-22
  qt6-base-dev qt6-multimedia-dev libgl-dev
  libsqlite3-dev libicu-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  famfamfam-flag-png libsane-dev
  libshp-dev libfreexl-dev libxlsxwriter-dev mdbtools-dev pxlib-dev unixodbc-dev
  libsqliteodbc libwps-dev librevenge-dev
  libfontconfig-dev zlib1g-dev
  libmagick++-6.q16-dev libmagickcore-6.q16-6-extra ghostscript
  fonts-liberation2 fonts-dejavu-core fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  qt6-translations-l10n
  xvfb xauth
  poppler-utils libxml2-utils python3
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

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
