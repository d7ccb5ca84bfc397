#include "storedPortIds.h"

#include "keptDeviceEntries.h"

#include "tarsel/device.h"
#include "tarsel/frameworkHelpers.h"

#include "zqconfig/config.h"

namespace tarsel {

namespace {

// The stored "port_<id>_" entries by id.
struct storedEntry_t
{
    std::string portName;   // empty for an entry without one
    bool known = false;     // of a device type the program has
    bool net = false;       // a network device's
};

std::map<unsigned, storedEntry_t> storedEntries(const zqconfig::config_t &config,
                                                const std::function<bool(const std::string &)> &knownType)
{
    std::map<unsigned, storedEntry_t> entries;
    const std::string start = "port_";
    for (const std::string &key : config.keys()) {
        const std::string prefix = deviceEntryPrefix(key);
        if (prefix.compare(0, start.size(), start) != 0)
            continue;
        const unsigned long id = std::stoul(prefix.substr(start.size()));
        if (id >= device_t::noPort || portCfgPrefix(unsigned(id)) != prefix)
            continue;
        storedEntry_t &e = entries[unsigned(id)];
        config.getValue(prefix + keyPortName, e.portName);
        std::string kind;
        e.net = config.getValue(prefix + keyPortType, kind) && kind == portTypeNet;
        std::string type;
        e.known = config.getValue(key, type) && knownType(type);
    }
    return entries;
}

// Every key of the entry under prefix, without the prefix; the keys leave
// the file.
std::map<std::string, std::string> takeEntry(zqconfig::config_t &config, const std::string &prefix)
{
    std::map<std::string, std::string> entry;
    for (const std::string &key : config.keys()) {
        std::string value;
        if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 && config.getValue(key, value)) {
            entry[key.substr(prefix.size())] = value;
            config.remove(key);
        }
    }
    return entry;
}

} // namespace

std::map<unsigned, unsigned> moveEntriesToNamedPorts(zqconfig::config_t &config,
                                                     const std::map<std::string, unsigned> &serialPorts,
                                                     const std::set<unsigned> &serverIds,
                                                     const std::function<bool(const std::string &)> &knownType)
{
    const std::map<unsigned, storedEntry_t> entries = storedEntries(config, knownType);
    std::map<unsigned, std::string> portNames;
    for (const auto &[name, id] : serialPorts)
        portNames[id] = name;
    // an entry on the port of its name stays where it is
    auto settled = [&](unsigned id) {
        const auto e = entries.find(id);
        const auto p = portNames.find(id);
        return e != entries.end() && p != portNames.end() && !e->second.portName.empty()
               && e->second.portName == p->second;
    };
    std::map<unsigned, unsigned> moves;
    std::set<unsigned> targets;
    for (const auto &[id, entry] : entries) {
        const auto port = serialPorts.find(entry.portName);
        if (!entry.known || entry.portName.empty() || settled(id) || port == serialPorts.end()
            || settled(port->second) || targets.count(port->second))
            continue;
        moves[id] = port->second;
        targets.insert(port->second);
    }
    // entries in the way that stay unmoved go to a free id
    unsigned next = 0;
    auto freeId = [&] {
        while (next < device_t::noPort && (serverIds.count(next) || entries.count(next) || targets.count(next)))
            ++next;
        return next < device_t::noPort ? next++ : device_t::noPort;
    };
    for (unsigned to : std::set<unsigned>(targets)) {
        if (!entries.count(to) || moves.count(to))
            continue;
        if (const unsigned id = freeId(); id != device_t::noPort) {
            moves[to] = id;
            continue;
        }
        // no id left for it: the entry that would take its place stays put
        for (auto it = moves.begin(); it != moves.end(); ++it)
            if (it->second == to) {
                moves.erase(it);
                break;
            }
    }
    // a network device on an id that is a serial port here: the program
    // makes its port, so it takes an id of its own and comes back on it
    std::set<unsigned> serialIds;
    for (const auto &[name, id] : serialPorts)
        serialIds.insert(id);
    for (const auto &[id, entry] : entries)
        if (entry.known && entry.net && serialIds.count(id) && !moves.count(id))
            if (const unsigned to = freeId(); to != device_t::noPort)
                moves[id] = to;
    std::map<unsigned, std::map<std::string, std::string>> taken;
    for (const auto &[from, to] : moves)
        taken[to] = takeEntry(config, portCfgPrefix(from));
    for (const auto &[to, entry] : taken)
        for (const auto &[key, value] : entry)
            config.setValue(portCfgPrefix(to) + key, value);
    return moves;
}

} // namespace tarsel
