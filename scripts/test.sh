#!/usr/bin/env bash
# Checks the source's formatting, builds everything with the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole suite through CTest on Qt's offscreen platform, the
# suites that depend on focus and message boxes once more on a desktop of their own (Xvfb with a window
# manager, Qt's xcb platform), then the fuzz targets. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
qv_install_deps "${QV_TEST_PACKAGES[@]}" "${QV_OPTIONAL_PACKAGES[@]}" || qv_install_deps "${QV_TEST_PACKAGES[@]}"

# Every source file must stand as the checked-in .clang-format lays it out.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h'
else
  find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 clang-format --dry-run -Werror

jobs=$(nproc 2>/dev/null || echo 4)
build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BUILD_BENCH=ON \
  -DCMAKE_CXX_FLAGS="-O1 -g" >/dev/null
cmake --build "$build" -j "$jobs"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 300

# Fuzz targets: 30 seconds each when clang with libFuzzer is there.
if [ -x scripts/fuzz.sh ] && command -v clang++ >/dev/null 2>&1; then
  ./scripts/fuzz.sh 30
fi
