#ifndef HOBRAK_PLUGIN_LOADER_H
#define HOBRAK_PLUGIN_LOADER_H

// Loads the driver plug-ins ("device_*.so") of a folder with GModule, calls
// each one's exported createDeviceFactory and files the factory under its
// device type word. A plug-in that fails to load, lacks the entry or throws
// is logged and skipped.

#include "vorn/device_factory.h"

#include <gmodule.h>

#include <map>
#include <string>
#include <vector>

namespace hobrak {

class plugin_loader_t {
public:
    plugin_loader_t() = default;
    ~plugin_loader_t();
    plugin_loader_t(const plugin_loader_t&) = delete;
    plugin_loader_t& operator=(const plugin_loader_t&) = delete;

    // Loads every plug-in of the folder; returns how many were taken.
    unsigned load_dir(const std::string& dir);
    // Loads one file; an empty string or the reason.
    std::string load_file(const std::string& path);
    vorn::deviceFactory_t* factory(const std::string& type) const;
    std::vector<std::string> types() const;
    // Deletes the factories and closes the modules (after all devices are
    // gone).
    void unload_all();

private:
    struct plugin_t {
        std::string path;
        GModule* module = nullptr;
        vorn::deviceFactory_t* factory = nullptr;
    };
    std::map<std::string, plugin_t> plugins_;
};

} // namespace hobrak

#endif
