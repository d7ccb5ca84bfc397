#ifndef VORN_MESSAGE_MISKET_FIRMWAREFILE_H
#define VORN_MESSAGE_MISKET_FIRMWAREFILE_H

// Reader of misket firmware packages: S-record files of components, each an
// identification S0 record ("ZOD SWINFO VER 001"), S0 records holding the
// 64-byte component header, S3 data records in ascending address order and
// one S7 end record. Lists the components; keeps no component data.

#include "vorn-common-qt/srecDecoder.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

namespace vorn_common_qt {

class misketFirmwareHeader_t {
public:
    static constexpr int size = 64;

    // Reads S0 records until the header is complete.
    bool read(srecDecoder_t& decoder);

    std::uint32_t crc32Address() const;
    std::uint8_t majorVersion() const { return bytes_[4]; }
    std::uint8_t minorVersion() const { return bytes_[5]; }
    std::uint8_t buildNumber() const { return bytes_[6]; }
    std::uint8_t type() const { return bytes_[7]; }
    // The text fields, cut at their first NUL and never longer than their
    // field (they need not be terminated in the file).
    QString dateString() const { return text(8, 12); }
    QString timeString() const { return text(20, 9); }
    const std::uint8_t* reserved1() const { return bytes_.data() + 29; }
    std::uint8_t productCode() const { return bytes_[32]; }
    std::uint8_t spinNumber() const { return bytes_[33]; }
    std::uint8_t reserved2() const { return bytes_[34]; }
    std::uint8_t structVersion() const { return bytes_[35]; }
    QString desc() const { return text(36, 28); }

    bool error() const { return error_; }
    const QString& errorString() const { return errorString_; }

private:
    QString text(int offset, int length) const;
    std::array<std::uint8_t, size> bytes_{};
    bool error_ = false;
    QString errorString_;
};

struct misketFirmwareComponentInfo_t {
    int type = 0;
    qint64 startOffset = 0;
    qint64 size = 0;  // to the end of the S7 record's line
    int firstLine = 0;
    misketFirmwareHeader_t header;
    std::uint32_t lowestAddress = 0;
    std::uint32_t highestAddress = 0;  // inclusive
};

class misketFirmwareComponentScanner_t {
public:
    misketFirmwareComponentScanner_t();
    ~misketFirmwareComponentScanner_t();
    misketFirmwareComponentScanner_t(const misketFirmwareComponentScanner_t&) = delete;
    misketFirmwareComponentScanner_t& operator=(const misketFirmwareComponentScanner_t&) = delete;

    bool open(const QString& path);
    void close();
    bool isOpen() const;
    // The next component, or null at the end or on an error. The record is
    // the scanner's own and is overwritten by the next call.
    const misketFirmwareComponentInfo_t* getInfo();
    bool error() const;
    const QString& errorString() const;

private:
    bool processRecord();
    struct private_t;
    std::unique_ptr<private_t> d_;
};

struct misketFirmwareScanRecord_t {
    int index = 0;
    int type = 0;
    int productCode = 0;
    QString version;
};

// The components of one file; empty when it cannot be read or is damaged.
// With productCode >= 0, records of another product are dropped for the
// component types that this product has.
void misketFirmwareScanFile(const QString& path, QList<misketFirmwareScanRecord_t>& records, int productCode);
// The single-component firmware files of a directory (not recursive); entry
// i of files is the file of records[i].
void misketFirmwareScanDir(const QString& dir, QStringList& files, QList<misketFirmwareScanRecord_t>& records,
                           int productCode);

} // namespace vorn_common_qt

#endif
