#include <gtest/gtest.h>

#include "editor/RotaryTick.h"
#include "support/EditorUnderTest.h"

#include <cmath>

// The rotary pointer drawn into an image, with the look and sweep the editor gives its
// controls, and judged on pixels: where it points, how long and wide it is, and where its
// shadow falls.

namespace
{
    constexpr int knobSize = 140;                   // an editor control's square, design pixels
    const juce::Colour pointerBody { 0xff404040 };
    const juce::Colour black { 0xff000000 };

    /** The alpha of the shadow where one, two or all three of its passes overlap. */
    constexpr float shadowOpacities[] = { 0.18f, 0.13f, 0.08f };

    int alphaOf (std::initializer_list<int> passes)
    {
        float clear = 1.0f;

        for (auto pass : passes)
            clear *= 1.0f - shadowOpacities[pass];

        return juce::roundToInt ((1.0f - clear) * 255.0f);
    }

    /** The look and the sweep of a real editor's rotary control. */
    class RotaryTickDrawing  : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            editor.open();
            slider = editor.control<juce::Slider> (ParameterIds::spread);
            ASSERT_NE (slider, nullptr);
            look = dynamic_cast<RotaryTick*> (&slider->getLookAndFeel());
            ASSERT_NE (look, nullptr) << "the rotary control does not draw with the pointer look";
        }

        juce::Image draw (float position, int width = knobSize, int height = knobSize,
                          std::optional<float> startAngle = {}, std::optional<float> endAngle = {})
        {
            const auto sweep = slider->getRotaryParameters();
            juce::Image image (juce::Image::ARGB, width, height, true);
            juce::Graphics g (image);
            look->drawRotarySlider (g, 0, 0, width, height, position,
                                    startAngle.value_or (sweep.startAngleRadians),
                                    endAngle.value_or (sweep.endAngleRadians), *slider);
            return image;
        }

        TestSupport::EditorUnderTest editor;
        juce::Slider* slider = nullptr;
        RotaryTick* look = nullptr;
    };

    bool isOpaque (juce::Colour c, juce::Colour expected)  { return c.getARGB() == expected.getARGB(); }
    bool isShadow (juce::Colour c)    { return c.getAlpha() > 0 && c.getAlpha() < 255 && (c.getARGB() & 0xffffff) == 0; }
    bool isPointer (juce::Colour c)   { return c.getAlpha() >= 128 && ! isShadow (c); }

    /** How wide the pointer is along a row of the image: its pixels' coverage added up. */
    float widthAlongRow (const juce::Image& image, int row)
    {
        float width = 0.0f;

        for (int column = 0; column < image.getWidth(); ++column)
            if (const auto c = image.getPixelAt (column, row); ! isShadow (c))
                width += c.getFloatAlpha();

        return width;
    }

    //==============================================================================
    /** The pointer as the pixels show it, measured from the knob's centre. */
    struct PointerShape
    {
        float angleDegrees = 0;             // clockwise from twelve o'clock, 0 to 360
        float innerEnd = 0, outerEnd = 0;   // distance of the stripe's ends from the centre
        float halfWidth = 0;                // of the opaque pointer, across its axis
        juce::Point<float> shadowOffset;    // from the pointer's middle to the shadow's middle
    };

    PointerShape measure (const juce::Image& image, juce::Point<float> centre)
    {
        // The stripe: opaque black pixels. The pointer: pixels it covers at least half (its
        // soft edges are translucent grey). The shadow: translucent black pixels.
        juce::Point<double> stripeSum, pointerSum, shadowSum;
        int stripeCount = 0, pointerCount = 0;
        double shadowWeight = 0.0;

        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                const juce::Point<double> p (x + 0.5 - centre.x, y + 0.5 - centre.y);

                if (isPointer (c))
                {
                    pointerSum += p;
                    ++pointerCount;
                }

                if (c.getARGB() == black.getARGB())
                {
                    stripeSum += p;
                    ++stripeCount;
                }
                else if (isShadow (c))
                {
                    shadowSum += p * (double) c.getAlpha();
                    shadowWeight += c.getAlpha();
                }
            }
        }

        PointerShape shape;

        if (stripeCount == 0 || pointerCount == 0 || shadowWeight == 0.0)
            return shape;

        const auto stripeMiddle = stripeSum / (double) stripeCount;
        const auto direction = stripeMiddle / stripeMiddle.getDistanceFromOrigin();
        shape.angleDegrees = (float) std::fmod (juce::radiansToDegrees (std::atan2 (direction.x, -direction.y)) + 360.0, 360.0);

        shape.innerEnd = 1.0e9f;

        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto c = image.getPixelAt (x, y);

                if (! isPointer (c))
                    continue;

                const juce::Point<double> p (x + 0.5 - centre.x, y + 0.5 - centre.y);
                const auto along = (float) (p.x * direction.x + p.y * direction.y);
                const auto across = (float) std::abs (p.x * direction.y - p.y * direction.x);

                shape.halfWidth = juce::jmax (shape.halfWidth, across);

                if (c.getARGB() == black.getARGB())
                {
                    shape.innerEnd = juce::jmin (shape.innerEnd, along);
                    shape.outerEnd = juce::jmax (shape.outerEnd, along);
                }
            }
        }

        const auto offset = shadowSum / shadowWeight - pointerSum / (double) pointerCount;
        shape.shadowOffset = offset.toFloat();
        return shape;
    }
}

//==============================================================================
TEST_F (RotaryTickDrawing, SweepsFromLowerLeftOverTheTopToLowerRight)
{
    const auto sweep = slider->getRotaryParameters();
    EXPECT_NEAR (sweep.startAngleRadians, 3.7524579f, 1.0e-6f);
    EXPECT_NEAR (sweep.endAngleRadians, 8.8139124f, 1.0e-6f);
    EXPECT_TRUE (sweep.stopAtEnd);
}

TEST_F (RotaryTickDrawing, PointsAtTheValueWithItsLengthWidthAndShadow)
{
    constexpr float pi = juce::MathConstants<float>::pi;

    struct Case
    {
        const char* what;
        float position;
        int width, height;
        std::optional<float> start, end;
        float expectedDegrees;
        juce::Point<float> centre;
    };

    const Case cases[] = {
        { "position 0: lower left",             0.0f, knobSize, knobSize, {}, {}, 215.0f, { 70.0f, 70.0f } },
        { "position 0.5: straight up",          0.5f, knobSize, knobSize, {}, {}, 0.0f,   { 70.0f, 70.0f } },
        { "position 1: lower right",            1.0f, knobSize, knobSize, {}, {}, 145.0f, { 70.0f, 70.0f } },
        { "straight down",                      0.0f, knobSize, knobSize, pi, 2.0f * pi, 180.0f, { 70.0f, 70.0f } },
        { "a wide area: the smaller side sizes it", 0.5f, 200, knobSize, {}, {}, 0.0f, { 100.0f, 70.0f } },
    };

    // At the editor's size the stripe runs from 0.14 S to 0.45 S out and the pointer is
    // 0.1 S wide; a pixel's centre lies up to half a pixel (and a diagonal) inside an edge.
    constexpr float tolerance = 1.0f;

    for (const auto& c : cases)
    {
        const auto shape = measure (draw (c.position, c.width, c.height, c.start, c.end), c.centre);

        const auto angleError = std::abs (std::remainder (shape.angleDegrees - c.expectedDegrees, 360.0f));
        EXPECT_LT (angleError, 1.0f) << c.what << ": points at " << shape.angleDegrees;

        EXPECT_NEAR (shape.innerEnd, 0.14f * knobSize, tolerance) << c.what;
        EXPECT_NEAR (shape.outerEnd, 0.45f * knobSize, tolerance) << c.what;
        EXPECT_NEAR (shape.halfWidth, 0.05f * knobSize, tolerance) << c.what;

        // Lit from the upper left, whichever way the pointer points.
        EXPECT_GT (shape.shadowOffset.x, 1.0f) << c.what;
        EXPECT_GT (shape.shadowOffset.y, 1.0f) << c.what;
    }
}

TEST_F (RotaryTickDrawing, PointerStraightUpPixelByPixel)
{
    // Position 0.5 points straight up from (70, 70): the body spans columns 63 to 77 from
    // row 8.4 to 49, the stripe columns 66.5 to 73.5 from row 7 to 50.4; the shadow's three
    // copies are pushed 1.4, 4.2 and 7 pixels right and down.
    const auto image = draw (0.5f);

    for (int row = 7; row <= 49; ++row)
        EXPECT_TRUE (isOpaque (image.getPixelAt (70, row), black)) << "stripe, row " << row;

    for (int row = 18; row <= 42; ++row)
    {
        for (int column : { 64, 65, 74, 75 })
            EXPECT_TRUE (isOpaque (image.getPixelAt (column, row), pointerBody)) << "body at " << column << ", " << row;

        for (int column : { 67, 72 })
            EXPECT_TRUE (isOpaque (image.getPixelAt (column, row), black)) << "stripe at " << column << ", " << row;

        // Nothing to the left: no shadow falls up or left.
        EXPECT_EQ (image.getPixelAt (62, row).getAlpha(), 0) << "left of the pointer, row " << row;
    }

    for (int row = 0; row <= 5; ++row)
        EXPECT_EQ (image.getPixelAt (70, row).getAlpha(), 0) << "above the pointer, row " << row;

    struct ShadowPixel { int x, y, alpha; };
    const ShadowPixel shadow[] = {
        { 77, 32, alphaOf ({ 0, 1, 2 }) },      // right of the body: all three copies
        { 80, 32, alphaOf ({ 1, 2 }) },         // beyond the first copy
        { 83, 35, alphaOf ({ 2 }) },            // the farthest copy alone
        { 85, 35, 0 },
        { 77, 52, alphaOf ({ 1, 2 }) },         // below the pointer's inner end
        { 77, 55, alphaOf ({ 2 }) },
        { 77, 58, 0 },
    };

    for (const auto& s : shadow)
    {
        const auto c = image.getPixelAt (s.x, s.y);
        EXPECT_NEAR (c.getAlpha(), s.alpha, 3) << "shadow at " << s.x << ", " << s.y;

        if (c.getAlpha() > 0)
        {
            EXPECT_EQ (c.getRed() + c.getGreen() + c.getBlue(), 0) << "shadow at " << s.x << ", " << s.y << " is not black";
        }
    }

    // The shape of the rounded bars: with their negative heights the rounding along a bar
    // spans half its length, so the body is its full 14 pixels wide only around its middle
    // (row 28.7) and its long sides bow in towards the ends, which are straight between
    // points 2 pixels in from the sides. Rounded as ordinary rectangles, the body would be
    // 14 wide from end to end but for 2-pixel corners.
    EXPECT_NEAR (widthAlongRow (image, 29), 14.0f, 0.5f);
    EXPECT_LT (widthAlongRow (image, 40), 13.6f);
    EXPECT_LT (widthAlongRow (image, 12), 13.0f);
}

TEST_F (RotaryTickDrawing, ColoursComeFromTheLookNotTheSlider)
{
    slider->setColour (juce::Slider::thumbColourId, juce::Colours::red);
    slider->setColour (juce::Slider::trackColourId, juce::Colours::green);

    auto image = draw (0.5f);
    EXPECT_TRUE (isOpaque (image.getPixelAt (64, 30), pointerBody));
    EXPECT_TRUE (isOpaque (image.getPixelAt (70, 30), black));

    look->setColour (juce::Slider::thumbColourId, juce::Colours::red);
    look->setColour (juce::Slider::trackColourId, juce::Colours::green);

    image = draw (0.5f);
    EXPECT_TRUE (isOpaque (image.getPixelAt (64, 30), juce::Colours::red));
    EXPECT_TRUE (isOpaque (image.getPixelAt (70, 30), juce::Colours::green));
}
