#include <gtest/gtest.h>

#include "support/EditorUnderTest.h"
#include "support/MouseInjection.h"
#include "support/OnScreenWindow.h"
#include "support/ProgramTestSupport.h"

#include <thread>

// The editor window: the size it opens at, the limits and the fixed ratio it keeps when the
// host or the user resizes it, the one scale applied to the whole interface, and the height
// it remembers for the next editor and the host's project.

namespace EditorLayout
{
    [[maybe_unused]] static void PrintTo (Size size, std::ostream* out)  { *out << size.width << " x " << size.height; }
}

namespace
{
    using TestSupport::EditorUnderTest;
    using ProgramTestSupport::stateWithEditorHeight;

    constexpr EditorLayout::Size designSize { 1024, 1200 };
    constexpr float designRatio = 1024.0f / 1200.0f;

    /** The interface's scale on both axes, or NaN when it is not a uniform scale. */
    float interfaceScale (GlimmerdeepAudioProcessorEditor& editor)
    {
        const auto t = editor.editorBase->getTransform();

        if (t.mat01 != 0.0f || t.mat10 != 0.0f || t.mat02 != 0.0f || t.mat12 != 0.0f || t.mat00 != t.mat11)
            return NAN;

        return t.mat00;
    }

    juce::String sizeText (EditorLayout::Size s)    { return juce::String (s.width) + " x " + juce::String (s.height); }
    juce::String sizeOf (const juce::Component& c)  { return sizeText ({ c.getWidth(), c.getHeight() }); }

    juce::ResizableCornerComponent* resizeCorner (GlimmerdeepAudioProcessorEditor& editor)
    {
        for (auto* child : editor.getChildren())
            if (auto* corner = dynamic_cast<juce::ResizableCornerComponent*> (child))
                return corner;

        return nullptr;
    }
}

//==============================================================================
TEST (EditorWindow, OpensAtTheStoredHeightWithinItsLimits)
{
    struct Case
    {
        int storedHeight;
        EditorLayout::Size requested;   // what the editor asks for
        EditorLayout::Size opened;      // after JUCE's constrainer has applied limits and ratio
    };

    const Case cases[] = {
        // No stored height: 512 high. At the fixed ratio the constrainer rounds the height of
        // a 436-pixel width to 511.
        { 0,    { 436, 512 },   { 436, 511 } },
        { 600,  { 512, 600 },   { 512, 600 } },
        { 1200, { 1024, 1200 }, { 1024, 1200 } },
        // Beyond the design size: the largest size.
        { 1500, { 1024, 1200 }, { 1024, 1200 } },
        // Below the smallest height at which the width reaches 320.
        { 330,  { 320, 375 },   { 320, 375 } },
    };

    for (const auto& c : cases)
    {
        EditorUnderTest editor ({ c.storedHeight });
        auto& window = editor.open();

        EXPECT_EQ (window.aspectRatio, designRatio);
        EXPECT_EQ (GlimmerdeepAudioProcessorEditor::sizeForStoredHeight (c.storedHeight, window.aspectRatio, designSize),
                   c.requested) << "stored height " << c.storedHeight;
        EXPECT_EQ (sizeOf (window), sizeText (c.opened)) << "stored height " << c.storedHeight;

        // The interface keeps its design bounds and is scaled as a whole by the width.
        EXPECT_EQ (window.editorBase->getBounds(), juce::Rectangle<int> (0, 0, 1024, 1200));
        EXPECT_FLOAT_EQ (interfaceScale (window), (float) c.opened.width / 1024.0f);

        // Sizes set while the window is being built are not the user's: the stored height stays.
        EXPECT_EQ (editor.processor.uiHeight.load(), c.storedHeight);

        auto* constrainer = window.getConstrainer();
        ASSERT_NE (constrainer, nullptr);
        EXPECT_EQ (constrainer->getMinimumWidth(), 320);
        EXPECT_EQ (constrainer->getMinimumHeight(), 320);
        EXPECT_EQ (constrainer->getMaximumWidth(), 1024);
        EXPECT_EQ (constrainer->getMaximumHeight(), 1200);
        EXPECT_DOUBLE_EQ (constrainer->getFixedAspectRatio(), (double) designRatio);
        EXPECT_TRUE (window.isResizable());
        EXPECT_NE (resizeCorner (window), nullptr);
    }
}

TEST (EditorWindow, SizeForAStoredHeightTruncatesTheWidth)
{
    // (height × ratio in single precision, truncated, height), within the limits.
    struct Case { int storedHeight; EditorLayout::Size size; };
    const Case cases[] = {
        { 0, { 436, 512 } }, { 512, { 436, 512 } }, { 700, { 597, 700 } }, { 375, { 320, 375 } },
        { 1199, { 1023, 1199 } }, { -5, { 320, 375 } }, { 1 << 30, { 1024, 1200 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (GlimmerdeepAudioProcessorEditor::sizeForStoredHeight (c.storedHeight, designRatio, designSize), c.size)
            << "stored height " << c.storedHeight;
}

//==============================================================================
namespace
{
    /** An open editor in a window of the test display. */
    class OnScreenEditorWindow  : public ::testing::Test
    {
    protected:
        void show (int storedHeight)
        {
            if (! TestSupport::hasDisplay())
                GTEST_SKIP() << "no display to open a window on";

            editor = std::make_unique<EditorUnderTest> (EditorUnderTest::Options { storedHeight });
            editor->open();
            window = std::make_unique<TestSupport::OnScreenWindow> (*editor->editor, 1024, 1200);
            ASSERT_TRUE (window->waitUntilShowing());
        }

        void TearDown() override
        {
            window.reset();
            editor.reset();
        }

        GlimmerdeepAudioProcessorEditor& view()  { return *editor->editor; }
        int storedHeight()                        { return editor->processor.uiHeight.load(); }

        std::unique_ptr<EditorUnderTest> editor;
        std::unique_ptr<TestSupport::OnScreenWindow> window;
    };
}

TEST_F (OnScreenEditorWindow, CornerDragStopsAtTheWidthBoundAndTheDesignSize)
{
    show (600);
    ASSERT_EQ (sizeOf (view()), "512 x 600");

    auto* corner = resizeCorner (view());
    ASSERT_NE (corner, nullptr);
    ASSERT_TRUE (corner->isVisible());

    TestSupport::InjectedMouse mouse (view());

    // Far smaller than allowed: the height limit alone would allow 320, but at the fixed
    // ratio a width of 320 needs a height of 375.
    mouse.drag (*corner, corner->getLocalBounds().toFloat().getCentre(), -450.0f, -450.0f);
    EXPECT_EQ (sizeOf (view()), "320 x 375");
    EXPECT_FLOAT_EQ (interfaceScale (view()), 0.3125f);
    EXPECT_EQ (storedHeight(), 375);

    // Far larger: the design size, at scale 1.
    mouse.drag (*corner, corner->getLocalBounds().toFloat().getCentre(), 1500.0f, 1500.0f);
    EXPECT_EQ (sizeOf (view()), "1024 x 1200");
    EXPECT_FLOAT_EQ (interfaceScale (view()), 1.0f);
    EXPECT_EQ (storedHeight(), 1200);

    EXPECT_EQ (view().editorBase->getBounds(), juce::Rectangle<int> (0, 0, 1024, 1200));
}

TEST_F (OnScreenEditorWindow, RemembersItsHeightOnlyWhileVisible)
{
    show (0);
    EXPECT_EQ (storedHeight(), 0) << "showing the editor is no resize by the user";

    view().setSize (512, 600);
    EXPECT_EQ (storedHeight(), 600);
    EXPECT_FLOAT_EQ (interfaceScale (view()), 0.5f);

    // Hidden: the interface still follows the size, but the size is not remembered.
    view().setVisible (false);
    view().setSize (640, 750);
    EXPECT_EQ (storedHeight(), 600);
    EXPECT_FLOAT_EQ (interfaceScale (view()), 0.625f);

    // A zero width changes nothing at all.
    view().setVisible (true);
    view().setSize (0, 500);
    EXPECT_EQ (storedHeight(), 600);
    EXPECT_FLOAT_EQ (interfaceScale (view()), 0.625f);

    view().setSize (768, 900);
    EXPECT_EQ (storedHeight(), 900);
    EXPECT_FLOAT_EQ (interfaceScale (view()), 0.75f);

    // The next editor opens at the remembered height.
    window.reset();
    editor->close();
    EXPECT_EQ (sizeOf (editor->open()), "768 x 900");
}

TEST_F (OnScreenEditorWindow, RestoringAHostStateResizesTheOpenEditor)
{
    show (600);

    // States saved by another instance whose editor was 700 high, or that stored no height.
    struct Case { int savedHeight; const char* size; };
    for (const auto& c : { Case { 700, "597 x 700" }, Case { 0, "436 x 512" } })
    {
        const auto state = stateWithEditorHeight (c.savedHeight);
        editor->processor.setStateInformation (state.getData(), (int) state.getSize());
        EXPECT_EQ (sizeOf (view()), c.size) << "saved height " << c.savedHeight;
        EXPECT_EQ (view().getPosition(), juce::Point<int>()) << "the editor moved";
    }
}

TEST_F (OnScreenEditorWindow, RestoredHeightResizesTheOpenEditor)
{
    show (600);

    struct Case { int restored; const char* size; int remembered; };
    const Case cases[] = {
        { 0,    "436 x 512",   512 },   // no stored height
        { 1200, "1024 x 1200", 1200 },
        { 700,  "597 x 700",   700 },
        { 5000, "1024 x 1200", 1200 },  // a damaged state cannot ask for more than the design
        { -7,   "320 x 375",   375 },
    };

    for (const auto& c : cases)
    {
        view().resizeToStoredHeight (c.restored);
        EXPECT_EQ (sizeOf (view()), c.size) << "restored " << c.restored;
        EXPECT_EQ (storedHeight(), c.remembered) << "restored " << c.restored;
        EXPECT_EQ (view().getPosition(), juce::Point<int>()) << "the editor moved";
    }
}

TEST_F (OnScreenEditorWindow, AStateRestoredOnAnotherThreadResizesTheEditorOnTheMessageThread)
{
    show (600);

    const auto restoreOnAHostThread = [this] (const juce::MemoryBlock& state)
    {
        std::thread hostThread ([&] { editor->processor.setStateInformation (state.getData(), (int) state.getSize()); });
        hostThread.join();
    };

    // The window keeps its size until the message thread gets to the resize.
    restoreOnAHostThread (stateWithEditorHeight (750));
    EXPECT_EQ (sizeOf (view()), "512 x 600") << "resized on the host's thread";
    EXPECT_TRUE (TestSupport::pumpMessagesUntil ([this] { return sizeOf (view()) == "640 x 750"; }))
        << "the editor stayed at " << sizeOf (view());
    EXPECT_EQ (storedHeight(), 750);

    // Several restores before the message thread gets to them: the last one's height counts.
    restoreOnAHostThread (stateWithEditorHeight (900));
    restoreOnAHostThread (stateWithEditorHeight (0));
    EXPECT_TRUE (TestSupport::pumpMessagesUntil ([this] { return sizeOf (view()) == "436 x 512"; }))
        << "the editor stayed at " << sizeOf (view());

    // An editor that closes before the message thread gets to the resize is not touched;
    // the next one opens at the restored height.
    restoreOnAHostThread (stateWithEditorHeight (900));
    window.reset();
    editor->close();
    ASSERT_TRUE (TestSupport::deliverMessagesPostedSoFar());
    EXPECT_EQ (storedHeight(), 900);
    EXPECT_EQ (sizeOf (editor->open()), "768 x 900");
}
