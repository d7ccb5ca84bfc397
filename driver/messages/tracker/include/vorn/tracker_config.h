#ifndef VORN_TRACKER_CONFIG_H
#define VORN_TRACKER_CONFIG_H

// The tracker's one device message: which devices feed it, which sentences
// each drives, the NMEA version and strictness, and the output interval.

#include "vorn/msg.h"
#include "vorn/msg_codec.h"
#include "vorn/nmea_version.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class ZQConfig;

namespace vorn {

extern const char* const FILE_MAGIC_TRACKER;    // "tracker"
extern const char* const FILE_VERSION_TRACKER;  // "2007-11-01"

class tracker_config_t : public msg_t {
public:
    static constexpr std::uint32_t TYPE = 1;
    static constexpr unsigned MAX_DEVICES = 255;

    struct device_info_t {
        std::int8_t device = 0;  // port id of a feeding device
        bool outputGga = false;
        bool outputHdt = false;
        bool operator==(const device_info_t& o) const
        {
            return device == o.device && outputGga == o.outputGga && outputHdt == o.outputHdt;
        }
    };

    tracker_config_t();
    explicit tracker_config_t(msg_decoder_t& dec);
    ~tracker_config_t() override;
    void encodeContents(msg_encoder_t& enc) const override;
    void decodeContents(msg_decoder_t& dec) override;

    void reset();
    void set_cfg(ZQConfig& cfg, const std::string& prefix) const;
    // Reads what the store holds over the fields as they are; a value that
    // does not read (noted in the store's dropped()) leaves its field, or
    // for the device list the whole list, as it was.
    void load_cfg(ZQConfig& cfg, const std::string& prefix);

    nmeaVersion_t nmeaVersion = NMEA_VERSION_4_10;
    bool strictNmea = false;
    std::vector<device_info_t> devices;
    std::uint16_t interval = 0;  // seconds
};

// Text helpers of the settings store.
std::ostream& operator<<(std::ostream& os, std::int8_t v);
const std::string& operator>>(const std::string& s, std::uint16_t& v);
const std::string& operator>>(const std::string& s, std::vector<std::int8_t>& v);

} // namespace vorn

#endif
