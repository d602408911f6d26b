#include "editor/EditorLayout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace EditorLayout;

namespace
{
    struct NamedBox
    {
        std::string name;
        Box box;
    };

    /** Every control the editor lays out, once per place (the two echo-time controls share one). */
    std::vector<NamedBox> controlPlaces()
    {
        std::vector<NamedBox> places;

        for (const auto& rotary : rotaries)
            if (std::string (rotary.parameterId) != "parEchoDelayBPM")
                places.push_back ({ rotary.parameterId, rotary.bounds });

        for (const auto& place : switches)  places.push_back ({ place.name, place.bounds });
        for (const auto& place : buttons)   places.push_back ({ place.name, place.bounds });

        places.push_back ({ "MainPanel", display });
        places.push_back ({ "leftMeter", leftMeter });
        places.push_back ({ "rightMeter", rightMeter });
        places.push_back ({ "programName", programName });
        places.push_back ({ "parCategory", categoryBox });
        return places;
    }

    /** Everything printed on the background beside the controls, with the control it belongs to. */
    std::vector<NamedBox> printedPlaces()
    {
        std::vector<NamedBox> printed;

        for (const auto& rotary : rotaries)
            if (std::string (rotary.parameterId) != "parEchoDelayBPM")
                printed.push_back ({ rotary.parameterId, rotary.captionBounds });

        for (const auto& place : switches)
            if (! place.captionBounds.isEmpty())
                printed.push_back ({ place.name, place.captionBounds });

        printed.push_back ({ "leftMeter", leftMeterCaption });
        printed.push_back ({ "rightMeter", rightMeterCaption });
        printed.push_back ({ "product name", productName });
        return printed;
    }
}

TEST (EditorLayout, DrawnImageBoundsFollowJuceImageButton)
{
    struct Case { Box button; Size image; bool keepProportions; Box expected; };

    const Case cases[] = {
        // The bounce switch: 128 x 112 drawn at its width of 133, 116.375 rounded to 116 high.
        { { 677, 702, 133, 117 }, { 128, 112 }, true,  { 677, 702, 133, 116 } },
        { { 76, 862, 128, 90 },   { 128, 90 },  true,  { 76, 862, 128, 90 } },
        // Taller than the image's proportions: full height, centred across.
        { { 0, 0, 100, 40 },      { 40, 40 },   true,  { 30, 0, 40, 40 } },
        // Wider: full width, centred down.
        { { 10, 10, 40, 100 },    { 40, 40 },   true,  { 10, 40, 40, 40 } },
        // Proportions free: the whole button.
        { { 724, 1114, 128, 52 }, { 64, 64 },   false, { 724, 1114, 128, 52 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (drawnImageBounds (c.button, c.image, c.keepProportions), c.expected)
            << c.button.x << ", " << c.button.y << ", " << c.button.width << " x " << c.button.height;
}

TEST (EditorLayout, EverythingLiesOnThePanel)
{
    for (const auto& place : controlPlaces())
        EXPECT_TRUE (panel.contains (place.box)) << place.name;

    for (const auto& printed : printedPlaces())
        EXPECT_TRUE (panel.contains (printed.box)) << printed.name << " caption";

    EXPECT_TRUE (panel.contains (beatOverlay));
}

TEST (EditorLayout, ControlsKeepToTheirOwnPlaces)
{
    // Only the beats switch overlaps another control: the lower edge of its key lies over the
    // top of the bounce switch, whose image leaves that strip clear.
    const auto places = controlPlaces();

    for (size_t i = 0; i < places.size(); ++i)
    {
        for (size_t j = i + 1; j < places.size(); ++j)
        {
            const bool beatsOverBounce = (places[i].name == "parEchoBounce" && places[j].name == "parBeats")
                                      || (places[i].name == "parBeats" && places[j].name == "parEchoBounce");

            EXPECT_EQ (places[i].box.intersects (places[j].box), beatsOverBounce)
                << places[i].name << " and " << places[j].name;
        }
    }
}

TEST (EditorLayout, CaptionsAreClearOfEveryOtherControlAndOfEachOther)
{
    const auto places = controlPlaces();
    const auto printed = printedPlaces();

    for (const auto& caption : printed)
        for (const auto& place : places)
            if (place.name != caption.name)
            {
                EXPECT_FALSE (caption.box.intersects (place.box)) << caption.name << " caption over " << place.name;
            }

    for (size_t i = 0; i < printed.size(); ++i)
        for (size_t j = i + 1; j < printed.size(); ++j)
            EXPECT_FALSE (printed[i].box.intersects (printed[j].box)) << printed[i].name << " and " << printed[j].name;
}

TEST (EditorLayout, CaptionsBelongNextToTheirControls)
{
    // A caption is useless where the eye does not connect it with its control: each lies
    // below its own control's place or inside it, and within a few pixels of it.
    for (const auto& rotary : rotaries)
    {
        EXPECT_GE (rotary.captionBounds.y, rotary.bounds.bottom()) << rotary.parameterId;
        EXPECT_LE (rotary.captionBounds.y, rotary.bounds.bottom() + 20) << rotary.parameterId;
        EXPECT_LT (std::abs (rotary.captionBounds.centreX() - rotary.bounds.centreX()), rotary.bounds.width / 2) << rotary.parameterId;
    }

    for (const auto& place : switches)
    {
        if (place.captionBounds.isEmpty())
            continue;

        const auto drawn = drawnImageBounds (place.bounds, place.imageSize, true);
        EXPECT_TRUE (place.captionBounds.y >= drawn.y && place.captionBounds.y <= drawn.bottom() + 4) << place.name;
        EXPECT_LE (std::abs (place.captionBounds.centreX() - drawn.centreX()), 2) << place.name;
    }
}

TEST (EditorLayout, ImagesFitTheirButtons)
{
    // The bounce switch is drawn scaled to its width; every other image has its button's size.
    for (const auto& place : switches)
    {
        const auto drawn = drawnImageBounds (place.bounds, place.imageSize, true);
        EXPECT_EQ (drawn.width, place.bounds.width) << place.name;
        EXPECT_LE (std::abs (drawn.height - place.bounds.height), 1) << place.name;

        if (std::string (place.name) != "parEchoBounce")
        {
            EXPECT_EQ ((Size { place.bounds.width, place.bounds.height }), place.imageSize) << place.name;
        }
    }

    for (const auto& place : buttons)
        EXPECT_EQ ((Size { place.bounds.width, place.bounds.height }), place.imageSize) << place.name;
}
