#ifndef HEMISPHERE_UIMSG_OUTPUT_CONFIG_H
#define HEMISPHERE_UIMSG_OUTPUT_CONFIG_H

// Output configuration of the receiver's ports: per port the sentences (by
// name) and binary blocks (by number) it sends and at what rate (outputs
// per second). With its settings text form and snapshot rows.

#include "hemisphere_uimsg/enums.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

class ZQConfig;

namespace vorn {
namespace hemisphere {

// The messages of one kind on one port, in key order (names in byte order,
// numbers ascending). Compiled once in the library for std::string and
// unsigned int.
template <typename T>
class outputMsgSet_t {
public:
    using map_t = std::map<T, double>;

    class citer_t {
    public:
        explicit citer_t(typename map_t::const_iterator it) : it_(it) {}
        const T& msgId() const { return it_->first; }
        double rate() const { return it_->second; }
        citer_t& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator!=(const citer_t& o) const { return it_ != o.it_; }
        bool operator==(const citer_t& o) const { return it_ == o.it_; }

    private:
        typename map_t::const_iterator it_;
    };

    class iter_t {
    public:
        explicit iter_t(typename map_t::iterator it) : it_(it) {}
        const T& msgId() const { return it_->first; }
        double& rate() const { return it_->second; }
        iter_t& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator!=(const iter_t& o) const { return it_ != o.it_; }
        bool operator==(const iter_t& o) const { return it_ == o.it_; }

    private:
        typename map_t::iterator it_;
    };

    citer_t begin() const { return citer_t(msgs_.begin()); }
    citer_t end() const { return citer_t(msgs_.end()); }
    iter_t begin() { return iter_t(msgs_.begin()); }
    iter_t end() { return iter_t(msgs_.end()); }
    bool empty() const { return msgs_.empty(); }
    std::size_t size() const { return msgs_.size(); }
    void clear() { msgs_.clear(); }

    // Stores the rate when it is above 0; removes the key otherwise (0,
    // negative, not a number).
    void setRate(const T& id, double rate);
    // The key's rate, 0 when it has none.
    double rate(const T& id) const;

    bool operator==(const outputMsgSet_t& o) const { return msgs_ == o.msgs_; }

private:
    map_t msgs_;
};

extern template class outputMsgSet_t<std::string>;
extern template class outputMsgSet_t<unsigned int>;

// The output of one port.
class portOutputConfig_t {
public:
    outputMsgSet_t<std::string> ascii;
    outputMsgSet_t<unsigned int> binary;

    void clear()
    {
        ascii.clear();
        binary.clear();
    }
    bool empty() const { return ascii.empty() && binary.empty(); }

    // Entries numbered from 0, sentences first, then blocks; per entry the
    // keys prefix + i + "_id" (the name, or "Bin" and the number),
    // "_rate" and "_type" ("ascii" / "binary"). Nothing for an empty
    // configuration; no count.
    void setCfg(ZQConfig& cfg, const std::string& prefix) const;
    // Clears, then reads entries 0, 1, ... up to the first with a key
    // missing. True when entry 0 was read and every entry read; an entry
    // that does not read (a rate that is no number, a type other than
    // "ascii" or "binary", a binary id without its number) is noted in the
    // store's dropped() and leaves the list empty.
    bool loadCfg(ZQConfig& cfg, const std::string& prefix);
    // One row per entry (the rate with one decimal), or a none row.
    void takeSnapshot(std::ostream& os, bool markup) const;

    bool operator==(const portOutputConfig_t& o) const { return ascii == o.ascii && binary == o.binary; }
};

// The output of every port.
class outputConfig_t {
public:
    using map_t = std::map<port_t, portOutputConfig_t>;

    // The port's configuration; null when the port has none.
    const portOutputConfig_t* find(port_t port) const;
    // The port's configuration, created empty when the port has none.
    portOutputConfig_t& operator[](port_t port) { return ports_[port]; }
    void clear() { ports_.clear(); }
    bool empty() const { return ports_.empty(); }

    map_t::const_iterator begin() const { return ports_.begin(); }
    map_t::const_iterator end() const { return ports_.end(); }
    map_t::iterator begin() { return ports_.begin(); }
    map_t::iterator end() { return ports_.end(); }

private:
    map_t ports_;
};

} // namespace hemisphere
} // namespace vorn

#endif
