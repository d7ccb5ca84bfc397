/*
 * Walks a file of receiver frames front to back and returns the first problem as text, or an empty
 * string when the whole file passes. The caller's name list decides which frames are known and
 * whether each is read as text, up to its line end, or as binary, by its length field. One walk
 * object carries the position and the problem: a frame that passes moves the position past its
 * line end, one that fails leaves it at the frame's start for the message.
 */
#include "vorn-page-binding/profileFileCheck.h"

#include "rxp/crc16.h"
#include "vorn/hex_digit.h"

#include <cstring>
#include <strings.h>

namespace vorn_common_qt_gui {

namespace {

// The longest frame name a family's list holds.
constexpr int profileMaxFrameName = 20;

const profileFrameName_t* findProfileFrame(const char* name, int len, const profileFrameName_t* names,
                                           std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (int(std::strlen(names[i].name)) == len && strncasecmp(names[i].name, name, std::size_t(len)) == 0)
            return &names[i];
    return nullptr;
}

// The checksum "*XXXX" at `at`, or -1 when there is none there.
int profileChecksumAt(const QByteArray& bytes, qsizetype at)
{
    if (at < 0 || at + 5 > bytes.size() || bytes[at] != '*')
        return -1;
    int v = 0;
    for (qsizetype i = at + 1; i < at + 5; ++i) {
        const int d = vorn::detail::hex_digit(bytes[i]);
        if (d < 0)
            return -1;
        // High digit first: "*01A0" gives 0, 1, 26, then 416. Four digits stay within 0 to 65535,
        // so -1 cannot be a checksum.
        v = v * 16 + d;
    }
    return v;
}

struct profileFrameWalk_t {
    const QByteArray& bytes;
    qsizetype pos = 0;
    QString problem;

    bool fail(const QString& text)
    {
        problem = text;
        return false;
    }

    // A text frame from `pos`, its body starting at `body`.
    bool textFrame(const QString& name, qsizetype body)
    {
        const qsizetype cr = bytes.indexOf('\r', body);
        if (cr < 0 || cr + 1 >= bytes.size() || bytes[cr + 1] != '\n')
            return fail(QStringLiteral("frame %1 at byte %2 has no line end").arg(name).arg(pos));
        while (body < cr && (bytes[body] == ' ' || (bytes[body] >= '\t' && bytes[body] <= '\r')))
            ++body;
        const int sum = profileChecksumAt(bytes, cr - 5);
        // A text frame without a checksum passes. In "[X] AB*1234" the sum covers only "AB",
        // neither the blank before it nor the star.
        if (sum >= 0 && cr - 5 >= body &&
            rxp::crc16(bytes.constData() + body, std::size_t(cr - 5 - body)) != std::uint16_t(sum))
            return fail(QStringLiteral("frame %1 at byte %2 fails its checksum").arg(name).arg(pos));
        pos = cr + 2;
        return true;
    }

    // A binary frame: its body (length first) and the checksum after it.
    bool binaryFrame(const QString& name, qsizetype body)
    {
        if (body + 2 > bytes.size())
            return fail(QStringLiteral("frame %1 at byte %2 is cut short").arg(name).arg(pos));
        // Low byte first: 0x2C 0x01 is 300. The casts keep a byte above 0x7F from turning negative
        // where char is signed.
        const qsizetype len = qsizetype(std::uint8_t(bytes[body])) | (qsizetype(std::uint8_t(bytes[body + 1])) << 8);
        if (len <= 8)
            return fail(QStringLiteral("frame %1 at byte %2 has a bad length").arg(name).arg(pos));
        // The length counts its own two bytes; the checksum adds five and the line end two, so a
        // length of 300 ends 307 bytes after body. Line ends inside the data do not end the frame.
        const qsizetype end = body + len + 7;
        if (end > bytes.size())
            return fail(QStringLiteral("frame %1 at byte %2 is cut short").arg(name).arg(pos));
        if (bytes[end - 2] != '\r' || bytes[end - 1] != '\n')
            return fail(QStringLiteral("frame %1 at byte %2 has no line end").arg(name).arg(pos));
        const int sum = profileChecksumAt(bytes, end - 7);
        if (sum < 0 || rxp::crc16(bytes.constData() + body, std::size_t(len)) != std::uint16_t(sum))
            return fail(QStringLiteral("frame %1 at byte %2 fails its checksum").arg(name).arg(pos));
        pos = end;
        return true;
    }

    bool frame(const profileFrameName_t* names, std::size_t count)
    {
        if (bytes[pos] != '[')
            return fail(QStringLiteral("byte %1 does not begin a receiver frame").arg(pos));
        const qsizetype close = bytes.indexOf(']', pos + 1);
        if (close < 0 || close - pos - 1 > profileMaxFrameName || close == pos + 1)
            return fail(QStringLiteral("byte %1 does not begin a receiver frame").arg(pos));
        const int nameLen = int(close - pos - 1);
        const QString name = QStringLiteral("[%1]").arg(QString::fromLatin1(bytes.constData() + pos + 1, nameLen));
        const profileFrameName_t* known = findProfileFrame(bytes.constData() + pos + 1, nameLen, names, count);
        if (!known)
            return fail(QStringLiteral("frame %1 at byte %2 is not a message of this receiver").arg(name).arg(pos));
        return known->binary ? binaryFrame(name, close + 1) : textFrame(name, close + 1);
    }
};

} // namespace

QString profileFileProblem(const QByteArray& bytes, const profileFrameName_t* names, std::size_t count)
{
    if (bytes.isEmpty())
        return QStringLiteral("the file is empty");
    profileFrameWalk_t walk{bytes, 0, QString()};
    // A passing frame moves pos forward, so the loop ends, and its condition lets frame() read
    // bytes[pos].
    while (walk.pos < bytes.size())
        if (!walk.frame(names, count))
            return walk.problem;
    return QString();
}

} // namespace vorn_common_qt_gui
