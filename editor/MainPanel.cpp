/*
 * Drives the display's render cycle across two threads. The constructor binds the seven parameter
 * raw values, places the help panel and attaches the context. On the render thread,
 * newOpenGLContextCreated builds the program, the quad buffers and the handles. Each renderOpenGL
 * then advances the clock and either clears to the fallback colour or sets the uniforms and draws
 * the quad. openGLContextClosing drops all of these so a later context rebuilds them, while the
 * message thread's timer only requests repaints.
 */
#include "editor/MainPanel.h"

#include "editor/DisplayUniforms.h"
#include "editor/EditorLayout.h"
#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ParameterIds.h"

using namespace juce::gl;

namespace
{
    /** How often the picture moves on while the animation is switched on: about 20 frames a
        second, enough for the slow drift of the cloud and the stars. */
    constexpr int animationFrameIntervalMs = 50;

    /** The quad that covers the whole view at depth 1: position x, y, z, then the texture
        coordinate u, v, with (0, 0) at the top left and (1, 1) at the bottom right. */
    constexpr GLfloat quadVertices[] = {
        -1.0f,  1.0f, 1.0f,   0.0f, 0.0f,
         1.0f,  1.0f, 1.0f,   1.0f, 0.0f,
         1.0f, -1.0f, 1.0f,   1.0f, 1.0f,
        -1.0f, -1.0f, 1.0f,   0.0f, 1.0f,
    };

    // Two triangles that share the diagonal from vertex 0 (top left) to vertex 2 (bottom right)
    // and together cover the whole quad.
    constexpr GLuint quadIndices[] = { 0, 1, 2, 2, 3, 0 };

    // Vertices are five interleaved floats, so one vertex spans 20 bytes and u, v start 12 bytes
    // in, after x, y and z.
    constexpr GLsizei vertexStrideBytes = 5 * sizeof (GLfloat);
    constexpr size_t textureCoordOffsetBytes = 3 * sizeof (GLfloat);

    /** A dark, neutral background close to the picture's own with the cloud faded out, shown
        when the program could not be built, so that the display is an empty screen and not
        whatever the frame buffer last held. */
    constexpr GLfloat fallbackBackground[] = { 0.05f, 0.05f, 0.06f };

    // Looked up once in the constructor, so the render thread reads each setting without going
    // through the parameter tree.
    std::atomic<float>* rawValue (GlimmerdeepAudioProcessor& processor, const char* parameterID)
    {
        auto* value = processor.parameters.getRawParameterValue (parameterID);
        jassert (value != nullptr);
        return value;
    }

    // Relaxed order is enough here: each setting is read on its own and only steers the picture,
    // and no other data is ordered by it.
    float load (const std::atomic<float>* value) noexcept
    {
        return value->load (std::memory_order_relaxed);
    }
}

//==============================================================================
MainPanel::VertexBuffer::VertexBuffer (juce::OpenGLContext& context)
    : openGLContext (context)
{
    // Runs on the render thread from buildShaders while the context is current; the quad's data is
    // uploaded once and never changes.
    glGenBuffers (1, &vertexBuffer);
    glBindBuffer (GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData (GL_ARRAY_BUFFER, sizeof (quadVertices), quadVertices, GL_STATIC_DRAW);

    numIndices = (int) std::size (quadIndices);
    glGenBuffers (1, &indexBuffer);
    glBindBuffer (GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData (GL_ELEMENT_ARRAY_BUFFER, sizeof (quadIndices), quadIndices, GL_STATIC_DRAW);
}

// Reached from openGLContextClosing through vertexBuffers.reset(), while the context that made the
// buffers is still current.
MainPanel::VertexBuffer::~VertexBuffer()
{
    glDeleteBuffers (1, &vertexBuffer);
    glDeleteBuffers (1, &indexBuffer);
}

//==============================================================================
MainPanel::MainPanel (GlimmerdeepAudioProcessor& processorToShow)
    : MainPanel (processorToShow, ShaderTexts {})
{
}

// The braced values fill SettingSources in declaration order, so this list must keep the order
// decay, lowCut, highCut, spread, lowDamping, highDamping, preDelay.
MainPanel::MainPanel (GlimmerdeepAudioProcessor& processorToShow, ShaderTexts texts)
    : processor (processorToShow),
      lastRenderTime (juce::Time::getMillisecondCounter()),
      shaderTexts (texts),
      settings { rawValue (processorToShow, ParameterIds::decay),
                 rawValue (processorToShow, ParameterIds::lowCut),
                 rawValue (processorToShow, ParameterIds::highCut),
                 rawValue (processorToShow, ParameterIds::spread),
                 rawValue (processorToShow, ParameterIds::lowDamp),
                 rawValue (processorToShow, ParameterIds::highDamp),
                 rawValue (processorToShow, ParameterIds::preDelay) }
{
    // Added visible, the panel stays hidden until it holds a text.
    addAndMakeVisible (infoPanel);
    // Design-space box of the help text, given relative to this panel, which is the text's parent.
    const auto helpArea = EditorLayout::helpPanel;
    infoPanel.setBounds (helpArea.x, helpArea.y, helpArea.width, helpArea.height);

    // A 3.2 core context does not accept the old-style program texts as they are, which is why
    // buildShaders translates them to version 3 first.
    openGLContext.setOpenGLVersionRequired (juce::OpenGLContext::openGL3_2);
    openGLContext.setRenderer (this);
    openGLContext.attachTo (*this);
    // Without continuous repainting, a frame is rendered only when something calls repaint, such
    // as the timer.
    openGLContext.setContinuousRepainting (false);
}

MainPanel::~MainPanel()
{
    // Detaching first stops the render thread and runs openGLContextClosing while the buffers,
    // handles and program still exist, before the members are destroyed.
    stopRendering();
}

void MainPanel::stopRendering()
{
    openGLContext.detach();
}

//==============================================================================
void MainPanel::newOpenGLContextCreated()
{
    // The timer starts only once a context exists, so no repaints are requested before there is
    // something to render with.
    buildShaders();
    openGLContext.setSwapInterval (0);
    startTimer (animationFrameIntervalMs);
}

void MainPanel::openGLContextClosing()
{
    // With shaders empty, any later renderOpenGL only clears to the background, and the next
    // context gets fresh objects from buildShaders.
    shaders.clear();
    vertexBuffers.reset();
    attributes.reset();
    uniforms.reset();
}

void MainPanel::timerCallback()
{
    if (processor.animateDisplay)
        repaint();
}

//==============================================================================
void MainPanel::buildShaders()
{
    vertexShader = shaderTexts.vertex;
    fragmentShader = shaderTexts.fragment;

    auto program = std::make_unique<juce::OpenGLShaderProgram> (openGLContext);

    // The && chain stops at the first failure, so a failed vertex compile skips the fragment
    // shader and the link. The unlinked program is then destroyed at the end of scope.
    const bool built = program->addShader (juce::OpenGLHelpers::translateVertexShaderToV3 (vertexShader), GL_VERTEX_SHADER)
                    && program->addShader (juce::OpenGLHelpers::translateFragmentShaderToV3 (fragmentShader), GL_FRAGMENT_SHADER)
                    && program->link();

    if (! built)
        return;

    // Only a built program enters shaders, so a non-empty shaders array means vertexBuffers,
    // attributes and uniforms are set too, which renderOpenGL relies on.
    auto& linked = *shaders.add (std::move (program));
    linked.use();

    auto quad = std::make_unique<juce::OwnedArray<VertexBuffer>>();
    quad->add (std::make_unique<VertexBuffer> (openGLContext));
    vertexBuffers = std::move (quad);

    const auto programID = linked.getProgramID();

    attributes = std::make_unique<Attributes>();

    // A handle is made only when the linked program has the attribute, so a name the linker
    // dropped leaves a null handle that drawQuad skips.
    for (auto [handle, name] : { std::pair { &attributes->position, "position" },
                                 std::pair { &attributes->textureCoordIn, "textureCoordIn" } })
        if (glGetAttribLocation (programID, name) >= 0)
            *handle = std::make_unique<juce::OpenGLShaderProgram::Attribute> (linked, name);

    uniforms = std::make_unique<Uniforms>();

    // The same holds for uniforms: setUniforms skips every handle left null here.
    for (auto [handle, name] : { std::pair { &uniforms->clipped, "clipped" },
                                 std::pair { &uniforms->ticker, "ticker" },
                                 std::pair { &uniforms->decaySpread, "decaySpread" },
                                 std::pair { &uniforms->filters, "filters" },
                                 std::pair { &uniforms->dampingLH, "dampingLH" },
                                 std::pair { &uniforms->delay, "delay" } })
        if (glGetUniformLocation (programID, name) >= 0)
            *handle = std::make_unique<juce::OpenGLShaderProgram::Uniform> (linked, name);
}

//==============================================================================
void MainPanel::renderOpenGL()
{
    const auto now = juce::Time::getMillisecondCounter();
    // Unsigned subtraction survives the counter wrapping: with lastRenderTime 4294967290 and now
    // 10, elapsedMs is 16.
    const juce::uint32 elapsedMs = now - lastRenderTime;
    lastRenderTime = juce::Time::getMillisecondCounter();

    // The clock stands still while the animation is off, so a repaint from elsewhere redraws the
    // same moment.
    if (processor.animateDisplay)
        ticker += DisplayUniforms::clockStepSeconds (elapsedMs);

    // Also the case after openGLContextClosing and before the next buildShaders has run.
    if (shaders.isEmpty())
    {
        clearToBackground();
        return;
    }

    // Alpha blending weights each fragment by its alpha against what the frame buffer already
    // holds.
    glEnable (GL_BLEND);
    glBlendFunc (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    shaders.getFirst()->use();
    setUniforms();
    drawQuad();
}

void MainPanel::clearToBackground()
{
    glClearColor (fallbackBackground[0], fallbackBackground[1], fallbackBackground[2], 1.0f);
    glClear (GL_COLOR_BUFFER_BIT);
}

void MainPanel::setUniforms()
{
    // Each setting is loaded separately, so one that changes in the middle of this snapshot can
    // mix old and new values for a single frame.
    DisplayUniforms::Settings now;
    now.decaySeconds = load (settings.decay);
    now.lowCutHz     = load (settings.lowCut);
    now.highCutHz    = load (settings.highCut);
    now.spread       = load (settings.spread);
    now.lowDamping   = load (settings.lowDamping);
    now.highDamping  = load (settings.highDamping);
    now.preDelayMs   = load (settings.preDelay);

    const auto values = DisplayUniforms::fromSettings (now);

    // clipped is always set to 0 here.
    if (uniforms->clipped != nullptr)      uniforms->clipped->set (0.0f);
    if (uniforms->ticker != nullptr)       uniforms->ticker->set ((GLfloat) ticker);
    if (uniforms->decaySpread != nullptr)  uniforms->decaySpread->set (values.decayWidth, values.spread);
    if (uniforms->filters != nullptr)      uniforms->filters->set (values.lowCut, values.highCut);
    if (uniforms->dampingLH != nullptr)    uniforms->dampingLH->set (values.lowDamping, values.highDamping);
    if (uniforms->delay != nullptr)        uniforms->delay->set (values.responseStart);
}

void MainPanel::drawQuad()
{
    // Attribute arrays are enabled around each draw and disabled after it, so no enabled array
    // outlasts the draw.
    for (auto* quad : *vertexBuffers)
    {
        glBindBuffer (GL_ARRAY_BUFFER, quad->vertexBuffer);
        glBindBuffer (GL_ELEMENT_ARRAY_BUFFER, quad->indexBuffer);

        if (attributes->position != nullptr)
        {
            glVertexAttribPointer (attributes->position->attributeID, 3, GL_FLOAT, GL_FALSE, vertexStrideBytes, nullptr);
            glEnableVertexAttribArray (attributes->position->attributeID);
        }

        if (attributes->textureCoordIn != nullptr)
        {
            glVertexAttribPointer (attributes->textureCoordIn->attributeID, 2, GL_FLOAT, GL_FALSE, vertexStrideBytes,
                                   reinterpret_cast<const GLvoid*> (textureCoordOffsetBytes));
            glEnableVertexAttribArray (attributes->textureCoordIn->attributeID);
        }

        // Six indices make two triangles; GL_UNSIGNED_INT matches the GLuint index data, and the
        // null offset points at the start of the bound element buffer.
        glDrawElements (GL_TRIANGLES, quad->numIndices, GL_UNSIGNED_INT, nullptr);

        if (attributes->position != nullptr)
            glDisableVertexAttribArray (attributes->position->attributeID);

        if (attributes->textureCoordIn != nullptr)
            glDisableVertexAttribArray (attributes->textureCoordIn->attributeID);
    }

    // Unbinding leaves no buffer bound for the GL calls that follow in the same frame.
    glBindBuffer (GL_ARRAY_BUFFER, 0);
    glBindBuffer (GL_ELEMENT_ARRAY_BUFFER, 0);
}
