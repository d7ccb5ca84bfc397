/*
 * Gives each port name a number and keeps the pairs in a text file, one "name=id" per line. The
 * table is read once on construction and written back whole whenever id_for() assigns a number.
 */
#include "port_ids.h"

#include "file_util.h"
#include "log.h"

#include <cstdlib>
#include <sstream>

namespace hobrak {

port_ids_t::port_ids_t(std::string file) : file_(std::move(file)) { load(); }

void port_ids_t::load()
{
    std::string text;
    if (!read_file(file_, text))
        return;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // The last '=' splits the line, so a name may itself contain one.
        auto eq = line.rfind('=');
        if (eq == std::string::npos || eq == 0)
            continue;
        std::string value = line.substr(eq + 1);
        char* end = nullptr;
        unsigned long id = std::strtoul(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || id >= 0xffffffffu)
            continue;   // a damaged line is skipped, the others stand
        ids_[line.substr(0, eq)] = static_cast<unsigned>(id);
    }
}

void port_ids_t::save() const
{
    std::string text;
    for (auto& [name, id] : ids_)
        text += name + "=" + std::to_string(id) + "\n";
    std::string err = write_file_atomic(file_, text);
    if (!err.empty())
        log(log_warning, "cannot save port ids: %s", err.c_str());
}

unsigned port_ids_t::id_for(const std::string& name, const std::set<unsigned>& in_use)
{
    auto it = ids_.find(name);
    if (it != ids_.end() && !in_use.count(it->second))
        return it->second;
    // Ids remembered for absent ports count as taken too: with PTY1=0 and /dev/ttyS0=1 in the
    // table, a new name gets 2. A name whose own id is in use by another port gets a new one,
    // which replaces the old entry.
    std::set<unsigned> taken = in_use;
    for (auto& [n, id] : ids_)
        if (n != name)
            taken.insert(id);
    unsigned id = 0;
    while (taken.count(id))
        ++id;
    ids_[name] = id;
    save();
    return id;
}

} // namespace hobrak
