#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
# File arguments are relative to where the user started us, not to the source folder.
caller=$PWD
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=${KX_BUILD_DIR:-build}
build=$(realpath -m "$build")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1 &&
       cmake --build "$build" -j "$(nproc)" --target kaltrex18599 >>"$log" 2>&1; }; then
    tail -n 60 "$log"
    echo "Build failed." >&2
    exit 1
fi

rm -f "$log"
cd "$caller"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$build/app/kaltrex18599" "$@"
fi
exec "$build/app/kaltrex18599" "$@"
