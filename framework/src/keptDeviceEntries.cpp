#include "keptDeviceEntries.h"

#include "tarsel/frameworkHelpers.h"

#include "zqconfig/config.h"

#include <QLoggingCategory>
#include <QString>

namespace tarsel {

std::string deviceEntryPrefix(const std::string &key)
{
    if (key.size() <= keyPortDeviceType.size())
        return {};
    const std::size_t end = key.size() - keyPortDeviceType.size();
    if (key.compare(end, std::string::npos, keyPortDeviceType) != 0)
        return {};
    const std::string prefix = key.substr(0, end);
    for (const char *s : {"port_", "device_"}) {
        const std::string start = s;
        if (prefix.size() <= start.size() + 1 || prefix.compare(0, start.size(), start) != 0 || prefix.back() != '_')
            continue;
        const std::string digits = prefix.substr(start.size(), prefix.size() - start.size() - 1);
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 10)
            return prefix;
    }
    return {};
}

void keptDeviceEntries_t::collect(const zqconfig::config_t &config, const std::set<std::string> &claimed)
{
    m_entries.clear();
    const auto keys = config.keys();
    for (const std::string &key : keys) {
        const std::string prefix = deviceEntryPrefix(key);
        if (prefix.empty() || claimed.count(prefix))
            continue;
        auto &entry = m_entries[prefix];
        for (const std::string &k : keys) {
            std::string value;
            if (k.size() > prefix.size() && k.compare(0, prefix.size(), prefix) == 0 && config.getValue(k, value))
                entry[k.substr(prefix.size())] = value;
        }
        std::string type, name;
        config.getValue(key, type);
        config.getValue(prefix + keyDeviceName, name);
        qWarning("Device \"%s\" of type \"%s\" stays in the settings file without a window (a type this program "
                 "does not know, or a name another window has)",
                 name.c_str(), type.c_str());
    }
}

void keptDeviceEntries_t::write(zqconfig::config_t &config, std::set<std::string> &taken, unsigned &unconnected)
{
    std::map<std::string, std::map<std::string, std::string>> written;
    for (auto &[prefix, entry] : m_entries) {
        std::string to = prefix;
        while (taken.count(to))
            to = unconnectedDevicePrefix(unconnected++);
        taken.insert(to);
        for (const auto &[key, value] : entry)
            config.setValue(to + key, value);
        written[to] = entry;
    }
    m_entries.swap(written);
}

} // namespace tarsel
