#pragma once

#include "editor/EditorLayout.h"
#include "editor/Meter.h"
#include "resources/EmbeddedArtwork.h"

#include <ostream>

/** Paints a meter as the editor would and reads back what it shows, pixel by pixel. */
namespace MeterPictures
{
    enum class Picture { nothing, level, clip, mixed };

    inline const char* nameOf (Picture picture)
    {
        switch (picture)
        {
            case Picture::nothing: return "nothing";
            case Picture::level:   return "level";
            case Picture::clip:    return "clip";
            case Picture::mixed:   return "mixed";
        }
        return "?";
    }

    /** What one paint showed: which picture, and how many segments of it (from the bottom). */
    struct Shown
    {
        Picture picture = Picture::nothing;
        int firstRow = 0;           // first painted row; the meter's height when nothing shows
        int litSegments = 0;

        bool operator== (const Shown& other) const
        {
            return picture == other.picture && firstRow == other.firstRow && litSegments == other.litSegments;
        }
    };

    inline std::ostream& operator<< (std::ostream& out, const Shown& shown)
    {
        return out << nameOf (shown.picture) << " from row " << shown.firstRow
                   << " (" << shown.litSegments << " segments)";
    }

    inline Shown nothingShown()
    {
        return { Picture::nothing, EditorLayout::leftMeter.height, 0 };
    }

    inline Shown pictureFromRow (Picture picture, int firstRow)
    {
        return { picture, firstRow, EditorLayout::meterSegmentCount - firstRow / EditorLayout::meterRowPitch };
    }

    /** True when every pixel of the canvas from the given row down is the picture's own. */
    inline bool matchesFrom (const juce::Image& canvas, const juce::Image& picture, int firstRow)
    {
        for (int y = firstRow; y < canvas.getHeight(); ++y)
            for (int x = 0; x < canvas.getWidth(); ++x)
                if (canvas.getPixelAt (x, y) != picture.getPixelAt (x, y))
                    return false;

        return true;
    }

    /** Reads a painted meter: nothing above the first painted row, and from there on exactly
        the level picture or exactly the clip picture. */
    inline Shown read (const juce::Image& canvas)
    {
        static const auto level = EmbeddedArtwork::load ("meterLevel");
        static const auto clip = EmbeddedArtwork::load ("meterClip");

        int firstRow = 0;

        while (firstRow < canvas.getHeight())
        {
            bool rowIsEmpty = true;

            for (int x = 0; x < canvas.getWidth(); ++x)
                rowIsEmpty = rowIsEmpty && canvas.getPixelAt (x, firstRow).getAlpha() == 0;

            if (! rowIsEmpty)
                break;

            ++firstRow;
        }

        if (firstRow == canvas.getHeight())
            return nothingShown();

        if (matchesFrom (canvas, level, firstRow))
            return pictureFromRow (Picture::level, firstRow);

        if (matchesFrom (canvas, clip, firstRow))
            return pictureFromRow (Picture::clip, firstRow);

        return { Picture::mixed, firstRow, 0 };
    }

    /** One repaint of the meter, at its size in the editor, on a transparent canvas. */
    inline Shown paint (Meter& meter)
    {
        meter.setBounds (EditorLayout::leftMeter.x, EditorLayout::leftMeter.y,
                         EditorLayout::leftMeter.width, EditorLayout::leftMeter.height);

        juce::Image canvas (juce::Image::ARGB, meter.getWidth(), meter.getHeight(), true);

        {
            juce::Graphics g (canvas);
            meter.paintEntireComponent (g, false);
        }

        return read (canvas);
    }
}
