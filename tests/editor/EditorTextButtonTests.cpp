#include <gtest/gtest.h>

#include "editor/EditorTextButton.h"
#include "editor/EmbeddedFont.h"
#include "support/EditorUnderTest.h"

#include <climits>

// The light look of the editor's menu, category box and program-name label, checked on the
// pixels it draws: the look as the editor sets it up, drawing into images.

namespace
{
    const juce::Colour menuBackground        { 0xffe3e3d7 };
    const juce::Colour menuText              { 0xff500000 };
    const juce::Colour menuHighlight         { 0xffffffff };
    const juce::Colour menuHighlightedText   { 0xffff2828 };

    /** Something drawn with the editor's own text look, into an image of the given size. */
    class TextLookDrawing  : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            editor.open();
            look = dynamic_cast<EditorTextButton*> (&editor.control ("programName")->getLookAndFeel());
            ASSERT_NE (look, nullptr);
        }

        /** An image of the menu's ground with one item drawn over it, as a menu window does. */
        juce::Image menuItem (int width, int height, bool separator, bool active, bool highlighted, bool ticked,
                              bool hasSubMenu = false, const juce::String& text = "Large Hall")
        {
            juce::Image image (juce::Image::ARGB, width, height, true);
            juce::Graphics g (image);
            g.fillAll (menuBackground);
            look->drawPopupMenuItem (g, { 0, 0, width, height }, separator, active, highlighted, ticked,
                                     hasSubMenu, text, {}, nullptr, nullptr);
            return image;
        }

        /** The columns and rows in which an image differs from a plain colour. */
        static juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Colour ground, juce::Rectangle<int> within = {})
        {
            if (within.isEmpty())
                within = image.getBounds();

            int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;

            for (int y = within.getY(); y < within.getBottom(); ++y)
                for (int x = within.getX(); x < within.getRight(); ++x)
                    if (image.getPixelAt (x, y) != ground)
                    {
                        left = juce::jmin (left, x);   right = juce::jmax (right, x);
                        top = juce::jmin (top, y);     bottom = juce::jmax (bottom, y);
                    }

            return left > right ? juce::Rectangle<int>() : juce::Rectangle<int>::leftTopRightBottom (left, top, right + 1, bottom + 1);
        }

        static bool sameImages (const juce::Image& a, const juce::Image& b)
        {
            for (int y = 0; y < a.getHeight(); ++y)
                for (int x = 0; x < a.getWidth(); ++x)
                    if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                        return false;

            return a.getBounds() == b.getBounds();
        }

        /** The pixel furthest from the ground in brightness, within an area. */
        static int strongestInk (const juce::Image& image, juce::Colour ground, juce::Rectangle<int> area)
        {
            int strongest = 0;

            for (int y = area.getY(); y < area.getBottom(); ++y)
                for (int x = area.getX(); x < area.getRight(); ++x)
                {
                    const auto p = image.getPixelAt (x, y);
                    strongest = juce::jmax (strongest, std::abs (p.getRed() - ground.getRed()) + std::abs (p.getGreen() - ground.getGreen())
                                                         + std::abs (p.getBlue() - ground.getBlue()));
                }

            return strongest;
        }

        TestSupport::EditorUnderTest editor;
        EditorTextButton* look = nullptr;
    };

    int difference (juce::Colour a, juce::Colour b)
    {
        return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen()) + std::abs (a.getBlue() - b.getBlue());
    }

    /** Equal but for the last bit or two that blending and anti-aliasing round away. */
    bool nearlyEqual (juce::Colour a, juce::Colour b)
    {
        return difference (a, b) <= 3 && std::abs (a.getAlpha() - b.getAlpha()) <= 3;
    }
}

//==============================================================================
TEST_F (TextLookDrawing, MenuItemsAreSizedFromTheMenuFont)
{
    struct Case { int standardHeight; int itemHeight; int separatorHeight; };
    const Case cases[] = {
        { 0,  26, 10 },     // no standard height: 1.3 × the 20 pixel font
        { 35, 35, 3 },      // a standard height is taken as it is; separators a tenth of it
        { 13, 13, 1 },
    };

    for (const auto& c : cases)
    {
        int width = 0, height = 0;
        look->getIdealPopupMenuItemSize ("Large Hall", false, c.standardHeight, width, height);
        EXPECT_EQ (height, c.itemHeight) << "standard height " << c.standardHeight;

        // As wide as the text in the embedded face, plus an item height on either side.
        const auto fontHeight = juce::jmin (20.0f, c.standardHeight > 0 ? (float) c.standardHeight / 1.3f : 20.0f);
        EXPECT_EQ (width, EmbeddedFont::create().withHeight (fontHeight).getStringWidth ("Large Hall") + 2 * c.itemHeight);

        look->getIdealPopupMenuItemSize ({}, true, c.standardHeight, width, height);
        EXPECT_EQ (height, c.separatorHeight) << "standard height " << c.standardHeight;
        EXPECT_EQ (width, 50);
    }

    EXPECT_EQ (look->getPopupMenuFont().getHeight(), 20.0f);
    EXPECT_EQ (look->getPopupMenuFont().getTypefaceName(), EmbeddedFont::create().getTypefaceName());
}

TEST_F (TextLookDrawing, ItemTextFillsNineTenthsOfTheItemAfterTheIconStrip)
{
    for (const int height : { 26, 35 })
    {
        const int width = 220;
        const auto drawn = menuItem (width, height, false, true, false, false);

        // The same text drawn directly: the embedded face at 0.9 of the item's height
        // (23.4 and 31.5), from the end of an icon strip as wide, in the menu's dark red.
        const auto strip = juce::roundToInt (0.9f * (float) height);
        juce::Image expected (juce::Image::ARGB, width, height, true);
        {
            juce::Graphics g (expected);
            g.fillAll (menuBackground);
            g.setColour (menuText);
            g.setFont (EmbeddedFont::create().withHeight (0.9f * (float) height));
            g.drawFittedText ("Large Hall", { 1 + strip, 1, width - 2 - strip - 3, height - 2 }, juce::Justification::centredLeft, 1);
        }

        EXPECT_TRUE (sameImages (drawn, expected)) << "item " << height << " high";

        const auto ink = inkBounds (drawn, menuBackground);
        EXPECT_GE (ink.getX(), 1 + strip) << "item " << height << " high";
        EXPECT_GT (ink.getHeight(), height / 2) << "item " << height << " high";
    }
}

TEST_F (TextLookDrawing, HighlightFillsTheItemLessOnePixelEvenWhenDisabled)
{
    for (const bool active : { true, false })
    {
        const auto drawn = menuItem (200, 26, false, active, true, false);

        // White inside a one-pixel rim of the menu's ground.
        EXPECT_EQ (drawn.getPixelAt (0, 0), menuBackground);
        EXPECT_EQ (drawn.getPixelAt (199, 25), menuBackground);
        EXPECT_EQ (drawn.getPixelAt (1, 1), menuHighlight);
        EXPECT_EQ (drawn.getPixelAt (198, 24), menuHighlight);
        EXPECT_EQ (drawn.getPixelAt (198, 12), menuHighlight);

        // Bright red text on it: at full strength, or at 0.3 opacity when disabled.
        const auto textArea = juce::Rectangle<int> (24, 1, 170, 24);
        const auto strongest = strongestInk (drawn, menuHighlight, textArea);
        const auto fullStrength = difference (menuHighlightedText, menuHighlight);

        if (active)
        {
            EXPECT_GE (strongest, fullStrength - 10);
        }
        else
        {
            EXPECT_NEAR (strongest, 0.3 * fullStrength, 12.0);
        }
    }

    // Not highlighted and disabled: dark red at 0.3 over the ground.
    const auto disabled = menuItem (200, 26, false, false, false, false);
    EXPECT_NEAR (strongestInk (disabled, menuBackground, { 24, 1, 170, 24 }), 0.3 * difference (menuText, menuBackground), 12.0);
}

TEST_F (TextLookDrawing, TickAndSubMenuArrowHaveStripsOfTheirOwn)
{
    const int width = 200, height = 26;
    const juce::Rectangle<int> iconStrip (1, 1, juce::roundToInt (0.9f * height), height - 2);

    EXPECT_TRUE (inkBounds (menuItem (width, height, false, true, false, false), menuBackground, iconStrip).isEmpty());
    const auto tick = inkBounds (menuItem (width, height, false, true, false, true), menuBackground, iconStrip);
    EXPECT_FALSE (tick.isEmpty()) << "no tick in the icon strip";
    EXPECT_GE (tick.getX(), 1 + iconStrip.getWidth() / 5);
    EXPECT_LE (tick.getRight(), iconStrip.getRight() - iconStrip.getWidth() / 5 + 1);

    // The arrow of a sub-menu at the right end, the short text well clear of it.
    const auto withArrow = menuItem (width, height, false, true, false, false, true, "Halls");
    const auto arrowAscent = look->getPopupMenuFont().getAscent();
    const auto arrowX = width - 1 - (int) (0.6f * arrowAscent);
    const auto arrow = inkBounds (withArrow, menuBackground, { arrowX - 2, 0, width - arrowX + 2, height });
    EXPECT_FALSE (arrow.isEmpty()) << "no sub-menu arrow";
    EXPECT_LE (arrow.getRight(), juce::roundToInt ((float) arrowX + 0.36f * arrowAscent) + 2);
    EXPECT_TRUE (inkBounds (menuItem (width, height, false, true, false, false, false, "Halls"), menuBackground,
                            { arrowX - 2, 0, width - arrowX + 2, height }).isEmpty());
}

TEST_F (TextLookDrawing, SeparatorIsADarkLineOverALightOne)
{
    struct Case { int height; int darkRow; };
    const Case cases[] = { { 10, 4 }, { 3, 0 } };

    const auto dark  = menuBackground.overlaidWith (juce::Colour (0x33000000));
    const auto light = menuBackground.overlaidWith (juce::Colour (0x66ffffff));

    for (const auto& c : cases)
    {
        const auto drawn = menuItem (60, c.height, true, true, false, false);

        for (int y = 0; y < c.height; ++y)
        {
            for (int x = 0; x < 60; ++x)
            {
                const bool inLine = x >= 5 && x < 55;
                const auto expected = inLine && y == c.darkRow     ? dark
                                    : inLine && y == c.darkRow + 1 ? light
                                                                   : menuBackground;
                ASSERT_TRUE (nearlyEqual (drawn.getPixelAt (x, y), expected)) << "separator " << c.height << " high at " << x << ", " << y;
            }
        }
    }
}

//==============================================================================
TEST_F (TextLookDrawing, LabelTextFillsTheLabelLessItsBorderInTheEmbeddedFace)
{
    auto& label = *editor.control<juce::Label> ("programName");
    label.setText ("Church Ambience", juce::dontSendNotification);
    ASSERT_EQ (label.getHeight(), 40);
    ASSERT_EQ (label.getBorderSize().getTop() + label.getBorderSize().getBottom(), 2);

    auto drawLabel = [&]
    {
        juce::Image image (juce::Image::ARGB, label.getWidth(), label.getHeight(), true);
        juce::Graphics g (image);
        look->drawLabel (g, label);
        return image;
    };

    // The text in the embedded face at 38 pixels, one line, in the label's dark red.
    const auto textArea = label.getBorderSize().subtractedFrom (label.getLocalBounds());
    juce::Image expected (juce::Image::ARGB, label.getWidth(), label.getHeight(), true);
    {
        juce::Graphics g (expected);
        g.setColour (label.findColour (juce::Label::textColourId));
        g.setFont (EmbeddedFont::create().withHeight (38.0f));
        g.drawFittedText (label.getText(), textArea, juce::Justification::centred, 1, label.getMinimumHorizontalScale());
        g.setColour (label.findColour (juce::Label::outlineColourId));
        g.drawRect (label.getLocalBounds().toFloat(), 1.0f);
    }

    const auto drawn = drawLabel();
    EXPECT_TRUE (sameImages (drawn, expected));
    EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colour (0xff8b0000));

    // The label's own font does not shape the text.
    label.setFont (juce::Font (20.0f));
    EXPECT_TRUE (sameImages (drawLabel(), drawn));
    label.setFont (juce::Font (28.0f));

    // While the name is typed, the label draws only its ground and outline.
    label.showEditor();
    ASSERT_TRUE (label.isBeingEdited());
    EXPECT_TRUE (inkBounds (drawLabel(), juce::Colours::transparentBlack, label.getLocalBounds().reduced (1)).isEmpty());
    label.hideEditor (true);
}

TEST_F (TextLookDrawing, CategoryBoxIsFilledToItsEdgesWithItsArrowInTheLastTwentyPixels)
{
    auto& box = *editor.control<juce::ComboBox> ("parCategory");
    const int w = box.getWidth(), h = box.getHeight();
    ASSERT_EQ (w, 128);
    ASSERT_EQ (h, 38);

    juce::Image image (juce::Image::ARGB, w, h, true);
    {
        juce::Graphics g (image);
        look->drawComboBox (g, w, h, false, 0, 0, w, h, box);
    }

    // Filled to every edge in the box's grey; only the top-left corner is rounded.
    EXPECT_LT (image.getPixelAt (0, 0).getAlpha(), 200);
    for (const auto corner : { juce::Point<int> (w - 1, 0), juce::Point<int> (0, h - 1), juce::Point<int> (w - 1, h - 1),
                               juce::Point<int> (w / 2, 0), juce::Point<int> (0, h / 2) })
        EXPECT_TRUE (nearlyEqual (image.getPixelAt (corner.x, corner.y), menuBackground)) << corner.toString();

    // The black arrow, and nothing else, lies in the last 20 pixels.
    const auto arrow = inkBounds (image, menuBackground, { 1, 1, w - 2, h - 2 });
    EXPECT_GE (arrow.getX(), w - 20);
    EXPECT_LE (arrow.getRight(), w - 1);
    EXPECT_NEAR (arrow.getCentreY(), h / 2, 3);
    EXPECT_GT (arrow.getWidth(), 12);

    // The text runs from 1 pixel in to 9 short of the right edge, under the arrow, in a 20
    // pixel font whatever the box's height.
    auto* text = dynamic_cast<juce::Label*> (box.getChildComponent (0));
    ASSERT_NE (text, nullptr);
    EXPECT_EQ (text->getBounds(), juce::Rectangle<int> (1, 1, w - 10, h - 3));
    EXPECT_EQ (text->getFont().getHeight(), 20.0f);
    EXPECT_EQ (text->findColour (juce::Label::textColourId), menuText);

    box.setSize (200, 80);
    EXPECT_EQ (text->getBounds(), juce::Rectangle<int> (1, 1, 190, 77));
    EXPECT_EQ (look->getComboBoxFont (box).getHeight(), 20.0f);
}

//==============================================================================
TEST_F (TextLookDrawing, TextButtonsHaveNoBackgroundAndAlertsMakeRoomForTheirIcon)
{
    juce::TextButton button ("OK");
    button.setSize (80, 30);

    for (const bool highlighted : { false, true })
    {
        juce::Image image (juce::Image::ARGB, 80, 30, true);
        juce::Graphics g (image);
        look->drawButtonBackground (g, button, juce::Colours::blue, highlighted, ! highlighted);
        EXPECT_TRUE (inkBounds (image, juce::Colours::transparentBlack).isEmpty());
    }

    EXPECT_EQ (look->getTextButtonFont (button, 30).getHeight(), 18.0f);
    EXPECT_EQ (look->getTextButtonFont (button, 400).getHeight(), 124.0f);

    // An alert window: 25 pixels more on every side than JUCE's, its buttons moved down.
    juce::LookAndFeel_V2 plain;
    std::unique_ptr<juce::AlertWindow> reference (plain.createAlertWindow ("Title", "Message", "OK", "Cancel", {},
                                                                             juce::MessageBoxIconType::WarningIcon, 2, nullptr));
    std::unique_ptr<juce::AlertWindow> window (look->createAlertWindow ("Title", "Message", "OK", "Cancel", {},
                                                                          juce::MessageBoxIconType::WarningIcon, 2, nullptr));
    EXPECT_EQ (window->getBounds(), reference->getBounds().expanded (25));

    ASSERT_EQ (window->getNumChildComponents(), reference->getNumChildComponents());

    for (int i = 0; i < window->getNumChildComponents(); ++i)
    {
        if (dynamic_cast<juce::TextButton*> (window->getChildComponent (i)) != nullptr)
        {
            EXPECT_EQ (window->getChildComponent (i)->getBounds(), reference->getChildComponent (i)->getBounds() + juce::Point<int> (5, 40));
        }
    }

    // Its text begins after a 150 pixel icon space, or at the window's edge without an icon.
    for (const auto icon : { juce::MessageBoxIconType::WarningIcon, juce::MessageBoxIconType::NoIcon })
    {
        juce::AlertWindow alert ("Title", {}, icon);
        alert.setSize (400, 200);
        alert.setColour (juce::AlertWindow::backgroundColourId, juce::Colours::black);
        alert.setColour (juce::AlertWindow::outlineColourId, juce::Colours::black);

        juce::AttributedString message ("Message");
        message.setColour (juce::Colours::white);
        message.setFont (juce::Font (20.0f));
        juce::TextLayout layout;
        layout.createLayout (message, 300.0f);

        juce::Image image (juce::Image::RGB, 400, 200, true);
        juce::Graphics g (image);
        look->drawAlertBox (g, alert, { 0, 0, 300, 100 }, layout);

        int firstWhiteColumn = -1;
        for (int x = 0; x < 400 && firstWhiteColumn < 0; ++x)
            for (int y = 30; y < 60; ++y)
                if (image.getPixelAt (x, y).getBrightness() > 0.9f && image.getPixelAt (x, y).getSaturation() < 0.1f)
                {
                    firstWhiteColumn = x;
                    break;
                }

        const int textStart = icon == juce::MessageBoxIconType::NoIcon ? 1 : 151;
        EXPECT_GE (firstWhiteColumn, textStart);
        EXPECT_LE (firstWhiteColumn, textStart + 3);
    }
}
