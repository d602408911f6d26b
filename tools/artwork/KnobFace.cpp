/*
 * Paints knob faces and the beat scale straight onto a caller's Graphics around a given centre,
 * using the radii from KnobFace.h. paint stacks four layers in a fixed order: shadow, printed
 * scale, skirt, then cap. Each later layer covers the earlier ones, and the scale survives only
 * because it lies outside the skirt radius. sweepAngle is the one mapping from a 0..1 position to
 * an angle. Both the tick scale and the beat dots use it, so their marks line up along the same
 * sweep.
 */
#include "KnobFace.h"
#include "Palette.h"
#include "editor/EditorLayout.h"

namespace KnobFace
{
    float sweepAngle (float proportion)
    {
        // This is linear interpolation between the layout's start and end angles. 0 gives the
        // start, 1 the end and 0.5 the midpoint; values outside 0..1 extend past the sweep.
        const auto degrees = EditorLayout::rotaryStartDegrees
                           + proportion * (EditorLayout::rotaryEndDegrees - EditorLayout::rotaryStartDegrees);
        return juce::degreesToRadians (degrees);
    }

    juce::Point<float> pointAt (juce::Point<float> centre, float radius, float angle)
    {
        // JUCE measures this angle clockwise from twelve o'clock: angle 0 lands directly above the
        // centre, and π/2 to its right.
        return centre.getPointOnCircumference (radius, angle);
    }

    static juce::Rectangle<float> circle (juce::Point<float> centre, float radius)
    {
        // Builds the 2r-square bounding box centred on the point, ready for ellipse calls.
        return juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);
    }

    static void paintShadow (juce::Graphics& g, juce::Point<float> centre)
    {
        juce::Path disc;
        disc.addEllipse (circle (centre, skirtRadius));
        // The shadow is cast from the full skirt disc, blurred 14 pixels and shifted 3 right and 6
        // down.
        juce::DropShadow (juce::Colours::black.withAlpha (0.75f), 14, { 3, 6 }).drawForPath (g, disc);
    }

    static void paintSkirt (juce::Graphics& g, juce::Point<float> centre)
    {
        const auto area = circle (centre, skirtRadius);
        g.setGradientFill (juce::ColourGradient (Palette::skirtTop, area.getX(), area.getY(),
                                                 Palette::skirtBottom, area.getX(), area.getBottom(), false));
        g.fillEllipse (area);

        // Knurled grip: fine ridges around the edge, lit from the top.
        constexpr int ridges = 90;

        for (int i = 0; i < ridges; ++i)
        {
            // 90 ridges place one every 4 degrees. Each runs from just outside the cap (61.8) to
            // just inside the skirt edge (63.9).
            const auto angle = juce::MathConstants<float>::twoPi * (float) i / (float) ridges;
            // Angle 0 is twelve o'clock, so the top ridge has alpha 0.18 and the bottom ridge
            // 0.05.
            const auto light = 0.5f + 0.5f * std::cos (angle);   // 1 at the top, 0 at the bottom
            g.setColour (juce::Colours::white.withAlpha (0.05f + 0.13f * light));
            g.drawLine (juce::Line<float> (pointAt (centre, capRadius + 0.8f, angle),
                                           pointAt (centre, skirtRadius - 0.6f, angle)), 1.1f);
        }

        g.setColour (juce::Colours::black.withAlpha (0.8f));
        g.drawEllipse (circle (centre, skirtRadius - 0.5f), 1.0f);
    }

    static void paintCap (juce::Graphics& g, juce::Point<float> centre)
    {
        const auto area = circle (centre, capRadius);

        // Spun metal: a light top-left fading to a warm grey at the bottom right...
        g.setGradientFill (juce::ColourGradient (Palette::capLight, area.getX() + 18.0f, area.getY() + 10.0f,
                                                 Palette::capDark, area.getRight() - 8.0f, area.getBottom(), false));
        g.fillEllipse (area);

        // ...with the soft bright and dark cones that a turned surface throws back: thin
        // slices whose shade follows the angle, bright towards the light at the upper left
        // and opposite it, shaded across.
        constexpr int slices = 240;

        for (int i = 0; i < slices; ++i)
        {
            const auto from = juce::MathConstants<float>::twoPi * (float) i / (float) slices;
            const auto to = juce::MathConstants<float>::twoPi * (float) (i + 1) / (float) slices;
            // sheen is cos(2 × (angle + 45°)). It peaks at −45° and 135° (upper left and lower
            // right) and dips to −1 at 45° and 225°. Cubing its size narrows each cone; at 0° it
            // is 0 and nothing is added.
            const auto sheen = std::cos (2.0f * (from - juce::degreesToRadians (-45.0f)));
            const auto strength = std::pow (std::abs (sheen), 3.0f);

            juce::Path slice;
            // Each 1.5° slice reaches 0.004 radians into the next, so neighbouring slices overlap
            // and no gaps show between them.
            slice.addPieSegment (area, from, to + 0.004f, 0.0f);
            g.setColour (sheen > 0.0f ? juce::Colours::white.withAlpha (0.30f * strength)
                                      : juce::Colours::black.withAlpha (0.07f * strength));
            g.fillPath (slice);
        }

        // ...and fine turning rings.
        for (float r = 3.0f; r < capRadius - 2.0f; r += 1.5f)
        {
            // Rings run from r = 3 in 1.5-pixel steps up to just under 59. int(r × 2) alternates
            // even and odd (6, 9, 12…), so the rings alternate black and white at very low alpha.
            g.setColour ((int (r * 2.0f) % 2 == 0 ? juce::Colours::black : juce::Colours::white).withAlpha (0.035f));
            g.drawEllipse (circle (centre, r), 0.7f);
        }

        // Bevelled rim: catches the light at the top, falls into shade at the bottom.
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.9f), centre.x, area.getY(),
                                                 juce::Colours::black.withAlpha (0.22f), centre.x, area.getBottom(), false));
        // The rim stroke sits 1 pixel inside the cap, lit at the top and shaded at the bottom. A
        // thin dark line just outside it (cap radius + 0.3) separates the cap from the skirt.
        g.drawEllipse (circle (centre, capRadius - 1.0f), 2.0f);
        g.setColour (juce::Colours::black.withAlpha (0.6f));
        g.drawEllipse (circle (centre, capRadius + 0.3f), 0.8f);
    }

    static void paintScale (juce::Graphics& g, juce::Point<float> centre)
    {
        for (int i = 0; i < scaleTickCount; ++i)
        {
            // The 11 ticks fall at every tenth of the sweep. Major ticks are the ends and i = 5,
            // the midpoint. They start at 70.5 rather than 72.5, so they are 7.5 pixels long
            // instead of 5.5, and they are drawn wider.
            const auto proportion = (float) i / (float) (scaleTickCount - 1);
            const auto angle = sweepAngle (proportion);
            const bool major = i == 0 || i == scaleTickCount - 1 || i == scaleTickCount / 2;
            const auto inner = major ? scaleInnerRadius - 1.0f : scaleInnerRadius + 1.0f;
            const juce::Line<float> tick (pointAt (centre, inner, angle), pointAt (centre, scaleOuterRadius, angle));

            g.setColour (Palette::printShadow);
            // The shadow is the same line drawn 0.6 pixels wider and underneath, so it shows as a
            // thin dark edge around each tick.
            g.drawLine (tick.withShortenedStart (0.0f).withShortenedEnd (0.0f), major ? 3.6f : 2.8f);
            g.setColour (Palette::scaleTick);
            g.drawLine (tick, major ? 3.0f : 2.2f);
        }
    }

    void paint (juce::Graphics& g, juce::Point<float> centre)
    {
        // The order matters: the skirt must cover the shadow's centre, and the cap must cover the
        // skirt's middle.
        paintShadow (g, centre);
        paintScale (g, centre);
        paintSkirt (g, centre);
        paintCap (g, centre);
    }

    void paintBeatScale (juce::Graphics& g, juce::Point<float> centre)
    {
        // One dot every tenth of the sweep and one between, brighter on the whole tenths:
        // a second scale read against the printed one.
        constexpr int dots = 21;

        // The 21 dots sit at every twentieth of the sweep. Even i falls on multiples of 0.1, the
        // same positions as the printed ticks. The radius of 67.7 places them between the skirt
        // (64.5) and the scale (71.5). Each dot gets a faint halo 0.9 pixels wider.
        for (int i = 0; i < dots; ++i)
        {
            const auto angle = sweepAngle ((float) i / (float) (dots - 1));
            const auto spot = pointAt (centre, beatScaleRadius, angle);
            const bool onTick = i % 2 == 0;
            const auto radius = onTick ? 2.4f : 1.7f;

            g.setColour (Palette::onGreen.withAlpha (0.25f));
            g.fillEllipse (circle (spot, radius + 0.9f));
            g.setColour (onTick ? Palette::onGreen : Palette::onGreen.withMultipliedBrightness (0.8f));
            g.fillEllipse (circle (spot, radius));
        }
    }
}
