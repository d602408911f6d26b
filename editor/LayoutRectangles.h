#pragma once

#include <juce_graphics/juce_graphics.h>

#include "editor/EditorLayout.h"

namespace EditorLayout
{
    /** A box of the design space as a JUCE rectangle, in the same design pixels: how the
        editor places its controls and the artwork tool paints their faces. */
    template <typename ValueType = int>
    juce::Rectangle<ValueType> toRectangle (Box box) noexcept
    {
        return juce::Rectangle<int> (box.x, box.y, box.width, box.height).template toType<ValueType>();
    }
}
