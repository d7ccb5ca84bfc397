#ifndef DEVENGINE_KEYED_SETTINGS_H
#define DEVENGINE_KEYED_SETTINGS_H

// The settings a driver keeps per key rather than once: per correction
// source (enable and maximum age under the source's word) and numbered
// tables (outputs, virtual ports: entry i under "<table><i>_", each
// entry naming its own port in its keys).

#include "devengine/replay_queue.h"

#include <ZQConfig.h>

#include <cctype>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace devengine {

inline std::string numbered(const char* table, unsigned i) { return table + std::to_string(i) + "_"; }

// Entries of an earlier save that the receiver no longer reports would be
// replayed on the next load: the numbered tables are dropped before a save.
inline void drop_numbered(ZQConfig& cfg, std::initializer_list<const char*> tables)
{
    std::vector<std::string> stale;
    for (const auto& e : cfg.entries())
        for (const char* t : tables) {
            const std::string p = t;
            if (e.key.size() > p.size() && e.key.compare(0, p.size(), p) == 0
                && std::isdigit(static_cast<unsigned char>(e.key[p.size()])))
                stale.push_back(e.key);
        }
    for (const auto& k : stale)
        cfg.remove(k);
}

// The serial ports COM1 .. COM4 (ports 0 .. 3) and their keys' prefixes.
inline const char* const serial_port_prefixes[] = {"com1_", "com2_", "com3_", "com4_"};

// The serial ports' settings the receiver reported: every port's framing,
// then every port's line mode.
template <class Configs, class Modes>
void save_serial_ports(ZQConfig& cfg, const Configs& configs, const Modes& modes)
{
    for (unsigned port = 0; port < std::size(serial_port_prefixes); ++port)
        if (auto it = configs.find(port); it != configs.end())
            it->second.set_cfg(cfg, serial_port_prefixes[port]);
    for (unsigned port = 0; port < std::size(serial_port_prefixes); ++port)
        if (auto it = modes.find(port); it != modes.end())
            it->second.set_cfg(cfg, serial_port_prefixes[port]);
}

// One serial port's stored setting M (its port set before the keys are
// read), queued when its keys are there.
template <class M, class Base>
void load_port_setting(ZQConfig& cfg, unsigned port, replay_queue_t<Base>& q)
{
    auto m = std::make_unique<M>();
    m->port = static_cast<decltype(m->port)>(port);
    if (m->load_cfg(cfg, serial_port_prefixes[port]))
        q.push(std::move(m));
}

// The stored serial ports, port by port: framing, then line mode.
template <class Config, class Mode, class Base>
void load_serial_ports(ZQConfig& cfg, replay_queue_t<Base>& q)
{
    for (unsigned port = 0; port < std::size(serial_port_prefixes); ++port) {
        load_port_setting<Config>(cfg, port, q);
        load_port_setting<Mode>(cfg, port, q);
    }
}

// The map's entries in key order as entries 0, 1, ... of the table.
template <class Map>
void save_numbered(const Map& entries, ZQConfig& cfg, const char* table)
{
    unsigned i = 0;
    for (const auto& kv : entries)
        kv.second.set_cfg(cfg, numbered(table, i++));
}

// The table replaced by the map's entries once the receiver reported any
// (stale entries of an earlier save dropped); an empty map, nothing
// reported since the received settings were cleared, leaves the stored
// table as it was.
template <class Map>
void replace_numbered(const Map& entries, ZQConfig& cfg, const char* table)
{
    if (entries.empty())
        return;
    drop_numbered(cfg, {table});
    save_numbered(entries, cfg, table);
}

// Entries 0, 1, ... of the table up to the first missing one; `each` gets
// every loaded message (and queues it).
template <class M, class Each>
void load_numbered(ZQConfig& cfg, const char* table, Each each)
{
    for (unsigned i = 0;; ++i) {
        auto m = std::make_unique<M>();
        if (!m->load_cfg(cfg, numbered(table, i)))
            return;
        each(std::move(m));
    }
}

// A table of one entry per key (`key`: the entry's member naming it): a
// key the receiver reported since the link came up is stored as reported,
// every other key keeps its stored entry.
template <class Map, class Key>
void merge_numbered(const Map& listed, ZQConfig& cfg, const char* table, Key key)
{
    if (listed.empty())
        return;
    Map merged;
    load_numbered<typename Map::mapped_type>(cfg, table, [&merged, key](auto m) {
        const auto k = static_cast<typename Map::key_type>((*m).*key);
        merged[k] = std::move(*m);
    });
    for (const auto& kv : listed)
        merged[kv.first] = kv.second;
    drop_numbered(cfg, {table});
    save_numbered(merged, cfg, table);
}

// The output lists, one entry per port: a port the receiver listed since
// the link came up is stored as listed (listed with nothing: an empty
// entry, its outputs off); every other port keeps its stored entry. The
// receiver lists its ports one by one, so a save while it is being read
// again after a relink keeps the ports it has not listed yet.
template <class Map>
void merge_port_entries(const Map& listed, ZQConfig& cfg, const char* table)
{
    merge_numbered(listed, cfg, table, &Map::mapped_type::port);
}

// A table the driver asks for an entry a query row (`key`: the entry's
// member naming it): once the receiver answered every row since it was
// asked (`whole`), its entries replace the stored table (stale entries of
// an earlier save dropped); until then each entry reported takes its key's
// place and the others stay stored, so a save while the table is read
// again after a relink never holds only the entries read so far.
template <class Map, class Key>
void save_row_table(const Map& entries, ZQConfig& cfg, const char* table, bool whole, Key key)
{
    if (whole)
        replace_numbered(entries, cfg, table);
    else
        merge_numbered(entries, cfg, table, key);
}

// The stored output lists ("output<i>_"), each after its port's outputs
// off, so a port ends with the stored outputs only.
template <class Output, class Off, class Base>
void load_outputs(ZQConfig& cfg, replay_queue_t<Base>& q)
{
    load_numbered<Output>(cfg, "output", [&q](std::unique_ptr<Output> m) {
        auto off = std::make_unique<Off>();
        off->port = m->port;
        q.push(std::move(off));
        q.push(std::move(m));
    });
}

// The correction sources' words in the store, by source number.
inline const char* const corr_words[] = {"rtcm", "sbas", "rtg"};
inline const std::string corr_enable_key = "corr_enable_", corr_max_age_key = "corr_max_age_";

// The enable flag and maximum age the receiver reported per source.
template <class EnableMap, class AgeMap>
void save_corr(ZQConfig& cfg, const EnableMap& enables, const AgeMap& ages)
{
    using corr_t = typename EnableMap::key_type;
    for (unsigned i = 0; i < 3; ++i) {
        const auto c = static_cast<corr_t>(i);
        if (auto e = enables.find(c); e != enables.end())
            cfg.set(corr_enable_key + corr_words[i], e->second.enabled);
        if (auto a = ages.find(c); a != ages.end())
            cfg.set(corr_max_age_key + corr_words[i], a->second.max_age);
    }
}

template <class Enable, class Age, class Base>
void load_corr(ZQConfig& cfg, replay_queue_t<Base>& q)
{
    using corr_t = decltype(Enable::corr);
    for (unsigned i = 0; i < 3; ++i) {
        auto e = std::make_unique<Enable>();
        e->corr = static_cast<corr_t>(i);
        if (cfg.read(corr_enable_key + corr_words[i], e->enabled))
            q.push(std::move(e));
        auto a = std::make_unique<Age>();
        a->corr = static_cast<corr_t>(i);
        if (cfg.read(corr_max_age_key + corr_words[i], a->max_age))
            q.push(std::move(a));
    }
}

} // namespace devengine

#endif
