#include "vorn-message-misket/misketFirmwareFile.h"

#include "vorn-message-misket/misketTypes.h"

#include "vorn-common-qt/strings.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstring>

namespace vorn_common_qt {

namespace {
const char identification[] = "ZOD SWINFO VER 001";
constexpr int identificationLength = 19;   // data bytes of the identification record
constexpr int identificationCompared = 15; // the leading characters that must match
} // namespace

std::uint32_t misketFirmwareHeader_t::crc32Address() const
{
    return (std::uint32_t(bytes_[0]) << 24) | (std::uint32_t(bytes_[1]) << 16) | (std::uint32_t(bytes_[2]) << 8) |
           bytes_[3];
}

QString misketFirmwareHeader_t::text(int offset, int length) const
{
    const char* p = reinterpret_cast<const char*>(bytes_.data() + offset);
    const void* nul = std::memchr(p, 0, static_cast<std::size_t>(length));
    return QString::fromLatin1(p, nul ? static_cast<const char*>(nul) - p : length);
}

bool misketFirmwareHeader_t::read(srecDecoder_t& decoder)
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
            return false;
        }
        if (r->type != 0) {
            error_ = true;
            errorString_ = QString("Found non-header record: %1").arg(r->type);
            return false;
        }
        const int n = r->dataLength();
        if (n > 0) {
            if (identified) {
                if (n > remaining) {
                    error_ = true;
                    errorString_ = QStringLiteral("Record too long to fit in buffer");
                    return false;
                }
                std::memcpy(bytes_.data() + (size - remaining), r->data(), static_cast<std::size_t>(n));
                remaining -= n;
            } else if (n == identificationLength) {
                if (std::memcmp(r->data(), identification, identificationCompared) == 0)
                    identified = true;
                else
                    qDebug("Incorrect S19 File Header String: %s",
                           QByteArray(reinterpret_cast<const char*>(r->data()), n).toHex(' ').constData());
            }
        }
        if (remaining == 0)
            return true;
    }
}

struct misketFirmwareComponentScanner_t::private_t {
    std::unique_ptr<QFile> file;
    bool error = false;
    QString errorString;
    bool dataSeen = false;
    bool endSeen = false;
    srecDecoder_t decoder;
    misketFirmwareComponentInfo_t info;
};

misketFirmwareComponentScanner_t::misketFirmwareComponentScanner_t() : d_(new private_t) {}
misketFirmwareComponentScanner_t::~misketFirmwareComponentScanner_t() = default;

bool misketFirmwareComponentScanner_t::open(const QString& path)
{
    close();
    d_->error = false;
    d_->errorString.clear();
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        d_->error = true;
        d_->errorString = QString("Failed to open %1: %2").arg(path, file->errorString());
        return false;
    }
    d_->file = std::move(file);
    d_->decoder = srecDecoder_t();
    d_->decoder.init(d_->file.get(), 0);
    return true;
}

void misketFirmwareComponentScanner_t::close() { d_->file.reset(); }
bool misketFirmwareComponentScanner_t::isOpen() const { return d_->file != nullptr; }
bool misketFirmwareComponentScanner_t::error() const { return d_->error; }
const QString& misketFirmwareComponentScanner_t::errorString() const { return d_->errorString; }

const misketFirmwareComponentInfo_t* misketFirmwareComponentScanner_t::getInfo()
{
    if (!d_->file)
        return nullptr;
    auto& info = d_->info;
    d_->dataSeen = false;
    d_->endSeen = false;
    info.startOffset = d_->file->pos();
    info.firstLine = d_->decoder.lineNumber() + 1;
    if (!info.header.read(d_->decoder)) {
        d_->error = info.header.error();
        if (d_->error)
            d_->errorString = QString("Error reading header: %1").arg(info.header.errorString());
        return nullptr;
    }
    if (info.header.type() >= misketFirmwareComponentCount) {
        d_->error = true;
        d_->errorString = QString("Unknown component type: %1").arg(info.header.type());
        return nullptr;
    }
    info.type = info.header.type();
    while (processRecord()) {
    }
    return d_->endSeen ? &info : nullptr;
}

bool misketFirmwareComponentScanner_t::processRecord()
{
    const srec_t* r = d_->decoder.getRecord();
    auto& info = d_->info;
    if (!r) {
        d_->error = d_->decoder.error();
        if (d_->error)
            d_->errorString = QString("Error reading SREC: %1").arg(d_->decoder.errorString());
        return false;
    }
    if (r->type == 3) {
        const std::uint32_t start = r->address();
        const int n = r->dataLength();
        const std::uint32_t end = n > 0 ? start + static_cast<std::uint32_t>(n) - 1 : start;
        if (!d_->dataSeen) {
            info.lowestAddress = start;
            info.highestAddress = end;
            d_->dataSeen = true;
            return true;
        }
        if (start < info.highestAddress) {
            d_->error = true;
            d_->errorString = QStringLiteral("Address overlap");
            return false;
        }
        if (end > info.highestAddress)
            info.highestAddress = end;
        return true;
    }
    if (r->type == 7) {
        if (!d_->dataSeen) {
            d_->error = true;
            d_->errorString = QStringLiteral("no data records");
            return false;
        }
        info.size = d_->file->pos() - info.startOffset;
        d_->endSeen = true;
        return false;
    }
    d_->error = true;
    d_->errorString = QString("Unexpected record type: %1").arg(r->type);
    return false;
}

namespace {

// The positions, last first, of the records to drop for product code p: those
// of another product whose component type product p has.
QList<int> foreignProductRecords(const QList<misketFirmwareScanRecord_t>& records, int p)
{
    QSet<int> types;
    for (const auto& r : records)
        if (r.productCode == p)
            types.insert(r.type);
    QList<int> drop;
    for (int i = records.size() - 1; i >= 0; --i)
        if (types.contains(records[i].type) && records[i].productCode != p)
            drop.append(i);
    return drop;
}

} // namespace

void misketFirmwareScanFile(const QString& path, QList<misketFirmwareScanRecord_t>& records, int productCode)
{
    records.clear();
    misketFirmwareComponentScanner_t scanner;
    if (!scanner.open(path))
        return;
    int index = 0;
    while (const misketFirmwareComponentInfo_t* info = scanner.getInfo()) {
        misketFirmwareScanRecord_t r;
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
        for (int i : foreignProductRecords(records, productCode))
            records.removeAt(i);
}

void misketFirmwareScanDir(const QString& dir, QStringList& files, QList<misketFirmwareScanRecord_t>& records,
                           int productCode)
{
    files.clear();
    records.clear();
    QDirIterator it(dir, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).suffix().compare(SrecFileSuffix, Qt::CaseInsensitive) != 0)
            continue;
        QList<misketFirmwareScanRecord_t> list;
        misketFirmwareScanFile(path, list, 7);
        if (list.size() == 1) {
            files.append(path);
            records.append(list.first());
        }
    }
    if (productCode >= 0)
        for (int i : foreignProductRecords(records, productCode)) {
            records.removeAt(i);
            files.removeAt(i);
        }
}

} // namespace vorn_common_qt
