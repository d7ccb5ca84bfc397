/*
 * Adds a CSV logging mode beside the raw logging of the base dialog. The extra widgets are built
 * on request by showCsvLogging, and two buttons then switch between the modes. The overrides for
 * refreshing, starting and stopping ask csvMode which way to go: in raw mode they hand the call to
 * dlgLogData_t, in CSV mode they work on the device's CSV channel and field mask. Settings of the
 * CSV channel are saved and loaded in addition to those of the base class, with the field mask
 * written as a string of ones and zeros.
 */
#include "tarsel/qc/dlgExtLogData.h"

#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/csvOutputCfgWidget.h"

#include "tarsel/frameworkHelpers.h"

#include "zqconfig/config.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsel {
namespace qc {

using vorn_common_qt::csvOutputCfg_t;
using vorn_common_qt::logCfg_t;
using vorn_common_qt::logChannelCsv;

namespace {
// Number of mask bits that have a character in the settings text; fieldsText and fieldsFromText
// must agree on it.
const int csvFieldBits = 28;
const int fieldsGroupIndex = 3;
// Exclusive upper limit for an age read from the settings: 999 is taken, 1000 is not. It also
// keeps the product of days and seconds per day well inside an unsigned.
const unsigned maxAgeDays = 1000;
} // namespace

// The pointers stay null until showCsvLogging runs. The widgets are children of the dialog, so Qt
// deletes them and the destructor frees only this struct.
struct dlgExtLogData_t::private_t
{
    QPushButton *csvLoggingButton = nullptr;
    QPushButton *rawLoggingButton = nullptr;
    vorn_common_qt_gui::csvOutputCfgWidget_t *csvFieldsWidget = nullptr;
    QGroupBox *csvFieldsGroup = nullptr;
};

dlgExtLogData_t::dlgExtLogData_t(tarsel::context_t *context, QWidget *parent)
    : dlgLogData_t(context, parent), d(new private_t)
{
}

dlgExtLogData_t::~dlgExtLogData_t() { delete d; }

// The visible group is the mode flag; there is no separate variable. QWidget::isVisible also needs
// the dialog itself to be shown, so while the dialog is hidden this returns false.
bool dlgExtLogData_t::csvMode() const { return d->csvLoggingButton && d->csvFieldsGroup->isVisible(); }

vorn_common_qt_gui::csvOutputCfgWidget_t *dlgExtLogData_t::csvFieldsWidget() const { return d->csvFieldsWidget; }

// Bit 0 becomes the first character, so a mask of 5 gives "101" followed by 25 zeros.
QString dlgExtLogData_t::fieldsText(csvOutputCfg_t mask)
{
    QString text;
    for (int i = 0; i < csvFieldBits; ++i)
        text += (mask >> i) & 1u ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

csvOutputCfg_t dlgExtLogData_t::fieldsFromText(const QString &text)
{
    // Starts with all bits set so that those from bit 28 up, which the text does not cover, stay
    // set in the result.
    csvOutputCfg_t mask = ~csvOutputCfg_t(0);
    for (int i = 0; i < csvFieldBits; ++i) {
        const csvOutputCfg_t bit = csvOutputCfg_t(1) << i;
        // A text that is too short, or a character other than '1', clears the bit. "11" sets bits
        // 0 and 1, and clears bits 2 to 27.
        if (i < text.size() && text.at(i) == QLatin1Char('1'))
            mask |= bit;
        else
            mask &= ~bit;
    }
    return mask;
}

void dlgExtLogData_t::showCsvLogging()
{
    // The button doubles as the sign that the widgets exist, so a second call adds nothing.
    if (d->csvLoggingButton)
        return;
    d->csvFieldsWidget = new vorn_common_qt_gui::csvOutputCfgWidget_t(this);
    d->csvFieldsWidget->setCapabilities(deviceCapabilities());
    d->csvFieldsGroup = new QGroupBox(QStringLiteral("CSV Fields"), this);
    d->csvFieldsGroup->setObjectName(QStringLiteral("csvFieldsGroup"));
    auto *column = new QVBoxLayout(d->csvFieldsGroup);
    column->addWidget(d->csvFieldsWidget);
    layout()->insertWidget(fieldsGroupIndex, d->csvFieldsGroup);
    // Hidden before updateUi below, so that csvMode is false and the dialog starts in raw mode.
    d->csvFieldsGroup->hide();
    d->csvLoggingButton = new QPushButton(QStringLiteral("CSV Logging"), this);
    d->csvLoggingButton->setObjectName(QStringLiteral("csvLoggingButton"));
    connect(d->csvLoggingButton, &QPushButton::clicked, this, &dlgExtLogData_t::setCsvLogging);
    d->rawLoggingButton = new QPushButton(QStringLiteral("Raw Logging"), this);
    d->rawLoggingButton->setObjectName(QStringLiteral("rawLoggingButton"));
    connect(d->rawLoggingButton, &QPushButton::clicked, this, &dlgExtLogData_t::setRawLogging);
    addButton(d->rawLoggingButton, false);
    addButton(d->csvLoggingButton, true);
    updateUi();
}

void dlgExtLogData_t::setCsvLogging()
{
    if (!d->csvLoggingButton)
        return;
    d->csvLoggingButton->hide();
    d->rawLoggingButton->show();
    // Must come before updateUi, which reads the mode from the visibility of this group.
    d->csvFieldsGroup->show();
    updateUi();
    fitToMode();
}

// The dialog takes the height of the mode it shows (the raw mode gives
// back what the CSV fields took) and stays on the screen.
void dlgExtLogData_t::fitToMode()
{
    // Showing or hiding a widget only schedules a new layout; without this call the size hint
    // below could still be that of the previous mode.
    layout()->activate();
    resize(width(), sizeHint().height());
    if (isVisible())
        tarsel::keepOnScreen(this);
}

void dlgExtLogData_t::setRawLogging()
{
    if (!d->csvLoggingButton)
        return;
    // hidden first: a window on the screen takes in at once the size of a
    // button shown while the other is still there, and keeps it
    d->rawLoggingButton->hide();
    d->csvFieldsGroup->hide();
    d->csvLoggingButton->show();
    updateUi();
    fitToMode();
}

void dlgExtLogData_t::setLogging(bool raw)
{
    if (raw)
        setRawLogging();
    else
        setCsvLogging();
}

void dlgExtLogData_t::updateUi()
{
    if (!csvMode()) {
        dlgLogData_t::updateUi();
        return;
    }
    vorn_common_qt::remoteDevice_t *dev = remoteDevice();
    if (!dev)
        return;
    // Either pointer from the device may be null; the matching part of the dialog then keeps what
    // it shows.
    if (const csvOutputCfg_t *fields = dev->csvOutputCfg())
        d->csvFieldsWidget->setConfig(*fields);
    setDiagnosticVisible(false);
    if (const logCfg_t *cfg = dev->logCfg(logChannelCsv))
        updateLogCfg(cfg);
}

void dlgExtLogData_t::startLogging()
{
    if (!csvMode()) {
        dlgLogData_t::startLogging();
        return;
    }
    vorn_common_qt::remoteDevice_t *dev = remoteDevice();
    if (!validateInput() || !dev)
        return;
    csvOutputCfg_t fields = ~csvOutputCfg_t(0);
    d->csvFieldsWidget->getConfig(fields);
    // The fields go to the device before the log configuration, here and in loadSettings, so the
    // selection is in place when the configuration arrives.
    dev->setCsvOutputCfg(fields);
    logCfg_t cfg;
    setLogCfg(&cfg);
    dev->setLogCfg(logChannelCsv, cfg);
    checkButtons(true);
    emit configurationModified();
}

void dlgExtLogData_t::stopLogging()
{
    if (!csvMode()) {
        dlgLogData_t::stopLogging();
        return;
    }
    vorn_common_qt::remoteDevice_t *dev = remoteDevice();
    const logCfg_t *current = dev ? dev->logCfg(logChannelCsv) : nullptr;
    if (!current)
        return;
    // Works on a copy of the current configuration and clears only the active flag, so path, file
    // mode and age remain for the next start.
    logCfg_t cfg = *current;
    cfg.active = false;
    dev->setLogCfg(logChannelCsv, cfg);
    checkButtons(false);
    emit configurationModified();
}

void dlgExtLogData_t::checkButtons(bool logging)
{
    dlgLogData_t::checkButtons(logging);
    // The group is null until showCsvLogging has run. Disabling it keeps the field selection from
    // being edited while a log is running.
    if (d && d->csvFieldsGroup)
        d->csvFieldsGroup->setEnabled(!logging);
}

void dlgExtLogData_t::saveSettings(zqconfig::config_t &config, int index)
{
    dlgLogData_t::saveSettings(config, index);
    vorn_common_qt::remoteDevice_t *dev = remoteDevice();
    const logCfg_t *cfg = dev ? dev->logCfg(logChannelCsv) : nullptr;
    if (!cfg)
        return;
    config.set(outputKey("log_csv_mode"), cfg->fileMode);
    config.setValue(outputKey("log_csv_path"), cfg->path);
    config.set(outputKey("log_csv_active"), cfg->active);
    config.set(outputKey("log_csv_age"), cfg->ageSeconds / vorn_common_qt::SECONDS_PER_DAY);
    // loadSettings needs this key: without it the other CSV keys are not read.
    if (const csvOutputCfg_t *fields = dev->csvOutputCfg())
        config.setValue(outputKey("log_csv_fields"), fieldsText(*fields).toStdString());
}

void dlgExtLogData_t::loadSettings(zqconfig::config_t &config, int index)
{
    dlgLogData_t::loadSettings(config, index);
    // the place comes back, the height is the mode's (saved in the other
    // mode, it would leave a gap or cut the fields off)
    fitToMode();
    vorn_common_qt::remoteDevice_t *dev = remoteDevice();
    if (!dev)
        return;
    std::string text;
    if (!config.getValue(outputKey("log_csv_fields"), text))
        return;
    logCfg_t cfg;
    unsigned mode = 0;
    // Here and below, a missing key leaves the default that logCfg_t was built with.
    if (config.get(outputKey("log_csv_mode"), mode))
        cfg.fileMode = int(mode);
    config.getValue(outputKey("log_csv_path"), cfg.path);
    config.get(outputKey("log_csv_active"), cfg.active);
    unsigned days = 0;
    if (config.get(outputKey("log_csv_age"), days) && days < maxAgeDays)
        cfg.ageSeconds = days * vorn_common_qt::SECONDS_PER_DAY;
    dev->setCsvOutputCfg(fieldsFromText(QString::fromStdString(text)));
    dev->setLogCfg(logChannelCsv, cfg);
}

} // namespace qc
} // namespace tarsel
