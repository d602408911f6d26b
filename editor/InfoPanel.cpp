#include "editor/InfoPanel.h"

#include "editor/EmbeddedFont.h"
#include "editor/HelpTexts.h"

namespace
{
    constexpr float helpFontHeight = 40.0f;     // pixels

    /** Dark blue at three quarters opacity: the display stays visible behind the text. */
    const juce::Colour helpBackgroundColour { 0xc0000020 };
}

InfoPanel::InfoPanel()
    : helpFont (EmbeddedFont::create().withHeight (helpFontHeight))
{
    setMultiLine (true, true);
    setReadOnly (true);
    setColour (juce::TextEditor::backgroundColourId, helpBackgroundColour);

    // The mouse passes through to the display below.
    setInterceptsMouseClicks (false, false);

    // A name without a text: the help font becomes the current one and the panel stays hidden.
    showHelp ({});
}

InfoPanel::~InfoPanel() = default;

void InfoPanel::showHelp (const juce::String& nameOfComponent)
{
    // All text in the help font and the look's text colour.
    applyFontToAllText (helpFont, true);

    if (auto* text = HelpTexts::forComponent (nameOfComponent))
    {
        setText (text, true);
        return;
    }

    setVisible (false);
}

void InfoPanel::setVisible (bool shouldBeVisible)
{
    juce::TextEditor::setVisible (shouldBeVisible && ! isEmpty());
}
