#!/usr/bin/env bash
# Scans the built bundle with Ardour's VST3 scanner, as Ardour indexes a plug-in, and checks
# the line it records: ID, name, vendor, category, version, audio and MIDI ports.
set -euo pipefail

bundle="$(realpath "$1")"
scanner=/usr/lib/ardour7/ardour-vst3-scanner
cache="$(mktemp -d)"
trap 'rm -rf "$cache"' EXIT

output="$(XDG_CACHE_HOME="$cache" HOME="$cache" LD_LIBRARY_PATH=/usr/lib/ardour7 \
          "$scanner" -f -v "$bundle" 2>&1)" || { echo "$output"; exit 1; }

expect() {
    grep -qF -- "$1" <<<"$output" || { echo "missing: $1"; echo "$output"; exit 1; }
}

expect 'Found Plugin: Glimmerdeep 4'
expect 'uid="ABCDEF019182FAEB54765476476C4470"'
expect 'name="Glimmerdeep 4" vendor="Tarnvale" category="Fx|Reverb" version="4.1.1"'
expect 'n_inputs="2" n_outputs="2"'
expect 'n_midi_inputs="1" n_midi_outputs="0"'
