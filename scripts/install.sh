#!/usr/bin/env bash
# Installs what the build needs, builds the Release bundle "Glimmerdeep 4.vst3" and installs it
# in ~/.vst3, where Linux hosts look for VST3 plug-ins. Quiet unless something fails.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages "${BUILD_PACKAGES[@]}"

BUILD_DIR="$PROJECT_DIR/build/release"
configure_build "$BUILD_DIR"
build_targets "$BUILD_DIR" --target Glimmerdeep_VST3

BUNDLE_BINARY="$(find "$BUILD_DIR" -path '*/Release/VST3/Glimmerdeep 4.vst3/Contents/x86_64-linux/Glimmerdeep 4.so' -print -quit)"
[ -n "$BUNDLE_BINARY" ] || fail "the build produced no bundle"
BUNDLE="$(dirname "$(dirname "$(dirname "$BUNDLE_BINARY")")")"

mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Glimmerdeep 4.vst3"
cp -R "$BUNDLE" "$HOME/.vst3/"
