#pragma once

#include "processor/ParameterIds.h"

#include <array>

/**
    Where everything on the editor's panel lies, in the 1024 x 1200 design space.

    The editor is laid out once in these rectangles and scaled as a whole; the artwork tool
    paints the knob faces, switch mounts, captions, frames and wells of the background at
    the same rectangles. Both include this file, so the picture and the controls cannot
    drift apart. Plain constants and small pure functions only: no JUCE, so the tool, the
    editor and the tests can all share it. Controls are named by their parameters' IDs.
*/
namespace EditorLayout
{
    //==============================================================================
    /** A rectangle in design pixels (x and y from the panel's top left). */
    struct Box
    {
        int x = 0, y = 0, width = 0, height = 0;

        constexpr int right() const noexcept       { return x + width; }
        constexpr int bottom() const noexcept      { return y + height; }
        constexpr int centreX() const noexcept     { return x + width / 2; }
        constexpr int centreY() const noexcept     { return y + height / 2; }
        constexpr bool isEmpty() const noexcept    { return width <= 0 || height <= 0; }

        constexpr bool intersects (Box other) const noexcept
        {
            return ! isEmpty() && ! other.isEmpty()
                && x < other.right() && other.x < right()
                && y < other.bottom() && other.y < bottom();
        }

        constexpr bool contains (Box other) const noexcept
        {
            return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
        }

        constexpr bool operator== (Box other) const noexcept
        {
            return x == other.x && y == other.y && width == other.width && height == other.height;
        }
    };

    /** A pixel size (width, height). */
    struct Size
    {
        int width = 0, height = 0;

        constexpr bool operator== (Size other) const noexcept  { return width == other.width && height == other.height; }
    };

    //==============================================================================
    /** The design size: the background image's size and the editor's largest size. */
    inline constexpr Size designSize { 1024, 1200 };
    inline constexpr Box panel { 0, 0, designSize.width, designSize.height };

    /** The smallest width the editor window takes, in pixels: everything on the panel, the
        captions included, must still read there. */
    inline constexpr int smallestWidth = 320;

    /** The animated display; the background frames it. */
    inline constexpr Box display { 24, 24, 976, 402 };

    /** The help panel over the display, in the display's own coordinates. */
    inline constexpr Box helpPanel { 24, 24, 928, 354 };

    /** The two output meters, left and right; the background has a dark well under each. */
    inline constexpr Box leftMeter  { 15, 880, 16, 170 };
    inline constexpr Box rightMeter { 39, 880, 16, 170 };
    inline constexpr Box leftMeterCaption  { leftMeter.x,  leftMeter.bottom() + 4,  leftMeter.width,  18 };
    inline constexpr Box rightMeterCaption { rightMeter.x, rightMeter.bottom() + 4, rightMeter.width, 18 };

    /** The editable program name and the category box; the background frames both fields. */
    inline constexpr Box programName { 36, 1118, 386, 40 };
    inline constexpr Box categoryBox { 438, 1118, 128, 38 };

    /** The product's name and version, in the lower right corner. */
    inline constexpr Box productName { 866, 1106, 146, 76 };

    //==============================================================================
    /** Each rotary control is a square of this many design pixels; its knob face fills it. */
    inline constexpr int rotarySize = 140;

    /** The pointer's sweep, in degrees clockwise from twelve o'clock: lower left over the top
        to lower right. The printed scale follows the same sweep. */
    inline constexpr float rotaryStartDegrees = 215.0f;
    inline constexpr float rotaryEndDegrees   = 505.0f;

    /** The caption printed under a knob: a band just below the control's square. */
    constexpr Box captionBelow (Box control) noexcept
    {
        return { control.x - 12, control.bottom() + 1, control.width + 24, 30 };
    }

    constexpr Box rotaryAt (int x, int y) noexcept  { return { x, y, rotarySize, rotarySize }; }

    struct RotaryPlace
    {
        const char* parameterId;
        Box bounds;
        const char* caption;
        Box captionBounds;
    };

    /** The fourteen rotary controls, in the order the editor sets them up. The echo time in
        milliseconds and in beats share one place; only one of them is ever visible. The dry
        control's caption sits to the left, beside the dry switch. */
    inline constexpr std::array<RotaryPlace, 14> rotaries {{
        { ParameterIds::highCut,         rotaryAt (26, 475),  "High Cut",     captionBelow (rotaryAt (26, 475)) },
        { ParameterIds::highDamp,        rotaryAt (218, 475), "High Damp",    captionBelow (rotaryAt (218, 475)) },
        { ParameterIds::decay,           rotaryAt (442, 475), "Decay",        captionBelow (rotaryAt (442, 475)) },
        { ParameterIds::echoDelay,       rotaryAt (666, 475), "Echo time",    captionBelow (rotaryAt (666, 475)) },
        { ParameterIds::echoDelayBeats,  rotaryAt (666, 475), "Echo time",    captionBelow (rotaryAt (666, 475)) },
        { ParameterIds::echoFeedback,    rotaryAt (858, 475), "Feedback",     captionBelow (rotaryAt (858, 475)) },
        { ParameterIds::echoGain,        rotaryAt (858, 675), "Echo Gain",    captionBelow (rotaryAt (858, 675)) },
        { ParameterIds::lowCut,          rotaryAt (26, 675),  "Low Cut",      captionBelow (rotaryAt (26, 675)) },
        { ParameterIds::lowDamp,         rotaryAt (218, 675), "Low Damp",     captionBelow (rotaryAt (218, 675)) },
        { ParameterIds::spread,          rotaryAt (442, 675), "Spread",       captionBelow (rotaryAt (442, 675)) },
        { ParameterIds::pitch,           rotaryAt (218, 875), "Pitch effect", captionBelow (rotaryAt (218, 875)) },
        { ParameterIds::preDelay,        rotaryAt (442, 875), "Delay",        captionBelow (rotaryAt (442, 875)) },
        { ParameterIds::dry,             rotaryAt (666, 875), "Dry",          { 672, 1016, 88, 30 } },
        { ParameterIds::wet,             rotaryAt (858, 875), "Wet",          captionBelow (rotaryAt (858, 875)) },
    }};

    //==============================================================================
    /** An image button: where it lies and the size of the images drawn into it. */
    struct ButtonPlace
    {
        const char* name;
        Box bounds;
        Size imageSize;
        const char* caption;        // printed on the background, or empty
        Box captionBounds;
    };

    /** The five switches, in the order of their table. The cross-over and mono captions lie
        in the lower band of their own switches, which the switch images leave clear; the
        beats switch carries its word on its face, and the dry switch sits beside the dry
        control's caption. The bounce switch is drawn scaled to its width, proportions kept. */
    inline constexpr std::array<ButtonPlace, 5> switches {{
        { ParameterIds::echoBounce, { 677, 702, 133, 117 }, { 128, 112 }, "Stereo Bounce", { 652, 821, 183, 30 } },
        { ParameterIds::crossOver,  { 76, 862, 128, 90 },   { 128, 90 },  "L & R Mix",     { 76, 927, 128, 23 } },
        { ParameterIds::mono,       { 76, 958, 128, 90 },   { 128, 90 },  "Mono",          { 76, 1023, 128, 23 } },
        { ParameterIds::dryToggle,  { 768, 1016, 72, 60 },  { 72, 60 },   "",              {} },
        { ParameterIds::beats,      { 694, 652, 96, 64 },   { 96, 64 },   "",              {} },
    }};

    /** The menu button and the two program-stepping buttons. */
    inline constexpr std::array<ButtonPlace, 3> buttons {{
        { "menuButton", { 724, 1114, 128, 52 }, { 128, 52 }, "", {} },
        { "presetUp",   { 668, 1120, 40, 40 },  { 40, 40 },  "", {} },
        { "presetDown", { 618, 1120, 40, 40 },  { 40, 40 },  "", {} },
    }};

    inline constexpr const ButtonPlace& echoBounceSwitch = switches[0];
    inline constexpr const ButtonPlace& crossOverSwitch  = switches[1];
    inline constexpr const ButtonPlace& monoSwitch       = switches[2];
    inline constexpr const ButtonPlace& dryToggleSwitch  = switches[3];
    inline constexpr const ButtonPlace& beatsSwitch      = switches[4];
    inline constexpr const ButtonPlace& menuButton       = buttons[0];
    inline constexpr const ButtonPlace& presetUpButton   = buttons[1];
    inline constexpr const ButtonPlace& presetDownButton = buttons[2];

    /** Where an image button draws its image: the whole button when proportions may change,
        otherwise the largest rectangle of the image's proportions, centred in the button
        (rounded as JUCE's ImageButton rounds it). */
    constexpr Box drawnImageBounds (Box button, Size image, bool keepProportions) noexcept
    {
        if (! keepProportions || image.width <= 0 || image.height <= 0)
            return button;

        const float imageRatio = (float) image.height / (float) image.width;
        const float buttonRatio = (float) button.height / (float) button.width;
        auto roundToInt = [] (float v) { return (int) (v + (v >= 0.0f ? 0.5f : -0.5f)); };

        const int w = imageRatio > buttonRatio ? roundToInt ((float) button.height / imageRatio) : button.width;
        const int h = imageRatio > buttonRatio ? button.height : roundToInt ((float) button.width * imageRatio);
        return { button.x + (button.width - w) / 2, button.y + (button.height - h) / 2, w, h };
    }

    //==============================================================================
    /** The dotted second scale drawn around the echo-time knob while the echo runs in beats. */
    inline constexpr Box beatOverlay { 656, 461, 161, 143 };

    /** The level and clip pictures of each meter: 22 segments of 7 rows between lines on
        every eighth row and on the outer columns. */
    inline constexpr Size meterImageSize { 18, 177 };
    inline constexpr int meterSegmentCount = 22;
    inline constexpr int meterRowPitch = 8;
}
