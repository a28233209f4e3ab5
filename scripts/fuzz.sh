#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# a build folder of their own, runs each on its regression inputs (fuzz/regressions/<target>/), then
# for the number of seconds given (default 30).
# When clang or its libFuzzer runtime is missing, says so and exits 0: the fuzz run is optional.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
cxx=${QV_FUZZ_CXX:-clang++}
jobs=${QV_JOBS:-$(nproc 2>/dev/null || echo 4)}
build=build/fuzz

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "fuzz: $cxx not found; the fuzz targets are skipped"
  exit 0
fi

# libFuzzer and the sanitizer runtimes come in a package of their own on Debian (libclang-rt-dev).
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
cat >"$probe/probe.cpp" <<'CPP'
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
CPP
if ! "$cxx" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >"$probe/log" 2>&1; then
  echo "fuzz: $cxx cannot link libFuzzer with the sanitizers (Debian: apt-get install libclang-rt-dev);" \
       "the fuzz targets are skipped"
  head -n 3 "$probe/log" | sed 's/^/  /'
  exit 0
fi

targets=()
for src in fuzz/fuzz_*.cpp; do
  targets+=("$(basename "$src" .cpp)")
done

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$cxx" \
  -DQV_SANITIZE=ON -DQV_BUILD_FUZZ=ON -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build/artifacts"
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  # Inputs that once found a fault (fuzz/regressions/<target>/) run first, each once, every time; then
  # they seed the timed run.
  regressions=()
  if [ -d "fuzz/regressions/$t" ]; then
    regressions=("fuzz/regressions/$t")
    mapfile -t inputs < <(find "fuzz/regressions/$t" -type f | sort)
    echo "fuzz: $t on its ${#inputs[@]} regression inputs"
    if ! "$build/bin/$t" -timeout=10 -rss_limit_mb=2048 "${inputs[@]}" >"$build/$t-regressions.log" 2>&1; then
      tail -n 60 "$build/$t-regressions.log"
      echo "fuzz: $t FAILED on a regression input (log: $build/$t-regressions.log)"
      exit 1
    fi
  fi
  echo "fuzz: $t for ${seconds}s"
  # The corpus grows from run to run in the build folder; crashes land in $build/artifacts.
  if ! "$build/bin/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$build/artifacts/$t-" -print_final_stats=1 "$corpus" "${regressions[@]}" \
       >"$build/$t.log" 2>&1; then
    tail -n 60 "$build/$t.log"
    echo "fuzz: $t FAILED (log: $build/$t.log)"
    exit 1
  fi
  grep -E '^(stat::number_of_executed_units|Done)' "$build/$t.log" | sed "s/^/  $t: /" || true
done
echo "fuzz: ${#targets[@]} targets ran ${seconds}s each without a finding"
