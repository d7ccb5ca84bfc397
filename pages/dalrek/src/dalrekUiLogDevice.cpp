/*
 * Connects one logging device's buttons, labels and format combo, all supplied by the caller, to
 * its log object from the device proxy. Most buttons call that object directly, and its signals
 * refresh the three labels. Formatting alone goes through a question box, which is created once
 * and reused, with the file system asked about remembered until the answer comes.
 */
#include "vorn-gui-dalrek/dalrekUiLogDevice.h"

#include "vorn-message-dalrek/remoteDalrekDevice.h"
#include "vorn-message-dalrek/remoteDalrekLogDevice.h"

#include "vorn_common_qt_gui/dialogPage.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace vorn_common_qt_gui {

// Created by aggregate initialization, so device, type and w must stay the first three fields, in
// this order.
struct dalrekUiLogDevice_t::private_t {
    vorn_common_qt::remoteDalrekLogDevice_t* device;
    vorn_common_qt::dalrekLogDevice_t type;
    widgets_t w;
    // The format question, made on the first Format and kept; the file
    // system it asks about is the one sent on Yes.
    QMessageBox* confirm = nullptr;
    dialogPage_t* confirmPage = nullptr;
    // Index in the file system combo at the time of the question; -1 means nothing has been asked
    // yet.
    int askedFilesystem = -1;
};

dalrekUiLogDevice_t::dalrekUiLogDevice_t(vorn_common_qt::remoteDalrekDevice_t* proxy,
                                         vorn_common_qt::dalrekLogDevice_t type, const widgets_t& w,
                                         QObject* parent)
    : QObject(parent), d(new private_t{proxy->logDevice(type), type, w})
{
    using log_t = vorn_common_qt::remoteDalrekLogDevice_t;
    // Using the device as receiver lets Qt drop these connections when either the button or the
    // device is destroyed.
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
    // Shows the values the device already holds, as the signals connected above report only later
    // changes.
    updateLogState();
    updateDriveInfo();
    updateFormatDesc();
}

dalrekUiLogDevice_t::~dalrekUiLogDevice_t() { delete d; }

void dalrekUiLogDevice_t::updateLogState()
{
    // An invalid state clears the label, so an outdated text does not stay on screen; the other
    // two labels follow the same rule.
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
// The question blocks nothing; it is the page's (it ends with the page's
// proxy) and sends the file system it named only on Yes.
void dalrekUiLogDevice_t::startFormat()
{
    // The index is later cast directly to dalrekFilesystem_t, so the combo entries must keep the
    // order of that enum. With nothing selected it is -1 and no question is asked.
    const int fs = d->w.filesystem->currentIndex();
    if (fs < 0)
        return;
    if (!d->confirm) {
        // If the parent is not a widget, the box hangs on the window holding the format button, so
        // it has an owner either way.
        auto* page = qobject_cast<QWidget*>(parent());
        d->confirm = new QMessageBox(QMessageBox::Warning, tr("Format Logging Drive"), QString(),
                                     QMessageBox::Yes | QMessageBox::Cancel, page ? page : d->w.format->window());
        d->confirm->setObjectName(QStringLiteral("formatConfirmBox"));
        d->confirm->setDefaultButton(QMessageBox::Cancel);
        // Connected once, when the box is created; connecting on every Format click would send the
        // command several times for one Yes.
        connect(d->confirm, &QDialog::finished, this, [this](int result) {
            // Uses the remembered index and not the combo, which can change while the question is
            // open: asked with index 1 and then switched to 0, Yes still formats with 1.
            if (result == QMessageBox::Yes && d->askedFilesystem >= 0)
                d->device->format(vorn_common_qt::dalrekFilesystem_t(d->askedFilesystem));
        });
        d->confirmPage = new dialogPage_t(d->confirm, this);
    }
    // Device 1 is the internal memory; the test only chooses the wording, while the command goes
    // to whichever device this object was made for.
    const bool flash = unsigned(d->type) == 1;
    // Set together with the text on every Format click, so the reused box names the same file
    // system that Yes will send.
    d->askedFilesystem = fs;
    d->confirm->setText((flash ? tr("Formatting erases every file in the receiver's internal memory.")
                               : tr("Formatting erases every file on the receiver's USB drive.")) +
                        "\n" + tr("Format with %1?").arg(d->w.filesystem->currentText()));
    d->confirmPage->show();
}

} // namespace vorn_common_qt_gui
