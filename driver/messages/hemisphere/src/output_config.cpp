// Port output configuration: rate sets, settings text form and snapshot.

#include "hemisphere_uimsg/output_config.h"

#include <vorn/snapshot.h>
#include <vorn/str_consts.h>

#include <ZQConfig.h>

#include <ostream>

namespace vorn {
namespace hemisphere {

namespace {

const char* const output_bin_prefix = "Bin";

std::string output_entry_prefix(const std::string& prefix, unsigned i) { return prefix + std::to_string(i) + "_"; }

// A block number written in decimal: digits only, fitting 32 bits.
bool output_block_number(const std::string& text, unsigned int& number)
{
    if (text.empty() || text.size() > 10)
        return false;
    unsigned long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    if (n > 0xFFFFFFFFull)
        return false;
    number = static_cast<unsigned int>(n);
    return true;
}

} // namespace

template <typename T>
void outputMsgSet_t<T>::setRate(const T& id, double rate)
{
    if (rate > 0.0)
        msgs_[id] = rate;
    else
        msgs_.erase(id);
}

template <typename T>
double outputMsgSet_t<T>::rate(const T& id) const
{
    const auto it = msgs_.find(id);
    return it == msgs_.end() ? 0.0 : it->second;
}

template class outputMsgSet_t<std::string>;
template class outputMsgSet_t<unsigned int>;

void portOutputConfig_t::setCfg(ZQConfig& cfg, const std::string& prefix) const
{
    unsigned i = 0;
    for (auto it = ascii.begin(); it != ascii.end(); ++it, ++i) {
        const std::string p = output_entry_prefix(prefix, i);
        cfg.set(p + "id", it.msgId());
        cfg.set(p + "rate", it.rate());
        cfg.set(p + "type", "ascii");
    }
    for (auto it = binary.begin(); it != binary.end(); ++it, ++i) {
        const std::string p = output_entry_prefix(prefix, i);
        cfg.set(p + "id", output_bin_prefix + std::to_string(it.msgId()));
        cfg.set(p + "rate", it.rate());
        cfg.set(p + "type", "binary");
    }
}

bool portOutputConfig_t::loadCfg(ZQConfig& cfg, const std::string& prefix)
{
    clear();
    const std::size_t refusals = cfg.refusals();
    unsigned i = 0;
    for (;; ++i) {
        const std::string p = output_entry_prefix(prefix, i);
        std::string id;
        bool isAscii = false;
        double rate = 0.0;
        const auto type = [](const std::string& word, bool& a) {
            a = word == "ascii";
            return a || word == "binary";
        };
        if (!cfg.read(p + "id", id) || !cfg.has(p + "rate") || !cfg.has(p + "type"))
            break;
        // every entry is read, so that each one that does not read is noted
        if (!cfg.read(p + "rate", rate) || !cfg.readWith(p + "type", isAscii, type))
            continue;
        if (isAscii) {
            ascii.setRate(id, rate);
            continue;
        }
        // a binary entry names its message by number after the prefix
        unsigned int number = 0;
        if (id.size() > 3 && output_block_number(id.substr(3), number))
            binary.setRate(number, rate);
        else
            cfg.noteDropped(p + "id", id);
    }
    // a list with an entry left out is no list to send: the port's outputs
    // go off before a list is sent, and the entry's would stay off
    if (cfg.refusals() != refusals) {
        clear();
        return false;
    }
    return i > 0;
}

void portOutputConfig_t::takeSnapshot(std::ostream& os, bool /*markup: the core rows decide it*/) const
{
    if (empty()) {
        os << snapshot_none_row_t(None_str, 2);
        return;
    }
    for (auto it = ascii.begin(); it != ascii.end(); ++it) {
        snapshot_def_t row(it.msgId(), 0);
        row.set(it.rate(), 1);
        os << row;
    }
    for (auto it = binary.begin(); it != binary.end(); ++it) {
        snapshot_def_t row(output_bin_prefix + std::to_string(it.msgId()), 0);
        row.set(it.rate(), 1);
        os << row;
    }
}

const portOutputConfig_t* outputConfig_t::find(port_t port) const
{
    const auto it = ports_.find(port);
    return it == ports_.end() ? nullptr : &it->second;
}

} // namespace hemisphere
} // namespace vorn
