#!/usr/bin/env bash
# Installs what the build and the tests need, builds everything with the tests and runs them
# all through CTest on a virtual display, then builds the fuzz targets with clang (build/fuzz)
# and runs each for a short while (scripts/fuzz.sh runs them longer). Prints a summary line
# per step unless something fails.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

BUILD_DIR="$PROJECT_DIR/build/release"
configure_build "$BUILD_DIR" -DGLIMMERDEEP_BUILD_TESTS=ON
build_targets "$BUILD_DIR"

TEST_LOG="$LOG_DIR/ctest.log"
if ! xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$JOBS" >"$TEST_LOG" 2>&1; then
    grep -E "tests passed|\*\*\*Failed|\*\*\*Exception|Timeout|Not Run" "$TEST_LOG" >&2 || true
    fail "tests failed (full log: $TEST_LOG)" "$TEST_LOG"
fi
grep -E "tests passed" "$TEST_LOG"

# The fuzz targets: a clang build of their own with libFuzzer, address and undefined-behaviour
# checks, holding only what the fuzzers link.
FUZZ_DIR="$PROJECT_DIR/build/fuzz"
configure_build "$FUZZ_DIR" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS=-gline-tables-only -DGLIMMERDEEP_SANITIZER=fuzzer \
    -DGLIMMERDEEP_BUILD_TESTS=ON -DGLIMMERDEEP_BUILD_FUZZERS=ON
build_targets "$FUZZ_DIR" --target glimmerdeep_fuzzers
"$PROJECT_DIR/scripts/fuzz.sh" 30
