#include <cstdlib>
#include <dlfcn.h>

// Makes the virtual X display look like a desktop session to JUCE's X11 back end.
//
// On a bare Xvfb server no window manager has ever run, so the atoms of the window-manager
// protocols (WM_PROTOCOLS, WM_STATE, _NET_WM_STATE ...) do not exist yet. JUCE looks these up
// only "if they exist" and, in a plug-in build, uses some of them regardless: opening a window
// then sends the server atom 0, which it rejects with BadAtom, and Xlib's default handler ends
// the process. On every desktop a musician uses, the atoms exist. So before anything in this
// process talks to the display, one connection creates them and stays open for the life of the
// process (were it the last client to leave, the server would reset and forget them again).
//
// Xlib is opened at run time, as JUCE itself does, so the tests need no link to it.

namespace
{
    constexpr const char* windowManagerAtomNames[] = {
        "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
        "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN",
    };

    struct WindowManagerAtoms
    {
        WindowManagerAtoms()
        {
            const char* display = std::getenv ("DISPLAY");

            if (display == nullptr || *display == 0)
                return;

            void* xlib = dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL);

            if (xlib == nullptr)
                return;

            using OpenDisplay = void* (*) (const char*);
            using InternAtom  = unsigned long (*) (void*, const char*, int);
            using Sync        = int (*) (void*, int);

            const auto openDisplay = reinterpret_cast<OpenDisplay> (dlsym (xlib, "XOpenDisplay"));
            const auto internAtom  = reinterpret_cast<InternAtom> (dlsym (xlib, "XInternAtom"));
            const auto sync        = reinterpret_cast<Sync> (dlsym (xlib, "XSync"));

            if (openDisplay == nullptr || internAtom == nullptr || sync == nullptr)
                return;

            connection = openDisplay (nullptr);

            if (connection == nullptr)
                return;

            for (auto* name : windowManagerAtomNames)
                internAtom (connection, name, 0 /* create it when missing */);

            sync (connection, 0);
        }

        void* connection = nullptr;     // deliberately never closed
    };

    const WindowManagerAtoms atomsBeforeAnyWindow;
}
