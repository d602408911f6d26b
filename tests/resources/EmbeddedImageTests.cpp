/*
 * Checks every embedded image twice: first by reading the width, height, bit depth and colour type
 * that the PNG header itself declares, then by decoding it with JUCE. Both the file and the
 * decoded image must match the table's size and format.
 */
#include "resources/EmbeddedArtwork.h"

#include <gtest/gtest.h>

namespace
{
    struct PngHeader
    {
        // colourType starts at -1, so a rejected file can never pass as any real PNG colour type.
        int width = 0, height = 0, bitDepth = 0, colourType = -1;
    };

    /** Reads the PNG signature and IHDR chunk: what the file itself says it holds. */
    PngHeader readPngHeader (const char* data, int size)
    {
        static constexpr unsigned char signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
        const auto* bytes = reinterpret_cast<const unsigned char*> (data);

        // 33 bytes cover the 8-byte signature, the 4-byte chunk length, the chunk type, and IHDR's
        // 13 data bytes plus its 4-byte CRC; IHDR must be the first chunk.
        if (size < 33 || std::memcmp (bytes, signature, sizeof (signature)) != 0 || std::memcmp (bytes + 12, "IHDR", 4) != 0)
            return {};

        auto bigEndian = [bytes] (int offset)
        {
            return (int) ((bytes[offset] << 24) | (bytes[offset + 1] << 16) | (bytes[offset + 2] << 8) | bytes[offset + 3]);
        };

        return { bigEndian (16), bigEndian (20), bytes[24], bytes[25] };
    }

    constexpr int pngTruecolour = 2;
    constexpr int pngTruecolourWithAlpha = 6;
}

TEST (EmbeddedImages, EachDecodesAtItsSizeInItsFormat)
{
    for (const auto& entry : EmbeddedArtwork::all)
    {
        SCOPED_TRACE (entry.name);

        const auto header = readPngHeader (entry.data, entry.size);
        EXPECT_EQ (header.width, entry.expectedSize.width);
        EXPECT_EQ (header.height, entry.expectedSize.height);
        EXPECT_EQ (header.bitDepth, 8);
        EXPECT_EQ (header.colourType, entry.hasAlpha ? pngTruecolourWithAlpha : pngTruecolour);

        const auto image = EmbeddedArtwork::decode (entry.data, entry.size);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), entry.expectedSize.width);
        EXPECT_EQ (image.getHeight(), entry.expectedSize.height);
        EXPECT_EQ (image.getFormat(), entry.hasAlpha ? juce::Image::ARGB : juce::Image::RGB);
    }
}
