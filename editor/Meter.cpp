#include "editor/Meter.h"

#include "editor/EditorLayout.h"
#include "engine/ReverbEngine.h"
#include "processor/GlimmerdeepAudioProcessor.h"

#include <EditorResources.h>

#include <cmath>

namespace
{
    /** The columns of the picture that are drawn: the meter's own width. The picture's last
        segment column and its right-hand frame line stay hidden. */
    constexpr int drawnWidth = EditorLayout::leftMeter.width;
    static_assert (EditorLayout::rightMeter.width == drawnWidth);
}

//==============================================================================
float MeterScale::levelForPeak (double peak) noexcept
{
    const auto p = (float) peak;

    if (! (p > 0.0f))       // silence, no peak yet, or not a number
        return silenceLevel;

    const auto decibels = std::max (20.0f * std::log10 (p), floorDecibels);
    return decibels * levelPerDecibel + fullScaleLevel;
}

int MeterScale::firstVisibleRow (float heldLevel) noexcept
{
    using namespace EditorLayout;

    // Whole segments only: the level is rounded down to a multiple of 1/22, and the hidden
    // share of the picture's height then ends on the separator row above the top lit segment
    // (22 segments of 8 rows in a picture of 177 rows).
    const auto segments = (float) meterSegmentCount;
    const auto quantised = std::floor (heldLevel * segments) * (1.0f / segments);
    const auto hiddenFraction = quantised < 0.0f ? 1.0f : 1.0f - std::min (quantised, 1.0f);

    return (int) ((double) hiddenFraction * (double) meterImageSize.height);
}

//==============================================================================
Meter::Meter (GlimmerdeepAudioProcessor& processorToShow, int channelToShow)
    : processor (processorToShow),
      channel (channelToShow),
      levelImage (juce::ImageCache::getFromMemory (EditorResources::meterLevel_png, EditorResources::meterLevel_pngSize)),
      clipImage (juce::ImageCache::getFromMemory (EditorResources::meterClip_png, EditorResources::meterClip_pngSize))
{
    jassert (channel == 0 || channel == 1);
    startTimer (MeterScale::repaintIntervalMs);
}

Meter::~Meter()
{
    stopTimer();
}

//==============================================================================
double Meter::takePeak() noexcept
{
    // Only this channel's entry is written back, so the meter never overwrites a peak the
    // engine has just stored for the other channel.
    auto& peak = processor.engine->peakLevel[channel];
    const double current = peak.load();
    peak.store (current * MeterScale::peakDecayPerPaint);
    return current;
}

void Meter::paint (juce::Graphics& g)
{
    heldLevel = std::max (MeterScale::levelForPeak (takePeak()), heldLevel);

    const auto& image = MeterScale::showsClipPicture (heldLevel) ? clipImage : levelImage;

    if (image.isValid())
    {
        // The picture's part from the first lit row downward, unscaled at the same place. The
        // component is shorter than the picture, so the foot of the bottom segment and the
        // bottom frame line never show; nothing else is painted, and above the lit part the
        // editor's background shows.
        const int top = MeterScale::firstVisibleRow (heldLevel);
        const int height = EditorLayout::meterImageSize.height;
        g.drawImage (image, 0, top, drawnWidth, height, 0, top, drawnWidth, height);
    }

    heldLevel *= MeterScale::heldLevelDecayPerPaint;
}

void Meter::timerCallback()
{
    if (processor.engine->clipped[channel].exchange (false))
        heldLevel = MeterScale::clipHoldLevel;

    repaint();
}
