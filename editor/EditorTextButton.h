#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The look of the editor's text fields and menus: the program-name label, the category box
    and the editor menu share it, so they take their light scheme from one colour table,
    which the editor fills when it creates the look.

    For now everything is drawn by LookAndFeel_V4 in those colours; the embedded typeface and
    the editor's own drawing of menu items, the box and the label are not in yet.
*/
class EditorTextButton  : public juce::LookAndFeel_V4
{
public:
    EditorTextButton() = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorTextButton)
};
