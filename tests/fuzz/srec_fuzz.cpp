// Fuzz target: the application's S-record reader (srecDecoder_t) over a
// file's bytes. Every record it gives has its address and data inside the
// record's bytes and writes out as a line that decodes to the same record;
// the reader only moves forward and stops for good at an error.

#include "fuzz_input.h"

#include "vorn-common-qt/srecDecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>

namespace {

QByteArray srec_line(const vorn_common_qt::srec_t& r)
{
    char hex[4];
    QByteArray out("S");
    out += char('0' + r.type);
    std::snprintf(hex, sizeof hex, "%02X", r.count);
    out += hex;
    unsigned sum = r.count;
    for (std::size_t i = 0; i + 1 < r.bytes.size(); ++i) {
        std::snprintf(hex, sizeof hex, "%02X", r.bytes[i]);
        out += hex;
        sum += r.bytes[i];
    }
    std::snprintf(hex, sizeof hex, "%02X", ~sum & 0xffu);
    return out + hex;
}

void check_record(const vorn_common_qt::srec_t& r)
{
    if (r.bytes.size() != r.count || r.addressLength() + 1 > int(r.bytes.size()))
        fuzz::fail("a record's bytes do not match its count and address");
    if (r.dataLength() < 0 || r.addressLength() + r.dataLength() + 1 > int(r.bytes.size()))
        fuzz::fail("a record's data reach past its bytes");
    if (r.dataLength() > 0)
        (void)r.data()[r.dataLength() - 1];
    (void)r.address();
    vorn_common_qt::srec_t again;
    QString why;
    if (!vorn_common_qt::srecDecoder_t::decodeLine(srec_line(r), again, why))
        fuzz::fail("a record does not write out readably: " + why.toStdString());
    if (again.type != r.type || again.count != r.count || again.bytes != r.bytes)
        fuzz::fail("a record reads back different");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    vorn_common_qt::srecDecoder_t d;
    d.init(&buf, 0);
    qint64 pos = 0;
    int line = 0;
    while (const vorn_common_qt::srec_t* r = d.getRecord()) {
        check_record(*r);
        if (buf.pos() <= pos || d.lineNumber() <= line)
            fuzz::fail("the reader gave a record without moving on");
        pos = buf.pos();
        line = d.lineNumber();
    }
    if (d.error() && (d.errorString().isEmpty() || d.getRecord()))
        fuzz::fail("an error without a reason, or the reader goes on after it");
    if (!d.error() && !buf.atEnd())
        fuzz::fail("the reader stopped before the end without an error");
    return 0;
}
