// Each driver plug-in loaded privately, as the device server loads it: the
// exported entry makes the family's own factory class, and that factory
// describes the family's device type.

#include "vorn/device_factory.h"
#include "vorn/device_info.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

std::string demangled(const std::type_info& t)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : t.name();
}

struct plugin_row_t {
    const char* path;
    const char* factory;
    const char* type_word;
};

TEST(DriverPluginFactories, EachEntryMakesItsFamilysFactory)
{
    const plugin_row_t rows[] = {
        {DEVICE_MISKET, "vorn::deviceFactoryMisket_t", "misket"},
        {DEVICE_DALREK, "vorn::deviceFactoryDalrek_t", "dalrek"},
        {DEVICE_PANNIX, "vorn::deviceFactoryPannix_t", "pannix"},
        {DEVICE_TORVEL, "vorn::deviceFactoryTorvel_t", "torvel"},
        {DEVICE_VECTOR, "vorn::deviceFactoryHemisphereVector_t", "hemisphereVector"},
        {DEVICE_V500, "vorn::deviceFactoryHemisphereV500_t", "hemisphereV500"},
        {DEVICE_SYNTHETIC, "vorn::deviceFactorySim_t", "sim"},
        {DEVICE_TRACKING, "vorn::deviceFactoryTracker_t", "tracker"},
    };
    for (const plugin_row_t& row : rows) {
        SCOPED_TRACE(row.path);
        void* handle = dlopen(row.path, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        using entry_t = vorn::deviceFactory_t* (*)();
        auto entry = reinterpret_cast<entry_t>(dlsym(handle, "createDeviceFactory"));
        ASSERT_NE(entry, nullptr);
        {
            std::unique_ptr<vorn::deviceFactory_t> factory(entry());
            ASSERT_NE(factory, nullptr);
            const vorn::deviceFactory_t& made = *factory;
            EXPECT_EQ(demangled(typeid(made)), row.factory);
            EXPECT_EQ(factory->deviceInfo().type, row.type_word);
        }
        dlclose(handle);
    }
}

} // namespace
