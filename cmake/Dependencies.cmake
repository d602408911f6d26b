# System packages that the plug-in builds on. Debian's JUCE strips its bundled copies of
# libpng, libjpeg and zlib, so the system libraries are linked instead.
find_package(JUCE CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

# The image and compression libraries that JUCE's graphics and core modules call.
add_library(glimmerdeep_system_libs INTERFACE)
target_link_libraries(glimmerdeep_system_libs INTERFACE
    PNG::PNG JPEG::JPEG ZLIB::ZLIB PkgConfig::FREETYPE PkgConfig::FONTCONFIG)

# JUCE settings every JUCE build of this project shares: nothing from the network, no browser.
set(GLIMMERDEEP_JUCE_COMMON_DEFINITIONS
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)
