#ifndef HOBRAK_PORT_IDS_H
#define HOBRAK_PORT_IDS_H

// Port identifiers that stay the same across restarts: a name-to-id table
// kept in a small file under the data folder. Pseudo-terminals register
// first, so on a fresh data folder they get the lowest ids.

#include <map>
#include <set>
#include <string>

namespace hobrak {

class port_ids_t {
public:
    explicit port_ids_t(std::string file);
    // The id of a named port: the remembered one, else the lowest id that is
    // neither remembered nor in `in_use`; new ids are saved at once.
    unsigned id_for(const std::string& name, const std::set<unsigned>& in_use);
    const std::map<std::string, unsigned>& table() const { return ids_; }

private:
    void load();
    void save() const;
    std::string file_;
    std::map<std::string, unsigned> ids_;
};

} // namespace hobrak

#endif
