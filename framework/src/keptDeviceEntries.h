#ifndef TARSEL_KEPTDEVICEENTRIES_H
#define TARSEL_KEPTDEVICEENTRIES_H

#include <map>
#include <set>
#include <string>

namespace zqconfig {
class config_t;
}

namespace tarsel {

// The stored device entries no window could be made for (a device type this
// program does not know now, say): their keys are written back as they were
// read, so that the entry is there again once the type is, until the user
// removes it from the file.
class keptDeviceEntries_t
{
public:
    // Every entry of config with a device type whose prefix is not one of
    // claimed; what was kept before is replaced.
    void collect(const zqconfig::config_t &config, const std::set<std::string> &claimed);
    // Writes each entry under its own prefix, or, when a window holds that
    // prefix now, under the next "unconnected" prefix (counted in
    // unconnected). The prefixes written are added to taken.
    void write(zqconfig::config_t &config, std::set<std::string> &taken, unsigned &unconnected);
    std::size_t size() const { return m_entries.size(); }
    bool has(const std::string &prefix) const { return m_entries.count(prefix) != 0; }

private:
    // prefix -> key (without the prefix) -> value
    std::map<std::string, std::map<std::string, std::string>> m_entries;
};

// The prefix of a stored device entry ("port_3_", "device_0_") whose
// device-type key is key; empty when key is no such key.
std::string deviceEntryPrefix(const std::string &key);

} // namespace tarsel

#endif
