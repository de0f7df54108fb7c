#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need, only those missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-ibase qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
    qt6-translations-l10n
    libgl-dev libglx-dev libgl1-mesa-dri libglx-mesa0 libegl-mesa0
    libxml2-dev libxml2-utils libxslt1-dev xsltproc libzip-dev libssl-dev libjpeg-dev zlib1g-dev
    firebird3.0-server-core firebird3.0-server firebird3.0-utils firebird-dev libfbclient2
    libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
    unzip xvfb xauth locales unrtf poppler-utils
    # The desktop tests: a window manager, a tool that closes windows from outside, the root window's name;
    # the X11 event types a destroyed window is noticed by.
    openbox xdotool x11-utils libxcb1-dev
    python3
    fonts-liberation
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq >/dev/null
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
