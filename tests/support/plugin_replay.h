#ifndef HOBRAK_TEST_PLUGIN_REPLAY_H
#define HOBRAK_TEST_PLUGIN_REPLAY_H

// What the replay tests of the driver plug-ins share: the real plug-in
// module loaded as the device server loads it, and the text of the device
// messages and records a device hands over (category, type and the encoded
// bytes in hex, one a line), compared against a stored expected file.

#include "vorn/dev_controller.h"
#include "vorn/device.h"
#include "vorn/device_factory.h"
#include "vorn/msg_codec.h"

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <string>

namespace hobrak_test {

inline std::string replay_text(const vorn::msg_list_t& l)
{
    std::string s;
    for (auto* m : l) {
        vorn::msg_encoder_t enc;
        enc.encodeMsg(*m);
        const auto bytes = enc.take();
        char head[48];
        std::snprintf(head, sizeof head, "%u %u:", m->category(), m->type());
        s += head;
        for (auto b : bytes) {
            char h[4];
            std::snprintf(h, sizeof h, " %02X", b);
            s += h;
        }
        s += '\n';
    }
    return s;
}

// A plug-in module and the factory of its entry point.
struct replay_plugin_t {
    explicit replay_plugin_t(const char* path) : handle(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    replay_plugin_t(const replay_plugin_t&) = delete;
    replay_plugin_t& operator=(const replay_plugin_t&) = delete;
    ~replay_plugin_t()
    {
        factory.reset();  // its code is in the module
        if (handle)
            dlclose(handle);
    }
    // A new device on `ctl`; null when the module or its entry is missing.
    std::unique_ptr<vorn::device_t> create(vorn::dev_controller_t* ctl)
    {
        auto make = handle ? reinterpret_cast<vorn::createDeviceFactory_fn>(
                                 dlsym(handle, vorn::CREATE_DEVICE_FACTORY_SYMBOL))
                           : nullptr;
        if (!make)
            return nullptr;
        factory.reset(make());
        return std::unique_ptr<vorn::device_t>(factory->createDevice(ctl));
    }

    void* handle;
    std::unique_ptr<vorn::deviceFactory_t> factory;
};

} // namespace hobrak_test

#endif
