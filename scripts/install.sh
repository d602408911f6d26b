#!/usr/bin/env bash
# Installs what the build needs, builds the Release bundle "Glimmerdeep 4.vst3" and installs it
# in ~/.vst3, where Linux hosts look for VST3 plug-ins. Prints a line as each stage starts and
# one at the end with the installed bundle and its version; the rest goes to build/logs.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages "${BUILD_PACKAGES[@]}"

BUILD_DIR="$PROJECT_DIR/build/release"
stage "Configuring the Release build (build/release)"
configure_build "$BUILD_DIR"
stage "Building the plug-in (Release)"
build_targets "$BUILD_DIR" --target Glimmerdeep_VST3

BUNDLE_BINARY="$(find "$BUILD_DIR" -path '*/Release/VST3/Glimmerdeep 4.vst3/Contents/x86_64-linux/Glimmerdeep 4.so' -print -quit)"
[ -n "$BUNDLE_BINARY" ] || fail "the build produced no bundle"
BUNDLE="$(dirname "$(dirname "$(dirname "$BUNDLE_BINARY")")")"
VERSION="$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt")"

mkdir -p "$HOME/.vst3"
INSTALLED="$HOME/.vst3/$(basename "$BUNDLE")"
rm -rf "$INSTALLED"
cp -R "$BUNDLE" "$HOME/.vst3/"

echo "Installed $INSTALLED (version ${VERSION:-unknown}) in $(elapsed)."
