/*
 * Finds plug-in files in a folder, opens each one and keeps the factory it makes in a map keyed by
 * device type. The loader owns both the factory and its module, and each path that gives them up
 * deletes the factory first, since its destructor is code inside the module. When two files serve
 * the same type, the one loaded first stays.
 */
#include "plugin_loader.h"

#include "guard.h"
#include "log.h"

#include <algorithm>
#include <dirent.h>

namespace hobrak {

plugin_loader_t::~plugin_loader_t() { unload_all(); }

unsigned plugin_loader_t::load_dir(const std::string& dir)
{
    DIR* d = opendir(dir.c_str());
    if (!d) {
        log(log_warning, "plug-in folder %s cannot be read", dir.c_str());
        return 0;
    }
    std::vector<std::string> files;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        std::string base = name.rfind("lib", 0) == 0 ? name.substr(3) : name;
        // "device_" and ".so" make ten characters, so "device_.so" is refused and "device_a.so" is
        // the shortest kind of name taken. A leading "lib" is allowed and not counted.
        if (base.rfind("device_", 0) == 0 && base.size() > 10 && base.compare(base.size() - 3, 3, ".so") == 0)
            files.push_back(dir + "/" + name);
    }
    closedir(d);
    // readdir gives no fixed order; sorting makes the winner among files with the same type word
    // the same on each start.
    std::sort(files.begin(), files.end());
    unsigned n = 0;
    for (auto& f : files) {
        std::string err = load_file(f);
        if (err.empty())
            ++n;
        else
            log(log_warning, "plug-in %s not loaded: %s", f.c_str(), err.c_str());
    }
    return n;
}

std::string plugin_loader_t::load_file(const std::string& path)
{
    // Local binding keeps one plug-in's symbols out of the others, which all export the same entry
    // name. Without the lazy flag, unresolved functions fail here and not at their first call.
    GModule* module = g_module_open(path.c_str(), GModuleFlags(G_MODULE_BIND_LOCAL));
    if (!module)
        return g_module_error();
    gpointer sym = nullptr;
    if (!g_module_symbol(module, vorn::CREATE_DEVICE_FACTORY_SYMBOL, &sym) || !sym) {
        g_module_close(module);
        return std::string("no ") + vorn::CREATE_DEVICE_FACTORY_SYMBOL;
    }
    auto create = reinterpret_cast<vorn::createDeviceFactory_fn>(sym);
    vorn::deviceFactory_t* factory = nullptr;
    std::string type;
    bool ok = guarded("createDeviceFactory", 0, [&] {
        factory = create();
        if (factory)
            type = factory->deviceInfo().type;
    });
    // The factory may exist even when the guarded call failed, for instance if deviceInfo() threw
    // after create() had returned, so it is checked and deleted on its own.
    if (!ok || !factory || type.empty()) {
        if (factory)
            guarded("factory destructor", 0, [&] { delete factory; });
        g_module_close(module);
        return "the plug-in made no factory with a type word";
    }
    if (plugins_.count(type)) {
        guarded("factory destructor", 0, [&] { delete factory; });
        g_module_close(module);
        return "device type " + type + " already served by " + plugins_[type].path;
    }
    plugins_[type] = plugin_t{path, module, factory};
    log(log_info, "plug-in %s serves device type %s", path.c_str(), type.c_str());
    return {};
}

// The pointer stays owned by the loader and is valid until unload_all(); null means that no
// plug-in serves the type.
vorn::deviceFactory_t* plugin_loader_t::factory(const std::string& type) const
{
    auto it = plugins_.find(type);
    return it == plugins_.end() ? nullptr : it->second.factory;
}

std::vector<std::string> plugin_loader_t::types() const
{
    std::vector<std::string> out;
    for (auto& [t, p] : plugins_)
        out.push_back(t);
    return out;
}

void plugin_loader_t::unload_all()
{
    for (auto& [t, p] : plugins_) {
        vorn::deviceFactory_t* f = p.factory;
        guarded("factory destructor", 0, [&] { delete f; });
        g_module_close(p.module);
    }
    plugins_.clear();
}

} // namespace hobrak
