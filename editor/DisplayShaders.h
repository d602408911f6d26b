#pragma once

/**
    The display's two shader texts, in the older GLSL forms (`attribute`, `varying`,
    `gl_FragColor`) and without a version line: they go through JUCE's translation to the
    shading-language version of the context before they are compiled.

    Inputs of the program: the attributes "position" and "textureCoordIn" (texture coordinate
    (0, 0) top left, (1, 1) bottom right) and the uniforms "ticker", "decaySpread", "filters",
    "delay" and "dampingLH" (see DisplayUniforms.h).
*/
namespace DisplayShaders
{
    /** Passes the quad's corner and texture coordinate through. */
    extern const char* const vertexShader;

    /** Paints the whole picture: the reverb's response shaped by the settings, over a
        scrolling cloud, with a drifting star pattern inside the response. */
    extern const char* const fragmentShader;
}
