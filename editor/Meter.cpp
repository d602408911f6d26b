#include "editor/Meter.h"

Meter::Meter (GlimmerdeepAudioProcessor& processorToRead, int channelToShow)
    : processor (processorToRead),
      channel (channelToShow)
{
}
