#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The look of the editor's text fields and menus: the program-name label, the category box
    and the editor menu (with its category sub-menus) share it, so they take their light
    scheme from one colour table, which the editor fills when it creates the look: a warm
    grey ground, dark red text, and the item under the mouse white with bright red text.

    Menu items and label texts are drawn in the typeface embedded in the plug-in, so the
    editor reads the same on every system; a label's text is scaled to fill the label's
    height. Combo boxes are filled to their edges with only the top-left corner rounded, and
    draw no outline.

    Text-button and alert-window drawing is here too, for an alert window that JUCE might
    create through this look; the editor itself shows neither.
*/
class EditorTextButton  : public juce::LookAndFeel_V4
{
public:
    EditorTextButton();
    ~EditorTextButton() override;

    //==============================================================================
    /** Draws nothing: only picks the colour that the button's text drawing then replaces. */
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    /** The default face at 0.6 of the button's height (at most 124 pixels). */
    juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;

    //==============================================================================
    /** JUCE's alert window, 25 pixels larger on every side, its buttons moved by (5, 40). */
    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType iconType,
                                          int numButtons, juce::Component* associatedComponent) override;
    void drawAlertBox (juce::Graphics& g, juce::AlertWindow& window,
                       const juce::Rectangle<int>& textArea, juce::TextLayout& textLayout) override;
    int getAlertWindowButtonHeight() override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    //==============================================================================
    /** A menu item: text 0.9 of the item's height in the embedded face after an icon strip
        as wide; the highlight fills the item less one pixel; a disabled item is drawn at 0.3
        opacity. A separator is a dark line over a light one across the middle. */
    void drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                            bool isSeparator, bool isActive, bool isHighlighted, bool isTicked,
                            bool hasSubMenu, const juce::String& text, const juce::String& shortcutKeyText,
                            const juce::Drawable* icon, const juce::Colour* textColour) override;
    /** The embedded face at 20 pixels. */
    juce::Font getPopupMenuFont() override;
    /** Items are 1.3 × the menu font high (26 pixels) unless the menu gives a standard
        height; separators a tenth of that height, or 10 pixels. */
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                    int& idealWidth, int& idealHeight) override;

    //==============================================================================
    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox& box) override;
    /** The default face at 20 pixels, whatever the box's height. */
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    /** The box's text runs from 1 pixel inside its left edge to 9 pixels short of its right,
        under the arrow, which lies in the last 20 pixels. */
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;

    //==============================================================================
    /** The label's text in the embedded face, as high as the label less its border; the
        label's own font only decides how many lines fit. While the label is being edited
        only its background and outline are drawn. */
    void drawLabel (juce::Graphics& g, juce::Label& label) override;

    //==============================================================================
    /** The embedded typeface: 14 pixels high until the first menu is measured, 20 after. */
    juce::Font embeddedFont;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorTextButton)
};
