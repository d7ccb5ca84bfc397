#ifndef VORN_NMEA_BUILDER_H
#define VORN_NMEA_BUILDER_H

// Sentence builders that turn the latest data of a device into NMEA 0183
// output (the output devices use them), and the cache they read.

#include "vorn/data_cache.h"
#include "vorn/data_misc.h"
#include "vorn/msg.h"

#include <string>

namespace vorn {

// The latest data records of one feeding device.
class outputDataCache_t : public data_cache_t {
public:
    using data_cache_t::data_cache_t;
};

// Raw kinds of the built sentences.
constexpr rawMsgType_t RAW_TYPE_NMEA_GGA = 40;
constexpr rawMsgType_t RAW_TYPE_NMEA_HDT = 41;

class messageBuilder_t {
public:
    virtual ~messageBuilder_t();
    // True when records of this type feed the message.
    virtual bool watchesMessageType(std::uint32_t type) const = 0;
    virtual rawMsgType_t rawType() const = 0;
    // Appends the write commands of the message built from the cache;
    // returns how many (0 when the cache lacks what the message needs).
    virtual unsigned build(const outputDataCache_t& cache, msg_list_t& out) const = 0;
};

class nmeaBuilder_t : public messageBuilder_t {
public:
    // NMEA versions: 0 for 3.0 (talker "GP"), 1 for 4.10 (talker "GN").
    void setNmeaVersion(unsigned v) { version_ = v; }
    unsigned nmeaVersion() const { return version_; }
    const char* talker() const { return version_ >= 1 ? "GN" : "GP"; }

    // "$" + body + "*" + checksum + CR LF.
    static std::string frame(const std::string& body);
    // XOR of the body bytes.
    static unsigned char checksum(const std::string& body);

protected:
    unsigned version_ = 0;
};

// $xxGGA from the position (required), time, fix mode, satellite count,
// HDOP, heights and differential age and station.
class ggaBuilder_t : public nmeaBuilder_t {
public:
    ~ggaBuilder_t() override;
    bool watchesMessageType(std::uint32_t type) const override;
    rawMsgType_t rawType() const override { return RAW_TYPE_NMEA_GGA; }
    unsigned build(const outputDataCache_t& cache, msg_list_t& out) const override;
    // The sentence text, or empty when the cache has no valid position.
    std::string sentence(const outputDataCache_t& cache) const;
};

// $xxHDT from the heading (required).
class hdtBuilder_t : public nmeaBuilder_t {
public:
    ~hdtBuilder_t() override;
    bool watchesMessageType(std::uint32_t type) const override;
    rawMsgType_t rawType() const override { return RAW_TYPE_NMEA_HDT; }
    unsigned build(const outputDataCache_t& cache, msg_list_t& out) const override;
    std::string sentence(const outputDataCache_t& cache) const;
};

} // namespace vorn

#endif
