#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The help panel: a read-only text box over the animated display that explains the control
    under the mouse while help is switched on.

    It lies inside the display, whose OpenGL frame shows through its translucent dark blue
    ground, and it never takes the mouse: the display below it still counts as under the
    mouse. It holds the editor's help texts (HelpTexts), shows them in the embedded typeface
    at 40 pixels, and never shows itself while it has no text.
*/
class InfoPanel  : public juce::TextEditor
{
public:
    /** An empty, hidden panel set up to show help texts. Its place is given by its parent. */
    InfoPanel();
    ~InfoPanel() override;

    /** Fills the panel with the help text of a component name. A name without a text leaves
        the text as it was and hides the panel; otherwise its visibility is not changed. */
    void showHelp (const juce::String& nameOfComponent);

    /** Shows the panel only when it holds a text; hiding always works. */
    void setVisible (bool shouldBeVisible) override;

    /** The embedded typeface at 40 pixels. */
    juce::Font helpFont;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InfoPanel)
};
