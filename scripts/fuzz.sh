#!/usr/bin/env bash
# Runs each fuzz target of build/fuzz for the given number of seconds (default 30), starting
# from the seeds in tests/fuzz/seeds and the corpus kept in build/fuzz/corpus. Quiet unless a
# target finds something; then its log and the crashing input are kept in build/fuzz.
#
#   scripts/fuzz.sh            30 seconds each, as scripts/test.sh runs them
#   scripts/fuzz.sh 3600       an hour each
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

SECONDS_EACH="${1:-30}"
FUZZ_DIR="$PROJECT_DIR/build/fuzz"
SEEDS="$PROJECT_DIR/tests/fuzz/seeds"

run_fuzzer() {
    local name="$1" seeds="$2"
    local binary="$FUZZ_DIR/tests/fuzz/glimmerdeep_fuzz_$name"
    local corpus="$FUZZ_DIR/corpus/$name"
    local log="$LOG_DIR/fuzz-$name.log"

    [ -x "$binary" ] || fail "no fuzz target $binary: build build/fuzz first (scripts/test.sh does)"
    mkdir -p "$corpus"

    if ! ( cd "$FUZZ_DIR" && "$binary" -max_total_time="$SECONDS_EACH" -timeout=10 -print_final_stats=1 \
               -dict="$PROJECT_DIR/tests/fuzz/program.dict" -artifact_prefix="$FUZZ_DIR/$name-" \
               "$corpus" "$seeds" ) >"$log" 2>&1; then
        fail "fuzz target $name found a fault (log: $log)" "$log"
    fi

    # A target that exits cleanly without having run a single input has tested nothing.
    local runs
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
    [ "${runs:-0}" -gt 0 ] || fail "fuzz target $name ran no inputs (log: $log)" "$log"
    echo "fuzz $name: $runs inputs in ${SECONDS_EACH}s, no fault"
}

run_fuzzer state "$SEEDS/state"
run_fuzzer program_file "$SEEDS/program-file"
