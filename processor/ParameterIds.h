#pragma once

#include <array>

/**
    The string IDs of the plug-in's 21 parameters, in creation order, and the unit label of its
    switches.

    They name the parameters everywhere: in the parameter tree, as attribute names in saved
    states, program files and factory programs, as the names of the editor's controls and as
    keys of the help texts. Hosts store automation under numbers hashed from them, so they
    must never change.
*/
namespace ParameterIds
{
    inline constexpr const char* highCut        = "parHighCut";
    inline constexpr const char* decay          = "parDecay";
    inline constexpr const char* echoDelay      = "parEchoDelay";
    inline constexpr const char* echoDelayBeats = "parEchoDelayBPM";
    inline constexpr const char* echoFeedback   = "parEchoFeedback";
    inline constexpr const char* echoBounce     = "parEchoBounce";
    inline constexpr const char* mono           = "parMono";
    inline constexpr const char* crossOver      = "parLRCross";
    inline constexpr const char* echoGain       = "parEchoGain";
    inline constexpr const char* lowCut         = "parLowCut";
    inline constexpr const char* spread         = "parSpread";
    inline constexpr const char* pitch          = "parPitch";
    inline constexpr const char* preDelay       = "parGlmDelay";
    inline constexpr const char* lowDamp        = "parLowDamp";
    inline constexpr const char* highDamp       = "parHighDamp";
    inline constexpr const char* dry            = "parDry";
    inline constexpr const char* wet            = "parWet";
    inline constexpr const char* dryToggle      = "parDryToggle";
    inline constexpr const char* beats          = "parBeats";
    inline constexpr const char* animate        = "parAnimate";
    inline constexpr const char* category       = "parCategory";

    /** Every ID in creation order: the order hosts list them and states store them. */
    inline constexpr std::array<const char*, 21> all {
        highCut, decay, echoDelay, echoDelayBeats, echoFeedback, echoBounce, mono, crossOver,
        echoGain, lowCut, spread, pitch, preDelay, lowDamp, highDamp, dry, wet, dryToggle,
        beats, animate, category
    };

    inline constexpr int count = (int) all.size();

    /** Unit label of the on/off settings made as 0 to 1 floats (bounce, mono, cross-over and
        dry): the editor recognises them by it and shows "on" or "off". */
    inline constexpr const char* switchLabel = "BOOL";
}
