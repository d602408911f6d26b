#include "Background.h"
#include "ControlFaces.h"
#include "KnobFace.h"
#include "Palette.h"
#include "editor/LayoutRectangles.h"

namespace Background
{
    namespace
    {
        using namespace EditorLayout;

        /** Height of the captions' print, in design pixels: about 8 pixels tall at the smallest
            editor size, where they must still read. */
        constexpr float captionHeight = 26.0f;

        /** The three plates the controls are grouped on: tone shaping on the left, the
            reverb's body in the middle, echo and mix on the right. */
        const juce::Rectangle<float> plates[] = {
            { 6.0f, 444.0f, 380.0f, 650.0f },
            { 398.0f, 444.0f, 228.0f, 650.0f },
            { 638.0f, 444.0f, 380.0f, 650.0f },
        };

        void paintFaceplate (juce::Graphics& g)
        {
            const auto area = toRectangle<float> (panel);
            g.setGradientFill (juce::ColourGradient (Palette::panelTop, 0.0f, 0.0f, Palette::panelBottom, 0.0f, area.getBottom(), false));
            g.fillRect (area);

            // Brushed finish: faint horizontal grain, the same on every build.
            juce::Random grain (0x61a55);

            for (int i = 0; i < 2600; ++i)
            {
                const auto y = grain.nextFloat() * area.getHeight();
                const auto x = grain.nextFloat() * area.getWidth() - 100.0f;
                const auto length = 60.0f + grain.nextFloat() * 260.0f;
                g.setColour ((grain.nextBool() ? juce::Colours::white : juce::Colours::black).withAlpha (0.018f + grain.nextFloat() * 0.02f));
                g.fillRect (x, y, length, 1.0f);
            }

            // Edges of the plate: lit along the top and left, shaded along the bottom and right.
            g.setColour (juce::Colours::white.withAlpha (0.16f));
            g.fillRect (0.0f, 0.0f, area.getWidth(), 1.5f);
            g.fillRect (0.0f, 0.0f, 1.5f, area.getHeight());
            g.setColour (juce::Colours::black.withAlpha (0.6f));
            g.fillRect (0.0f, area.getBottom() - 2.0f, area.getWidth(), 2.0f);
            g.fillRect (area.getRight() - 2.0f, 0.0f, 2.0f, area.getHeight());
        }

        void paintGroupPlates (juce::Graphics& g)
        {
            for (const auto& plate : plates)
            {
                g.setGradientFill (juce::ColourGradient (Palette::plateTop, 0.0f, plate.getY(), Palette::plateBottom, 0.0f, plate.getBottom(), false));
                g.fillRoundedRectangle (plate, 10.0f);
                g.setColour (Palette::engraveLight);
                g.drawRoundedRectangle (plate.translated (0.7f, 0.7f), 10.0f, 1.0f);
                g.setColour (Palette::engraveDark);
                g.drawRoundedRectangle (plate, 10.0f, 1.0f);
            }
        }

        /** A recess cut into the plate: a dark floor, a shadowed top edge and a lit lower lip. */
        void paintRecess (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour floor)
        {
            g.setColour (juce::Colours::white.withAlpha (0.10f));
            g.fillRoundedRectangle (area.expanded (1.5f).translated (0.0f, 1.0f), corner + 1.5f);
            g.setColour (juce::Colours::black.withAlpha (0.85f));
            g.fillRoundedRectangle (area.expanded (1.5f), corner + 1.5f);
            g.setColour (floor);
            g.fillRoundedRectangle (area, corner);
        }

        void paintDisplayFrame (juce::Graphics& g)
        {
            const auto glass = toRectangle<float> (display);
            const auto bezel = glass.expanded (10.0f);

            juce::Path bezelPath;
            bezelPath.addRoundedRectangle (bezel, 12.0f);
            juce::DropShadow (juce::Colours::black.withAlpha (0.6f), 8, { 0, 3 }).drawForPath (g, bezelPath);

            g.setGradientFill (juce::ColourGradient (Palette::bezelTop, 0.0f, bezel.getY(),
                                                     Palette::bezel, 0.0f, bezel.getBottom(), false));
            g.fillPath (bezelPath);
            g.setColour (juce::Colours::white.withAlpha (0.12f));
            g.drawRoundedRectangle (bezel.reduced (0.5f), 12.0f, 1.0f);

            // The glass: dark blue-black, with the faint sheen of a screen that is switched off.
            g.setGradientFill (juce::ColourGradient (Palette::glassTop, 0.0f, glass.getY(), Palette::glassBottom, 0.0f, glass.getBottom(), false));
            g.fillRect (glass);
            g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.05f), glass.getX(), glass.getY(),
                                                     juce::Colours::transparentWhite, glass.getX() + 380.0f, glass.getBottom(), false));
            g.fillRect (glass);
            g.setColour (juce::Colours::black);
            g.drawRect (glass.expanded (1.0f), 1.0f);
        }

        void paintKnobs (juce::Graphics& g, const PanelFonts& fonts)
        {
            // Faces first, captions after, so no shadow falls across a caption.
            for (const auto& rotary : rotaries)
                KnobFace::paint (g, { (float) rotary.bounds.centreX(), (float) rotary.bounds.centreY() });

            for (const auto& rotary : rotaries)
                printText (g, rotary.caption, toRectangle<float> (rotary.captionBounds), fonts.captionFont (captionHeight),
                           Palette::print, juce::Justification::centred);
        }

        void paintSwitchMounts (juce::Graphics& g, const PanelFonts& fonts)
        {
            const std::pair<const ButtonPlace*, Box> mounts[] = {
                { &echoBounceSwitch, ControlFaces::bounceFace },
                { &crossOverSwitch,  ControlFaces::switchFace },
                { &monoSwitch,       ControlFaces::switchFace },
                { &dryToggleSwitch,  ControlFaces::dryFace },
                { &beatsSwitch,      ControlFaces::beatsFace },
            };

            for (const auto& [place, face] : mounts)
                paintRecess (g, ControlFaces::faceOnPanel (*place, face).expanded (2.0f), 8.0f, Palette::well);

            for (const auto& place : switches)
                if (juce::String (place.caption).isNotEmpty())
                    printText (g, place.caption, toRectangle<float> (place.captionBounds), fonts.captionFont (captionHeight),
                               Palette::print, juce::Justification::centred);
        }

        void paintMeterWells (juce::Graphics& g, const PanelFonts& fonts)
        {
            for (const auto& [meter, caption, name] : { std::tuple { leftMeter, leftMeterCaption, "L" },
                                                        std::tuple { rightMeter, rightMeterCaption, "R" } })
            {
                const auto area = toRectangle<float> (meter);
                paintRecess (g, area.expanded (2.0f), 2.0f, Palette::well);

                // Unlit segments, exactly where the meter lights its own: the well reads as a
                // dark meter, not an empty hole, and the lit picture lands on the same rows.
                for (int segment = 0; segment < meterSegmentCount; ++segment)
                {
                    const auto y = area.getY() + (float) (segment * meterRowPitch + 1);

                    if (y + 7.0f > area.getBottom())
                        break;

                    g.setColour (juce::Colour (segment < 11 ? 0xff1d1512 : 0xff121a12));
                    g.fillRect (area.getX() + 1.0f, y, area.getWidth() - 1.0f, 7.0f);
                }

                printText (g, name, toRectangle<float> (caption), fonts.captionFont (18.0f), Palette::printDim, juce::Justification::centred);
            }
        }

        void paintFields (juce::Graphics& g)
        {
            // The program name and the category box sit in light fields, like a label strip;
            // the editor prints the name in dark red on them, and the box fills its own.
            for (const auto& field : { programName, categoryBox })
            {
                const auto area = toRectangle<float> (field);
                paintRecess (g, area.expanded (2.0f), 5.0f, juce::Colours::black);
                g.setGradientFill (juce::ColourGradient (Palette::fieldShade, 0.0f, area.getY(), Palette::field, 0.0f, area.getY() + 10.0f, false));
                g.fillRoundedRectangle (area, 3.0f);
            }
        }

        void paintButtonMounts (juce::Graphics& g)
        {
            // A shallow tray under the stepping arrows and the menu key.
            const auto tray = toRectangle<float> (presetDownButton.bounds).getUnion (toRectangle<float> (menuButton.bounds)).expanded (8.0f, 6.0f);
            paintRecess (g, tray, 9.0f, Palette::panelBottom.darker (0.35f));
        }

        void paintProductName (juce::Graphics& g, const PanelFonts& fonts)
        {
            const auto area = toRectangle<float> (productName);
            const juce::String name ("Glimmerdeep"), number (" 4");

            // As large as the corner allows: the name fills the width, the version sits below.
            constexpr float referenceHeight = 40.0f;
            const auto reference = fonts.captionFont (referenceHeight);
            const auto fullWidth = reference.getStringWidthFloat (name + number);
            const auto nameFont = fonts.captionFont (juce::jmin (referenceHeight, referenceHeight * area.getWidth() / fullWidth));

            const auto nameWidth = nameFont.getStringWidthFloat (name);
            const auto numberWidth = nameFont.getStringWidthFloat (number);
            const auto nameArea = area.withHeight (nameFont.getHeight() + 4.0f);
            const auto start = nameArea.getRight() - nameWidth - numberWidth;
            const auto versionArea = area.withTrimmedTop (nameArea.getHeight()).withHeight (24.0f);

            printText (g, name, nameArea.withLeft (start).withWidth (nameWidth), nameFont, Palette::print, juce::Justification::centredLeft);
            printText (g, number, nameArea.withLeft (start + nameWidth).withWidth (numberWidth), nameFont, Palette::accentRed, juce::Justification::centredLeft);
            printText (g, "4.1.1", versionArea, fonts.textFont (20.0f), Palette::printDim, juce::Justification::centredRight);
        }
    }

    juce::Image paint (const PanelFonts& fonts)
    {
        juce::Image image (juce::Image::ARGB, designSize.width, designSize.height, true);
        juce::Graphics g (image);

        paintFaceplate (g);
        paintGroupPlates (g);
        paintDisplayFrame (g);
        paintMeterWells (g, fonts);
        paintSwitchMounts (g, fonts);
        paintKnobs (g, fonts);
        paintFields (g);
        paintButtonMounts (g);
        paintProductName (g, fonts);
        return image;
    }
}
