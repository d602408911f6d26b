#include <gtest/gtest.h>

#include "editor/EditorLayout.h"
#include "host/HostedPlugin.h"
#include "support/OnScreenWindow.h"
#include "support/ScreenGrab.h"

#include <EditorResources.h>

#include <atomic>
#include <cmath>

// The finished editor as a musician first sees it in a host: the built bundle loaded through
// JUCE's VST3 hosting, audio running through it on a thread of its own, its editor opened
// with createEditorIfNeeded and put in a top-level window of the host, then resized to the
// design size as a user would drag it. Everything is read back from the X server, so the
// pictures show the OpenGL display's frames too. They are written to the build's
// tests/screenshots folder for people to look at.
//
// The design size is 1200 pixels high, so these need a screen at least that tall; CTest
// runs them on a virtual screen of their own (see tests/CMakeLists.txt).

namespace
{
    namespace Layout = EditorLayout;

    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 512;

    /** Software OpenGL renders the first frames of the full display slowly, and the machine
        may be busy: the pictures get this long to appear, or to move on. */
    constexpr int pictureTimeoutMs = 60000;

    //==============================================================================
    /**
        A host's audio thread: feeds the plug-in blocks of a loud, varied stereo signal at the
        pace of real time, for as long as it runs. The left channel is driven to full scale and
        beyond, so that its output clips; the right one stays about 20 dB lower, loud enough to
        light most of its meter.
    */
    class HostAudioThread  : public juce::Thread
    {
    public:
        explicit HostAudioThread (juce::AudioPluginInstance& pluginToFeed)
            : juce::Thread ("host audio"), plugin (pluginToFeed)
        {
        }

        ~HostAudioThread() override  { stopThread (5000); }

        /** The largest output sample seen so far on a channel (0 left, 1 right). */
        float outputPeak (int channel) const noexcept  { return peaks[channel].load(); }

    private:
        void run() override
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;
            juce::Random random (2024);
            constexpr double blockMs = 1000.0 * blockSize / sampleRate;
            auto deadline = juce::Time::getMillisecondCounterHiRes();

            while (! threadShouldExit())
            {
                for (int i = 0; i < blockSize; ++i, ++sample)
                {
                    const auto value = nextSample (random);
                    buffer.setSample (0, i, value);
                    buffer.setSample (1, i, value * rightChannelGain);
                }

                plugin.processBlock (buffer, midi);

                for (int channel = 0; channel < 2; ++channel)
                {
                    const auto peak = buffer.getMagnitude (channel, 0, blockSize);

                    if (peak > peaks[channel].load())
                        peaks[channel] = peak;
                }

                // A real device asks for the next block when this one has played.
                deadline += blockMs;
                const auto wait = deadline - juce::Time::getMillisecondCounterHiRes();

                if (wait > 0.0)
                    juce::Thread::sleep ((int) wait);
                else
                    deadline = juce::Time::getMillisecondCounterHiRes();
            }
        }

        /** A swept tone under bursts of noise, with a pulsing swell: every few hundred
            milliseconds the level and the colour change, as in music. */
        float nextSample (juce::Random& random)
        {
            const auto seconds = (double) sample / sampleRate;

            // A tone sweeping from 80 Hz to 5 kHz and back every four seconds.
            const auto sweep = 0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * seconds / 4.0);
            const auto frequency = 80.0 * std::pow (5000.0 / 80.0, sweep);
            tonePhase += juce::MathConstants<double>::twoPi * frequency / sampleRate;
            const auto tone = std::sin (tonePhase);

            // A burst of noise in the first 120 ms of every 300 ms.
            const auto inBurst = std::fmod (seconds, 0.3) < 0.12;
            const auto noise = inBurst ? (double) random.nextFloat() * 2.0 - 1.0 : 0.0;

            const auto swell = 0.75 + 0.25 * std::sin (juce::MathConstants<double>::twoPi * seconds * 1.5);
            return (float) (swell * (0.7 * tone + 0.6 * noise));
        }

        static constexpr float rightChannelGain = 0.1f;     // -20 dB

        juce::AudioPluginInstance& plugin;
        juce::int64 sample = 0;
        double tonePhase = 0.0;
        std::atomic<float> peaks[2] { 0.0f, 0.0f };
    };

    //==============================================================================
    /**
        The host's window for a plug-in's editor: a top-level window on the test display that
        holds the editor at its top left and takes the editor's size whenever it changes, as a
        host's plug-in window does.
    */
    class HostEditorWindow  : private juce::ComponentListener
    {
    public:
        explicit HostEditorWindow (juce::AudioProcessorEditor& editorToShow)
            : editor (editorToShow)
        {
            window.setOpaque (true);
            window.setSize (editor.getWidth(), editor.getHeight());
            window.addAndMakeVisible (editor);
            editor.setTopLeftPosition (0, 0);
            editor.addComponentListener (this);
            window.addToDesktop (0);
            window.setVisible (true);
            window.toFront (false);
        }

        ~HostEditorWindow() override
        {
            editor.removeComponentListener (this);
            window.removeChildComponent (&editor);
            window.removeFromDesktop();
        }

        bool waitUntilShowing()
        {
            return TestSupport::pumpMessagesUntil ([this] { return window.getPeer() != nullptr && editor.isShowing(); }, 5000);
        }

    private:
        void componentMovedOrResized (juce::Component&, bool, bool wasResized) override
        {
            if (wasResized)
                window.setSize (editor.getWidth(), editor.getHeight());
        }

        struct Backdrop  : juce::Component
        {
            void paint (juce::Graphics& g) override  { g.fillAll (juce::Colours::black); }
        };

        juce::AudioProcessorEditor& editor;
        Backdrop window;
    };

    //==============================================================================
    juce::Rectangle<int> rectangleOf (Layout::Box box)
    {
        return { box.x, box.y, box.width, box.height };
    }

    int brightness (juce::Colour c)  { return c.getRed() + c.getGreen() + c.getBlue(); }

    /** Counts the pixels of an area for which the test holds. */
    template <typename Test>
    int countPixels (const juce::Image& image, juce::Rectangle<int> area, Test&& test)
    {
        area = area.getIntersection (image.getBounds());
        int count = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += test (x, y, image.getPixelAt (x, y)) ? 1 : 0;

        return count;
    }

    /** The mean of an area's pixels over their three channels (0 to 255). */
    double meanBrightness (const juce::Image& image, juce::Rectangle<int> area)
    {
        double sum = 0.0;
        const auto pixels = countPixels (image, area, [&] (int, int, juce::Colour c) { sum += brightness (c); return true; });
        return sum / (3.0 * juce::jmax (1, pixels));
    }

    /** The spread of an area's brightness (standard deviation, 0 to 255). */
    double brightnessSpread (const juce::Image& image, juce::Rectangle<int> area)
    {
        const auto mean = meanBrightness (image, area);
        double sum = 0.0;
        const auto pixels = countPixels (image, area, [&] (int, int, juce::Colour c)
        {
            const auto d = brightness (c) / 3.0 - mean;
            sum += d * d;
            return true;
        });
        return std::sqrt (sum / juce::jmax (1, pixels));
    }

    /** A lit segment: bright red, orange, yellow or green. The meters' dark wells and the
        background around them hold nothing this bright and saturated. */
    bool isLitSegmentColour (juce::Colour c)
    {
        return juce::jmax (c.getRed(), c.getGreen()) >= 170 && c.getBlue() < 90;
    }

    /** The clip picture's frame and separator lines are pure red; the level picture's are black. */
    bool isClipLineColour (juce::Colour c)
    {
        return c.getRed() >= 200 && c.getGreen() < 50 && c.getBlue() < 50;
    }

    /** The share of a meter's lower separator rows drawn in the clip picture's red. The lower
        half is lit in both pictures whenever the output is loud, so this tells the pictures
        apart: about 1 for the clip picture, 0 for the level picture. */
    double clipLineShare (const juce::Image& grab, Layout::Box meter)
    {
        int lines = 0, red = 0;

        for (int row = Layout::meterRowPitch * (Layout::meterSegmentCount / 2); row < meter.height; row += Layout::meterRowPitch)
        {
            for (int x = meter.x; x < meter.right(); ++x)
            {
                ++lines;
                red += isClipLineColour (grab.getPixelAt (x, meter.y + row)) ? 1 : 0;
            }
        }

        return (double) red / juce::jmax (1, lines);
    }

    /** The pixels of an area that the grab shows much darker than the background: on a knob,
        its pointer and the pointer's shadow. */
    int darkenedPixels (const juce::Image& grab, const juce::Image& background, juce::Rectangle<int> area)
    {
        return countPixels (grab, area, [&] (int x, int y, juce::Colour c)
        {
            return brightness (c) < brightness (background.getPixelAt (x, y)) - 240;
        });
    }

    //==============================================================================
    /** What a grab of the hosted editor shows, measured. */
    struct Picture
    {
        explicit Picture (const juce::Image& grabToMeasure)  : grab (grabToMeasure)
        {
            if (! grab.isValid())
                return;

            const auto displayArea = rectangleOf (Layout::display).reduced (4);
            displayLight = meanBrightness (grab, displayArea);
            displaySpread = brightnessSpread (grab, displayArea);

            for (auto [lit, meter] : { std::pair { &leftMeterLit, Layout::leftMeter },
                                       std::pair { &rightMeterLit, Layout::rightMeter } })
                *lit = countPixels (grab, rectangleOf (meter), [] (int, int, juce::Colour c) { return isLitSegmentColour (c); });

            leftClipLines = clipLineShare (grab, Layout::leftMeter);
            rightClipLines = clipLineShare (grab, Layout::rightMeter);
        }

        /** The shader's picture: a lit response over a clouded background, far from uniform. */
        bool displayDrawn() const       { return displaySpread > 15.0 && displayLight > 20.0; }

        /** Both columns lit by a good few segments. */
        bool metersLit() const          { return leftMeterLit >= minimumLitPixels && rightMeterLit >= minimumLitPixels; }

        /** The left column in the clip picture, the right one in the level picture. */
        bool leftClipsRightDoesNot() const  { return leftClipLines > 0.8 && rightClipLines < 0.1; }

        /** Three segments' worth of lit rows (each segment is 7 rows of 16 pixels, brightest in
            the middle rows). */
        static constexpr int minimumLitPixels = 3 * 16 * 4;

        juce::Image grab;
        double displayLight = 0.0, displaySpread = 0.0;
        int leftMeterLit = 0, rightMeterLit = 0;
        double leftClipLines = 0.0, rightClipLines = 0.0;
    };

    std::ostream& operator<< (std::ostream& out, const Picture& p)
    {
        return out << "display brightness " << p.displayLight << " spread " << p.displaySpread
                   << "; lit meter pixels " << p.leftMeterLit << " / " << p.rightMeterLit
                   << "; red meter lines " << p.leftClipLines << " / " << p.rightClipLines;
    }

    //==============================================================================
    class OnScreenHostedEditor  : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            if (! TestSupport::hasDisplay())
                GTEST_SKIP() << "no display to open a window on";

            const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->totalArea;

            if (screen.getWidth() < Layout::designSize.width || screen.getHeight() < Layout::designSize.height)
                GTEST_SKIP() << "the screen (" << screen.toString() << ") is too small for the design size";

            plugin = HostedPlugin::load (sampleRate, blockSize);
            ASSERT_NE (plugin, nullptr);
            plugin->prepareToPlay (sampleRate, blockSize);
            audio = std::make_unique<HostAudioThread> (*plugin);
            audio->startThread (juce::Thread::Priority::high);

            editor.reset (plugin->createEditorIfNeeded());
            ASSERT_NE (editor, nullptr) << "the plug-in offers no editor";
            window = std::make_unique<HostEditorWindow> (*editor);
            ASSERT_TRUE (window->waitUntilShowing());

            // The user drags the window to its largest size; the plug-in's size rule keeps it
            // at the design size.
            editor->setSize (Layout::designSize.width + 200, Layout::designSize.height + 200);
            TestSupport::pumpMessagesFor (200);
        }

        void TearDown() override
        {
            window.reset();
            editor.reset();
            audio.reset();

            if (plugin != nullptr)
                plugin->releaseResources();

            plugin.reset();
        }

        /** Grabs the editor from the screen every little while, the message loop running in
            between, until a grab passes the test or the time runs out; returns the last grab. */
        template <typename Test>
        juce::Image grabUntil (Test&& test)
        {
            const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) pictureTimeoutMs;

            for (;;)
            {
                TestSupport::pumpMessagesFor (50);
                auto grab = TestSupport::grabScreen (editor->getScreenBounds());

                if ((grab.isValid() && test (grab)) || juce::Time::getMillisecondCounter() >= end)
                    return grab;
            }
        }

        static juce::Image background()
        {
            return juce::ImageCache::getFromMemory (EditorResources::background_png, EditorResources::background_pngSize);
        }

        std::unique_ptr<juce::AudioPluginInstance> plugin;
        std::unique_ptr<HostAudioThread> audio;
        std::unique_ptr<juce::AudioProcessorEditor> editor;
        std::unique_ptr<HostEditorWindow> window;
    };
}

//==============================================================================
TEST_F (OnScreenHostedEditor, EveryControlBothMetersAndTheDisplayAtTheDesignSize)
{
    ASSERT_EQ (editor->getWidth(), Layout::designSize.width);
    ASSERT_EQ (editor->getHeight(), Layout::designSize.height);

    const Picture shot (grabUntil ([] (const juce::Image& grab)
    {
        const Picture p (grab);
        return p.displayDrawn() && p.metersLit() && p.leftClipsRightDoesNot();
    }));
    ASSERT_TRUE (shot.grab.isValid()) << "could not read the screen";
    TestSupport::saveScreenshot (shot.grab, "hosted-editor-1024x1200");

    EXPECT_EQ (shot.grab.getBounds(), rectangleOf (Layout::panel));
    EXPECT_TRUE (shot.displayDrawn()) << shot;
    EXPECT_TRUE (shot.metersLit()) << shot;
    EXPECT_TRUE (shot.leftClipsRightDoesNot()) << shot << "; output peaks "
        << audio->outputPeak (0) << " / " << audio->outputPeak (1);

    // The plug-in's panel fills the host's window at full scale: its lower right corner, with
    // the product's name, is the background's own, not the host's black behind a smaller view.
    const auto bg = background();
    const auto corner = rectangleOf (Layout::productName);
    EXPECT_LT (TestSupport::changedPixels (shot.grab, bg, corner, 24), corner.getWidth() * corner.getHeight() / 20)
        << "the panel does not fill the window";

    for (const auto& knob : Layout::rotaries)
    {
        // A pointer covers 14 by 42 pixels and reads dark on the light knob; the rest of the
        // knob is the background's.
        const auto darkened = darkenedPixels (shot.grab, bg, rectangleOf (knob.bounds));
        EXPECT_GE (darkened, 300) << "no pointer on " << knob.parameterId;
        EXPECT_LE (darkened, 900) << knob.parameterId << " is darkened all over";
    }
}

TEST_F (OnScreenHostedEditor, TheDisplayKeepsMovingWhileEverythingElseButTheMetersStandsStill)
{
    const Picture first (grabUntil ([] (const juce::Image& grab)
    {
        const Picture p (grab);
        return p.displayDrawn() && p.metersLit();
    }));
    ASSERT_TRUE (first.displayDrawn()) << first;

    const auto display = rectangleOf (Layout::display);
    const auto meters = rectangleOf (Layout::leftMeter).getUnion (rectangleOf (Layout::rightMeter));

    // A new frame moves the star pattern visibly over a good share of the display: the clock
    // advances by up to 0.05 s per frame.
    auto movedOn = [&] (const juce::Image& earlier, const juce::Image& later)
    {
        return TestSupport::changedPixels (earlier, later, display, 4) > display.getWidth() * display.getHeight() / 20;
    };

    // Opening and sizing the window renders a few frames of its own, and software OpenGL
    // renders few frames a second: only a run of new frames, more than the opening ones, shows
    // that the display animates. Three of them are kept for people to look at.
    constexpr int framesToSee = 8;
    juce::Array<juce::Image> frames { first.grab };

    while (frames.size() < framesToSee)
    {
        const auto next = grabUntil ([&] (const juce::Image& grab) { return movedOn (frames.getLast(), grab); });
        ASSERT_TRUE (next.isValid() && movedOn (frames.getLast(), next))
            << "the display stood still after " << frames.size() << " frames";
        frames.add (next);
    }

    for (auto [index, name] : { std::pair { 0, "hosted-editor-animating-1" },
                                std::pair { framesToSee / 2, "hosted-editor-animating-2" },
                                std::pair { framesToSee - 1, "hosted-editor-animating-3" } })
        TestSupport::saveScreenshot (frames[index], name);

    // From frame to frame, nothing changes outside the display and the two meters, and the
    // display keeps showing the picture of the settings.
    for (int i = 1; i < frames.size(); ++i)
    {
        const auto& earlier = frames.getReference (i - 1);
        const auto& later = frames.getReference (i);

        const auto elsewhere = countPixels (earlier, rectangleOf (Layout::panel), [&] (int x, int y, juce::Colour c)
        {
            return ! display.contains (x, y) && ! meters.contains (x, y) && c != later.getPixelAt (x, y);
        });
        EXPECT_EQ (elsewhere, 0) << "pixels outside the display and the meters changed by frame " << i;
        EXPECT_TRUE (Picture (later).displayDrawn()) << Picture (later);
    }
}

