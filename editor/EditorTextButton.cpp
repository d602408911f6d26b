/*
 * A JUCE LookAndFeel_V4 subclass whose drawing overrides for menus, combo boxes, labels, text
 * buttons and alert windows take their sizes and colours from the constants in the anonymous
 * namespace. The constructor builds embeddedFont once. getPopupMenuFont sets that member's height
 * to the menu height and returns a copy; drawPopupMenuItem and getIdealPopupMenuItemSize both
 * measure from it. drawLabel copies the same font and resizes it to each label's text area.
 * createAlertWindow lets LookAndFeel_V2 build the window, then enlarges it and moves its buttons,
 * and drawAlertBox paints into that enlarged area.
 */
#include "editor/EditorTextButton.h"

#include "editor/EmbeddedFont.h"

namespace
{
    //==============================================================================
    // Menus
    constexpr float menuFontHeight = 20.0f;             // pixels
    // Used both ways in getIdealPopupMenuItemSize: item height is font height × 1.3, and a
    // standard item height divided by 1.3 caps the font, so a 20-pixel standard height caps it at
    // about 15.4 pixels.
    constexpr float menuItemHeightPerFontHeight = 1.3f; // an item is 26 pixels for the 20 pixel font
    // Applied to the item's actual area height, not to the menu font height: a 26-pixel item gets
    // 23.4-pixel text.
    constexpr float menuTextPerItemHeight = 0.9f;       // the text fills most of its item
    // The strip is always reserved, so text lines up whether or not an item has an icon or tick:
    // 0.9 × 26 rounds to 23 pixels.
    constexpr float menuIconStripPerItemHeight = 0.9f;  // icon or tick strip before the text
    // Removed only when a Drawable icon is drawn, not for a tick: 0.45 × 26 rounds to 12 pixels.
    constexpr float menuIconGapPerItemHeight = 0.45f;   // extra room after an icon
    // Set through Graphics::setOpacity after the item colour, so it dims the tick, arrow, text and
    // shortcut but not the highlight fill drawn before it.
    constexpr float inactiveMenuItemOpacity = 0.3f;
    // Taken after the sub-menu arrow strip, so text and shortcut stop 3 pixels short of the arrow.
    constexpr int menuTextRightInset = 3;               // pixels

    // Taken from both the left and the right end of the separator line.
    constexpr int menuSeparatorSideInset = 5;           // pixels
    // Used whatever the separator's text, so separators never widen a menu past 50 pixels.
    constexpr int menuSeparatorWidth = 50;              // ideal width, pixels
    // Used only when the menu passes a standard height of 0 or less; otherwise the separator is a
    // tenth of that height.
    constexpr int menuSeparatorDefaultHeight = 10;      // pixels, without a standard item height
    const juce::Colour menuSeparatorShade { 0x33000000 };
    const juce::Colour menuSeparatorLight { 0x66ffffff };

    /** The sub-menu arrow, in fractions of the menu font's ascent. */
    constexpr float subMenuArrowStripPerAscent = 0.6f;
    // Measured against getPopupMenuFont's ascent, so the arrow keeps its size whatever the item
    // height: it sits in a strip 0.6 ascent wide, reaching 0.36 ascent right and 0.3 ascent above
    // and below the item's centre.
    constexpr float subMenuArrowHalfHeightPerAscent = 0.3f;
    constexpr float subMenuArrowDepthPerAscent = 0.36f;
    // Shared by the sub-menu arrow and the combo-box chevron.
    constexpr float arrowStrokeThickness = 2.0f;

    //==============================================================================
    // Combo boxes
    constexpr float comboFontHeight = 20.0f;            // pixels
    // Radius of the one visible corner; it drops to 0 when the box sits inside a
    // ChoicePropertyComponent.
    constexpr float comboCornerSize = 3.0f;             // pixels
    // The chevron runs from 3 pixels inside this zone to 3 pixels short of its right edge, so it
    // is 14 pixels wide.
    constexpr int comboArrowZoneWidth = 20;             // pixels at the right edge
    // Passed to withAlpha, so the chevron's alpha replaces whatever alpha arrowColourId has.
    constexpr float comboArrowAlphaEnabled = 0.9f, comboArrowAlphaDisabled = 0.2f;
    // With the label starting 1 pixel in, a box w pixels wide gives a label w − 10 pixels wide.
    constexpr int comboTextRightInset = 9;              // the text label stops this far from the right edge

    //==============================================================================
    // Labels
    constexpr float disabledLabelAlpha = 0.5f;

    //==============================================================================
    // Text buttons and alert windows (the editor shows neither)
    constexpr float focusedButtonSaturation = 1.3f, unfocusedButtonSaturation = 0.9f;
    // One amount for hovered and pressed alike, so the two states pick the same colour.
    constexpr float pressedButtonContrast = 0.1f;
    // A 30-pixel button gets an 18-pixel font; the cap is reached once the height passes about 207
    // pixels.
    constexpr float textButtonFontPerHeight = 0.6f;
    constexpr float largestTextButtonFont = 124.0f;     // pixels

    // Growing each side by 25 makes the window 50 pixels wider and taller; its children keep their
    // local positions.
    constexpr int alertWindowMargin = 25;               // pixels added on every side
    // Added to each text button's bounds after the window is enlarged: 5 right, 40 down.
    const juce::Point<int> alertButtonOffset { 5, 40 };
    // Also read by drawAlertBox, through getAlertWindowButtonHeight, to stop the message above the
    // buttons.
    constexpr int alertButtonHeight = 20;               // pixels
    // One height for the title, message and general alert fonts.
    constexpr float alertFontHeight = 20.0f;            // pixels
    // Added to the text's left edge only when an icon is drawn, whatever size the icon ends up.
    constexpr int alertIconSpace = 150;                 // pixels left of the text when there is an icon
    // With the window height + 20 this caps the icon, so windows taller than 130 pixels get the
    // full 150.
    constexpr int largestAlertIcon = 150;               // pixels
    // The message's top edge is fixed at this y, whatever the window's bounds.
    constexpr float alertTextTop = 30.0f;               // pixels
    constexpr int alertTextBottomMargin = 20;           // pixels above the buttons
    // Warning triangles take the first colour; info and question circles the second.
    const juce::Colour warningIconColour { 0x80ff4000 };
    const juce::Colour infoIconColour    { 0x6600b0b9 };
}

//==============================================================================
EditorTextButton::EditorTextButton()
    : embeddedFont (EmbeddedFont::create())
{
}

EditorTextButton::~EditorTextButton() = default;

//==============================================================================
void EditorTextButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                             bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // No background at all: the colour chosen here is replaced by the text's own.
    auto colour = backgroundColour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? focusedButtonSaturation
                                                                                             : unfocusedButtonSaturation);

    // Hovered and pressed both shift the colour by the same contrast.
    if (shouldDrawButtonAsDown || shouldDrawButtonAsHighlighted)
        colour = colour.contrasting (pressedButtonContrast);

    // Only the current colour changes; no fill follows, so nothing of the button's background is
    // painted.
    g.setColour (colour);
}

juce::Font EditorTextButton::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // The height scales linearly: a 40-pixel button gets a 24-pixel font, and no button gets more
    // than 124.
    return juce::Font (juce::jmin (textButtonFontPerHeight * (float) buttonHeight, largestTextButtonFont));
}

//==============================================================================
juce::AlertWindow* EditorTextButton::createAlertWindow (const juce::String& title, const juce::String& message,
                                                        const juce::String& button1, const juce::String& button2,
                                                        const juce::String& button3, juce::MessageBoxIconType iconType,
                                                        int numButtons, juce::Component* associatedComponent)
{
    // LookAndFeel_V2 builds and sizes the window for its content; the lines after it only adjust
    // that result.
    auto* window = juce::LookAndFeel_V2::createAlertWindow (title, message, button1, button2, button3,
                                                            iconType, numButtons, associatedComponent);
    // A 300 × 150 window becomes 350 × 200.
    window->setBounds (window->getBounds().expanded (alertWindowMargin));

    // The dynamic_cast picks out the direct children that are text buttons; any other child keeps
    // its place.
    for (auto* child : window->getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*> (child))
            button->setBounds (button->getBounds() + alertButtonOffset);

    return window;
}

void EditorTextButton::drawAlertBox (juce::Graphics& g, juce::AlertWindow& window,
                                     const juce::Rectangle<int>& textArea, juce::TextLayout& textLayout)
{
    // A square outline (corner size 0), 2 pixels thick, around the whole window.
    g.setColour (window.findColour (juce::AlertWindow::outlineColourId));
    g.drawRoundedRectangle (window.getLocalBounds().toFloat(), 0.0f, 2.0f);

    // The clip keeps the background, the icon (whose area starts at negative coordinates) and the
    // text inside the outline's inner edge.
    const auto bounds = window.getLocalBounds().reduced (1);
    g.reduceClipRegion (bounds);
    g.setColour (window.findColour (juce::AlertWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds.toFloat(), 0.0f);

    // A 198-pixel-high bounds gives min(150, 218) = 150.
    auto iconSize = juce::jmin (largestAlertIcon, bounds.getHeight() + 20);

    // With more than two buttons or any extra component, the icon also stays within the text
    // area's height + 10: a 60-pixel text area limits it to 70.
    if (window.getNumButtons() > 2 || window.containsAnyExtraComponents())
        iconSize = juce::jmin (iconSize, textArea.getHeight() + 10);

    // Stays 0 for NoIcon, so the text then starts at the bounds' left edge.
    int iconSpace = 0;

    if (window.getAlertType() != juce::MessageBoxIconType::NoIcon)
    {
        // The icon reaches a tenth of its size beyond the window's top left corner, and its
        // character is cut out of it.
        const juce::Rectangle<int> iconArea (iconSize / -10, iconSize / -10, iconSize, iconSize);
        juce::Path icon;
        char character;
        juce::Colour colour;

        if (window.getAlertType() == juce::MessageBoxIconType::WarningIcon)
        {
            icon.addTriangle ((float) iconArea.getX() + 0.5f * (float) iconArea.getWidth(), (float) iconArea.getY(),
                              (float) iconArea.getRight(), (float) iconArea.getBottom(),
                              (float) iconArea.getX(), (float) iconArea.getBottom());
            // The triangle's apex is at the top middle of the icon area and its base along the
            // bottom; the corners are rounded with radius 5.
            icon = icon.createPathWithRoundedCorners (5.0f);
            character = '!';
            colour = warningIconColour;
        }
        else
        {
            icon.addEllipse (iconArea.toFloat());
            // Any type that is neither warning nor info draws '?'.
            character = window.getAlertType() == juce::MessageBoxIconType::InfoIcon ? 'i' : '?';
            colour = infoIconColour;
        }

        juce::GlyphArrangement glyphs;
        // The character is laid out bold at 0.9 of the icon size, centred in the icon's own
        // square.
        glyphs.addFittedText (juce::Font (0.9f * (float) iconSize, juce::Font::bold),
                              juce::String::charToString ((juce::juce_wchar) (juce::uint8) character),
                              (float) iconArea.getX(), (float) iconArea.getY(),
                              (float) iconArea.getWidth(), (float) iconArea.getHeight(),
                              juce::Justification::centred, 0);
        // createPath appends the glyph outlines to the shape's path, so both are filled by one
        // fillPath.
        glyphs.createPath (icon);

        // Even-odd filling leaves unpainted where the glyph overlaps the shape, which is how the
        // character is cut out.
        icon.setUsingNonZeroWinding (false);
        g.setColour (colour);
        g.fillPath (icon);

        iconSpace = alertIconSpace;
    }

    g.setColour (window.findColour (juce::AlertWindow::textColourId));
    // The height leaves room for the buttons and margin: a 198-pixel bounds gives 198 − 20 − 20 =
    // 158 pixels from y = 30.
    textLayout.draw (g, juce::Rectangle<float> ((float) (bounds.getX() + iconSpace), alertTextTop,
                                                (float) bounds.getWidth(),
                                                (float) (bounds.getHeight() - getAlertWindowButtonHeight() - alertTextBottomMargin)));
}

// drawAlertBox calls this too, so changing it moves the bottom of the message.
int EditorTextButton::getAlertWindowButtonHeight()           { return alertButtonHeight; }
juce::Font EditorTextButton::getAlertWindowTitleFont()       { return juce::Font (alertFontHeight); }
juce::Font EditorTextButton::getAlertWindowMessageFont()     { return juce::Font (alertFontHeight); }
juce::Font EditorTextButton::getAlertWindowFont()            { return juce::Font (alertFontHeight); }

//==============================================================================
void EditorTextButton::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                          bool isSeparator, bool isActive, bool isHighlighted, bool isTicked,
                                          bool hasSubMenu, const juce::String& text, const juce::String& shortcutKeyText,
                                          const juce::Drawable* icon, const juce::Colour* textColour)
{
    if (isSeparator)
    {
        // A groove across the middle: a faint shadow line with a faint light line below it.
        auto r = area.reduced (menuSeparatorSideInset, 0);
        // The two one-pixel rows straddle the middle: a 10-pixel separator skips 4 rows and draws
        // rows 4 and 5. jmax keeps the skip at 0 for areas 0 or 1 pixel high.
        r.removeFromTop (juce::jmax (0, r.getHeight() / 2 - 1));
        g.setColour (menuSeparatorShade);
        g.fillRect (r.removeFromTop (1));
        g.setColour (menuSeparatorLight);
        g.fillRect (r.removeFromTop (1));
        return;
    }

    // The table's colours, not the menu window's: every menu drawn with this look matches.
    auto colour = textColour != nullptr ? *textColour : findColour (juce::PopupMenu::textColourId);
    // The highlight and every later rectangle are taken from this area, leaving a 1-pixel margin
    // all round.
    auto r = area.reduced (1);

    if (isHighlighted)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (r);
        // The highlighted text colour replaces any per-item colour.
        colour = findColour (juce::PopupMenu::highlightedTextColourId);
    }

    g.setColour (colour);

    if (! isActive)
        g.setOpacity (inactiveMenuItemOpacity);

    const auto itemHeight = (float) area.getHeight();
    // getPopupMenuFont returns a copy, so resizing it here does not change the member font.
    auto font = getPopupMenuFont();
    font.setHeight (menuTextPerItemHeight * itemHeight);
    g.setFont (font);

    // 0.9 × 26 = 23.4 rounds to a 23-pixel strip, cut from the left whether or not anything is
    // drawn in it.
    const auto iconArea = r.removeFromLeft (juce::roundToInt (menuIconStripPerItemHeight * itemHeight)).toFloat();

    if (icon != nullptr)
    {
        // onlyReduceInSize lets a large icon shrink to fit but never enlarges a small one.
        icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
        r.removeFromLeft (juce::roundToInt (menuIconGapPerItemHeight * itemHeight));
    }
    else if (isTicked)
    {
        const auto tick = getTickShape (1.0f);
        // The tick is fitted into the strip less a fifth of its width on each side: a 23-pixel
        // strip leaves 13.8 pixels.
        g.fillPath (tick, tick.getTransformToScaleToFit (iconArea.reduced (iconArea.getWidth() / 5.0f, 0.0f), true));
    }

    if (hasSubMenu)
    {
        // The 20-pixel menu font's ascent, not that of the item's resized font.
        const auto ascent = getPopupMenuFont().getAscent();
        // The arrow starts at the left edge of a strip cut from the right, then reaches 0.36
        // ascent into the 0.6-ascent strip.
        const auto x = (float) r.removeFromRight ((int) (subMenuArrowStripPerAscent * ascent)).getX();
        // Integer division: a 24-pixel area starting at y = 1 centres at 13.
        const auto centreY = (float) (r.getY() + r.getHeight() / 2);

        juce::Path arrow;
        arrow.startNewSubPath (x, centreY - subMenuArrowHalfHeightPerAscent * ascent);
        arrow.lineTo (x + subMenuArrowDepthPerAscent * ascent, centreY);
        arrow.lineTo (x, centreY + subMenuArrowHalfHeightPerAscent * ascent);
        g.strokePath (arrow, juce::PathStrokeType (arrowStrokeThickness));
    }

    // Cut after the arrow strip, so the text ends 3 pixels left of the arrow.
    r.removeFromRight (menuTextRightInset);
    // At most one line; drawFittedText squeezes or shortens text that does not fit.
    g.drawFittedText (text, r, juce::Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        auto shortcutFont = font;
        // A 23.4-pixel item font gives a 17.55-pixel shortcut at 0.95 width, right-aligned in the
        // same rectangle as the item text.
        shortcutFont.setHeight (shortcutFont.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale (0.95f);
        g.setFont (shortcutFont);
        g.drawText (shortcutKeyText, r.toFloat(), juce::Justification::centredRight, true);
    }
}

juce::Font EditorTextButton::getPopupMenuFont()
{
    // Setting the member's height means embeddedFont stays 20 pixels high after any menu asks for
    // its font.
    embeddedFont.setHeight (menuFontHeight);
    return embeddedFont;
}

void EditorTextButton::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                                  int& idealWidth, int& idealHeight)
{
    if (isSeparator)
    {
        idealWidth = menuSeparatorWidth;
        // Integer division: a 26-pixel standard height gives a 2-pixel separator, and a height
        // under 10 gives 0.
        idealHeight = standardMenuItemHeight > 0 ? standardMenuItemHeight / 10 : menuSeparatorDefaultHeight;
        return;
    }

    auto font = getPopupMenuFont();

    // The font is lowered so that 1.3 × its height fits the standard height; it is never raised.
    if (standardMenuItemHeight > 0 && font.getHeight() > (float) standardMenuItemHeight / menuItemHeightPerFontHeight)
        font.setHeight ((float) standardMenuItemHeight / menuItemHeightPerFontHeight);

    // Without a standard height, 20 × 1.3 = 26 pixels.
    idealHeight = standardMenuItemHeight > 0 ? standardMenuItemHeight
                                             : juce::roundToInt (font.getHeight() * menuItemHeightPerFontHeight);
    // Two item heights of room beside the text: a 100-pixel string at 26 pixels high asks for 152.
    idealWidth = font.getStringWidth (text) + 2 * idealHeight;
}

//==============================================================================
void EditorTextButton::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                     juce::ComboBox& box)
{
    // Twice the box's size, clipped to the box: the fill reaches every edge and only the
    // top-left corner shows its rounding.
    const auto cornerSize = box.findParentComponentOfClass<juce::ChoicePropertyComponent>() != nullptr ? 0.0f
                                                                                                      : comboCornerSize;
    // The colour comes from the box itself, not from this look's table.
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    // A rectangle of 2 × width by 2 × height drawn from the origin: only its top-left corner falls
    // inside the box.
    g.fillRoundedRectangle (juce::Rectangle<int> (0, 0, 2 * width, 2 * height).toFloat(), cornerSize);

    // The zone is the box's full height in the last 20 pixels.
    const juce::Rectangle<int> arrowZone (width - comboArrowZoneWidth, 0, comboArrowZoneWidth, height);
    const auto middle = height / 2;

    juce::Path arrow;
    // A downward chevron: in a 24-pixel box, middle 12 gives points 10, 15 and 10 pixels down.
    arrow.startNewSubPath ((float) (arrowZone.getX() + 3), (float) (middle - 2));
    arrow.lineTo ((float) (arrowZone.getCentreX()), (float) (middle + 3));
    arrow.lineTo ((float) (arrowZone.getRight() - 3), (float) (middle - 2));

    g.setColour (box.findColour (juce::ComboBox::arrowColourId)
                    .withAlpha (box.isEnabled() ? comboArrowAlphaEnabled : comboArrowAlphaDisabled));
    g.strokePath (arrow, juce::PathStrokeType (arrowStrokeThickness));
}

juce::Font EditorTextButton::getComboBoxFont (juce::ComboBox&)
{
    // Ignores the box's height, so a very small box clips its text.
    return juce::Font (comboFontHeight);
}

void EditorTextButton::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // A 200 × 24 box gives a 190 × 21 label at (1, 1).
    label.setBounds (1, 1, box.getWidth() - 1 - comboTextRightInset, box.getHeight() - 3);
    // The label takes the same font getComboBoxFont returns.
    label.setFont (getComboBoxFont (box));
}

//==============================================================================
void EditorTextButton::drawLabel (juce::Graphics& g, juce::Label& label)
{
    // The background is filled even while the label is being edited.
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    // While editing, the label's text editor shows the text, so only the outline is drawn here.
    if (! label.isBeingEdited())
    {
        // The same alpha multiplies both the text colour and the outline colour.
        const auto alpha = label.isEnabled() ? 1.0f : disabledLabelAlpha;
        // Used only to count lines.
        const auto labelFont = getLabelFont (label);

        g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));

        // The label's border is taken off all four sides.
        const auto textArea = label.getBorderSize().subtractedFrom (label.getLocalBounds());

        // The embedded face fills the text area's height; the label's own font only tells
        // how many lines may be used.
        auto font = embeddedFont;
        // The font's height is the whole text area: a 28-pixel area gives a 28-pixel font.
        font.setHeight ((float) textArea.getHeight());
        g.setFont (font);

        // Lines allowed are the text area height over the label's font height, truncated, at least
        // 1: 28 / 15 gives 1, and 28 / 14 gives 2.
        g.drawFittedText (label.getText(), textArea, label.getJustificationType(),
                          juce::jmax (1, (int) ((float) textArea.getHeight() / labelFont.getHeight())),
                          label.getMinimumHorizontalScale());

        // Set after the text so the rectangle below draws in the outline colour.
        g.setColour (label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha));
    }
    else if (label.isEnabled())
    {
        g.setColour (label.findColour (juce::Label::outlineColourId));
    }

    // A 1-pixel rectangle around the whole label.
    g.drawRect (label.getLocalBounds().toFloat(), 1.0f);
}
