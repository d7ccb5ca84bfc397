#include "vorn-gui-dalrek/dalrekUiLogDevice.h"

#include "vorn-message-dalrek/remoteDalrekDevice.h"
#include "vorn-message-dalrek/remoteDalrekLogDevice.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace vorn_common_qt_gui {

struct dalrekUiLogDevice_t::private_t {
    vorn_common_qt::remoteDalrekLogDevice_t* device;
    vorn_common_qt::dalrekLogDevice_t type;
    widgets_t w;
};

dalrekUiLogDevice_t::dalrekUiLogDevice_t(vorn_common_qt::remoteDalrekDevice_t* proxy,
                                         vorn_common_qt::dalrekLogDevice_t type, const widgets_t& w,
                                         QObject* parent)
    : QObject(parent), d(new private_t{proxy->logDevice(type), type, w})
{
    using log_t = vorn_common_qt::remoteDalrekLogDevice_t;
    auto* dev = d->device;
    connect(w.start, &QPushButton::clicked, dev, &log_t::startNewLogFile);
    connect(w.pause, &QPushButton::clicked, dev, &log_t::pauseLogging);
    connect(w.force, &QPushButton::clicked, dev, &log_t::forceStartLogging);
    connect(w.stop, &QPushButton::clicked, dev, &log_t::closeLogFile);
    connect(w.resume, &QPushButton::clicked, dev, &log_t::resumeLogging);
    connect(w.signature, &QPushButton::clicked, dev, &log_t::createLoggingSignature);
    connect(w.format, &QPushButton::clicked, this, &dalrekUiLogDevice_t::startFormat);
    connect(dev, &log_t::logStateUpdated, this, &dalrekUiLogDevice_t::updateLogState);
    connect(dev, &log_t::driveInfoUpdated, this, &dalrekUiLogDevice_t::updateDriveInfo);
    connect(dev, &log_t::formatDescUpdated, this, &dalrekUiLogDevice_t::updateFormatDesc);
    // Texts from the receiver are shown as they stand.
    for (QLabel* l : {w.state, w.driveInfo, w.formatDesc})
        l->setTextFormat(Qt::PlainText);
    updateLogState();
    updateDriveInfo();
    updateFormatDesc();
}

dalrekUiLogDevice_t::~dalrekUiLogDevice_t() { delete d; }

void dalrekUiLogDevice_t::updateLogState()
{
    d->w.state->setText(d->device->logStateValid() ? QString::fromStdString(d->device->logStateDesc()) : QString());
}

void dalrekUiLogDevice_t::updateDriveInfo()
{
    d->w.driveInfo->setText(d->device->driveInfoValid() ? QString::fromStdString(d->device->driveInfo()) : QString());
}

void dalrekUiLogDevice_t::updateFormatDesc()
{
    d->w.formatDesc->setText(d->device->formatDescValid() ? QString::fromStdString(d->device->formatDesc())
                                                           : QString());
}

// Formatting erases every file of the drive: the operator confirms first.
void dalrekUiLogDevice_t::startFormat()
{
    const int fs = d->w.filesystem->currentIndex();
    if (fs < 0)
        return;
    const bool flash = unsigned(d->type) == 1;
    QMessageBox box(QMessageBox::Warning, tr("Format Logging Drive"),
                    (flash ? tr("Formatting erases every file in the receiver's internal memory.")
                           : tr("Formatting erases every file on the receiver's USB drive.")) +
                        "\n" + tr("Format with %1?").arg(d->w.filesystem->currentText()),
                    QMessageBox::Yes | QMessageBox::Cancel, d->w.format->window());
    box.setObjectName(QStringLiteral("formatConfirmBox"));
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Yes)
        return;
    d->device->format(vorn_common_qt::dalrekFilesystem_t(fs));
}

} // namespace vorn_common_qt_gui
