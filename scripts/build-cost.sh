#!/usr/bin/env bash
# Measures what a newcomer or CI pays: a clean build of a fresh clone of HEAD, with no compiler cache, and the
# whole test run, each as wall time and CPU time, and the size of the build folder.
#   scripts/build-cost.sh            all cores
#   CORES=2 scripts/build-cost.sh    pinned to two cores (taskset), as on a small CI machine
set -euo pipefail
cd "$(dirname "$0")/.."

cores=${CORES:-$(nproc)}
pin=()
if [ "$cores" -lt "$(nproc)" ]; then
    pin=(taskset -c "0-$((cores - 1))")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q . "$work/src"
cd "$work/src"

# One line per step: wall seconds, user + system CPU seconds.
step() {
    local name=$1
    shift
    /usr/bin/time -f "%e %U %S" -o "$work/time" "${pin[@]}" "$@" >"$work/$name.log" 2>&1 ||
        { tail -n 40 "$work/$name.log"; echo "$name failed" >&2; exit 1; }
    read -r wall user sys <"$work/time"
    awk -v n="$name" -v w="$wall" -v u="$user" -v s="$sys" \
        'BEGIN { printf "%-10s %6.1f min wall  %6.1f CPU-min\n", n, w / 60, (u + s) / 60 }'
}

export CCACHE_DISABLE=1
echo "HEAD $(git rev-parse --short HEAD), $cores cores"
step configure cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
step build cmake --build build -j "$cores"
step tests env QT_QPA_PLATFORM=offscreen KX_REQUIRE_GL=1 ctest --test-dir build -j "$cores" --timeout 600
echo "build folder $(du -sh build | cut -f1)"
grep -E 'tests passed' "$work/tests.log"
