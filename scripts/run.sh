#!/usr/bin/env bash
# Builds the program in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
qv_install_deps

jobs=$(nproc 2>/dev/null || echo 4)
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target qv510cps

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: qv510cps is a desktop program and needs an X11 or Wayland session." >&2
  echo "Built at $build/bin/qv510cps; start it from a desktop session (or set QT_QPA_PLATFORM)." >&2
  exit 1
fi
exec "$build/bin/qv510cps" "$@"
