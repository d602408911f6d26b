#include <gtest/gtest.h>

#include "editor/EmbeddedFont.h"
#include "editor/InfoPanel.h"

// The help panel on its own: which names it has texts for, and that it never shows empty.

namespace
{
    /** A panel inside a showing parent, so that its own visibility is what counts. */
    struct PanelInParent
    {
        PanelInParent()
        {
            parent.setSize (976, 402);
            parent.addAndMakeVisible (panel);
            panel.setBounds (24, 24, 928, 354);
        }

        juce::Component parent;
        InfoPanel panel;
    };
}

TEST (InfoPanel, NeverShowsWithoutATextAndKeepsItsTextForUnknownNames)
{
    PanelInParent p;
    auto& panel = p.panel;

    // Added visible, asked to show: still hidden, as it holds nothing.
    EXPECT_FALSE (panel.isVisible());
    panel.setVisible (true);
    EXPECT_FALSE (panel.isVisible());

    // A name with a text fills the panel but leaves showing it to the caller.
    panel.showHelp ("parDecay");
    EXPECT_FALSE (panel.isVisible());
    panel.setVisible (true);
    EXPECT_TRUE (panel.isVisible());

    // Names without a text, the echo level's and a name in the wrong letter case among them,
    // hide the panel and keep its text.
    for (const auto* name : { "parEchoGain", "mainpanel", "PARDECAY", "" })
    {
        panel.setVisible (true);
        panel.showHelp (name);
        EXPECT_FALSE (panel.isVisible()) << name;
        EXPECT_EQ (panel.getText(), "Decay.\nThis determines the length of the decay, in seconds.") << name;
    }
}

TEST (InfoPanel, TextsKeepTheirLineBreaksAndLeadingBlanks)
{
    struct Case { const char* name; const char* text; };
    const Case cases[] = {
        { "parBeats",   "Beats.\nThis toggle the echo delay type between milliseconds and bpm beats" },
        { "leftMeter",  "Output level meters.\n This show you the continuous output level. You don't want this to clip, if it clips the whole meter will turn red." },
        { "rightMeter", "Output level meters.\n This show you the continuous output level. You don't want this to clip, if it clips the whole meter will turn red." },
        { "presetDown", "Preset down one.\n This selects the next preset down." },
        { "parLRCross", "Left and Right Cross over switch.\n This introduces a 'leak' between the channels.\nIt's usually kept on but keeping the L&R channels separate is sometimes useful." },
        { "MainPanel",  "Main Panel.\nThat's THIS screen. It gives rough visual clues to what the reverb is doing at any one time.\nTime goes left to right, X. Frequency is the vertical axis, Y. All dark areas demonstrate the frequencies missing from the output.\nNote, the infinite star pattern plays no role in the output." },
    };

    PanelInParent p;

    for (const auto& c : cases)
    {
        p.panel.showHelp (c.name);
        EXPECT_EQ (p.panel.getText(), juce::String (c.text)) << c.name;
    }
}

TEST (InfoPanel, ReadOnlyTextInTheEmbeddedFaceOverATranslucentGround)
{
    PanelInParent p;
    auto& panel = p.panel;
    panel.showHelp ("parWet");

    EXPECT_TRUE (panel.isReadOnly());
    EXPECT_TRUE (panel.isMultiLine());
    EXPECT_EQ (panel.getFont().getHeight(), 40.0f);
    EXPECT_EQ (panel.getFont().getTypefaceName(), EmbeddedFont::create().getTypefaceName());
    EXPECT_EQ (panel.findColour (juce::TextEditor::backgroundColourId), juce::Colour (0xc0000020));

    bool takesClicks = true, childrenTakeClicks = true;
    panel.getInterceptsMouseClicks (takesClicks, childrenTakeClicks);
    EXPECT_FALSE (takesClicks || childrenTakeClicks);
}
