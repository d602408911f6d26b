/*
 * Opens the reverb display in a real window and checks what its OpenGL renderer drew.
 * ReadBackPanel overrides renderOpenGL so that, after the panel draws, the render thread copies
 * the frame buffer, the context version and the current program's active uniforms into a Frame
 * kept in a list guarded by a lock. The fixture builds a processor with animation off and shows
 * the panel. The tests then set parameters from the message thread and call renderFreshFrame,
 * which repaints and pumps messages until a frame that began after the change has arrived. They
 * then compare uniforms, or sort pixels region by region into cloud-only and lit by their colour,
 * and save frames as screenshots.
 */
#include <gtest/gtest.h>

#include "editor/DisplayShaders.h"
#include "editor/MainPanel.h"
#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ParameterIds.h"
#include "support/MessagePump.h"
#include "support/OnScreenWindow.h"
#include "support/ScreenGrab.h"

#include <algorithm>
#include <cmath>
#include <map>

// The display on a real window of the test display, with Mesa's OpenGL: every frame is read
// back from the frame buffer on the render thread, right after the panel has drawn it.

namespace
{
    using namespace juce::gl;

    /** The display's size in the editor at its design size. */
    constexpr int panelWidth = 976, panelHeight = 402;

    /** Software rendering is slow: a frame of the full display can take a good part of a second. */
    constexpr int frameTimeoutMs = 20000;

    struct Rgb { int red, green, blue; };

    /** One frame as the render thread left it. */
    struct Frame
    {
        int width = 0, height = 0;
        std::vector<juce::uint8> rgba;      // rows bottom to top, as OpenGL reads them

        // Filled on the render thread by glGetIntegerv; profileMask holds the
        // GL_CONTEXT_PROFILE_MASK bits, which the first test checks for the core bit.
        GLint profileMask = 0, majorVersion = 0, minorVersion = 0;
        GLuint program = 0;
        // Each entry holds two floats for a vec2 uniform and one for any other type, as
        // readUniforms stores them.
        std::map<std::string, std::vector<float>> uniforms;   // active uniforms of the program in use

        Rgb pixel (int x, int yFromTop) const
        {
            // Flips the row because rgba starts at the bottom: in a 402-row frame, yFromTop 0
            // reads stored row 401. Each pixel is four bytes, and alpha is ignored.
            const auto* p = rgba.data() + 4 * ((size_t) (height - 1 - yFromTop) * (size_t) width + (size_t) x);
            return { p[0], p[1], p[2] };
        }

        float uniform (const std::string& name, size_t component = 0) const
        {
            const auto found = uniforms.find (name);
            // NaN for an unknown name or a component past the stored values, so EXPECT_NEAR or
            // EXPECT_EQ against it fails instead of matching a default of zero.
            return found != uniforms.end() && component < found->second.size() ? found->second[component] : NAN;
        }

        juce::Image toImage() const
        {
            // Built top-down through pixel(), so the saved screenshot is upright although the
            // buffer is stored bottom row first.
            juce::Image image (juce::Image::RGB, width, height, false);

            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                {
                    const auto p = pixel (x, y);
                    image.setPixelAt (x, y, juce::Colour ((juce::uint8) p.red, (juce::uint8) p.green, (juce::uint8) p.blue));
                }

            return image;
        }
    };

    /** What the program reports after compiling the shader texts itself in the display's context. */
    struct CompileReport
    {
        // linked stays false unless both stages compiled; log gathers getLastError after each of
        // the three steps.
        bool vertexCompiled = false, fragmentCompiled = false, linked = false;
        juce::String log;
    };

    /** The display with a look at every frame it renders. */
    class ReadBackPanel  : public MainPanel
    {
    public:
        using MainPanel::MainPanel;

        // This class's members are destroyed before the MainPanel base, and renderOpenGL uses
        // them, so rendering is stopped here first.
        ~ReadBackPanel() override  { stopRendering(); }

        void renderOpenGL() override
        {
            // Runs on the render thread; reading back after the base has drawn, in the same
            // context, captures the finished frame.
            MainPanel::renderOpenGL();

            // On the first frame only, since only here is the display's context current.
            if (! compileChecked)
                compileTextsOnce();

            Frame frame;
            GLint viewport[4] {};
            // The viewport gives the size actually drawn, which the tests expect to be 976 by 402.
            glGetIntegerv (GL_VIEWPORT, viewport);
            frame.width = viewport[2];
            frame.height = viewport[3];
            frame.rgba.resize ((size_t) (frame.width * frame.height * 4));
            // Rows are packed with no padding, matching the width × height × 4 bytes reserved
            // above.
            glPixelStorei (GL_PACK_ALIGNMENT, 1);
            glReadPixels (0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());

            glGetIntegerv (GL_CONTEXT_PROFILE_MASK, &frame.profileMask);
            glGetIntegerv (GL_MAJOR_VERSION, &frame.majorVersion);
            glGetIntegerv (GL_MINOR_VERSION, &frame.minorVersion);

            GLint program = 0;
            glGetIntegerv (GL_CURRENT_PROGRAM, &program);
            frame.program = (GLuint) program;

            // GL_CURRENT_PROGRAM is zero when no program is in use, and then no uniforms are read.
            if (program != 0)
                readUniforms (frame);

            // The list is read from the message thread, so it is changed only under the lock.
            const juce::ScopedLock sl (lock);
            frames.push_back (std::move (frame));

            // Keeps the newest 40 frames and drops the oldest; tickersSince relies on the kept
            // frames being the newest.
            if (frames.size() > 40)
                frames.erase (frames.begin());

            // Counted after the push, so a waiter that sees the count rise finds the frame already
            // in the list.
            ++framesRendered;
        }

        int getFramesRendered() const   { return framesRendered.load(); }

        /** Repaints and waits for a frame that certainly began after this call. */
        Frame renderFreshFrame()
        {
            // With before = 10 the loop repaints and waits for frame 11, then repaints and waits
            // for frame 12, which began after 11 had ended.
            const int before = framesRendered.load();

            // A frame already under way may have read the settings before they changed; the
            // second frame after now began after that one ended.
            for (int wanted = before + 1; wanted <= before + 2; ++wanted)
            {
                repaint();
                const bool rendered = TestSupport::pumpMessagesUntil ([&] { return framesRendered.load() >= wanted; },
                                                                      frameTimeoutMs);
                if (! rendered)
                {
                    // A timeout records a failure and returns an empty Frame of width zero, which
                    // saveScreenshot skips and the width checks reject.
                    ADD_FAILURE() << "no frame rendered";
                    return {};
                }
            }

            return latestFrame();
        }

        Frame latestFrame() const
        {
            const juce::ScopedLock sl (lock);
            // A copy, so the caller can read it while the render thread goes on pushing.
            return frames.empty() ? Frame {} : frames.back();
        }

        /** The clock as each frame since the given count passed it to the shader. */
        std::vector<float> tickersSince (int frameCount) const
        {
            const juce::ScopedLock sl (lock);
            const int kept = (int) frames.size();
            // The kept frames are the newest, so those rendered since frameCount are the last
            // (framesRendered − frameCount) of them: with 40 kept, 100 rendered and frameCount 94,
            // first is 40 − 6 = 34. When more have passed than are kept, it starts at 0.
            const int first = juce::jmax (0, kept - (framesRendered.load() - frameCount));

            std::vector<float> tickers;
            for (int i = first; i < kept; ++i)
                tickers.push_back (frames[(size_t) i].uniform ("ticker"));
            return tickers;
        }

        CompileReport compileReport() const
        {
            const juce::ScopedLock sl (lock);
            return report;
        }

    private:
        void readUniforms (Frame& frame)
        {
            GLint count = 0;
            glGetProgramiv (frame.program, GL_ACTIVE_UNIFORMS, &count);

            for (GLint i = 0; i < count; ++i)
            {
                GLchar name[64] {};
                GLint size = 0;
                GLenum type = 0;
                glGetActiveUniform (frame.program, (GLuint) i, sizeof (name), nullptr, &size, &type, name);

                // Two floats for a vec2 and one otherwise, read back through the location found by
                // name.
                std::vector<float> values (type == GL_FLOAT_VEC2 ? 2 : 1);
                glGetUniformfv (frame.program, glGetUniformLocation (frame.program, name), values.data());
                frame.uniforms[name] = values;
            }
        }

        void compileTextsOnce()
        {
            // Set before the context check, so the compile is tried once even when no context is
            // current.
            compileChecked = true;
            auto* context = juce::OpenGLContext::getCurrentContext();

            if (context == nullptr)
                return;

            CompileReport r;
            juce::OpenGLShaderProgram program (*context);
            // A separate program built from DisplayShaders' texts and translated to version-3
            // syntax, so the report tells whether those texts build in this context, whatever
            // texts the panel itself was given.
            r.vertexCompiled = program.addVertexShader (juce::OpenGLHelpers::translateVertexShaderToV3 (DisplayShaders::vertexShader));
            r.log << program.getLastError();
            r.fragmentCompiled = program.addFragmentShader (juce::OpenGLHelpers::translateFragmentShaderToV3 (DisplayShaders::fragmentShader));
            r.log << program.getLastError();
            // The && keeps link() from running unless both stages compiled.
            r.linked = r.vertexCompiled && r.fragmentCompiled && program.link();
            r.log << program.getLastError();

            const juce::ScopedLock sl (lock);
            // Copied under the lock, since compileReport reads it from the message thread.
            report = r;
        }

        juce::CriticalSection lock;
        std::vector<Frame> frames;
        // Atomic because the render thread writes it while the message thread polls it without the
        // lock.
        std::atomic<int> framesRendered { 0 };
        bool compileChecked = false;
        CompileReport report;
    };

    //==============================================================================
    /** The seven settings the display shows, in the parameters' own units; the defaults leave
        every mask open. */
    struct DisplaySettings
    {
        // Cases give a prefix of these fields in order, such as { 120, 1000 } for decay and
        // pre-delay; the rest keep these values.
        float decaySeconds = 120.0f, preDelayMs = 0.0f, lowCutHz = 0.0f, highCutHz = 23000.0f;
        float spread = 0.5f, lowDamping = 0.0f, highDamping = 0.0f;
    };

    void setParameter (GlimmerdeepAudioProcessor& processor, const char* id, float value)
    {
        auto* parameter = processor.parameters.getParameter (id);
        // Converts from the parameter's own units to the 0 to 1 value that setValueNotifyingHost
        // takes.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    // All seven are set each time, so one case's settings never carry over into the next.
    void apply (GlimmerdeepAudioProcessor& processor, const DisplaySettings& s)
    {
        setParameter (processor, ParameterIds::decay, s.decaySeconds);
        setParameter (processor, ParameterIds::preDelay, s.preDelayMs);
        setParameter (processor, ParameterIds::lowCut, s.lowCutHz);
        setParameter (processor, ParameterIds::highCut, s.highCutHz);
        setParameter (processor, ParameterIds::spread, s.spread);
        setParameter (processor, ParameterIds::lowDamp, s.lowDamping);
        setParameter (processor, ParameterIds::highDamp, s.highDamping);
    }

    void saveScreenshot (const Frame& frame, const juce::String& name)
    {
        // Skips the empty Frame that a timed-out renderFreshFrame returns.
        if (frame.width > 0)
            TestSupport::saveScreenshot (frame.toImage(), name);
    }

    //==============================================================================
    // What a pixel shows. Outside the response the picture is the cloud alone, whose colour
    // is (0.05, 0.2 p, p²) for the cloud's brightness p; inside it the star pattern adds at
    // least 0.025 to every channel, so the red channel tells the two apart.
    constexpr int cloudRed = 13;            // 0.05 × 255
    // Cloud red is 0.05 × 255 ≈ 13, and lit red is at least 0.075 × 255 ≈ 19; 17 sits between
    // them, with room for rounding.
    constexpr int litRedAtLeast = 17;

    bool isCloudOnly (Rgb p)
    {
        // Recovers p from green, which is 0.2 p × 255, and predicts blue as p² × 255: green 51
        // gives p = 1 and blue 255; green 25 gives p ≈ 0.49 and blue ≈ 61. Red must be within 1 of
        // 13 and blue within 4 of the prediction.
        const double brightness = p.green / (0.2 * 255.0);
        const double expectedBlue = brightness * brightness * 255.0;
        return std::abs ((int) p.red - cloudRed) <= 1 && std::abs (p.blue - expectedBlue) <= 4.0;
    }

    bool isLit (Rgb p)  { return p.red >= litRedAtLeast; }

    /** A rectangle of the view in fractions of its width (left to right) and height (top to bottom). */
    struct Region { const char* what; float left, right, top, bottom; };

    /** Counts the pixels of the region for which the test fails. */
    template <typename Test>
    int countFailing (const Frame& frame, const Region& r, Test&& test)
    {
        int failing = 0;

        // Starts at the ceiling of the top and left edges and stops before the bottom and right:
        // with height 402, top 0.32 and bottom 0.68 cover rows 129 to 272.
        for (int y = (int) std::ceil (r.top * frame.height); y < (int) (r.bottom * frame.height); ++y)
            for (int x = (int) std::ceil (r.left * frame.width); x < (int) (r.right * frame.width); ++x)
                if (! test (frame.pixel (x, y)))
                    ++failing;

        return failing;
    }

    //==============================================================================
    /** A display at its design size, showing in a window of the test display. */
    class OnScreenDisplay  : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // GTEST_SKIP in SetUp skips the test body as well.
            if (! TestSupport::hasDisplay())
                GTEST_SKIP() << "no display to open a window on";

            processor = std::make_unique<GlimmerdeepAudioProcessor>();
            // Starts still, so frames come only from repaints and the clock stands until a test
            // turns animation on.
            processor->animateDisplay = false;
            apply (*processor, {});
        }

        void show (MainPanel::ShaderTexts texts = {})
        {
            // Empty texts by default; a test passes its own pair to make the panel build a broken
            // program.
            panel = std::make_unique<ReadBackPanel> (*processor, texts);
            panel->setBounds (24, 24, panelWidth, panelHeight);
            // The 1024 × 450 window leaves a margin around the panel, which ends at 24 + 976 =
            // 1000 and 24 + 402 = 426.
            window = std::make_unique<TestSupport::OnScreenWindow> (*panel, 1024, 450);
            ASSERT_TRUE (window->waitUntilShowing());
        }

        void TearDown() override
        {
            // The window goes first because it shows the panel, and the panel goes before the
            // processor it was built from.
            window.reset();
            panel.reset();
            processor.reset();
        }

        std::unique_ptr<GlimmerdeepAudioProcessor> processor;
        std::unique_ptr<ReadBackPanel> panel;
        std::unique_ptr<TestSupport::OnScreenWindow> window;
    };
}

//==============================================================================
TEST_F (OnScreenDisplay, ProgramCompilesAndLinksInACoreContext)
{
    show();
    const auto frame = panel->renderFreshFrame();

    EXPECT_NE ((GLenum) frame.profileMask & GL_CONTEXT_CORE_PROFILE_BIT, 0u) << "profile mask " << frame.profileMask;
    // Version 3.2 or later, compared as 10 × major + minor ≥ 32.
    EXPECT_GE (frame.majorVersion * 10 + frame.minorVersion, 32);

    const auto report = panel->compileReport();
    EXPECT_TRUE (report.vertexCompiled && report.fragmentCompiled && report.linked) << report.log;

    ASSERT_NE (frame.program, 0u) << "the display draws with no program";
    EXPECT_EQ (frame.width, panelWidth);
    EXPECT_EQ (frame.height, panelHeight);

    for (auto* name : { "ticker", "decaySpread", "filters", "delay", "dampingLH" })
        EXPECT_EQ (frame.uniforms.count (name), 1u) << name;

    // The uniform named "clipped" must not be active in the program the panel draws with.
    EXPECT_EQ (frame.uniforms.count ("clipped"), 0u);
}

TEST_F (OnScreenDisplay, UniformsFollowTheSettings)
{
    show();

    struct Case { const char* what; DisplaySettings settings; const char* uniform; size_t component; float expected; };
    const Case cases[] = {
        { "decay 0.1 s",        { 0.1f },                         "decaySpread", 0, 0.088f },
        { "decay 4 s",          { 4.0f },                         "decaySpread", 0, 0.385f },
        { "decay 120 s",        { 120.0f },                       "decaySpread", 0, 1.5f },
        { "pre-delay 250 ms",   { 120.0f, 250.0f },               "delay",       0, 0.25f },
        { "pre-delay 1000 ms",  { 120.0f, 1000.0f },              "delay",       0, 0.5f },
        { "high cut 23000 Hz",  { 120.0f, 0.0f, 0.0f, 23000.0f }, "filters",     1, 1.0f },
        { "low cut 23000 Hz",   { 120.0f, 0.0f, 23000.0f },       "filters",     0, 1.0f },
        { "spread 0.25",        { 120.0f, 0.0f, 0.0f, 23000.0f, 0.25f }, "decaySpread", 1, 0.25f },
        { "high damping 0.7",   { 120.0f, 0.0f, 0.0f, 23000.0f, 0.5f, 0.0f, 0.7f }, "dampingLH", 1, 0.7f },
    };

    for (const auto& c : cases)
    {
        apply (*processor, c.settings);
        const auto frame = panel->renderFreshFrame();
        // Each case sets all seven settings and checks one component of one uniform in the next
        // fresh frame.
        EXPECT_NEAR (frame.uniform (c.uniform, c.component), c.expected, 5.0e-4f) << c.what;
    }
}

TEST_F (OnScreenDisplay, SettingsMovedWhileAnimatingShowInTheNextFrame)
{
    show();
    // Animation on, so frames arrive on their own while the loop below moves the setting.
    processor->animateDisplay = true;

    // The message thread sweeps the pre-delay while the render thread draws animated frames.
    const int start = panel->getFramesRendered();
    float preDelayMs = 0.0f;

    while (panel->getFramesRendered() < start + 5)
    {
        // Sweeps from 0 to 1000 ms in steps of 10 and wraps back to 0, until five more frames have
        // been drawn.
        preDelayMs = preDelayMs >= 1000.0f ? 0.0f : preDelayMs + 10.0f;
        setParameter (*processor, ParameterIds::preDelay, preDelayMs);
        TestSupport::pumpMessagesFor (5);
    }

    setParameter (*processor, ParameterIds::preDelay, 640.0f);
    // The final value must reach the first frame that began after it was set, despite the frames
    // that were under way during the sweep.
    EXPECT_NEAR (panel->renderFreshFrame().uniform ("delay"), 0.4f, 1.0e-5f);
}

TEST_F (OnScreenDisplay, MasksDarkenWhereTheSettingsSay)
{
    show();

    struct Case
    {
        const char* name;
        DisplaySettings settings;
        std::vector<Region> cloudOnly, lit;
    };

    // Regions are fractions of width and height from the top left; cloudOnly regions must show no
    // response, and lit regions must show it everywhere.
    const Case cases[] = {
        { "all-open", {},
          {},
          { { "the response from its start", 0.005f, 0.6f, 0.32f, 0.68f } } },

        { "high-cut-1000Hz", { 120.0f, 0.0f, 0.0f, 1000.0f },
          { { "above 0.243 of the height", 0.0f, 1.0f, 0.0f, 0.24f } },
          { { "below 0.543 of the height", 0.005f, 0.6f, 0.55f, 0.68f } } },

        { "low-cut-1000Hz", { 120.0f, 0.0f, 1000.0f },
          { { "below 0.843 of the height", 0.0f, 1.0f, 0.85f, 1.0f } },
          { { "above 0.543 of the height", 0.005f, 0.6f, 0.32f, 0.53f } } },

        { "pre-delay-1000ms", { 120.0f, 1000.0f },
          { { "left of the middle", 0.0f, 0.489f, 0.0f, 1.0f } },
          { { "right of the middle", 0.505f, 1.0f, 0.32f, 0.68f } } },

        { "decay-4s", { 4.0f },
          { { "from 0.58 of the width on", 0.58f, 1.0f, 0.0f, 1.0f } },
          { { "the early part", 0.005f, 0.15f, 0.32f, 0.68f } } },

        { "decay-0.1s", { 0.1f, 250.0f },
          { { "before the start", 0.0f, 0.239f, 0.0f, 1.0f },
            { "0.13 after the start", 0.383f, 1.0f, 0.0f, 1.0f } },
          { { "just after the start", 0.252f, 0.27f, 0.32f, 0.68f } } },
    };

    for (const auto& c : cases)
    {
        apply (*processor, c.settings);
        const auto frame = panel->renderFreshFrame();
        saveScreenshot (frame, juce::String ("display-") + c.name);
        ASSERT_EQ (frame.width, panelWidth);

        for (const auto& r : c.cloudOnly)
            EXPECT_EQ (countFailing (frame, r, isCloudOnly), 0) << c.name << ": " << r.what << " shows more than the cloud";

        for (const auto& r : c.lit)
            EXPECT_EQ (countFailing (frame, r, isLit), 0) << c.name << ": " << r.what << " is not lit";
    }
}

TEST_F (OnScreenDisplay, WithAllMasksOpenTheResponseShowsOverTheWholeHeight)
{
    show();
    const auto frame = panel->renderFreshFrame();

    // Row by row, the early response is brighter in red than the cloud alone, even where the
    // damping's soft edges halve it at the very top and bottom.
    const int left = frame.width / 10, right = frame.width * 6 / 10;

    for (int y = 0; y < frame.height; ++y)
    {
        double red = 0.0;
        for (int x = left; x < right; ++x)
            red += frame.pixel (x, y).red;

        // The row's mean red must exceed 14.5, so a single dark pixel does not fail a row, but a
        // row of cloud alone does.
        EXPECT_GT (red / (right - left), cloudRed + 1.5) << "row " << y;
    }
}

TEST_F (OnScreenDisplay, AProgramThatFailsToBuildLeavesADarkScreen)
{
    // The vertex text is kept and the fragment text cannot compile, so the panel has no program to
    // draw with.
    show ({ DisplayShaders::vertexShader, "void main() { this is not a shader; }" });
    const auto frame = panel->renderFreshFrame();
    ASSERT_EQ (frame.width, panelWidth);

    const Region everything { "the whole view", 0.0f, 1.0f, 0.0f, 1.0f };
    const auto dark = [] (Rgb p)
    {
        // Every pixel must be within 1 of one flat colour in each channel.
        return std::abs (p.red - 13) <= 1 && std::abs (p.green - 13) <= 1 && std::abs (p.blue - 15) <= 1;
    };

    EXPECT_EQ (countFailing (frame, everything, dark), 0);
}

TEST_F (OnScreenDisplay, ClockRunsOnlyWhileAnimatedAndStepsAtMostFiftyMilliseconds)
{
    // At most 50 ms of clock per frame, with a little slack for float rounding.
    constexpr float maxStep = 0.05f + 1.0e-6f;
    show();
    panel->renderFreshFrame();

    // Animated: the timer drives the frames, and the clock follows them.
    processor->animateDisplay = true;
    int start = panel->getFramesRendered();
    ASSERT_TRUE (TestSupport::pumpMessagesUntil ([&] { return panel->getFramesRendered() >= start + 6; }, frameTimeoutMs))
        << "the timer does not drive frames while animated";

    // The clock values of the frames drawn since start, in order; each step must be between 0 and
    // maxStep.
    auto tickers = panel->tickersSince (start);
    saveScreenshot (panel->latestFrame(), "display-animated-a");

    for (size_t i = 1; i < tickers.size(); ++i)
    {
        EXPECT_GE (tickers[i] - tickers[i - 1], 0.0f) << "frame " << i;
        EXPECT_LE (tickers[i] - tickers[i - 1], maxStep) << "frame " << i;
    }

    EXPECT_GT (tickers.back(), tickers.front());

    // Still: the picture follows the settings, the clock stands.
    processor->animateDisplay = false;
    // With animation off, the clock value of a fresh frame is where the clock stopped.
    const float stoppedAt = panel->renderFreshFrame().uniform ("ticker");

    for (int i = 0; i < 3; ++i)
    {
        TestSupport::pumpMessagesFor (150);
        // Each change of decay forces a new frame, whose clock must still equal stoppedAt.
        setParameter (*processor, ParameterIds::decay, 1.0f + (float) i);
        EXPECT_EQ (panel->renderFreshFrame().uniform ("ticker"), stoppedAt);
    }

    // Animated again after the pause: the first step is no longer than any other.
    processor->animateDisplay = true;
    start = panel->getFramesRendered();
    ASSERT_TRUE (TestSupport::pumpMessagesUntil ([&] { return panel->getFramesRendered() >= start + 3; }, frameTimeoutMs));
    tickers = panel->tickersSince (start);

    // The first frames after restarting may still show stoppedAt, so the check is on the first
    // value that differs.
    const auto firstMove = std::find_if (tickers.begin(), tickers.end(), [&] (float t) { return t != stoppedAt; });
    ASSERT_NE (firstMove, tickers.end()) << "the clock did not start again";
    EXPECT_GT (*firstMove, stoppedAt);
    // The step across the pause must be no longer than any other, although far more than 50 ms of
    // real time has passed.
    EXPECT_LE (*firstMove - stoppedAt, maxStep);
    saveScreenshot (panel->latestFrame(), "display-animated-b");
}

TEST_F (OnScreenDisplay, AContextThatIsClosedAndCreatedAgainDrawsWithANewProgram)
{
    show();
    const auto before = panel->renderFreshFrame();
    ASSERT_NE (before.program, 0u);

    // Hiding and showing the panel again; the test then expects a new context that draws with a
    // program of its own.
    panel->setVisible (false);
    TestSupport::pumpMessagesFor (100);
    panel->setVisible (true);
    ASSERT_TRUE (window->waitUntilShowing());

    const auto after = panel->renderFreshFrame();
    ASSERT_NE (after.program, 0u) << "the new context has no program";
    // The rebuilt program must have the same five active uniforms that the first test found.
    EXPECT_EQ (after.uniforms.size(), 5u);

    const Region response { "the response", 0.005f, 0.6f, 0.32f, 0.68f };
    EXPECT_EQ (countFailing (after, response, isLit), 0);
}
