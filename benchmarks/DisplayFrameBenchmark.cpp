#include <benchmark/benchmark.h>

#include "editor/MainPanel.h"
#include "processor/GlimmerdeepAudioProcessor.h"
#include "support/MessagePump.h"
#include "support/OnScreenWindow.h"

#include <chrono>

// The cost of one frame of the animated display, run on whatever OpenGL the X display offers
// (under Xvfb that is Mesa's llvmpipe, a software renderer: the figures are CPU time then).
//
//   render   the panel's own work on the render thread, up to glFinish: setting the uniforms
//            and shading every pixel once. This is the reported time.
//   frame    a counter: from the repaint request to the finished frame, including JUCE's
//            painting of child components over the picture and the buffer swap.

namespace
{
    using Clock = std::chrono::steady_clock;

    class TimedPanel  : public MainPanel
    {
    public:
        using MainPanel::MainPanel;
        ~TimedPanel() override  { stopRendering(); }

        void renderOpenGL() override
        {
            const auto start = Clock::now();
            MainPanel::renderOpenGL();
            juce::gl::glFinish();
            renderSeconds = std::chrono::duration<double> (Clock::now() - start).count();

            if (rendererName.isEmpty())
            {
                const juce::ScopedLock sl (nameLock);
                rendererName = juce::String ((const char*) juce::gl::glGetString (juce::gl::GL_RENDERER))
                             + " / OpenGL " + juce::String ((const char*) juce::gl::glGetString (juce::gl::GL_VERSION));
            }

            ++framesRendered;
        }

        /** Repaints and waits for the frame; returns the wall time from request to finished frame. */
        double renderOneFrame()
        {
            const int before = framesRendered.load();
            const auto start = Clock::now();
            repaint();
            TestSupport::pumpMessagesUntil ([&] { return framesRendered.load() > before; }, 30000);
            return std::chrono::duration<double> (Clock::now() - start).count();
        }

        juce::String getRendererName() const
        {
            const juce::ScopedLock sl (nameLock);
            return rendererName;
        }

        std::atomic<double> renderSeconds { 0.0 };
        std::atomic<int> framesRendered { 0 };

    private:
        juce::CriticalSection nameLock;
        juce::String rendererName;
    };

    /** The display at the size given by the benchmark's two arguments, showing in a window. */
    struct ShownDisplay
    {
        ShownDisplay (int width, int height)
            : panel (processor), window (panel, width, height)
        {
            processor.animateDisplay = true;
            panel.setBounds (0, 0, width, height);
            window.waitUntilShowing();

            for (int i = 0; i < 3; ++i)     // the program is built with the first frame
                panel.renderOneFrame();
        }

        GlimmerdeepAudioProcessor processor;
        TimedPanel panel;
        TestSupport::OnScreenWindow window;
    };

    void displayFrame (benchmark::State& state)
    {
        ShownDisplay display ((int) state.range (0), (int) state.range (1));
        double frameSeconds = 0.0;

        for (auto _ : state)
        {
            frameSeconds += display.panel.renderOneFrame();
            state.SetIterationTime (display.panel.renderSeconds.load());
        }

        state.counters["frame_ms"] = benchmark::Counter (1000.0 * frameSeconds / (double) state.iterations());
        state.counters["pixels"] = (double) (state.range (0) * state.range (1));
        state.SetLabel (display.panel.getRendererName().toStdString());
    }
}

// 976 × 402: the display in the editor at its design size; 416 × 171: in the editor opened at
// its default height of 512 pixels.
BENCHMARK (displayFrame)->Args ({ 976, 402 })->Args ({ 416, 171 })
    ->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (40);

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;

    if (! TestSupport::hasDisplay())
    {
        std::fprintf (stderr, "no X display: run this under xvfb-run or on a desktop\n");
        return 1;
    }

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
