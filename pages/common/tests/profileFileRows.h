#ifndef PAGE_TESTS_PROFILEFILEROWS_H
#define PAGE_TESTS_PROFILEFILEROWS_H

// Profile files for the loaders of every family: a profile as a dump writes
// it, and the files a loader must refuse before it locks the port, with the
// reason it shows ("Not a <Family> profile: ..."). The frames used are in
// every family's message list.

#include "fixtures.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

#include <string>
#include <vector>

namespace page_test {

inline QByteArray frameBytes(const fixtures::bytes& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// The listing's text frames, with and without checksums, and a binary
// stream frame the receiver sent between them; filled with further text
// frames to `size` bytes when size is larger than that.
inline QByteArray savedProfile(int size = 0)
{
    QByteArray p = frameBytes(fixtures::ascii_frame("DATUM", "WGS84")) +
                   frameBytes(fixtures::ascii_frame("DYNAMICS", "AUTOMOBILE", true)) +
                   frameBytes(fixtures::bin_frame("PVT1B", fixtures::bytes(40, 7))) +
                   frameBytes(fixtures::ascii_frame("PORT", "COM1,57600,8,N,1", true));
    if (size <= p.size() + 64)
        return p;
    for (int i = 0; p.size() < size - 64; ++i)
        p += frameBytes(fixtures::ascii_frame("OUTPUT", "GGA,ONTIME," + std::to_string(i % 10), i % 2 == 0));
    // the last frame's body takes the bytes left ("[OUTPUT]" and CR LF around it)
    const std::size_t room = std::size_t(size - p.size() - 10);
    return p + frameBytes(fixtures::ascii_frame("OUTPUT", "GGA,ONTIME,1" + std::string(room - 12, ' ')));
}

inline QByteArray randomBytes(int size)
{
    QRandomGenerator random(43);
    QByteArray b(size, '\0');
    for (auto& c : b)
        c = char(random.bounded(256));
    return b;
}

struct profileFileRow_t {
    const char* tag;
    QByteArray contents;
    QString status;  // empty: the load starts
};

// family as the refusal names it: "Dalrek".
inline std::vector<profileFileRow_t> profileFileRows(const QString& family)
{
    const QString no = QStringLiteral("Not a %1 profile: ").arg(family);
    const QByteArray good = savedProfile();
    const QByteArray datum = frameBytes(fixtures::ascii_frame("DATUM", "WGS84"));
    QByteArray badSum = frameBytes(fixtures::ascii_frame("DATUM", "WGS84", true));
    badSum[badSum.size() - 3] = badSum[badSum.size() - 3] == '0' ? '1' : '0';
    const QByteArray binary = frameBytes(fixtures::bin_frame("PVT1B", fixtures::bytes(40, 7)));
    return {
        {"saved profile", good, {}},
        {"one frame", datum, {}},
        {"random file", randomBytes(200 * 1024), no + "byte 0 does not begin a receiver frame"},
        {"empty", QByteArray(), no + "the file is empty"},
        {"text after the frames", good + "notes\n",
         no + QStringLiteral("byte %1 does not begin a receiver frame").arg(good.size())},
        {"another receiver's frame", datum + frameBytes(fixtures::ascii_frame("GPGGA", "1")),
         no + QStringLiteral("frame [GPGGA] at byte %1 is not a message of this receiver").arg(datum.size())},
        {"bad checksum", datum + badSum, no + QStringLiteral("frame [DATUM] at byte %1 fails its checksum").arg(datum.size())},
        {"no line end", QByteArray("[DATUM]WGS84"), no + "frame [DATUM] at byte 0 has no line end"},
        {"binary frame cut short", datum + binary.left(binary.size() - 3),
         no + QStringLiteral("frame [PVT1B] at byte %1 is cut short").arg(datum.size())},
        {"NMEA sentence", QByteArray("$GPGGA,1*00\r\n"), no + "byte 0 does not begin a receiver frame"},
    };
}

} // namespace page_test

#endif
