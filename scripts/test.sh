#!/usr/bin/env bash
# Installs what the build and the tests need, builds everything with the tests and runs them
# all through CTest on a virtual display. Prints one summary line unless something fails.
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
