#ifndef VORN_PROXY_COMMON_FIRMWAREFILE_H
#define VORN_PROXY_COMMON_FIRMWAREFILE_H

// Reader of receiver firmware packages: S-record files of components, each
// an identification S0 record ("ZOD SWINFO VER 001"), S0 records holding
// the 64-byte component header, S3 data records in ascending address order
// and one S7 end record. Lists the components; keeps no component data.
//
// A family gives a traits struct F:
//   productCode                  its product in the headers
//   component(typeByte)          the component of a header type byte, -1
//                                for a byte it does not know
//   marker(data, n)              whether an S0 record of 19 data bytes is
//                                the identification record
//   overlapAtHighest             a data record starting at the highest
//                                address so far overlaps
//   nonHeaderWithType            the non-header error names the type
//   the texts of its errors (Text* members, "%1" where a value goes)

#include "vorn-common-qt/srecDecoder.h"
#include "vorn-common-qt/strings.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtDebug>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace vorn_common_qt {

// The identification test of the families that compare only the leading
// 15 characters of "ZOD SWINFO VER 001"; a record that fails is logged.
inline bool zodMarkerPrefix(const std::uint8_t* data, int n)
{
    static const char identification[] = "ZOD SWINFO VER 001";
    constexpr int compared = 15;
    if (n >= compared && std::memcmp(data, identification, compared) == 0)
        return true;
    qDebug("Incorrect S19 File Header String: %s",
           QByteArray(reinterpret_cast<const char*>(data), n).toHex(' ').constData());
    return false;
}

// The error texts of the families of the misket line ("%1" where a value
// goes); a family's traits derive from it.
struct zodFirmwareTexts_t {
    static constexpr bool overlapAtHighest = false;
    static constexpr bool nonHeaderWithType = true;
    static constexpr const char* textOpen = "Failed to open %1: %2";
    static constexpr const char* textSrec = "Error reading SREC: %1";
    static constexpr const char* textRecordType = "Unexpected record type: %1";
    static constexpr const char* textOverlap = "Address overlap";
    static constexpr const char* textHeader = "Error reading header: %1";
    static constexpr const char* textUnknownType = "Unknown component type: %1";
    static constexpr const char* textTooLong = "Record too long to fit in buffer";
    static constexpr const char* textNonHeader = "Found non-header record: %1";
};

template <class F>
class firmwareHeaderOf {
public:
    static constexpr int size = 64;
    static constexpr int markerLength = 19;  // data bytes of the identification record

    // Reads S0 records until the header is complete.
    bool read(srecDecoder_t& decoder)
    {
        int remaining = size;
        bool identified = false;
        error_ = false;
        errorString_.clear();
        while (true) {
            const srec_t* r = decoder.getRecord();
            if (!r) {
                error_ = decoder.error();
                if (error_)
                    errorString_ = QString("SREC decoder error: %1").arg(decoder.errorString());
                else if (identified)
                    return fail(QStringLiteral("the file ends inside a component header"));
                return false;
            }
            if (r->type != 0)
                return fail(F::nonHeaderWithType ? QString(F::textNonHeader).arg(r->type) : QString(F::textNonHeader));
            const int n = r->dataLength();
            if (n > 0 && identified) {
                if (n > remaining)
                    return fail(QString(F::textTooLong));
                std::memcpy(bytes_.data() + (size - remaining), r->data(), static_cast<std::size_t>(n));
                remaining -= n;
            } else if (n == markerLength) {
                identified = F::marker(r->data(), n);
            }
            if (remaining == 0)
                return true;
        }
    }

    std::uint32_t crc32Address() const
    {
        return (std::uint32_t(bytes_[0]) << 24) | (std::uint32_t(bytes_[1]) << 16) |
               (std::uint32_t(bytes_[2]) << 8) | bytes_[3];
    }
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
    const std::array<std::uint8_t, size>& bytes() const { return bytes_; }

    bool error() const { return error_; }
    const QString& errorString() const { return errorString_; }

private:
    bool fail(const QString& text)
    {
        error_ = true;
        errorString_ = text;
        return false;
    }
    QString text(int offset, int length) const
    {
        const char* p = reinterpret_cast<const char*>(bytes_.data() + offset);
        const void* nul = std::memchr(p, 0, static_cast<std::size_t>(length));
        return QString::fromLatin1(p, nul ? static_cast<const char*>(nul) - p : length);
    }

    std::array<std::uint8_t, size> bytes_{};
    bool error_ = false;
    QString errorString_;
};

template <class F>
struct firmwareComponentInfoOf {
    int type = 0;  // the family's component value
    qint64 startOffset = 0;
    qint64 size = 0;  // to the end of the S7 record's line
    int firstLine = 0;
    firmwareHeaderOf<F> header;
    std::uint32_t lowestAddress = 0;
    std::uint32_t highestAddress = 0;  // inclusive
};

template <class F>
class firmwareComponentScannerOf {
public:
    firmwareComponentScannerOf() = default;
    firmwareComponentScannerOf(const firmwareComponentScannerOf&) = delete;
    firmwareComponentScannerOf& operator=(const firmwareComponentScannerOf&) = delete;

    bool open(const QString& path)
    {
        close();
        error_ = false;
        errorString_.clear();
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadOnly))
            return fail(QString(F::textOpen).arg(path, file->errorString()));
        file_ = std::move(file);
        decoder_ = srecDecoder_t();
        decoder_.init(file_.get(), 0);
        return true;
    }
    void close() { file_.reset(); }
    bool isOpen() const { return file_ != nullptr; }
    bool error() const { return error_; }
    const QString& errorString() const { return errorString_; }

    // The next component, or null at the end or on an error. The record is
    // the scanner's own and is overwritten by the next call.
    const firmwareComponentInfoOf<F>* getInfo()
    {
        if (!file_)
            return nullptr;
        dataSeen_ = false;
        endSeen_ = false;
        info_.startOffset = file_->pos();
        info_.firstLine = decoder_.lineNumber() + 1;
        if (!info_.header.read(decoder_)) {
            error_ = info_.header.error();
            if (error_)
                errorString_ = QString(F::textHeader).arg(info_.header.errorString());
            return nullptr;
        }
        const int component = F::component(info_.header.type());
        if (component < 0) {
            fail(QString(F::textUnknownType).arg(info_.header.type()));
            return nullptr;
        }
        info_.type = component;
        while (processRecord()) {
        }
        return endSeen_ ? &info_ : nullptr;
    }

private:
    bool fail(const QString& text)
    {
        error_ = true;
        errorString_ = text;
        return false;
    }

    bool processRecord()
    {
        const srec_t* r = decoder_.getRecord();
        if (!r) {
            error_ = decoder_.error();
            if (error_)
                errorString_ = QString(F::textSrec).arg(decoder_.errorString());
            else  // cut short: the component is not taken without its end
                fail(QStringLiteral("the file ends inside a component (no end record)"));
            return false;
        }
        if (r->type == 3)
            return dataRecord(r->address(), r->dataLength());
        if (r->type == 7) {
            if (!dataSeen_)
                return fail(QStringLiteral("no data records"));
            info_.size = file_->pos() - info_.startOffset;
            endSeen_ = true;
            return false;
        }
        return fail(QString(F::textRecordType).arg(r->type));
    }

    bool dataRecord(std::uint32_t start, int n)
    {
        const std::uint32_t end = n > 0 ? start + static_cast<std::uint32_t>(n) - 1 : start;
        if (!dataSeen_) {
            info_.lowestAddress = start;
            info_.highestAddress = end;
            dataSeen_ = true;
            return true;
        }
        if (start < info_.highestAddress || (F::overlapAtHighest && start == info_.highestAddress))
            return fail(QString(F::textOverlap));
        if (end > info_.highestAddress)
            info_.highestAddress = end;
        return true;
    }

    std::unique_ptr<QFile> file_;
    bool error_ = false;
    QString errorString_;
    bool dataSeen_ = false;
    bool endSeen_ = false;
    srecDecoder_t decoder_;
    firmwareComponentInfoOf<F> info_;
};

struct firmwareScanRecord_t {
    int index = 0;
    int type = 0;
    int productCode = 0;
    QString version;
};

// Drops, last first, the records of another product than p whose component
// product p has; index i of parallel (when given) goes with record i.
inline void dropForeignProducts(QList<firmwareScanRecord_t>& records, int p, QStringList* parallel = nullptr)
{
    QSet<int> types;
    for (const auto& r : records)
        if (r.productCode == p)
            types.insert(r.type);
    for (int i = records.size() - 1; i >= 0; --i)
        if (types.contains(records[i].type) && records[i].productCode != p) {
            records.removeAt(i);
            if (parallel)
                parallel->removeAt(i);
        }
}

// The components of one file; empty when it cannot be read or is damaged.
// With productCode >= 0, records of another product are dropped for the
// component types that this product has.
template <class F>
void firmwareScanFile(const QString& path, QList<firmwareScanRecord_t>& records, int productCode)
{
    records.clear();
    firmwareComponentScannerOf<F> scanner;
    if (!scanner.open(path))
        return;
    int index = 0;
    while (const auto* info = scanner.getInfo()) {
        firmwareScanRecord_t r;
        r.index = index++;
        r.type = info->type;
        r.productCode = info->header.productCode();
        r.version = QString("%1.%2.%3")
                        .arg(info->header.majorVersion())
                        .arg(info->header.minorVersion())
                        .arg(info->header.buildNumber());
        if (info->header.spinNumber() != 0)
            r.version += QString(".%1").arg(info->header.spinNumber());
        records.append(r);
    }
    if (scanner.error()) {
        records.clear();
        return;
    }
    if (productCode >= 0)
        dropForeignProducts(records, productCode);
}

// The single-component firmware files of the family's product in a
// directory (not recursive); entry i of files is the file of records[i].
template <class F>
void firmwareScanDir(const QString& dir, QStringList& files, QList<firmwareScanRecord_t>& records, int productCode)
{
    files.clear();
    records.clear();
    QDirIterator it(dir, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).suffix().compare(SrecFileSuffix, Qt::CaseInsensitive) != 0)
            continue;
        QList<firmwareScanRecord_t> list;
        firmwareScanFile<F>(path, list, F::productCode);
        if (list.size() == 1) {
            files.append(path);
            records.append(list.first());
        }
    }
    if (productCode >= 0)
        dropForeignProducts(records, productCode, &files);
}

} // namespace vorn_common_qt

// The family's exported scans of a file and a folder, <family>FirmwareScanFile
// and <family>FirmwareScanDir, over its traits <family>FirmwareTraits_t:
// written once in the family's source, inside namespace vorn_common_qt.
// `family` is the family's prefix (misket, or a macro naming it).
#define FAMILY_FIRMWARE_NAME(family, stem) FAMILY_FIRMWARE_JOIN(family, stem)
#define FAMILY_FIRMWARE_JOIN(family, stem) family##stem
#define FAMILY_FIRMWARE_SCAN_FUNCTIONS(family)                                                     \
    void FAMILY_FIRMWARE_NAME(family, FirmwareScanFile)(                                           \
        const QString& path, QList<FAMILY_FIRMWARE_NAME(family, FirmwareScanRecord_t)>& records,   \
        int productCode)                                                                           \
    {                                                                                              \
        firmwareScanFile<FAMILY_FIRMWARE_NAME(family, FirmwareTraits_t)>(path, records, productCode); \
    }                                                                                              \
                                                                                                   \
    void FAMILY_FIRMWARE_NAME(family, FirmwareScanDir)(                                            \
        const QString& dir, QStringList& files,                                                    \
        QList<FAMILY_FIRMWARE_NAME(family, FirmwareScanRecord_t)>& records, int productCode)       \
    {                                                                                              \
        firmwareScanDir<FAMILY_FIRMWARE_NAME(family, FirmwareTraits_t)>(dir, files, records, productCode); \
    }

#endif
