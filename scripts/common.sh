# Shared by the set-up scripts: package lists, quiet logging and the build folders.
# Sourced, not run.

set -euo pipefail

PROJECT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LOG_DIR="$PROJECT_DIR/build/logs"
JOBS="$(nproc 2>/dev/null || echo 2)"

# What building the plug-in needs: a compiler, CMake, Debian's JUCE and the system libraries
# that JUCE's Linux back end links, the font the editor embeds (DejaVu Sans) and the condensed
# face the artwork's captions are printed in.
BUILD_PACKAGES=(
    cmake g++ make pkg-config
    juce-modules-source
    libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev libxcomposite-dev
    libfreetype-dev libfontconfig1-dev libgl-dev libglu1-mesa-dev libasound2-dev
    libpng-dev libjpeg-dev zlib1g-dev
    fonts-dejavu-core fonts-dejavu-extra
)

# What the tests need on top: GoogleTest (and Google Benchmark for the benchmarks), a virtual
# display with Mesa's OpenGL, clang with its sanitizer and fuzzer runtimes, and Ardour, whose
# VST3 scanner indexes the bundle as a real host does.
TEST_PACKAGES=(
    googletest libgtest-dev libbenchmark-dev
    xvfb xauth libgl1-mesa-dri mesa-utils
    clang libclang-rt-14-dev
    ardour
)

mkdir -p "$LOG_DIR"

# Announces a stage of a long run in one short line. With the summary at the end, these are
# all a run that goes well prints; everything else goes to the logs.
stage() {
    echo "==> $*"
}

# The time since the script started, e.g. "3 min 52 s".
elapsed() {
    if [ "$SECONDS" -ge 60 ]; then
        echo "$((SECONDS / 60)) min $((SECONDS % 60)) s"
    else
        echo "$SECONDS s"
    fi
}

fail() {
    echo "error: $1" >&2
    if [ -n "${2:-}" ] && [ -f "$2" ]; then
        echo "---- last lines of $2 ----" >&2
        tail -n 60 "$2" >&2
    fi
    exit 1
}

# Runs a command with its output in a log; shows the log only when the command fails.
quietly() {
    local log="$1"; shift
    "$@" >"$log" 2>&1 || fail "'$*' failed (full log: $log)" "$log"
}

# Installs whichever of the given packages are missing; does nothing when none are.
install_missing_packages() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    stage "Installing ${#missing[@]} missing Debian packages: ${missing[*]}"
    local apt=(apt-get)
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "installing ${missing[*]} needs root (or sudo)"
        apt=(sudo apt-get)
    fi
    quietly "$LOG_DIR/apt-update.log" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -q
    quietly "$LOG_DIR/apt-install.log" env DEBIAN_FRONTEND=noninteractive \
        "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
}

# Configures a build folder; ccache is used when Debian's package is there.
configure_build() {
    local dir="$1"; shift
    local launcher=()
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    quietly "$LOG_DIR/configure-$(basename "$dir").log" \
        cmake -S "$PROJECT_DIR" -B "$dir" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@"
}

build_targets() {
    local dir="$1"; shift
    quietly "$LOG_DIR/build-$(basename "$dir").log" cmake --build "$dir" --parallel "$JOBS" "$@"
}
