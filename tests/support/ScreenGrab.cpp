/*
 * Reads a rectangle of the X screen into a JUCE image, counts the pixels that differ between two
 * images, and writes images as PNG files for people to look at. grabScreen opens its own display
 * connection on each call and closes it before returning. It asks the root window for the screen
 * size, refuses any area not wholly inside it, and copies the server's image into an RGB image one
 * pixel at a time. changedPixels and saveScreenshot work on any images, not only grabs.
 */
#include "support/ScreenGrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <dlfcn.h>

// Xlib is opened at run time, as JUCE itself does, so the tests need no link to it. The
// image's pixel access and release go through the function pointers inside XImage.

namespace TestSupport
{
    juce::Image grabScreen (juce::Rectangle<int> area)
    {
        const char* displayName = std::getenv ("DISPLAY");

        // No display name, or an empty area, gives an invalid image without touching the X server.
        if (displayName == nullptr || *displayName == 0 || area.isEmpty())
            return {};

        // The library is opened once per process, on the first call, and kept open; a failed open
        // is kept too, so every later call returns at once.
        static void* const xlib = dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL);

        if (xlib == nullptr)
            return {};

        using OpenDisplay  = Display* (*) (const char*);
        using CloseDisplay = int (*) (Display*);
        using GetImage     = XImage* (*) (Display*, Drawable, int, int, unsigned int, unsigned int, unsigned long, int);
        using GetGeometry  = Status (*) (Display*, Drawable, Window*, int*, int*, unsigned int*, unsigned int*,
                                         unsigned int*, unsigned int*);

        const auto openDisplay  = reinterpret_cast<OpenDisplay>  (dlsym (xlib, "XOpenDisplay"));
        const auto closeDisplay = reinterpret_cast<CloseDisplay> (dlsym (xlib, "XCloseDisplay"));
        const auto getImage     = reinterpret_cast<GetImage>     (dlsym (xlib, "XGetImage"));
        const auto getGeometry  = reinterpret_cast<GetGeometry>  (dlsym (xlib, "XGetGeometry"));

        if (openDisplay == nullptr || closeDisplay == nullptr || getImage == nullptr || getGeometry == nullptr)
            return {};

        // A null name makes Xlib use the DISPLAY variable checked above; on every path past this
        // point the connection is closed before returning.
        auto* display = openDisplay (nullptr);

        if (display == nullptr)
            return {};

        juce::Image result;
        const auto root = DefaultRootWindow (display);

        Window rootReturn = 0;
        int rootX = 0, rootY = 0;
        unsigned int screenWidth = 0, screenHeight = 0, border = 0, depth = 0;
        // The root window's geometry gives the screen size; if the call fills nothing, the zero
        // sizes set above stay, and then no non-empty area fits the screen.
        getGeometry (display, root, &rootReturn, &rootX, &rootY, &screenWidth, &screenHeight, &border, &depth);

        const juce::Rectangle<int> screen (0, 0, (int) screenWidth, (int) screenHeight);

        // Only an area wholly on the screen is read: one reaching past an edge, such as x 1000 and
        // width 100 on a 1024-wide screen, leaves the result invalid rather than clipped.
        if (screen.contains (area))
        {
            if (auto* image = getImage (display, root, area.getX(), area.getY(),
                                        (unsigned int) area.getWidth(), (unsigned int) area.getHeight(),
                                        AllPlanes, ZPixmap))
            {
                // The copy is opaque RGB, so no alpha is carried over; reading through XGetPixel
                // leaves the image's row padding and byte order to Xlib.
                result = juce::Image (juce::Image::RGB, area.getWidth(), area.getHeight(), false);
                const juce::Image::BitmapData pixels (result, juce::Image::BitmapData::writeOnly);

                for (int y = 0; y < area.getHeight(); ++y)
                {
                    for (int x = 0; x < area.getWidth(); ++x)
                    {
                        const auto p = XGetPixel (image, x, y);
                        // Each channel is masked out and shifted down by 16, 8 or 0 bits, taking
                        // red, green and blue in that order from the high byte down.
                        pixels.setPixelColour (x, y, juce::Colour ((juce::uint8) ((p & image->red_mask) >> 16),
                                                                   (juce::uint8) ((p & image->green_mask) >> 8),
                                                                   (juce::uint8) (p & image->blue_mask)));
                    }
                }

                XDestroyImage (image);
            }
        }

        closeDisplay (display);
        return result;
    }
}

namespace TestSupport
{
    // Both pictures are compared in the same coordinates; the area is first cut to what lies
    // inside both, so any part beyond either picture adds nothing and an empty overlap returns 0.
    int changedPixels (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area, int tolerance)
    {
        area = area.getIntersection (a.getBounds()).getIntersection (b.getBounds());
        int changed = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
        {
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
                // A pixel counts once however many of its channels differ: with tolerance 2,
                // channel differences of 3, 0 and 5 add one, while a difference of 2 in every
                // channel adds none.
                changed += std::abs (p.getRed() - q.getRed()) > tolerance || std::abs (p.getGreen() - q.getGreen()) > tolerance
                        || std::abs (p.getBlue() - q.getBlue()) > tolerance ? 1 : 0;
            }
        }

        return changed;
    }

    juce::File saveScreenshot (const juce::Image& image, const juce::String& name)
    {
        // The folder sits beside the running executable and is created when missing.
        const auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                .getParentDirectory().getChildFile ("screenshots");
        folder.createDirectory();

        const auto file = folder.getChildFile (name + ".png");
        // The old file is deleted first because FileOutputStream writes on at the end of an
        // existing file, which would leave the new PNG behind the old bytes.
        file.deleteFile();

        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (image, out);
        return file;
    }
}
