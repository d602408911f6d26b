// Reads the bundle's VST3 factory directly through the SDK's interfaces, as a host's scanner
// does before it creates anything.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cstring>
#include <string>

#include "pluginterfaces/base/ipluginbase.h"

using namespace Steinberg;

namespace
{
    using ModuleEntryFunction = bool (*) (void*);
    using ModuleExitFunction = bool (*)();
    using GetFactoryFunction = IPluginFactory* (*)();

    /** The bundle's binary, opened and entered for the length of one test. */
    class OpenedModule
    {
    public:
        // Opens with RTLD_NOW, so any unresolved symbol fails the open itself rather than a later
        // call, and with RTLD_LOCAL, so the bundle's symbols stay out of the global namespace. If
        // the open fails, every field keeps its null or false default, which the tests check
        // before use.
        OpenedModule()
        {
            handle = dlopen (GLIMMERDEEP_VST3_BINARY, RTLD_NOW | RTLD_LOCAL);
            if (handle == nullptr)
                return;

            // ModuleEntry receives the handle; its result goes into entered so that ModuleExit is
            // called later only after a successful entry. GetPluginFactory is still looked up when
            // ModuleEntry is missing or returns false.
            if (auto entry = (ModuleEntryFunction) dlsym (handle, "ModuleEntry"))
                entered = entry (handle);

            if (auto getFactory = (GetFactoryFunction) dlsym (handle, "GetPluginFactory"))
                factory = getFactory();
        }

        // Tears down in reverse order: the factory reference is released first and dlclose comes
        // last, because release and ModuleExit run code inside the library, which must still be
        // mapped.
        ~OpenedModule()
        {
            if (factory != nullptr)
                factory->release();

            if (entered)
                if (auto exit = (ModuleExitFunction) dlsym (handle, "ModuleExit"))
                    exit();

            if (handle != nullptr)
                dlclose (handle);
        }

        // Public, so the tests read each step's outcome directly: a null handle or factory, or a
        // false entered, marks the step that failed.
        void* handle = nullptr;
        bool entered = false;
        IPluginFactory* factory = nullptr;
    };

    // Copies the 16 bytes of a TUID into a std::array, so ids compare with == and gtest can print
    // both sides on a mismatch.
    std::array<unsigned char, 16> bytesOf (const TUID id)
    {
        std::array<unsigned char, 16> bytes {};
        std::memcpy (bytes.data(), id, 16);
        return bytes;
    }

    // Joins the 8 given bytes with a fixed 8-character suffix, the layout both expected class ids
    // share.
    std::array<unsigned char, 16> classId (std::array<unsigned char, 8> prefix)
    {
        std::array<unsigned char, 16> bytes {};
        std::memcpy (bytes.data(), prefix.data(), 8);
        std::memcpy (bytes.data() + 8, "TvTvGlDp", 8);
        return bytes;
    }
}

TEST (VST3Factory, ModuleExportsItsEntryPoints)
{
    OpenedModule module;
    // dlerror() adds the loader's reason to the failure message when the bundle cannot be opened.
    ASSERT_NE (module.handle, nullptr) << dlerror();
    EXPECT_NE (dlsym (module.handle, "GetPluginFactory"), nullptr);
    EXPECT_NE (dlsym (module.handle, "ModuleEntry"), nullptr);
    EXPECT_NE (dlsym (module.handle, "ModuleExit"), nullptr);
    EXPECT_TRUE (module.entered);
    EXPECT_NE (module.factory, nullptr);
}

TEST (VST3Factory, FactoryInformationNamesTheVendor)
{
    OpenedModule module;
    ASSERT_NE (module.factory, nullptr);

    PFactoryInfo info;
    // The kUnicode flag declares that the class strings the factory hands out are UTF-16.
    ASSERT_EQ (module.factory->getFactoryInfo (&info), kResultOk);
    EXPECT_STREQ (info.vendor, "Tarnvale");
    EXPECT_TRUE ((info.flags & PFactoryInfo::kUnicode) != 0);
}

TEST (VST3Factory, ClassesCarryTheirCategoriesNamesAndIds)
{
    OpenedModule module;
    ASSERT_NE (module.factory, nullptr);

    IPluginFactory2* factory2 = nullptr;
    // The second factory interface is needed for getClassInfo2, which carries sub-categories,
    // vendor, version and SDK version. The reference this query adds is dropped by the release at
    // the end.
    ASSERT_EQ (module.factory->queryInterface (IPluginFactory2::iid, (void**) &factory2), kResultOk);

    struct ExpectedClass
    {
        const char* category;
        const char* subCategories;
        std::array<unsigned char, 16> id;
    };

    // JUCE 7.0.5's client offers the processor and the controller; no compatibility class.
    const ExpectedClass expected[] = {
        { "Audio Module Class",         "Fx|Reverb", classId ({ 0xAB, 0xCD, 0xEF, 0x01, 0x91, 0x82, 0xFA, 0xEB }) },
        { "Component Controller Class", "Fx|Reverb", classId ({ 0xAB, 0xCD, 0xEF, 0x01, 0x12, 0x34, 0xAB, 0xCD }) },
    };

    // Asserted before the loop, so the loop indexes expected[i] only within its two entries.
    ASSERT_EQ (factory2->countClasses(), (int32) std::size (expected));

    for (int32 i = 0; i < factory2->countClasses(); ++i)
    {
        SCOPED_TRACE (i);
        PClassInfo2 info;
        ASSERT_EQ (factory2->getClassInfo2 (i, &info), kResultOk);

        EXPECT_STREQ (info.category, expected[i].category);
        EXPECT_STREQ (info.subCategories, expected[i].subCategories);
        EXPECT_STREQ (info.name, "Glimmerdeep 4");
        EXPECT_STREQ (info.vendor, "Tarnvale");
        EXPECT_STREQ (info.version, "4.1.1");
        // rfind with position 0 is a prefix test: a version beginning "VST 3." gives 0, and
        // anything else gives npos.
        EXPECT_EQ (std::string (info.sdkVersion).rfind ("VST 3.", 0), 0u) << info.sdkVersion;
        EXPECT_EQ (info.cardinality, (int32) PClassInfo::kManyInstances);
        EXPECT_EQ (info.classFlags, 0u);
        EXPECT_EQ (bytesOf (info.cid), expected[i].id);
    }

    factory2->release();
}
