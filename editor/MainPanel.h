#pragma once

#include <juce_opengl/juce_opengl.h>

#include "editor/DisplayShaders.h"
#include "editor/InfoPanel.h"

class GlimmerdeepAudioProcessor;

/**
    The animated display in the upper part of the editor: a picture of what the reverb does
    with the current settings. Time runs from left to right, frequency from the bottom (low)
    to the top (high); pre-delay, spread, decay, the cut filters and the damping shape a lit
    area over a moving cloud.

    The panel attaches an OpenGL 3.2 core context to itself and is its renderer. On JUCE's
    render thread it builds the shader program and a full-view quad once per context, and for
    every frame hands the current settings and the animation clock to the shader and draws
    the quad. Frames are rendered only when the panel is repainted: a 50 ms timer does that
    while the animation is switched on; otherwise the picture changes only when something
    else repaints it. Child components are painted over each frame by the context.

    Threads: construction, destruction and the timer run on the message thread; everything
    that touches OpenGL, the clock included, runs on the render thread, which reads the
    settings through the parameter tree's atomic raw values and the processor's atomic
    animation switch.

    The help panel lies inside the display, over the picture; the context paints it over
    every frame.
*/
class MainPanel  : public juce::Component,
                   public juce::OpenGLRenderer,
                   private juce::Timer
{
public:
    /** The two program texts, old-style GLSL without a version line. */
    struct ShaderTexts
    {
        const char* vertex   = DisplayShaders::vertexShader;
        const char* fragment = DisplayShaders::fragmentShader;
    };

    /** Creates the display for the processor whose settings it shows. The context is attached
        at once; JUCE creates it when the panel is first shown. */
    explicit MainPanel (GlimmerdeepAudioProcessor& processor);

    /** The same, drawing with other program texts. */
    MainPanel (GlimmerdeepAudioProcessor& processor, ShaderTexts texts);
    ~MainPanel() override;

    //==============================================================================
    void newOpenGLContextCreated() override;
    void openGLContextClosing() override;
    void renderOpenGL() override;

protected:
    /** Detaches the context, so that rendering has stopped and the context's objects are
        released when this returns. The destructor does this first; a subclass that renders
        too must do it in its own destructor. */
    void stopRendering();

private:
    //==============================================================================
    /** The quad's vertex and index buffers, deleted with it on the render thread. */
    struct VertexBuffer
    {
        explicit VertexBuffer (juce::OpenGLContext& context);
        ~VertexBuffer();

        juce::uint32 vertexBuffer = 0;
        juce::uint32 indexBuffer = 0;
        int numIndices = 0;
        juce::OpenGLContext& openGLContext;

        JUCE_DECLARE_NON_COPYABLE (VertexBuffer)
    };

    /** Vertex attribute handles; empty where the linked program has no such attribute. */
    struct Attributes
    {
        std::unique_ptr<juce::OpenGLShaderProgram::Attribute> position, textureCoordIn;
    };

    /** Uniform handles; empty where the linked program has no such active uniform. */
    struct Uniforms
    {
        std::unique_ptr<juce::OpenGLShaderProgram::Uniform> clipped, ticker, decaySpread,
                                                            filters, dampingLH, delay;
    };

    /** Where the render thread reads the seven settings: the parameter tree's raw values. */
    struct SettingSources
    {
        std::atomic<float>* decay;
        std::atomic<float>* lowCut;
        std::atomic<float>* highCut;
        std::atomic<float>* spread;
        std::atomic<float>* lowDamping;
        std::atomic<float>* highDamping;
        std::atomic<float>* preDelay;
    };

    void timerCallback() override;

    /** Compiles and links the program, then builds the quad and looks up the handles. When
        the program cannot be built, nothing changes and the display has no program. */
    void buildShaders();

    /** What a frame shows while there is no program to draw with. */
    void clearToBackground();

    void setUniforms();
    void drawQuad();

    //==============================================================================
    const char* vertexShader = nullptr;
    const char* fragmentShader = nullptr;
    GlimmerdeepAudioProcessor& processor;
    juce::uint32 lastRenderTime;        // millisecond counter at the last frame
    double ticker = 0.0;                // animation clock, seconds

public:
    /** The help panel, a child over the picture; the editor fills, shows and hides it. */
    InfoPanel infoPanel;

private:
    juce::OpenGLContext openGLContext;
    juce::OwnedArray<juce::OpenGLShaderProgram> shaders;
    std::unique_ptr<juce::OwnedArray<VertexBuffer>> vertexBuffers;
    std::unique_ptr<Attributes> attributes;
    std::unique_ptr<Uniforms> uniforms;

    const ShaderTexts shaderTexts;
    const SettingSources settings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainPanel)
};
