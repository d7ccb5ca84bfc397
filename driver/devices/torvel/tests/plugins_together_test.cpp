// The pannix and torvel plug-ins loaded privately into one process, as the
// device server loads them. Both are built from one set of sources, so
// their tables have the same names: each module must use its own (none is
// exported, so the C library cannot merge one into the other).

#include "vorn/device_factory.h"
#include "vorn/device_info.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct module_t {
    std::string path;
    void* handle = nullptr;
    explicit module_t(std::string p) : path(std::move(p)), handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~module_t()
    {
        if (handle)
            dlclose(handle);
    }
    module_t(const module_t&) = delete;
    module_t& operator=(const module_t&) = delete;
};

// The file a loaded address belongs to.
std::string file_of(const void* p)
{
    Dl_info info{};
    return dladdr(p, &info) && info.dli_fname ? info.dli_fname : "";
}

TEST(PluginsTogether, EachFamilyKeepsItsOwnTables)
{
    module_t pannix(PANNIX_PLUGIN), torvel(TORVEL_PLUGIN);
    ASSERT_NE(pannix.handle, nullptr) << dlerror();
    ASSERT_NE(torvel.handle, nullptr) << dlerror();

    // tables of the shared driver sources, by their (shared) names: found in
    // a module's scope only as that module's own copy
    const char* const tables[] = {
        "_ZN15family_traits_t4acksB5cxx11E",         "_ZN15family_traits_t12track_rangesE",
        "_ZN15family_traits_t12signal_slotsE",       "_ZN15family_traits_t15monitor_at_rateE",
        "_ZN15family_traits_t14output_methodsB5cxx11E", "_ZN15family_settings14geoidal_modelsE",
    };
    for (const module_t* m : {&pannix, &torvel})
        for (const char* name : tables) {
            const void* p = dlsym(m->handle, name);
            if (p) {
                EXPECT_EQ(file_of(p), m->path) << name;
            }
        }

    // each module makes its own family's devices
    using entry_t = vorn::deviceFactory_t* (*)();
    auto pe = reinterpret_cast<entry_t>(dlsym(pannix.handle, "createDeviceFactory"));
    auto te = reinterpret_cast<entry_t>(dlsym(torvel.handle, "createDeviceFactory"));
    ASSERT_TRUE(pe && te);
    EXPECT_EQ(file_of(reinterpret_cast<void*>(pe)), pannix.path);
    EXPECT_EQ(file_of(reinterpret_cast<void*>(te)), torvel.path);
    std::unique_ptr<vorn::deviceFactory_t> pf(pe()), tf(te());
    EXPECT_NE(pf->deviceInfo().type, tf->deviceInfo().type);
}

} // namespace
