/*
 * Reads Motorola S-records one at a time from a QIODevice and checks each for form, length and
 * checksum. After init, getRecord is called until it returns null, which means either the end of
 * the data or an error; an error is kept until the next init. decodeLine does the checking of a
 * single line, and srec_t works out the address and data lengths from the type and count.
 */
#include "vorn-common-qt/srecDecoder.h"

namespace vorn_common_qt {

namespace {
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}
} // namespace

int srec_t::addressLength() const
{
    switch (type) {
    case 0: case 1: case 5: case 9: return 2;
    case 2: case 6: case 8: return 3;
    case 3: case 7: return 4;
    }
    return 0;
}

int srec_t::dataLength() const
{
    // The count covers address, data and one checksum byte. An S1 record with count 19 carries 19
    // - 2 - 1 = 16 data bytes.
    const int a = addressLength();
    if (type > 3 || int(count) <= a + 1)
        return 0;
    return int(count) - a - 1;
}

std::uint32_t srec_t::address() const
{
    std::uint32_t v = 0;
    const int n = std::min<int>(addressLength(), int(bytes.size()));
    for (int i = 0; i < n; ++i)
        v = (v << 8) | bytes[std::size_t(i)];
    return v;
}

bool srecDecoder_t::decodeLine(const QByteArray& line, srec_t& out, QString& why)
{
    if (line.size() < 4 || (line[0] != 'S' && line[0] != 's')) {
        why = "not an S-record";
        return false;
    }
    const int type = hexValue(line[1]);
    if (type < 0 || type > 9 || type == 4) {
        why = QString("bad record type S%1").arg(QChar(line[1]));
        return false;
    }
    if ((line.size() - 2) % 2 != 0) {
        why = "odd number of hex digits";
        return false;
    }
    std::vector<std::uint8_t> raw;
    raw.reserve(std::size_t(line.size() - 2) / 2);
    for (int i = 2; i + 1 < line.size(); i += 2) {
        const int hi = hexValue(line[i]), lo = hexValue(line[i + 1]);
        if (hi < 0 || lo < 0) {
            why = "bad hex digit";
            return false;
        }
        raw.push_back(std::uint8_t(hi * 16 + lo));
    }
    // raw is not empty here, since the line has at least four characters and therefore one full
    // digit pair.
    const std::uint8_t count = raw[0];
    if (raw.size() != std::size_t(count) + 1) {
        why = QString("byte count %1 but %2 bytes").arg(count).arg(raw.size() - 1);
        return false;
    }
    unsigned sum = 0;
    for (std::uint8_t b : raw)
        sum += b;
    // The checksum is the ones' complement of the other bytes' sum, so adding everything must end
    // in FF. For S9030000FC: 03 + 00 + 00 + FC = FF.
    if ((sum & 0xff) != 0xff) {
        why = "checksum mismatch";
        return false;
    }
    out.type = type;
    out.count = count;
    out.bytes.assign(raw.begin() + 1, raw.end());
    // Catches records whose count and checksum agree but leave no room for the address, such as
    // S101FE.
    if (out.bytes.size() < std::size_t(out.addressLength()) + 1) {
        why = "record shorter than its address";
        return false;
    }
    return true;
}

void srecDecoder_t::init(QIODevice* device, int firstLine)
{
    device_ = device;
    // getRecord increments before it reports, so firstLine is the number of lines already passed:
    // 0 makes the first line number 1.
    line_ = firstLine;
    error_ = false;
    errorString_.clear();
}

const srec_t* srecDecoder_t::getRecord()
{
    if (!device_ || error_)
        return nullptr;
    while (!device_->atEnd()) {
        // The two extra characters leave room for CR and LF after a line of full length. A last
        // line without a newline is accepted as well.
        QByteArray line = device_->readLine(maxLineLength + 2);
        ++line_;
        const bool complete = line.endsWith('\n') || device_->atEnd();
        line = line.trimmed();
        if (!complete) {
            error_ = true;
            errorString_ = QString("line %1: longer than %2 characters").arg(line_).arg(maxLineLength);
            return nullptr;
        }
        if (line.isEmpty())
            continue;
        QString why;
        if (!decodeLine(line, record_, why)) {
            error_ = true;
            errorString_ = QString("line %1: %2").arg(line_).arg(why);
            return nullptr;
        }
        // Points to the decoder's own record, which the next call overwrites.
        return &record_;
    }
    return nullptr;
}

} // namespace vorn_common_qt
