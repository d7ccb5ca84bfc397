#ifndef VORN_COMMON_QT_SRECDECODER_H
#define VORN_COMMON_QT_SRECDECODER_H

// Motorola S-record reader: splits a file into records, converts the
// hexadecimal and checks each record's checksum. It reads one line per
// record straight from the device, so the device position after a record
// is the end of that record's line.

#include <QIODevice>
#include <QString>

#include <cstdint>
#include <vector>

namespace vorn_common_qt {

struct srec_t {
    int type = 0;               // 0 for S0 ... 9 for S9
    std::uint8_t count = 0;     // the byte count field
    std::vector<std::uint8_t> bytes;  // address, data and checksum (count bytes)

    // Bytes of the address field of this record type (0 for S4 and above
    // except S5..S9, which carry 2..4).
    int addressLength() const;
    // Data bytes between address and checksum (0 when there are none).
    int dataLength() const;
    const std::uint8_t* data() const { return bytes.data() + addressLength(); }
    std::uint32_t address() const;
};

class srecDecoder_t {
public:
    static constexpr int maxLineLength = 600;

    // Starts reading device (not owned) at its current position; lines are
    // counted from firstLine.
    void init(QIODevice* device, int firstLine);
    // The next record, or null at the end of the data or on an error
    // (error() tells which). The record lives until the next call.
    const srec_t* getRecord();
    bool error() const { return error_; }
    const QString& errorString() const { return errorString_; }
    // Lines consumed so far.
    int lineNumber() const { return line_; }

    // Decodes one line (without line end); false with a reason when it is
    // not a valid record.
    static bool decodeLine(const QByteArray& line, srec_t& out, QString& why);

private:
    QIODevice* device_ = nullptr;
    int line_ = 0;
    bool error_ = false;
    QString errorString_;
    srec_t record_;
};

} // namespace vorn_common_qt

#endif
