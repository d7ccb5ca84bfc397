#ifndef HEMISPHERE_DEVICE_MSG_H
#define HEMISPHERE_DEVICE_MSG_H

// Receive framing of a Hemisphere receiver's byte stream: "$BIN" binary
// blocks, "$" sentences ending in LF, 27-byte ":" TSS1 records and trash.
// Messages are views into the caller's buffer; nothing is copied except the
// field texts of a sentence.

#include "vorn-decode/nmea_format.h"

#include <cstdint>

namespace hemisphere {

typedef std::uint8_t uint8;

enum deviceMsgType_t : int {
    deviceMsgTrash = 0,
    deviceMsgBinary = 1,
    deviceMsgNmea = 2,
    deviceMsgTss = 3,
};

enum deviceMsgState_t : int {
    deviceMsgInvalid = 0,
    deviceMsgIncomplete = 1,
    deviceMsgComplete = 2,
};

class deviceMsg_t {
public:
    deviceMsg_t();
    explicit deviceMsg_t(deviceMsgType_t type);
    deviceMsg_t(const deviceMsg_t& other) = default;
    deviceMsg_t& operator=(const deviceMsg_t& other) = default;
    virtual ~deviceMsg_t();

    // The base takes the whole range as one complete message (trash).
    virtual void decode(const uint8* data, unsigned length);

    deviceMsgType_t type() const { return m_type; }
    deviceMsgState_t state() const { return m_state; }
    const uint8* data() const { return m_data; }
    const char* charData() const { return reinterpret_cast<const char*>(m_data); }
    std::uint32_t size() const { return m_size; }

    void setData(const uint8* data, unsigned size)
    {
        m_data = data;
        m_size = size;
    }
    void setState(deviceMsgState_t state) { m_state = state; }

private:
    deviceMsgType_t m_type;
    deviceMsgState_t m_state;
    const uint8* m_data;
    std::uint32_t m_size;
};

class deviceBinaryMsg_t : public deviceMsg_t {
public:
    enum decodeError_t : int {
        errorNone = 0,
        errorSync = 1,
        errorLength = 2,
        errorNoCr = 3,
        errorNoLf = 4,
        errorChecksum = 5,
    };

    // Header (sync, identifier, length) and trailer (checksum, CR, LF) bytes.
    static constexpr unsigned overhead = 12;
    static constexpr unsigned maxDataLength = 512;

    deviceBinaryMsg_t();
    deviceBinaryMsg_t(const deviceBinaryMsg_t& other) = default;
    deviceBinaryMsg_t& operator=(const deviceBinaryMsg_t& other) = default;
    ~deviceBinaryMsg_t() override;

    void decode(const uint8* data, unsigned length) override;
    std::int32_t decodeError() const { return m_decodeError; }

    // A complete block of at least the header and trailer; otherwise the
    // accessors below read nothing and give 0 / null.
    bool isComplete() const { return state() == deviceMsgComplete && data() && size() >= overhead; }
    std::uint16_t id() const;
    const uint8* body() const;
    unsigned bodySize() const;

protected:
    // Body fields at a fixed offset, little-endian; 0 where the body ends first.
    std::uint8_t u8(unsigned offset) const;
    std::uint16_t u16(unsigned offset) const;
    std::int32_t i32(unsigned offset) const;
    std::uint64_t u64(unsigned offset) const;
    float f32(unsigned offset) const;
    double f64(unsigned offset) const;

private:
    template <typename T> T bodyField(unsigned offset) const;

    std::int32_t m_decodeError = 0;
};

class deviceNmeaMsg_t : public deviceMsg_t {
public:
    // Longest sentence accepted, line end included.
    static constexpr unsigned maxLength = 512;

    deviceNmeaMsg_t();
    ~deviceNmeaMsg_t() override;

    void decode(const uint8* data, unsigned length) override;
    const vorn::nmeaFormat_t& format() const { return m_format; }

private:
    vorn::nmeaFormat_t m_format;
};

class deviceTssMsg_t : public deviceMsg_t {
public:
    static constexpr unsigned recordLength = 27;

    deviceTssMsg_t();
    ~deviceTssMsg_t() override;

    void decode(const uint8* data, unsigned length) override;
};

// The scanner keeps its message objects in itself: building one allocates
// only the sentence parser's storage, and a scanner kept across receive
// calls and pointed at each new buffer with reset() allocates nothing once
// its sentence storage has grown to the longest sentence.
class deviceMsgScanner_t {
public:
    deviceMsgScanner_t();
    deviceMsgScanner_t(const uint8* data, unsigned length);
    ~deviceMsgScanner_t();
    deviceMsgScanner_t(const deviceMsgScanner_t&) = delete;
    deviceMsgScanner_t& operator=(const deviceMsgScanner_t&) = delete;

    // Scans a new buffer from its start; the messages handed out before
    // are no longer valid.
    void reset(const uint8* data, unsigned length);

    // The next message, valid until the next call; null at the end of the buffer.
    deviceMsg_t* nextMessage();
    void consume(unsigned n);
    void backUp(unsigned n);
    unsigned bytesUsed() const;

private:
    const uint8* m_data = nullptr;
    unsigned m_length = 0;
    unsigned m_used = 0;
    deviceBinaryMsg_t m_binary;
    deviceNmeaMsg_t m_nmea;
    deviceTssMsg_t m_tss;
    deviceMsg_t m_trash;
};

} // namespace hemisphere

#endif
