#!/usr/bin/env bash
# Takes docs/mainwindow.png: starts the program under Xvfb with a fresh user folder and photographs the screen.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${KX_BUILD_DIR:-build}
cmake --build "$build" --target kaltrex18599 kx_screenshot >/dev/null
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
mkdir -p docs
HOME="$home" XDG_RUNTIME_DIR="$home/run" xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$1/app/kaltrex18599" & program=$!
    "$1/app/kx_screenshot" docs/mainwindow.png 4000
    kill "$program"
' _ "$build"
echo "docs/mainwindow.png"
