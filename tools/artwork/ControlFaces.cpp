/*
 * Renders each control image into a transparent ARGB image sized from EditorLayout, painting only
 * inside the face box so the rest of the image stays clear. The four switch makers share paintKey
 * for the cap and paintLegend for the shadowed word, and pick a KeyState: the On/Off switches map
 * their bool to on or off, while the beats switch maps it to lit or dim. faceOnPanel maps one of
 * the face boxes from image pixels onto the panel. beatOverlay reuses KnobFace's beat scale,
 * shifted into the overlay's own coordinates. Every image that carries a legend needs PanelFonts
 * that have already been loaded.
 */
#include "ControlFaces.h"
#include "KnobFace.h"
#include "Palette.h"
#include "editor/LayoutRectangles.h"

namespace ControlFaces
{
    namespace
    {
        // paintKey and legendColour treat on and lit alike: same cap colours, same legend colour,
        // green rim. Dim differs from off only in its darker cap and legend colours; neither has
        // the rim.
        enum class KeyState { off, on, dim, lit };

        juce::Image blankImage (EditorLayout::Size size)
        {
            // The last argument clears the image to transparent, so every pixel outside what gets
            // painted lets the background show through.
            return juce::Image (juce::Image::ARGB, size.width, size.height, true);
        }

        /** A raised switch key: a dark rounded cap with a lit top edge; a green rim while on. */
        void paintKey (juce::Graphics& g, juce::Rectangle<float> face, KeyState state)
        {
            constexpr float corner = 7.0f;
            // Lit counts as on here, so a lit beats key gets the same green rim as an On switch.
            const bool on = state == KeyState::on || state == KeyState::lit;

            juce::Path outline;
            outline.addRoundedRectangle (face, corner);
            // The shadow is drawn before the cap. The cap then covers it, leaving only the 2-pixel
            // downward spill and the 4-pixel blur visible around the edge.
            juce::DropShadow (juce::Colours::black.withAlpha (0.8f), 4, { 0, 2 }).drawForPath (g, outline);

            // Off falls out of the switch to the plain key colours below. The lambda therefore
            // returns on every path, without needing a default case.
            const auto [top, bottom] = [state]
            {
                switch (state)
                {
                    case KeyState::on:
                    case KeyState::lit:  return std::pair { Palette::keyLitTop, Palette::keyLitBottom };
                    case KeyState::dim:  return std::pair { Palette::keyDimTop, Palette::keyDimBottom };
                    case KeyState::off:  break;
                }
                return std::pair { Palette::keyTop, Palette::keyBottom };
            }();

            // Both gradient points share x = 0, so the fill changes only vertically, from the
            // face's top edge to its bottom edge.
            g.setGradientFill (juce::ColourGradient (top, 0.0f, face.getY(), bottom, 0.0f, face.getBottom(), false));
            g.fillPath (outline);

            // Lit top edge and shaded bottom edge of the cap.
            g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.35f), 0.0f, face.getY(),
                                                     juce::Colours::transparentWhite, 0.0f, face.getY() + 8.0f, false));
            // The same rounded outline is stroked twice. The first stroke's gradient is visible
            // only in the top 8 pixels. The second is visible only in the bottom 8. This lights
            // the upper edge and shades the lower edge without touching the sides.
            g.drawRoundedRectangle (face.reduced (1.0f), corner - 1.0f, 1.2f);
            g.setGradientFill (juce::ColourGradient (juce::Colours::transparentBlack, 0.0f, face.getBottom() - 8.0f,
                                                     juce::Colours::black.withAlpha (0.45f), 0.0f, face.getBottom(), false));
            g.drawRoundedRectangle (face.reduced (1.0f), corner - 1.0f, 1.2f);

            if (on)
            {
                g.setColour (Palette::onGreen.withAlpha (0.28f));
                // The wide, faint stroke on a slightly enlarged outline makes a soft glow. The
                // narrow, solid stroke just inside it gives the crisp green rim.
                g.drawRoundedRectangle (face.expanded (0.5f), corner + 0.5f, 4.5f);
                g.setColour (Palette::onGreen);
                g.drawRoundedRectangle (face.reduced (0.6f), corner - 0.6f, 2.4f);
            }
            else
            {
                // Off and dim keys get only a thin dark outline.
                g.setColour (juce::Colours::black.withAlpha (0.85f));
                g.drawRoundedRectangle (face.reduced (0.5f), corner - 0.5f, 1.0f);
            }
        }

        juce::Colour legendColour (KeyState state)
        {
            switch (state)
            {
                case KeyState::on:
                case KeyState::lit:  return Palette::keyTextLit;
                case KeyState::dim:  return Palette::keyTextDim;
                case KeyState::off:  break;
            }
            return Palette::keyText;
        }

        void paintLegend (juce::Graphics& g, const PanelFonts& fonts, const juce::String& word,
                          juce::Rectangle<float> area, float height, KeyState state)
        {
            // The word is drawn twice: first in translucent black one pixel lower as a shadow,
            // then in its state colour. The false flag stops an ellipsis being added to text that
            // does not fit.
            g.setFont (fonts.captionFont (height));
            g.setColour (juce::Colours::black.withAlpha (0.6f));
            g.drawText (word, area.translated (0.0f, 1.0f), juce::Justification::centred, false);
            g.setColour (legendColour (state));
            g.drawText (word, area, juce::Justification::centred, false);
        }

        /** Two small arrowheads pointing apart: the echo thrown from side to side. */
        void paintBounceIcon (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour)
        {
            // Each triangle has its tip 22 pixels from the centre and its base 13 pixels out, 12
            // pixels tall. The 26 x 2.4 bar spans −13 to +13 and joins the two bases.
            const auto c = area.getCentre();
            juce::Path icon;
            icon.addTriangle (c.x - 22.0f, c.y, c.x - 13.0f, c.y - 6.0f, c.x - 13.0f, c.y + 6.0f);
            icon.addTriangle (c.x + 22.0f, c.y, c.x + 13.0f, c.y - 6.0f, c.x + 13.0f, c.y + 6.0f);
            icon.addRectangle (c.x - 13.0f, c.y - 1.2f, 26.0f, 2.4f);
            g.setColour (colour);
            g.fillPath (icon);
        }

        // These helpers map a plain bool onto the on/off state and its word. The beats switch
        // bypasses them and chooses lit or dim itself.
        KeyState offOrOn (bool on)   { return on ? KeyState::on : KeyState::off; }
        juce::String offOrOnWord (bool on)   { return on ? "On" : "Off"; }
    }

    juce::Rectangle<float> faceOnPanel (const EditorLayout::ButtonPlace& place, EditorLayout::Box faceInImage)
    {
        // The scale comes from width alone and is applied to both axes. For example, a 128-wide
        // image drawn 64 wide gives 0.5, so a face box at x 6 ends up at drawn.x + 3.
        const auto drawn = EditorLayout::drawnImageBounds (place.bounds, place.imageSize, true);
        const auto scale = (float) drawn.width / (float) place.imageSize.width;
        return EditorLayout::toRectangle<float> (faceInImage).transformedBy (juce::AffineTransform::scale (scale))
                                    .translated ((float) drawn.x, (float) drawn.y);
    }

    juce::Image bounceSwitch (const PanelFonts& fonts, bool on)
    {
        // With bounceFace 86 tall, the icon band is 36 pixels tall, starting 6 pixels below the
        // face top. The legend area starts about 33 pixels down and runs to the bottom, so the
        // icon sits above the word with a small overlap. The icon is green when on and dimmed key
        // text when off.
        auto image = blankImage (EditorLayout::echoBounceSwitch.imageSize);
        juce::Graphics g (image);
        const auto face = EditorLayout::toRectangle<float> (bounceFace);
        paintKey (g, face, offOrOn (on));
        paintBounceIcon (g, face.withHeight (face.getHeight() * 0.42f).translated (0.0f, 6.0f),
                         on ? Palette::onGreen : Palette::keyText.withAlpha (0.7f));
        paintLegend (g, fonts, offOrOnWord (on), face.withTrimmedTop (face.getHeight() * 0.38f), 30.0f, offOrOn (on));
        return image;
    }

    juce::Image toggleSwitch (const PanelFonts& fonts, bool on)
    {
        // Here the legend fills the whole face at 28 pixels, with no icon. The image size comes
        // from crossOverSwitch's layout place.
        auto image = blankImage (EditorLayout::crossOverSwitch.imageSize);
        juce::Graphics g (image);
        const auto face = EditorLayout::toRectangle<float> (switchFace);
        paintKey (g, face, offOrOn (on));
        paintLegend (g, fonts, offOrOnWord (on), face, 28.0f, offOrOn (on));
        return image;
    }

    juce::Image drySwitch (const PanelFonts& fonts, bool on)
    {
        // The dry key's face is narrower (62 pixels), so its legend is smaller, at 24 pixels.
        auto image = blankImage (EditorLayout::dryToggleSwitch.imageSize);
        juce::Graphics g (image);
        const auto face = EditorLayout::toRectangle<float> (dryFace);
        paintKey (g, face, offOrOn (on));
        paintLegend (g, fonts, offOrOnWord (on), face, 24.0f, offOrOn (on));
        return image;
    }

    juce::Image beatsSwitch (const PanelFonts& fonts, bool on)
    {
        auto image = blankImage (EditorLayout::beatsSwitch.imageSize);
        juce::Graphics g (image);
        // Lit and dim replace on and off, so this key is either bright with the green rim, or
        // darker than an off key. Its legend is always the fixed word.
        const auto state = on ? KeyState::lit : KeyState::dim;
        const auto face = EditorLayout::toRectangle<float> (beatsFace);
        paintKey (g, face, state);
        paintLegend (g, fonts, "Beats", face, 26.0f, state);
        return image;
    }

    juce::Image menuKey (const PanelFonts& fonts, bool pressed)
    {
        // The menu key is drawn on its own rather than through paintKey, in the light field
        // colours. Pressing it removes the drop shadow, darkens the gradient, shades the top 9
        // pixels and moves the word down 1.5 pixels.
        auto image = blankImage (EditorLayout::menuButton.imageSize);
        juce::Graphics g (image);
        auto face = EditorLayout::toRectangle<float> (menuFace);
        constexpr float corner = 6.0f;

        juce::Path outline;
        outline.addRoundedRectangle (face, corner);

        if (! pressed)
            juce::DropShadow (juce::Colours::black.withAlpha (0.8f), 4, { 0, 2 }).drawForPath (g, outline);

        const auto top = pressed ? Palette::fieldShade.darker (0.15f) : Palette::field.brighter (0.3f);
        const auto bottom = pressed ? Palette::fieldShade.darker (0.05f) : Palette::fieldShade;
        g.setGradientFill (juce::ColourGradient (top, 0.0f, face.getY(), bottom, 0.0f, face.getBottom(), false));
        g.fillPath (outline);

        if (pressed)
        {
            // Pushed in: the top edge falls into shadow.
            g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.35f), 0.0f, face.getY(),
                                                     juce::Colours::transparentBlack, 0.0f, face.getY() + 9.0f, false));
            g.fillPath (outline);
        }

        g.setColour (juce::Colours::black.withAlpha (0.75f));
        g.drawRoundedRectangle (face.reduced (0.5f), corner - 0.5f, 1.0f);

        g.setFont (fonts.captionFont (27.0f));
        g.setColour (Palette::fieldText);
        g.drawText ("Menu", face.translated (0.0f, pressed ? 1.5f : 0.0f), juce::Justification::centred, false);
        return image;
    }

    juce::Image steppingArrow (bool pointsRight, bool pressed)
    {
        // Both arrow directions use presetUpButton's image size. The path coordinates assume an
        // image at least 40 wide and 40 tall.
        auto image = blankImage (EditorLayout::presetUpButton.imageSize);
        juce::Graphics g (image);

        juce::Path triangle;
        // The left-pointing triangle has its tip at (8, 20) and its base at x = 32, from y = 7 to
        // y = 33.
        triangle.addTriangle (8.0f, 20.0f, 32.0f, 7.0f, 32.0f, 33.0f);
        triangle = triangle.createPathWithRoundedCorners (3.5f);

        // x becomes 40 − x, so the tip moves to 32 and the base to 8. The arrow mirrors within the
        // same 40-pixel width, and its rounded corners carry over.
        if (pointsRight)
            triangle.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f).translated (40.0f, 0.0f));

        // A pressed arrow drops 1 pixel and casts no shadow, so it reads as pushed into the panel.
        if (pressed)
            triangle.applyTransform (juce::AffineTransform::translation (0.0f, 1.0f));
        else
            juce::DropShadow (juce::Colours::black.withAlpha (0.85f), 4, { 0, 2 }).drawForPath (g, triangle);

        const auto top = pressed ? Palette::fieldShade.darker (0.2f) : Palette::field.brighter (0.3f);
        const auto bottom = pressed ? Palette::fieldShade.darker (0.05f) : Palette::fieldShade;
        // The gradient keeps the unpressed triangle's top and bottom, y 7 to 33, whether or not
        // the arrow has been shifted.
        g.setGradientFill (juce::ColourGradient (top, 0.0f, 7.0f, bottom, 0.0f, 33.0f, false));
        g.fillPath (triangle);
        g.setColour (juce::Colours::black.withAlpha (0.75f));
        g.strokePath (triangle, juce::PathStrokeType (1.0f));
        return image;
    }

    juce::Image beatOverlay()
    {
        // The overlay's image covers exactly the overlay rectangle, so panel coordinates must be
        // moved into its origin.
        auto image = blankImage ({ EditorLayout::beatOverlay.width, EditorLayout::beatOverlay.height });
        juce::Graphics g (image);

        // The echo-time knob's centre, in the overlay's own pixels.
        const auto& echoKnob = EditorLayout::rotaries[3].bounds;
        // Subtracting the overlay's top-left corner turns the panel centre into overlay pixels.
        // For example, a knob centre x of 500 with an overlay x of 420 gives 80.
        const juce::Point<float> centre ((float) (echoKnob.centreX() - EditorLayout::beatOverlay.x),
                                         (float) (echoKnob.centreY() - EditorLayout::beatOverlay.y));
        KnobFace::paintBeatScale (g, centre);
        return image;
    }
}
