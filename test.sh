#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=${KX_BUILD_DIR:-build}
jobs=$(nproc)
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# What failed and why: the failed steps with the compiler's or tool's words after them.
show_failure() {
    grep -E '^FAILED: |: (fatal )?error|CMake Error|Error running' -A12 "$1" | head -n 120 || tail -n 80 "$1"
}

if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "Configuration failed." >&2
    exit 1
fi
if ! cmake --build "$build" -j "$jobs" >>"$log" 2>&1; then
    # A step that failed for a passing reason on a loaded machine must not hide the rest: it is shown, and
    # the build goes on once from where it stopped; a step that fails again fails the run.
    echo "The build stopped; the failed step, then a second attempt:"
    show_failure "$log"
    : >"$log"
    if ! cmake --build "$build" -j "$jobs" >>"$log" 2>&1; then
        show_failure "$log"
        echo "Build failed." >&2
        exit 1
    fi
fi

# Only the summary is printed when everything passes; the failures and their output otherwise. The
# OpenGL tests must draw: a missing context fails them instead of skipping. So must the tests on the
# Firebird server the catalogue tests start: the packages for it are installed above.
export KX_REQUIRE_GL=1
export KX_REQUIRE_SERVER=1
cd "$build"
if QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600 >"$log" 2>&1; then
    sed -n '/tests passed/,$p' "$log"
else
    grep -vE '^ +Start +[0-9]+:|Passed +[0-9.]+ sec$' "$log" | tail -n 300
    exit 1
fi
