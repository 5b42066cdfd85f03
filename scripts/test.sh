#!/usr/bin/env bash
# Builds everything and runs every test: the format and layer checks, the suite in a Release
# build, the suite again under AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz
# target for a bounded time, then the browser build played in headless Chromium. Every build
# treats compiler warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
xq_require_packages "${XQ_BUILD_PACKAGES[@]}" "${XQ_TEST_PACKAGES[@]}"
jobs=$(xq_jobs)
fuzz_seconds=${XQ_FUZZ_SECONDS:-20}
# The sanitizer and fuzz builds keep line tables only: enough for the sanitizers' stack traces,
# and much cheaper to compile and link than full debug information. The sanitizer build
# optimises lightly: with the sanitizers' checks -O2 takes twice as long to compile as -O1, and
# the tests run nearly as fast; the fuzz targets keep -O2 for their throughput.
sanitize_flags="-O1 -g1 -DNDEBUG"
line_tables="-O2 -g1 -DNDEBUG"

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
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitize_flags" -DXQ_SANITIZE=ON -DXQ_TESTS=ON \
    -DXQ_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$jobs"

echo "== Fuzz targets (${fuzz_seconds} s each)"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$line_tables" -DXQ_FUZZ=ON -DXQ_TESTS=ON -DXQ_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_targets
# Each target fuzzes a copy of its seeds (libFuzzer writes into its first folder); as many run
# side by side as there are cores, and each one's last lines are printed when its batch ends.
run_fuzz_target() {
    local name
    name=$(basename "$1")
    mkdir -p "build-fuzz/corpus/$name"
    "$1" -max_total_time="$fuzz_seconds" -print_final_stats=0 "build-fuzz/corpus/$name" \
        "tests/fuzz/corpus/$name" >"build-fuzz/$name.log" 2>&1
}
targets=(build-fuzz/bin/fuzz_*)
failed=0
for ((first = 0; first < ${#targets[@]}; first += jobs)); do
    batch=("${targets[@]:first:jobs}")
    pids=()
    for target in "${batch[@]}"; do
        run_fuzz_target "$target" &
        pids+=($!)
    done
    for i in "${!batch[@]}"; do
        status=0
        wait "${pids[$i]}" || status=$?
        echo "-- $(basename "${batch[$i]}")"
        tail -n 3 "build-fuzz/$(basename "${batch[$i]}").log"
        if [ "$status" -ne 0 ]; then
            echo "   failed with status $status (whole output: build-fuzz/$(basename "${batch[$i]}").log)"
            failed=1
        fi
    done
done
[ "$failed" -eq 0 ]

echo "== Browser build and test"
# The browser game from the same sources (the C libraries are built once into a cache outside
# the tree), played in headless Chromium; the native tools come from the Release build above.
bash scripts/web.sh --no-serve --native build
bash scripts/web-test.sh
echo "All tests passed."
