/*
 * Builds the factory program table once and hands out the element tag for each position in the
 * document. makeTable assembles each Program in one of two ways. Most entries use a category
 * helper followed by chained setters that overwrite the struct's defaults. The others use given,
 * which attaches issued attribute texts exactly as written. all builds the table on its first call
 * and returns that same vector afterwards. tagFor reads from a fixed permutation of 0 to 63 that
 * is also computed only on first use.
 */
#include "FactoryProgramIntents.h"

#include <array>
#include <numeric>

namespace FactoryProgramIntents
{
namespace
{
    // Sets only the name, category and intent. Every setting keeps the default written in Program
    // until a chained setter changes it.
    Program program (const char* name, Category category, const char* intent)
    {
        // A default Program has echoGainDb -100, beatSynced false, storesMono true, animated false
        // and echoBeats 1. An entry with no echo, beatEcho, withoutMonoSwitch or animating call
        // keeps those values.
        Program p;
        p.name = name;
        p.category = category;
        p.intent = intent;
        return p;
    }

    // Each helper returns the Program by value. The setters chained after it in makeTable work on
    // that temporary and return references to it, and the braced list then copies each finished
    // object into the vector. The helpers differ only in the category they pass, and no setter
    // changes the category afterwards.
    Program hall (const char* name, const char* intent)    { return program (name, Category::halls, intent); }
    Program space (const char* name, const char* intent)   { return program (name, Category::spaces, intent); }
    Program effect (const char* name, const char* intent)  { return program (name, Category::effects, intent); }

    /** A program issued before this table, kept attribute for attribute. */
    Program given (const char* name, Category category, const char* intent,
                   std::vector<std::pair<juce::String, juce::String>> attributes)
    {
        // Used for four entries: Church Ambience, Piano Classic, Vocal Mono Drift and Sci-fi
        // Space. Each passes its category explicitly. Only the attribute list is added; the
        // numeric fields stay at Program's defaults. The values stay as strings, so each is kept
        // exactly as written rather than passing through a float.
        auto p = program (name, category, intent);
        // The list arrives by value and is moved into the program rather than copied a second
        // time.
        p.givenAttributes = std::move (attributes);
        return p;
    }

    // How to read an entry. cuts takes the low cut first, so cuts (80, 18000) sets lowCutHz 80 and
    // highCutHz 18000. damping takes high before low, so damping (0.30, 0.12) sets highDamping
    // 0.30 and lowDamping 0.12. levels (0, -13) sets dryDb 0 and wetDb -13. An entry without an
    // echo call, such as Room, keeps echoGainDb at -100. Among the given lists, Sci-fi Space has
    // no parEchoDelayBPM, parMono, parLRCross, parPitch or parAnimate entry.
    std::vector<Program> makeTable()
    {
        using C = Category;

        // echo (380, 25, -8, 1.0f) on Hall - Echo sets 380 ms, 25 percent feedback, -8 dB and
        // bounce 1, and clears echoBeats. beatEcho (1.0f, 45, -10, 1.0f) on Echo Harp sets one
        // beat and beatSynced instead, leaving echoMs at its 250 ms default. Setters write plain
        // fields, so a repeated call keeps its last value. Order within a chain matters only
        // between the two echo setters: echo after beatEcho clears the beats but leaves beatSynced
        // set.
        return {
            //==================================================================== Halls
            given ("Church Ambience", C::halls,
                   "The bright early sound of a stone church without its long tail: a thin, airy "
                   "ambience with a crossed stereo image and a faint echo.",
                   { { "parHighCut", "1.0" }, { "parDecay", "0.3985527455806732" },
                     { "parEchoDelay", "0.2257685214281082" }, { "parEchoDelayBPM", "0.5" },
                     { "parEchoFeedback", "0.6679688096046448" }, { "parEchoBounce", "1.0" },
                     { "parMono", "0.0" }, { "parLRCross", "1.0" }, { "parEchoGain", "0.316405862569809" },
                     { "parLowCut", "0.4243893921375275" }, { "parSpread", "0.61328125" },
                     { "parPitch", "0.5" }, { "parGlmDelay", "0.0" }, { "parLowDamp", "0.2109375" },
                     { "parHighDamp", "0.6328125596046448" }, { "parDry", "1.0" },
                     { "parWet", "0.4375000298023224" }, { "parBeats", "0.0" }, { "parAnimate", "1.0" },
                     { "parCategory", "0.0" }, { "parCrossFeed", "1.0" } }),

            hall ("Concert Bright", "A concert hall with open, shining treble and a clear three-second tail.")
                .decay (2.8f).size (0.62f).cuts (80, 18000).damping (0.30f, 0.12f).preDelay (22).levels (0, -13).crossed(),
            hall ("Concert Hall", "The classic warm hall: three seconds, soft top end, the orchestra a little way off.")
                .decay (3.0f).size (0.65f).cuts (50, 11000).damping (0.50f, 0.10f).preDelay (25).levels (0, -13).crossed().animating(),
            hall ("Domed Room", "A round stone dome: a long, dense bloom with focused returns circling overhead.")
                .decay (3.5f).size (0.50f).cuts (90, 12000).damping (0.45f, 0.20f).preDelay (8).echo (140, 35, -18, 1.0f),
            hall ("Empty Apartment", "Bare walls and floorboards: a short, slightly boxy, honest room.")
                .decay (1.1f).size (0.35f).cuts (120, 13000).damping (0.35f, 0.25f).preDelay (6).levels (0, -12),
            hall ("Guitar Room", "A live wooden room for amps and acoustics: about a second, warm and wide.")
                .decay (0.9f).size (0.38f).cuts (100, 9000).damping (0.50f, 0.20f).preDelay (12).levels (0, -10).crossed(),
            hall ("Hall - Bright", "A mid-sized hall that keeps its sparkle all the way down.")
                .decay (2.4f).size (0.60f).cuts (120, 20000).damping (0.25f, 0.20f).preDelay (18).levels (0, -13),
            hall ("Hall - Damped", "The same hall hung with curtains: a dark, velvety tail that stays out of the way.")
                .decay (2.6f).size (0.60f).cuts (60, 6500).damping (0.65f, 0.15f).preDelay (20).levels (0, -12),
            hall ("Hall - Echo", "A hall with a hard back wall: the tail plus a distinct slap returning from the far end.")
                .decay (2.5f).size (0.62f).cuts (80, 12000).damping (0.45f, 0.15f).preDelay (20).levels (0, -13)
                .echo (380, 25, -8, 1.0f),
            hall ("Huge Cathedral", "A vast stone nave: a slow swell that hangs for ten seconds and more, darkening as it fades.")
                .decay (14.0f).size (0.93f).cuts (40, 9000).damping (0.55f, 0.08f).preDelay (70).levels (0, -12).crossed().animating(),
            hall ("Museum Tour", "Tall galleries of stone and glass: footsteps and voices carry for three seconds.")
                .decay (3.2f).size (0.70f).cuts (90, 12000).damping (0.40f, 0.18f).preDelay (35).levels (0, -15).animating(),
            hall ("Office", "Carpet, ceiling tiles and desks: a short, dry, dull room.")
                .decay (0.4f).size (0.30f).cuts (150, 7000).damping (0.60f, 0.30f).preDelay (4).levels (0, -14).withoutMonoSwitch(),
            hall ("Room", "A plain medium room: natural, neutral, about a second.")
                .decay (0.8f).size (0.40f).cuts (80, 12000).damping (0.45f, 0.18f).preDelay (8).levels (0, -12),
            hall ("Room - Bright", "The medium room with hard surfaces: crisp and present.")
                .decay (0.9f).size (0.40f).cuts (120, 19000).damping (0.25f, 0.22f).preDelay (8).levels (0, -12),
            hall ("Room - damped", "The medium room with soft furnishings: rounded and dark.")
                .decay (0.8f).size (0.40f).cuts (80, 6000).damping (0.65f, 0.20f).preDelay (8).levels (0, -11),
            hall ("Room - small", "A small room: a brief sense of walls close by, gone in half a second.")
                .decay (0.25f).size (0.25f).cuts (120, 11000).damping (0.45f, 0.22f).preDelay (2).levels (0, -11),
            hall ("Shiny corridor", "A long hard corridor: bright flutter bouncing between the walls.")
                .decay (1.8f).size (0.45f).cuts (150, 18000).damping (0.25f, 0.20f).preDelay (5).levels (0, -13)
                .echo (35, 55, -12, 1.0f).withoutMonoSwitch(),
            hall ("Tiled Bathroom", "Tiles everywhere: small, bright and ringing.")
                .decay (1.2f).size (0.22f).cuts (180, 16000).damping (0.15f, 0.25f).preDelay (2).levels (0, -13).withoutMonoSwitch(),
            hall ("Venue", "A club with a crowd in it: a second and a half, slightly damped, made for live sound.")
                .decay (1.6f).size (0.55f).cuts (90, 10000).damping (0.50f, 0.15f).preDelay (15).levels (0, -13).animating(),

            //==================================================================== Spaces
            space ("Echo Harp", "A shimmering hall with repeats locked to the tempo, bouncing from side to side.")
                .decay (4.5f).size (0.70f).cuts (150, 15000).damping (0.35f, 0.20f).preDelay (10).levels (0, -12).crossed()
                .beatEcho (1.0f, 45, -10, 1.0f).animating(),
            space ("Glass Forest", "Bright, glassy and slowly rising: every reflection a little higher than the last.")
                .decay (5.0f).size (0.55f).cuts (400, 20000).damping (0.20f, 0.35f).preDelay (15).levels (0, -14)
                .shift (0.05f).withoutMonoSwitch().animating(),
            space ("Indoor Pool Area", "Water and tiles under a high roof: bright, splashy, with quick flutter echoes.")
                .decay (3.0f).size (0.50f).cuts (150, 16000).damping (0.25f, 0.20f).preDelay (12).levels (0, -13)
                .echo (90, 30, -16, 1.0f),
            space ("Lifting Air", "An airy wash that drifts upwards, thin in the bass, wide open on top.")
                .decay (4.0f).size (0.60f).cuts (300, 18000).damping (0.30f, 0.35f).preDelay (30).levels (0, -14)
                .shift (0.12f).crossed().animating(),
            space ("Lush Choir Pad", "A long, smooth, warm bloom that turns voices into a pad.")
                .decay (8.0f).size (0.75f).cuts (120, 10000).damping (0.50f, 0.20f).preDelay (40).levels (0, -10).crossed().animating(),
            space ("Massive cave", "Deep underground: eight dark seconds with distant returns from the far walls.")
                .decay (10.0f).size (0.95f).cuts (40, 7000).damping (0.60f, 0.05f).preDelay (90).levels (0, -12)
                .echo (650, 35, -14, 0.5f).animating(),
            space ("Metal room", "A small steel chamber: tight, ringing, metallic resonances.")
                .decay (2.0f).size (0.12f).cuts (200, 15000).damping (0.15f, 0.30f).preDelay (3).levels (0, -15),
            space ("Multi-story Carpark", "Concrete levels: a big hard space with slap echoes between the floors.")
                .decay (3.5f).size (0.75f).cuts (120, 9000).damping (0.45f, 0.25f).preDelay (25).levels (0, -13)
                .echo (220, 30, -12, 1.0f),
            space ("Near Wall Reflection", "Standing close to a wall: a cluster of early reflections and almost no tail.")
                .decay (0.2f).size (0.20f).cuts (150, 12000).damping (0.45f, 0.15f).preDelay (1).levels (0, -10).withoutMonoSwitch(),

            given ("Piano Classic", C::spaces,
                   "A glassy shimmer above the piano, its body kept dry, with sixteenth-note "
                   "repeats locked to the tempo.",
                   { { "parHighCut", "0.4595248699188232" }, { "parDecay", "0.6094902753829956" },
                     { "parEchoDelay", "0.5421748161315918" }, { "parEchoDelayBPM", "0.3333333432674408" },
                     { "parEchoFeedback", "0.5120945572853088" }, { "parEchoBounce", "0.5" },
                     { "parMono", "0.0" }, { "parLRCross", "1.0" }, { "parEchoGain", "0.4218747913837433" },
                     { "parLowCut", "0.2485777884721756" }, { "parSpread", "0.81640625" },
                     { "parPitch", "0.5" }, { "parGlmDelay", "0.07000000029802322" }, { "parLowDamp", "0.89453125" },
                     { "parHighDamp", "0.3515625298023224" }, { "parDry", "1.0" },
                     { "parWet", "0.4726562798023224" }, { "parBeats", "1.0" }, { "parAnimate", "1.0" },
                     { "parCategory", "0.5" }, { "parCrossFeed", "1.0" } }),

            space ("Somewhere voice", "A voice from another room: distant, filtered, washed out.")
                .decay (3.5f).size (0.70f).cuts (350, 4500).damping (0.55f, 0.30f).preDelay (60).levels (-6, -8).animating(),
            space ("Sports Field", "Open air: little reverb, and the far stands answering half a second later.")
                .decay (1.2f).size (0.85f).cuts (150, 8000).damping (0.50f, 0.20f).preDelay (0).levels (0, -13)
                .echo (480, 20, -6, 0.5f),
            space ("Staccato Chords", "Keeps short chords clear: a late, thin, bright tail that leaves the attack alone.")
                .decay (1.8f).size (0.55f).cuts (200, 12000).damping (0.45f, 0.40f).preDelay (45).levels (0, -14),
            space ("Stairwell", "A tall concrete stairwell: long, hard, with flutter between the landings.")
                .decay (3.0f).size (0.60f).cuts (120, 11000).damping (0.35f, 0.20f).preDelay (6).levels (0, -12)
                .echo (60, 40, -14, 1.0f),
            space ("Super Narrow", "A space too narrow to stand in: a nasal, comb-filtered ring.")
                .decay (1.0f).size (0.05f).cuts (250, 9000).damping (0.40f, 0.30f).preDelay (1).levels (0, -14),
            space ("Tunnels", "A long tunnel: a dark five-second roar with an echo from the other end.")
                .decay (5.0f).size (0.80f).cuts (70, 6000).damping (0.55f, 0.10f).preDelay (40).levels (0, -12)
                .echo (300, 45, -14, 0.0f),
            space ("Vocal Floater", "A vocal plate-like bloom behind a long pre-delay, with soft bouncing repeats.")
                .decay (3.5f).size (0.60f).cuts (250, 12000).damping (0.45f, 0.30f).preDelay (80).levels (0, -12)
                .echo (330, 25, -16, 1.0f).animating(),

            given ("Vocal Mono Drift", C::spaces,
                   "A mono vocal wash centred behind the singer, with a long, slow echo drifting in.",
                   { { "parHighCut", "0.5303831100463867" }, { "parDecay", "0.6798027753829956" },
                     { "parEchoDelay", "0.84375" }, { "parEchoDelayBPM", "0.5" },
                     { "parEchoFeedback", "0.421875" }, { "parEchoBounce", "0.5" },
                     { "parMono", "1.0" }, { "parLRCross", "1.0" }, { "parEchoGain", "0.6328122615814209" },
                     { "parLowCut", "0.3892309367656708" }, { "parSpread", "0.39453125" },
                     { "parPitch", "0.5" }, { "parGlmDelay", "0.0" }, { "parLowDamp", "0.6328125" },
                     { "parHighDamp", "0.5976563692092896" }, { "parDry", "1.0" },
                     { "parWet", "0.5047439336776733" }, { "parBeats", "0.0" }, { "parAnimate", "1.0" },
                     { "parCategory", "0.5" }, { "parCrossFeed", "0.0" } }),

            space ("Wool Caverns", "A huge space lined with felt: big and long, but soft and very dark.")
                .decay (6.0f).size (0.85f).cuts (60, 3500).damping (0.70f, 0.08f).preDelay (50).levels (0, -10).animating(),

            //==================================================================== Effects
            effect ("Bass Flypass", "Low rumble sweeping across the stereo field, sinking as it goes.")
                .decay (3.0f).size (0.80f).cuts (20, 1500).damping (0.45f, 0.15f).preDelay (10).levels (0, -10)
                .shift (-0.1f).crossed().echo (200, 50, -10, 1.0f),
            effect ("Brassvane", "A brassy metallic resonance with a clanging repeat.")
                .decay (3.5f).size (0.10f).cuts (300, 8000).damping (0.30f, 0.35f).preDelay (5).levels (0, -15)
                .echo (120, 40, -14, 0.0f),
            effect ("Drone Maker", "Almost endless: holds a chord for half a minute and more.")
                .decay (60.0f).size (0.90f).cuts (80, 8000).damping (0.45f, 0.12f).preDelay (0).levels (-6, -10).crossed().animating(),
            effect ("Gated", "The classic gated reverb: a dense, full burst that stops dead after half a second.")
                .decay (0.3f).size (0.72f).cuts (150, 12000).damping (0.30f, 0.20f).preDelay (0).levels (0, -8),
            effect ("Gated Kick", "A short, fat gated burst for kick drums, keeping the low end.")
                .decay (0.25f).size (0.60f).cuts (30, 5000).damping (0.40f, 0.05f).preDelay (0).levels (0, -8),
            effect ("Gated Spin-out", "A gated burst whose repeats spin upwards and across.")
                .decay (0.35f).size (0.75f).cuts (150, 12000).damping (0.30f, 0.20f).preDelay (0).levels (0, -9)
                .shift (0.25f).crossed().echo (90, 60, -10, 1.0f),
            effect ("Gated Trip", "A gated burst echoed in a stumbling ping-pong.")
                .decay (0.3f).size (0.70f).cuts (150, 12000).damping (0.30f, 0.20f).preDelay (0).levels (0, -9)
                .echo (180, 55, -8, 1.0f),
            effect ("Glimmerdeep Full", "Everything at once: a vast, glittering, slowly rising space with wide echoes.")
                .decay (12.0f).size (1.0f).cuts (100, 16000).damping (0.35f, 0.15f).preDelay (30).levels (0, -11)
                .shift (0.06f).echo (450, 40, -14, 1.0f).animating(),
            effect ("Haunted Hallways", "Dark corridors with sinking, wandering echoes.")
                .decay (6.0f).size (0.75f).cuts (100, 5000).damping (0.55f, 0.20f).preDelay (20).levels (0, -10)
                .shift (-0.08f).echo (520, 45, -12, 1.0f).animating(),
            effect ("Horror load", "A heavy, dark space pitched steadily downwards.")
                .decay (5.0f).size (0.90f).cuts (40, 4000).damping (0.50f, 0.10f).preDelay (20).levels (0, -10)
                .shift (-0.3f).echo (700, 50, -12, 0.5f).animating(),
            effect ("Kick Delay", "A tight room plus quarter-note repeats of the kick, locked to the tempo.")
                .decay (0.5f).size (0.30f).cuts (30, 6000).damping (0.45f, 0.15f).preDelay (0).levels (0, -9)
                .beatEcho (1.0f, 35, -4, 0.0f),
            effect ("Late Mid", "A band of midrange that arrives late, behind a long pre-delay.")
                .decay (2.5f).size (0.60f).cuts (500, 3500).damping (0.50f, 0.35f).preDelay (150).levels (0, -10),
            effect ("Metal Clang Repeater", "A metallic ring repeated over and over, bouncing between the speakers.")
                .decay (2.5f).size (0.08f).cuts (250, 12000).damping (0.20f, 0.30f).preDelay (2).levels (0, -14)
                .echo (260, 70, -8, 1.0f),
            effect ("Metal Robot Vox", "Turns a voice into a short, ringing, robotic tone.")
                .decay (0.6f).size (0.02f).cuts (300, 10000).damping (0.15f, 0.30f).preDelay (0).levels (-3, -10),
            effect ("Pipe Walker", "Walking inside a pipe: a narrow, resonant ring with a hollow repeat.")
                .decay (1.8f).size (0.15f).cuts (150, 6000).damping (0.35f, 0.25f).preDelay (3).levels (0, -12)
                .echo (75, 55, -10, 0.0f),
            effect ("Reveal", "A bright wash that opens up a quarter of a second after the sound.")
                .decay (4.0f).size (0.80f).cuts (200, 14000).damping (0.35f, 0.25f).preDelay (250).levels (0, -8).animating(),
            effect ("Reveal Echoes", "The late bright wash, with bouncing echoes trailing it.")
                .decay (3.5f).size (0.80f).cuts (200, 14000).damping (0.35f, 0.25f).preDelay (250).levels (0, -9)
                .echo (375, 55, -8, 1.0f).animating(),
            effect ("Rolling Sea", "Slow waves: a long, dark, swaying space with repeats that roll in and out.")
                .decay (9.0f).size (0.95f).cuts (60, 6000).damping (0.50f, 0.10f).preDelay (40).levels (0, -11)
                .shift (-0.03f).crossed().echo (900, 50, -14, 1.0f).animating(),

            given ("Sci-fi Space", C::effects,
                   "No reverb tail at all: a wide, pre-delayed second-long echo chain over a "
                   "quieter dry signal.",
                   { { "parHighCut", "0.952260434627533" }, { "parDecay", "0.0" },
                     { "parEchoDelay", "0.5773310661315918" },
                     { "parEchoFeedback", "0.4417820572853088" }, { "parEchoBounce", "0.5" },
                     { "parEchoGain", "0.4218749105930328" },
                     { "parLowCut", "0.0" }, { "parSpread", "1.0" },
                     { "parGlmDelay", "0.4566449224948883" }, { "parLowDamp", "0.5" },
                     { "parHighDamp", "0.4999999701976776" }, { "parDry", "0.3320313096046448" },
                     { "parWet", "0.68359375" }, { "parBeats", "0.0" },
                     { "parCategory", "1.0" }, { "parCrossFeed", "1.0" } }),

            effect ("Shutters", "Rapid bouncing repeats that chop the sound like a rattling shutter.")
                .decay (0.4f).size (0.30f).cuts (200, 10000).damping (0.45f, 0.15f).preDelay (0).levels (0, -11)
                .echo (45, 75, -6, 1.0f),
            effect ("Sizzle Electric", "A thin, buzzing, rising sizzle on top of the sound.")
                .decay (2.0f).size (0.20f).cuts (1200, 22000).damping (0.10f, 0.45f).preDelay (0).levels (0, -15).shift (0.2f),
            effect ("Sizzle Splash", "A short, bright splash of treble, like a cymbal in a hall.")
                .decay (1.2f).size (0.60f).cuts (2500, 22000).damping (0.15f, 0.50f).preDelay (5).levels (0, -10),
            effect ("Slap back", "The rockabilly slap: a small room and one quick, strong repeat.")
                .decay (0.3f).size (0.25f).cuts (100, 9000).damping (0.45f, 0.15f).preDelay (0).levels (0, -8)
                .echo (110, 12, -2, 0.0f),
            effect ("Spooky Cut-off", "A long, muffled, sinking space with slow echoes, as if behind a door.")
                .decay (6.0f).size (0.85f).cuts (80, 1200).damping (0.50f, 0.10f).preDelay (60).levels (0, -8)
                .shift (-0.05f).echo (600, 40, -12, 0.5f).animating(),
            effect ("Start your Engines", "A revving spiral: every pass a step higher, thrown across the stereo field.")
                .decay (1.5f).size (0.35f).cuts (60, 8000).damping (0.35f, 0.15f).preDelay (0).levels (0, -12)
                .shift (0.5f).crossed().echo (70, 50, -10, 0.5f).animating(),
            effect ("Tiny in a Box", "Sealed in a small box: short, hollow and boxy.")
                .decay (0.2f).size (0.06f).cuts (250, 5000).damping (0.45f, 0.30f).preDelay (0).levels (0, -9),
        };
    }
}

// Returns a reference to one table shared by every caller. The function-local static is built by
// makeTable on the first call only, and C++ runs that initialisation once even when several
// threads call at the same moment.
const std::vector<Program>& all()
{
    // The vector returned by makeTable initialises the const static directly, so later calls
    // neither rebuild it nor can change it.
    static const auto table = makeTable();
    return table;
}

// The position indexes a 64-entry array, so it has to lie from 0 to 63. The result is "program"
// followed by the tag number in decimal, with no padding, so position 0 gives "program37".
juce::String tagFor (int position)
{
    // The lambda runs only on the first call. Its array is then kept, so each position returns the
    // same tag for as long as the process lives.
    static const auto tags = []
    {
        // A fixed shuffle of 0 to 63 (37 + 27·position, modulo 64), adjusted so that the four
        // issued programs keep the tags they always had.
        std::array<int, 64> numbers {};
        // Because 27 is odd, it shares no factor with 64, so i → (37 + 27·i) mod 64 reaches each
        // of 0 to 63 exactly once. For example, i = 0 gives 37, i = 1 gives 64 mod 64 = 0, and i =
        // 2 gives 91 mod 64 = 27.
        for (int i = 0; i < 64; ++i)
            numbers[(size_t) i] = (37 + 27 * i) % 64;

        // Each pair is a position and the tag it must hold. Position 0 already holds 37 from the
        // formula, so its swap changes nothing. Position 28 gets 25 from the formula (37 + 756 =
        // 793, minus 12·64), while 31 sits at position 14 (37 + 378 = 415, minus 6·64). The swap
        // therefore puts 31 at 28 and 25 at 14.
        const std::pair<int, int> issued[] = { { 0, 37 }, { 28, 31 }, { 36, 40 }, { 56, 54 } };

        // Every swap exchanges two entries, so the array stays a permutation of 0 to 63. The inner
        // scan finds the one slot holding the tag and swaps it with the position. When the scan
        // later reaches that position, it sees the tag again and swaps the slot with itself. A
        // later pair never takes a slot an earlier pair filled, because that slot holds a
        // different tag.
        for (auto [issuedPosition, tag] : issued)
            for (auto& number : numbers)
                if (number == tag)
                    std::swap (number, numbers[(size_t) issuedPosition]);

        return numbers;
    }();

    // The tag comes from the array computed once above, so a given position always yields the same
    // text, such as "program31" for position 28.
    return "program" + juce::String (tags[(size_t) position]);
}
}
