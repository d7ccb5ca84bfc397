#ifndef TARSEL_STOREDPORTIDS_H
#define TARSEL_STOREDPORTIDS_H

#include <functional>
#include <map>
#include <set>
#include <string>

namespace zqconfig {
class config_t;
}

namespace tarsel {

// The stored device entries ("port_<id>_...") of a settings file read
// against a server that numbers its ports otherwise (a server started alone
// with a data folder of its own, say). An entry whose stored port name is a
// serial port of this server under another id moves, with all its keys, to
// that id, unless the entry there already names that port itself. An entry
// in the way of a move that does not move itself goes to an id that is
// neither a port of the server nor another entry's, where it comes back
// without its port (or, a network device, with a port of its own). A
// network device's entry on an id that is a serial port of this server goes
// to such an id as well: the program makes its port there.
//
// Only entries of a device type the program knows (knownType, given the
// stored type) move to a port; one of another type stays where it is, kept
// as it was read, unless it is in the way.
//
// serialPorts: the server's serial ports by name; serverIds: every port id
// of the server. Returns the moves made (old id -> new id).
std::map<unsigned, unsigned> moveEntriesToNamedPorts(zqconfig::config_t &config,
                                                     const std::map<std::string, unsigned> &serialPorts,
                                                     const std::set<unsigned> &serverIds,
                                                     const std::function<bool(const std::string &)> &knownType);

} // namespace tarsel

#endif
