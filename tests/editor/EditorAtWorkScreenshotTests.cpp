#include <gtest/gtest.h>

#include "editor/EditorBase.h"
#include "editor/EditorLayout.h"
#include "support/EditorUnderTest.h"
#include "support/MouseInjection.h"
#include "support/OnScreenWindow.h"
#include "support/ScreenGrab.h"

// Pictures of the editor at work, as the screen shows them: the menu open with a category's
// programs, and the help panel over the display. They are written to the build's
// tests/screenshots folder for people to look at; the checks make sure the pictures show
// what they should.

namespace
{
    namespace ID = ParameterIds;
    using TestSupport::EditorUnderTest;

    /** The editor at three quarters of its design size: 768 x 900, on the 1280 x 1024 screen. */
    constexpr int storedHeight = 900;
    constexpr float scale = 0.75f;

    /** Software OpenGL renders the display slowly, slower still on a busy machine: what a
        test waits to see on the screen gets this long to appear. */
    constexpr int pictureTimeoutMs = 60000;

    juce::Rectangle<int> onScreen (EditorLayout::Box designArea)
    {
        return (juce::Rectangle<int> (designArea.x, designArea.y, designArea.width, designArea.height).toFloat() * scale)
                   .getSmallestIntegerContainer();
    }

    struct Tally
    {
        int total = 0, matching = 0;
        double fraction() const  { return total > 0 ? (double) matching / total : 0.0; }
    };

    template <typename Test>
    Tally tally (const juce::Image& image, juce::Rectangle<int> area, Test&& test)
    {
        Tally t;
        area = area.getIntersection (image.getBounds());

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x, ++t.total)
                t.matching += test (image.getPixelAt (x, y)) ? 1 : 0;

        return t;
    }

    /** The share of an area's pixels that differ between two grabs by more than a few steps
        in some channel. */
    double changedFraction (const juce::Image& before, const juce::Image& after, juce::Rectangle<int> area)
    {
        area = area.getIntersection (before.getBounds()).getIntersection (after.getBounds());
        return area.isEmpty() ? 0.0
                              : (double) TestSupport::changedPixels (before, after, area, 6) / (area.getWidth() * area.getHeight());
    }

    bool near (juce::Colour a, juce::Colour b, int tolerance = 12)
    {
        return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
            && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
    }

    /** The pointer of the display itself, moved for what only a real pointer does (the open
        menu follows it), and put back where it was when the test is over, away from the
        windows of the tests that follow. */
    class RealPointer
    {
    public:
        RealPointer()   { moveTo ({ 1270, 1010 }); }
        ~RealPointer()  { moveTo (original); }

        void moveTo (juce::Point<int> screenPosition)
        {
            juce::Desktop::setMousePosition (screenPosition);
            TestSupport::pumpMessagesFor (300);
        }

    private:
        const juce::Point<int> original = juce::Desktop::getMousePosition();
    };

    class OnScreenEditorAtWork  : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            if (! TestSupport::hasDisplay())
                GTEST_SKIP() << "no display to open a window on";

            const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->totalArea;

            if (screen.getHeight() < 1000 || screen.getWidth() < 1000)
                GTEST_SKIP() << "the screen (" << screen.toString() << ") is too small";

            pointer = std::make_unique<RealPointer>();
            editor.setParameter (ID::decay, 6.0f);
            auto& view = editor.open();
            ASSERT_EQ (view.getWidth(), 768);
            window = std::make_unique<TestSupport::OnScreenWindow> (view, view.getWidth(), view.getHeight());
            ASSERT_TRUE (window->waitUntilShowing());
            mouse = std::make_unique<TestSupport::InjectedMouse> (view);
            TestSupport::pumpMessagesUntil ([this] { return ! editor.processor.programChanged.load(); });
        }

        void TearDown() override
        {
            juce::PopupMenu::dismissAllActiveMenus();
            mouse.reset();
            window.reset();
            editor.close();
            pointer.reset();
        }

        // The display stands still: a frame changes only when something in the editor does.
        EditorUnderTest editor { { storedHeight, false } };
        std::unique_ptr<RealPointer> pointer;
        std::unique_ptr<TestSupport::OnScreenWindow> window;
        std::unique_ptr<TestSupport::InjectedMouse> mouse;
    };

    /** The menus the desktop shows besides the given window, top level first. */
    juce::Array<juce::Component*> menuWindowsBesides (juce::Component& window)
    {
        juce::Array<juce::Component*> menus;
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c != &window && c->isVisible())
                menus.add (c);

        return menus;
    }
}

//==============================================================================
TEST_F (OnScreenEditorAtWork, MenuOpenWithTheSpacesPrograms)
{
    auto& view = *editor.editor;
    mouse->click (*editor.control ("menuButton"));

    juce::Component* menu = nullptr;
    ASSERT_TRUE (TestSupport::pumpMessagesUntil ([&]
    {
        const auto menus = menuWindowsBesides (window->getWindow());
        menu = menus.size() == 1 ? menus.getFirst() : nullptr;
        return menu != nullptr;
    })) << "the menu did not open";

    // The pointer onto "Spaces", the seventh line: its programs open beside it; then onto
    // the second of them, which lights up.
    auto* spaces = menu->getChildComponent (6);
    ASSERT_NE (spaces, nullptr);
    pointer->moveTo (spaces->getScreenBounds().getCentre());

    juce::Component* subMenu = nullptr;
    ASSERT_TRUE (TestSupport::pumpMessagesUntil ([&]
    {
        const auto menus = menuWindowsBesides (window->getWindow());
        subMenu = menus.size() == 2 ? menus[menus[0] == menu ? 1 : 0] : nullptr;
        return subMenu != nullptr;
    })) << "the sub-menu did not open";

    auto* secondProgram = subMenu->getChildComponent (1);
    ASSERT_NE (secondProgram, nullptr);
    pointer->moveTo (secondProgram->getScreenBounds().getCentre().translated (20, 0));

    // Everything from the editor's lower half to the menus' far edges, grabbed until the
    // program under the pointer shows lit.
    const auto area = view.getScreenBounds().withTop (view.getScreenY() + view.getHeight() / 3)
                          .getUnion (menu->getScreenBounds()).getUnion (subMenu->getScreenBounds())
                          .getIntersection ({ 0, 0, 1280, 1024 });
    const auto inGrab = [&] (juce::Component& c) { return c.getScreenBounds() - area.getPosition(); };
    const auto lit = inGrab (*secondProgram).reduced (2);
    const auto litWhite = [&] (const juce::Image& image)
    {
        return tally (image, lit, [] (juce::Colour c) { return near (c, juce::Colours::white, 4); }).fraction();
    };

    juce::Image grab;
    const bool lightsUp = TestSupport::pumpMessagesUntil ([&]
    {
        grab = TestSupport::grabScreen (area);
        return grab.isValid() && litWhite (grab) > 0.6;
    }, pictureTimeoutMs);

    ASSERT_TRUE (grab.isValid());
    TestSupport::saveScreenshot (grab, "editor-menu-open");
    ASSERT_TRUE (lightsUp) << "the program under the pointer is not lit (" << litWhite (grab) << " of it white)";

    // The menus' warm grey ground with dark red names, one line lit white with bright red.
    const auto ground = tally (grab, inGrab (*menu).reduced (4), [] (juce::Colour c) { return near (c, juce::Colour (0xffe3e3d7)); });
    EXPECT_GT (ground.fraction(), 0.6) << "the menu's ground is not its light grey";

    const auto names = tally (grab, inGrab (*subMenu).reduced (4), [] (juce::Colour c) { return c.getRed() > 60 && c.getRed() < 140 && c.getGreen() < 40 && c.getBlue() < 40; });
    EXPECT_GT (names.matching, 500) << "no dark red program names";

    EXPECT_GT (tally (grab, lit, [] (juce::Colour c) { return c.getRed() > 200 && c.getGreen() < 120; }).matching, 40)
        << "its name is not bright red";
}

TEST_F (OnScreenEditorAtWork, HelpPanelOverTheDisplay)
{
    auto& view = *editor.editor;
    auto* display = editor.control ("MainPanel");
    ASSERT_NE (display, nullptr);

    const auto panelArea = (onScreen (EditorLayout::helpPanel) + onScreen (EditorLayout::display).getPosition()).reduced (6);
    // The strip of the display left of the panel, where this program's picture is lit, and
    // the panel's own first columns, where the same light shows through its ground.
    const auto displayArea = onScreen (EditorLayout::display);
    const auto outsidePanel = juce::Rectangle<int>::leftTopRightBottom (displayArea.getX() + 3, panelArea.getY(),
                                                                        panelArea.getX() - 8, panelArea.getBottom());
    const auto panelLeftEdge = panelArea.withWidth (16);
    const auto panelMiddle = panelArea.withTrimmedTop (panelArea.getHeight() / 2).withWidth (16).withX (panelArea.getCentreX());
    const auto pictureShows = [&] (const juce::Image& grab)
    {
        return tally (grab, outsidePanel, [] (juce::Colour c) { return c.getBrightness() > 0.15f; }).fraction() > 0.2;
    };

    // The display's picture first, without the panel. The display stands still, so every
    // frame shows this same picture until the panel comes.
    juce::Image withoutPanel;
    const bool pictureShown = TestSupport::pumpMessagesUntil ([&]
    {
        withoutPanel = TestSupport::grabScreen (view.getScreenBounds());
        return withoutPanel.isValid() && pictureShows (withoutPanel);
    }, pictureTimeoutMs);
    ASSERT_TRUE (withoutPanel.isValid()) << "could not read the screen";
    ASSERT_TRUE (pictureShown) << "the display's picture never showed";

    // Help on, and the pointer onto the decay knob: the panel comes up over the picture. The
    // first frame drawn after that shows it, with its ground over nearly every pixel of its
    // area, and its text; nothing else changes the picture there.
    EditorBase::menuCallback (5, editor.editor->editorBase.get());
    mouse->moveTo (*editor.control (ID::decay));

    juce::Image grab;
    const bool panelShown = TestSupport::pumpMessagesUntil ([&]
    {
        grab = TestSupport::grabScreen (view.getScreenBounds());
        return grab.isValid() && changedFraction (withoutPanel, grab, panelArea) > 0.5;
    }, pictureTimeoutMs);

    ASSERT_TRUE (grab.isValid()) << "could not read the screen";
    TestSupport::saveScreenshot (grab, "editor-help-over-display");
    ASSERT_TRUE (panelShown) << "the help panel never showed over the display (" << changedFraction (withoutPanel, grab, panelArea)
                             << " of its area changed)";

    EXPECT_TRUE (pictureShows (grab)) << "the display's picture does not show";
    EXPECT_GT (tally (grab, panelArea, [] (juce::Colour c) { return c.getBlue() > c.getRed() + 8; }).fraction(), 0.5)
        << "the help panel's blue ground does not show";

    // The picture shows through the panel's translucent ground.
    const auto bright = [] (juce::Colour c) { return c.getBrightness() > 0.3f; };
    EXPECT_GT (tally (grab, panelLeftEdge, bright).fraction(), tally (grab, panelMiddle, bright).fraction() + 0.1)
        << "the display's light does not show through the panel";

    // White text in the panel's upper lines, where "Decay." and its sentence stand.
    const auto textLines = panelArea.withHeight (juce::roundToInt (90 * scale));
    const auto textPixels = tally (grab, textLines, [] (juce::Colour c) { return c.getBrightness() > 0.6f && c.getSaturation() < 0.25f; });
    const auto belowText = tally (grab, textLines.translated (0, textLines.getHeight() + 20), [] (juce::Colour c) { return c.getBrightness() > 0.6f && c.getSaturation() < 0.25f; });
    EXPECT_GT (textPixels.matching, 1500) << "no help text";
    EXPECT_LT (belowText.matching, textPixels.matching / 10) << "light where the text ends";
}
