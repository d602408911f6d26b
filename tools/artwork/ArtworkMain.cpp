/*
    Paints the editor's artwork and writes it as PNG files:

        glimmerdeep_artwork <image folder> <preview folder> <text font> <caption font>

    The image folder receives the eighteen images the plug-in embeds; the preview folder the
    composed panel, all switches off and all on, at full size and at the smallest editor width.
*/

#include "Background.h"
#include "ControlFaces.h"
#include "MeterImages.h"
#include "Preview.h"
#include "editor/EditorLayout.h"

namespace
{
    // Writes one image as PNG, replacing any file of that name; a failure is reported on standard
    // error and returns false, so the caller can go on with the other files.
    bool writePng (const juce::Image& image, const juce::File& file)
    {
        // Deleted first because FileOutputStream appends to an existing file rather than replacing
        // it.
        file.deleteFile();
        juce::FileOutputStream stream (file);

        if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, stream))
        {
            std::cerr << "cannot write " << file.getFullPathName() << "\n";
            return false;
        }

        return true;
    }
}

int main (int argc, char** argv)
{
    // Exactly four arguments; anything else prints the usage and exits with 2, which keeps it
    // apart from the 1 of a run that failed.
    if (argc != 5)
    {
        std::cerr << "usage: glimmerdeep_artwork <image folder> <preview folder> <text font> <caption font>\n";
        return 2;
    }

    // Relative paths resolve against the working directory, and an absolute path is taken as it
    // stands.
    const juce::File imageFolder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    const juce::File previewFolder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));

    PanelFonts fonts;
    // The fonts are loaded first because the faces with printed text need them; load reports a
    // problem as a non-empty message, which ends the run with 1 before any folder is made.
    const auto fontError = fonts.load (juce::File::getCurrentWorkingDirectory().getChildFile (argv[3]),
                                       juce::File::getCurrentWorkingDirectory().getChildFile (argv[4]));

    if (fontError.isNotEmpty())
    {
        std::cerr << fontError;
        return 1;
    }

    // createDirectory also succeeds when the folder already exists, so a rerun writes over the
    // earlier output.
    if (! imageFolder.createDirectory() || ! previewFolder.createDirectory())
    {
        std::cerr << "cannot create the output folders\n";
        return 1;
    }

    // The preview below is composed from these same images, so it shows exactly what gets
    // embedded.
    PanelImages images;
    images.background        = Background::paint (fonts);
    images.bounceOff         = ControlFaces::bounceSwitch (fonts, false);
    images.bounceOn          = ControlFaces::bounceSwitch (fonts, true);
    images.menu              = ControlFaces::menuKey (fonts, false);
    images.menuDown          = ControlFaces::menuKey (fonts, true);
    images.presetDown        = ControlFaces::steppingArrow (false, false);
    images.presetDownPressed = ControlFaces::steppingArrow (false, true);
    images.presetUp          = ControlFaces::steppingArrow (true, false);
    images.presetUpPressed   = ControlFaces::steppingArrow (true, true);
    images.dryOn             = ControlFaces::drySwitch (fonts, true);
    images.dryOff            = ControlFaces::drySwitch (fonts, false);
    images.switchOff         = ControlFaces::toggleSwitch (fonts, false);
    images.switchOn          = ControlFaces::toggleSwitch (fonts, true);
    images.beatsOn           = ControlFaces::beatsSwitch (fonts, true);
    images.beatsOff          = ControlFaces::beatsSwitch (fonts, false);
    images.beatOverlay       = ControlFaces::beatOverlay();
    images.meterLevel        = MeterImages::level();
    images.meterClip         = MeterImages::clip();

    // File names become the embedded symbols' names (background.png -> background_png).
    const std::pair<const char*, const juce::Image*> outputs[] = {
        { "background",        &images.background },
        { "bounceOff",         &images.bounceOff },
        { "bounceOn",          &images.bounceOn },
        { "menu",              &images.menu },
        { "menuDown",          &images.menuDown },
        { "presetDown",        &images.presetDown },
        { "presetDownPressed", &images.presetDownPressed },
        { "presetUp",          &images.presetUp },
        { "presetUpPressed",   &images.presetUpPressed },
        { "dryOn",             &images.dryOn },
        { "dryOff",            &images.dryOff },
        { "switchOff",         &images.switchOff },
        { "switchOn",          &images.switchOn },
        { "beatsOn",           &images.beatsOn },
        { "beatsOff",          &images.beatsOff },
        { "beatOverlay",       &images.beatOverlay },
        { "meterLevel",        &images.meterLevel },
        { "meterClip",         &images.meterClip },
    };

    bool ok = true;

    // The write comes before "&& ok" so that one failed file does not stop the rest: once ok is
    // false, "ok && writePng" would skip every later write.
    for (const auto& [name, image] : outputs)
        ok = writePng (*image, imageFolder.getChildFile (juce::String (name) + ".png")) && ok;

    // Two passes, switches off and then on, each write a full-size preview and one scaled to the
    // smallest editor width: panel-off.png, panel-off-<width>.png, panel-on.png and
    // panel-on-<width>.png.
    for (const bool switchesOn : { false, true })
    {
        const auto preview = Preview::compose (images, fonts, switchesOn);
        const juce::String name (switchesOn ? "panel-on" : "panel-off");
        ok = writePng (preview, previewFolder.getChildFile (name + ".png")) && ok;
        ok = writePng (Preview::scaledToWidth (preview, EditorLayout::smallestWidth),
                       previewFolder.getChildFile (name + "-" + juce::String (EditorLayout::smallestWidth) + ".png")) && ok;
    }

    // Exits with 1 when any of the twenty-two files failed to write; each failure has already been
    // named on standard error.
    return ok ? 0 : 1;
}
