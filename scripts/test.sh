#!/usr/bin/env bash
# Installs what the build and the tests need, builds everything with the tests (and the
# benchmarks, which it does not run), runs the concurrency tests under the thread sanitizer,
# then every test through CTest on a virtual display, then builds the fuzz targets with clang
# (build/fuzz) and runs each for a short while (scripts/fuzz.sh runs them longer). Prints a
# line as each stage starts, the results, and a last line when everything has passed; the
# rest goes to build/logs.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

BUILD_DIR="$PROJECT_DIR/build/release"
stage "Configuring the Release build with tests and benchmarks (build/release)"
configure_build "$BUILD_DIR" -DGLIMMERDEEP_BUILD_TESTS=ON -DGLIMMERDEEP_BUILD_BENCHMARKS=ON
stage "Building the plug-in, the tests and the benchmarks (Release)"
build_targets "$BUILD_DIR"

# The concurrency tests once more under clang's thread sanitizer, in a build of their own that
# holds only the in-process tests and reuses the artwork the release build drew: any data race
# it reports fails the run.
TSAN_DIR="$PROJECT_DIR/build/tsan"
stage "Configuring the thread-sanitizer build (build/tsan)"
configure_build "$TSAN_DIR" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DGLIMMERDEEP_SANITIZER=thread -DGLIMMERDEEP_BUILD_TESTS=ON \
    -DGLIMMERDEEP_ARTWORK_DIR="$BUILD_DIR/artwork"
stage "Building the in-process tests with the thread sanitizer (clang)"
build_targets "$TSAN_DIR" --target glimmerdeep_tests
stage "Running the concurrency tests under the thread sanitizer"
TSAN_LOG="$LOG_DIR/tsan.log"
TSAN_FILTER='*ThreadSafety*'
if ! TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
        "$TSAN_DIR/tests/glimmerdeep_tests" --gtest_filter="$TSAN_FILTER" >"$TSAN_LOG" 2>&1; then
    fail "the thread sanitizer found a problem (full log: $TSAN_LOG)" "$TSAN_LOG"
fi
# GoogleTest passes a filter that matches nothing ("[  PASSED  ] 0 tests."): count what ran.
TSAN_PASSED="$(sed -n 's/^\[  PASSED  \] \([0-9][0-9]*\) tests\{0,1\}\..*/\1/p' "$TSAN_LOG")"
[ "${TSAN_PASSED:-0}" -gt 0 ] ||
    fail "no concurrency test ran under the thread sanitizer: the filter '$TSAN_FILTER' selected none (full log: $TSAN_LOG)" "$TSAN_LOG"
echo "thread sanitizer: $TSAN_PASSED concurrency tests, no race"

# One virtual display for every test; -noreset keeps the server from regenerating whenever its
# last client leaves, which would drop a test process that connects at that very moment.
stage "Running every test through CTest on a virtual display"
TEST_LOG="$LOG_DIR/ctest.log"
if ! xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error --parallel "$JOBS" >"$TEST_LOG" 2>&1; then
    grep -q "No tests were found" "$TEST_LOG" && fail "CTest found no tests in $BUILD_DIR (full log: $TEST_LOG)" "$TEST_LOG"
    grep -E "tests passed|\*\*\*Failed|\*\*\*Exception|Timeout|Not Run" "$TEST_LOG" >&2 || true
    fail "tests failed (full log: $TEST_LOG)" "$TEST_LOG"
fi
grep -E "tests passed" "$TEST_LOG"

# The fuzz targets: a clang build of their own with libFuzzer, address and undefined-behaviour
# checks, holding only what the fuzzers link and reusing the release build's artwork.
FUZZ_DIR="$PROJECT_DIR/build/fuzz"
stage "Configuring the fuzz build (build/fuzz)"
configure_build "$FUZZ_DIR" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS=-gline-tables-only -DGLIMMERDEEP_SANITIZER=fuzzer \
    -DGLIMMERDEEP_BUILD_TESTS=ON -DGLIMMERDEEP_BUILD_FUZZERS=ON \
    -DGLIMMERDEEP_ARTWORK_DIR="$BUILD_DIR/artwork"
stage "Building the fuzz targets (clang, libFuzzer, address and undefined-behaviour checks)"
build_targets "$FUZZ_DIR" --target glimmerdeep_fuzzers
FUZZ_SECONDS=30
stage "Running each fuzz target for $FUZZ_SECONDS s"
"$PROJECT_DIR/scripts/fuzz.sh" "$FUZZ_SECONDS"

echo "All tests passed in $(elapsed): CTest, the thread-sanitizer run and both fuzz targets."
