#!/usr/bin/env bash
# Builds everything and runs every test: the format and layer checks, the suite in a Release
# build, the suite again under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz
# target for a bounded time. Every build treats compiler warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
xq_require_packages "${XQ_BUILD_PACKAGES[@]}" "${XQ_TEST_PACKAGES[@]}"
jobs=$(xq_jobs)
fuzz_seconds=${XQ_FUZZ_SECONDS:-20}

echo "== Format check"
bash scripts/check_format.sh

echo "== Layer check"
python3 scripts/check_layers.py

echo "== Release build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DXQ_TESTS=ON -DXQ_BENCH=ON \
    -DXQ_SANITIZE=OFF -DXQ_FUZZ=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"

echo "== Sanitizer build and tests"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DXQ_SANITIZE=ON -DXQ_TESTS=ON \
    -DXQ_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$jobs"

echo "== Fuzz targets (${fuzz_seconds} s each)"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DXQ_FUZZ=ON -DXQ_TESTS=ON -DXQ_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_targets
for target in build-fuzz/bin/fuzz_*; do
    name=$(basename "$target")
    corpus=tests/fuzz/corpus/$name
    work=build-fuzz/corpus/$name
    mkdir -p "$work"
    echo "-- $name"
    "$target" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$work" "$corpus" 2>&1 | tail -n 3
done
echo "All tests passed."
