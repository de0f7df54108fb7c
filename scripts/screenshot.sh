#!/usr/bin/env bash
# Takes docs/mainwindow.png: under Xvfb with a fresh user folder, the program's main window with a new
# project and its first zone's page.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${KX_BUILD_DIR:-build}
cmake --build "$build" --target kaltrex18599 kx_screenshot >/dev/null
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
mkdir -p docs
HOME="$home" XDG_RUNTIME_DIR="$home/run" xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$build/app/kx_screenshot" docs/mainwindow.png
echo "docs/mainwindow.png"
