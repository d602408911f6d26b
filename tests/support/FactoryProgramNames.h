/*
 * Holds the factory program names as a compile-time array of string literals, one for each
 * program.
 */
#pragma once

/** The 64 factory programs' names in program order, sorted by category and then by name:
    19 halls, 19 spaces, 26 effects. */
namespace FactoryProgramNames
{
    /* Index i is program i, so the groups start at 0, 19 and 38: index 19 is "Echo Harp" and index
       38 is "Bass Flypass". Being inline constexpr, the array can be included by many test files
       with one shared definition. */
    inline constexpr const char* inProgramOrder[] = {
        "Church Ambience", "Concert Bright", "Concert Hall", "Domed Room", "Empty Apartment",
        "Guitar Room", "Hall - Bright", "Hall - Damped", "Hall - Echo", "Huge Cathedral",
        "Museum Tour", "Office", "Room", "Room - Bright", "Room - damped", "Room - small",
        "Shiny corridor", "Tiled Bathroom", "Venue",
        "Echo Harp", "Glass Forest", "Indoor Pool Area", "Lifting Air", "Lush Choir Pad",
        "Massive cave", "Metal room", "Multi-story Carpark", "Near Wall Reflection", "Piano Classic",
        "Somewhere voice", "Sports Field", "Staccato Chords", "Stairwell", "Super Narrow",
        "Tunnels", "Vocal Floater", "Vocal Mono Drift", "Wool Caverns",
        "Bass Flypass", "Brassvane", "Drone Maker", "Gated", "Gated Kick", "Gated Spin-out",
        "Gated Trip", "Glimmerdeep Full", "Haunted Hallways", "Horror load", "Kick Delay",
        "Late Mid", "Metal Clang Repeater", "Metal Robot Vox", "Pipe Walker", "Reveal",
        "Reveal Echoes", "Rolling Sea", "Sci-fi Space", "Shutters", "Sizzle Electric",
        "Sizzle Splash", "Slap back", "Spooky Cut-off", "Start your Engines", "Tiny in a Box"
    };
}
