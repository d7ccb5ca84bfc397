#include "tarsel/dlgLogData.h"

#include "tarsel/context.h"
#include "tarsel/frameworkHelpers.h"
#include "tarsel/dragNDropLineEdit.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/strings.h"
#include "zqconfig/config.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace tarsel {

using namespace vorn_common_qt;

namespace {
// The capability bit of device types that can log their raw streams too.
constexpr unsigned capabilityDiagnosticLogging = 0x20000;
} // namespace

struct dlgLogData_t::private_t
{
    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *newFileGroup = nullptr;
    QComboBox *newFileCombo = nullptr;
    QGroupBox *pathGroup = nullptr;
    dragNDropLineEdit_t *loggingDirLineEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QLabel *diagnosticLabel = nullptr;
    QComboBox *diagnosticCombo = nullptr;
    QGroupBox *ageGroup = nullptr;
    QLineEdit *autoDelDaysLineEdit = nullptr;
    QLabel *stateLabel = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *start = nullptr;
    QPushButton *stop = nullptr;
    bool needsDirectory = true;
};

dlgLogData_t::dlgLogData_t(context_t *context, QWidget *parent) : deviceDialog_t(context, parent), d(new private_t)
{
    setObjectName(QStringLiteral("dlgLogData"));
    setWindowTitle(QStringLiteral("Log Data"));
    d->verticalLayout = new QVBoxLayout(this);
    d->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    d->newFileGroup = new QGroupBox(QStringLiteral("Begin A New File:"), this);
    d->newFileGroup->setObjectName(QStringLiteral("newFileGroup"));
    d->newFileCombo = new QComboBox(d->newFileGroup);
    d->newFileCombo->setObjectName(QStringLiteral("newFileCombo"));
    d->newFileCombo->addItems({QStringLiteral("Daily"), QStringLiteral("Hourly"), QStringLiteral("Each Time Start Logging"),
                               QStringLiteral("Never (Fixed File Name)")});
    (new QHBoxLayout(d->newFileGroup))->addWidget(d->newFileCombo);
    d->verticalLayout->addWidget(d->newFileGroup);

    d->pathGroup = new QGroupBox(QStringLiteral("Logging Directory:"), this);
    d->pathGroup->setObjectName(QStringLiteral("pathGroup"));
    d->loggingDirLineEdit = new dragNDropLineEdit_t(d->pathGroup);
    d->loggingDirLineEdit->setObjectName(QStringLiteral("loggingDirLineEdit"));
    d->browseButton = new QPushButton(QStringLiteral("Browse"), d->pathGroup);
    d->browseButton->setObjectName(QStringLiteral("browseButton"));
    auto *pathRow = new QHBoxLayout(d->pathGroup);
    pathRow->addWidget(d->loggingDirLineEdit);
    pathRow->addWidget(d->browseButton);
    d->verticalLayout->addWidget(d->pathGroup);

    auto *diagRow = new QHBoxLayout;
    d->diagnosticLabel = new QLabel(QStringLiteral("Diagnostic Logging:"), this);
    d->diagnosticLabel->setObjectName(QStringLiteral("diagnosticLabel"));
    d->diagnosticCombo = new QComboBox(this);
    d->diagnosticCombo->setObjectName(QStringLiteral("diagnosticCombo"));
    d->diagnosticCombo->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
    diagRow->addWidget(d->diagnosticLabel);
    diagRow->addWidget(d->diagnosticCombo);
    d->verticalLayout->addLayout(diagRow);
    // shown once the device's type says it logs diagnostics: a dialog shown
    // again at start before its device is known would take the row's height
    // and keep it when the device hides the row
    setDiagnosticVisible(false);

    d->ageGroup = new QGroupBox(QStringLiteral("Delete Log Files At Least This Many Days Old:"), this);
    d->ageGroup->setObjectName(QStringLiteral("ageGroup"));
    auto *never = new QLabel(QStringLiteral("(0 = Never Delete)"), d->ageGroup);
    never->setObjectName(QStringLiteral("label_6"));
    d->autoDelDaysLineEdit = new QLineEdit(d->ageGroup);
    d->autoDelDaysLineEdit->setObjectName(QStringLiteral("autoDelDaysLineEdit"));
    d->autoDelDaysLineEdit->setInputMask(QStringLiteral("999; "));
    d->autoDelDaysLineEdit->setText(QStringLiteral("000"));
    d->autoDelDaysLineEdit->setProperty("keypadType", QStringLiteral("numeric"));
    d->autoDelDaysLineEdit->setProperty("keypadPrompt", QStringLiteral("Delete log files at least this many days old"));
    auto *ageRow = new QHBoxLayout(d->ageGroup);
    ageRow->addWidget(never);
    ageRow->addWidget(d->autoDelDaysLineEdit);
    d->verticalLayout->addWidget(d->ageGroup);

    // what the server reports of the channel, its failure included
    d->stateLabel = new QLabel(this);
    d->stateLabel->setObjectName(QStringLiteral("logStateLabel"));
    d->stateLabel->setWordWrap(true);
    d->stateLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    d->verticalLayout->addWidget(d->stateLabel);

    d->verticalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *buttonGroup = new QGroupBox(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    d->buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, buttonGroup);
    d->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    (new QHBoxLayout(buttonGroup))->addWidget(d->buttonBox);
    d->verticalLayout->addWidget(buttonGroup);

    d->start = new QPushButton(QStringLiteral("Start Logging"), this);
    d->start->setObjectName(QStringLiteral("startButton"));
    d->stop = new QPushButton(QStringLiteral("Stop Logging"), this);
    d->stop->setObjectName(QStringLiteral("stopButton"));
    d->start->setDefault(true);
    d->buttonBox->addButton(d->start, QDialogButtonBox::ActionRole);
    d->buttonBox->addButton(d->stop, QDialogButtonBox::ActionRole);

    setTabOrder(d->buttonBox, d->newFileCombo);
    setTabOrder(d->newFileCombo, d->loggingDirLineEdit);
    setTabOrder(d->loggingDirLineEdit, d->browseButton);
    setTabOrder(d->browseButton, d->diagnosticCombo);
    setTabOrder(d->diagnosticCombo, d->autoDelDaysLineEdit);

    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::hide);
    connect(d->start, &QPushButton::clicked, this, &dlgLogData_t::startLogging);
    connect(d->stop, &QPushButton::clicked, this, &dlgLogData_t::stopLogging);
    connect(d->browseButton, &QPushButton::clicked, this, &dlgLogData_t::browse);
    connect(d->loggingDirLineEdit, &QLineEdit::editingFinished, this, &dlgLogData_t::checkLoggingDir);
    connect(d->loggingDirLineEdit, &QLineEdit::textChanged, this, &dlgLogData_t::checkLoggingDirTextChanged);
    connect(d->newFileCombo, &QComboBox::currentIndexChanged, this, &dlgLogData_t::checkNewFileMode);
    d->buttonBox->setFocus(Qt::OtherFocusReason);
    checkNewFileMode();
    checkButtons(false);
}

dlgLogData_t::~dlgLogData_t() { delete d; }

QLineEdit *dlgLogData_t::directoryEdit() const { return d->loggingDirLineEdit; }
QLineEdit *dlgLogData_t::ageEdit() const { return d->autoDelDaysLineEdit; }
QComboBox *dlgLogData_t::newFileCombo() const { return d->newFileCombo; }
QComboBox *dlgLogData_t::diagnosticCombo() const { return d->diagnosticCombo; }
QPushButton *dlgLogData_t::startButton() const { return d->start; }
QPushButton *dlgLogData_t::stopButton() const { return d->stop; }
QLabel *dlgLogData_t::stateLabel() const { return d->stateLabel; }
bool dlgLogData_t::needsDirectory() const { return d->needsDirectory; }
QVBoxLayout *dlgLogData_t::layout() const { return d->verticalLayout; }
void dlgLogData_t::showCsvLogging() {}

// The box shows every button it lays out, one hidden before too. On a dialog
// that is on the screen the layouts above it would take that width in for a
// moment, and the window would keep it: the dialog's own layout waits while
// the box is changed, a hidden button is hidden again, and the box's size is
// told anew to the layouts between it and the dialog.
void dlgLogData_t::addButton(QPushButton *button, bool visible)
{
    QList<QAbstractButton *> hidden;
    for (QAbstractButton *b : d->buttonBox->buttons())
        if (b->isHidden())
            hidden << b;
    const bool enabled = d->verticalLayout->isEnabled();
    d->verticalLayout->setEnabled(false);
    d->buttonBox->addButton(button, QDialogButtonBox::ResetRole);
    button->setVisible(visible);
    for (QAbstractButton *b : std::as_const(hidden))
        b->hide();
    d->verticalLayout->setEnabled(enabled);
    for (QWidget *w = d->buttonBox; w && w != this; w = w->parentWidget())
        w->updateGeometry();
}

void dlgLogData_t::setDiagnosticVisible(bool visible)
{
    d->diagnosticLabel->setVisible(visible);
    d->diagnosticCombo->setVisible(visible);
}

void dlgLogData_t::checkNewFileMode()
{
    d->needsDirectory = d->newFileCombo->currentIndex() != newFileNever;
    d->pathGroup->setTitle(d->needsDirectory ? QStringLiteral("Logging Directory:") : QStringLiteral("Logging File:"));
    checkButtons(false);
}

void dlgLogData_t::checkButtons(bool logging)
{
    d->start->setEnabled(!logging);
    d->stop->setEnabled(logging);
    d->newFileGroup->setEnabled(!logging);
    d->pathGroup->setEnabled(!logging);
    d->diagnosticCombo->setEnabled(!logging);
    d->ageGroup->setEnabled(!logging && d->needsDirectory);
}

void dlgLogData_t::checkLoggingDirTextChanged()
{
    if (!d->loggingDirLineEdit->hasFocus())
        checkLoggingDir();
}

// The typed path checked as editing ends: a folder where the fixed file is
// wanted, or a file where a folder is, is refused (the text stays for the
// user to correct). A path that does not exist yet passes: Start offers to
// create it.
void dlgLogData_t::checkLoggingDir()
{
    if (!isVisible())
        return;
    const QString text = d->loggingDirLineEdit->text();
    const QFileInfo info(text);
    if (text.isEmpty()) {
        d->start->setEnabled(false);
    } else if (info.isDir() && !d->needsDirectory) {
        d->start->setEnabled(false);
        warningBox(this, QStringLiteral("Invalid Input"),
             QStringLiteral("The logging method %1 requires a file to log to.\n%2 is a directory.\nPlease select a file.")
                 .arg(d->newFileCombo->currentText(), text));
    } else if (info.exists() && !info.isDir() && d->needsDirectory) {
        d->start->setEnabled(false);
        warningBox(this, QStringLiteral("Invalid Input"),
             QStringLiteral("The logging method %1 requires a directory to log to.\n%2 is a file.\nPlease select a directory.")
                 .arg(d->newFileCombo->currentText(), text));
    } else {
        d->start->setEnabled(true);
    }
    if (!text.isEmpty())
        QDir::setCurrent(QFileInfo(text).path());
}

void dlgLogData_t::browse()
{
    const QString chosen = d->needsDirectory
        ? QFileDialog::getExistingDirectory(this, QStringLiteral("Open directory for logging"), QDir::currentPath(),
                                            QFileDialog::ShowDirsOnly)
        : QFileDialog::getSaveFileName(this, QStringLiteral("Open file for logging"), QDir::currentPath(),
                                       QStringLiteral("All Files (*)"));
    if (chosen.isEmpty())
        return;
    QDir::setCurrent(QFileInfo(chosen).path());
    d->loggingDirLineEdit->setText(chosen);
}

bool dlgLogData_t::validateInput()
{
    const int mode = d->newFileCombo->currentIndex();
    if (mode < newFileDaily || mode > newFileNever) {
        warningBox(this, QStringLiteral("Invalid Selection"), QStringLiteral("Invalid New File Type selected.  Please select again."));
        return false;
    }
    const QString typed = d->loggingDirLineEdit->text();
    QString path = QDir::toNativeSeparators(typed);
    if (!d->needsDirectory) {
        const int cut = path.lastIndexOf(QDir::separator());
        if (cut >= 0)
            path = path.left(cut == 0 ? 1 : cut);
    }
    if (typed.trimmed().isEmpty()) {
        if (d->needsDirectory)
            warningBox(this, QStringLiteral("No Logging Directory"),
                       QStringLiteral("Please enter the full path of the directory to log to."));
        else
            warningBox(this, QStringLiteral("No Logging File"),
                       QStringLiteral("Please enter the full path of the file to log to."));
        return false;
    }
    if (QDir::isRelativePath(path) || path.isEmpty()) {
        warningBox(this, QStringLiteral("Not Absolute Path"), QStringLiteral("%1 is not an absolute path.  Please enter full path").arg(typed));
        return false;
    }
    if (!QFileInfo::exists(path)) {
        if (QMessageBox::warning(this, QStringLiteral("New File"),
                                 QStringLiteral("%1 does not exist, would you like %2 to create it for you?")
                                     .arg(path, context()->appName()),
                                 QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton) != QMessageBox::Yes)
            return false;
        if (!QDir().mkpath(path)) {
            warningBox(this, QStringLiteral("Could Not Create Directory"), QStringLiteral("Could not create directory.  Please try again."));
            return false;
        }
    } else if (d->needsDirectory && !QFileInfo(typed).isDir()) {
        warningBox(this, QStringLiteral("Not a Directory"), QStringLiteral("%1 is not a directory.  Please select a directory.").arg(typed));
        return false;
    } else if (!d->needsDirectory && QFileInfo(typed).isDir()) {
        warningBox(this, QStringLiteral("Not a file"), QStringLiteral("%1 is a directory.  Please select a file.").arg(typed));
        return false;
    }
    bool ok = false;
    const unsigned days = d->autoDelDaysLineEdit->text().trimmed().toUInt(&ok, 10);
    if (!ok || days > 999) {
        warningBox(this, QStringLiteral("Invalid value"), QStringLiteral("Age must be between 0 - 999"));
        return false;
    }
    return true;
}

void dlgLogData_t::setLogCfg(logCfg_t *cfg)
{
    cfg->active = true;
    cfg->fileMode = d->newFileCombo->currentIndex();
    cfg->path = d->loggingDirLineEdit->text().toStdString();
    cfg->diagnostic = d->diagnosticCombo->currentIndex() != 0;
    cfg->ageSeconds = d->autoDelDaysLineEdit->text().trimmed().toUInt(nullptr, 10) * SECONDS_PER_DAY;
    cfg->baseName = deviceName().toStdString();
}

void dlgLogData_t::updateLogCfg(const logCfg_t *cfg)
{
    d->newFileCombo->setCurrentIndex(cfg->fileMode >= newFileDaily && cfg->fileMode <= newFileNever ? cfg->fileMode
                                                                                                     : newFileDaily);
    d->loggingDirLineEdit->setText(QString::fromStdString(cfg->path));
    d->diagnosticCombo->setCurrentIndex(cfg->diagnostic ? 1 : 0);
    d->autoDelDaysLineEdit->setText(QStringLiteral("%1").arg(cfg->ageSeconds / SECONDS_PER_DAY, 3, 10, QLatin1Char('0')));
    checkButtons(cfg->active);
    showLogState(cfg);
}

void dlgLogData_t::showLogState(const logCfg_t *cfg)
{
    if (!cfg->error.empty()) {
        d->stateLabel->setStyleSheet(QStringLiteral("color: #b00000;"));
        d->stateLabel->setText(QStringLiteral("Logging Failed: %1").arg(QString::fromStdString(cfg->error)));
    } else {
        d->stateLabel->setStyleSheet(QString());
        d->stateLabel->setText(cfg->active ? QStringLiteral("Logging Active") : QStringLiteral("Logging Stopped"));
    }
}

void dlgLogData_t::startLogging()
{
    if (!validateInput())
        return;
    auto *dev = remoteDevice();
    if (!dev)
        return;
    logCfg_t cfg;
    setLogCfg(&cfg);
    dev->setLogCfg(logChannelRaw, cfg);
    checkButtons(true);
    emit configurationModified();
}

void dlgLogData_t::stopLogging()
{
    auto *dev = remoteDevice();
    const logCfg_t *current = dev ? dev->logCfg(logChannelRaw) : nullptr;
    if (!current)
        return;
    logCfg_t cfg = *current;
    cfg.active = false;
    dev->setLogCfg(logChannelRaw, cfg);
    checkButtons(false);
    emit configurationModified();
}

void dlgLogData_t::updateUi()
{
    auto *dev = remoteDevice();
    if (!dev)
        return;
    setDiagnosticVisible((unsigned(dev->deviceInfo().capabilities()) & capabilityDiagnosticLogging) != 0);
    if (const logCfg_t *cfg = dev->logCfg(logChannelRaw))
        updateLogCfg(cfg);
}

void dlgLogData_t::saveSettings(zqconfig::config_t &config, int index)
{
    deviceDialog_t::saveSettings(config, index);
    auto *dev = remoteDevice();
    const logCfg_t *cfg = dev ? dev->logCfg(logChannelRaw) : nullptr;
    if (!cfg)
        return;
    config.set(outputKey("log_mode"), cfg->fileMode);
    config.setValue(outputKey("log_path"), cfg->path);
    config.set(outputKey("log_active"), cfg->active);
    config.set(outputKey("log_diagnostic"), cfg->diagnostic);
    config.set(outputKey("log_age"), cfg->ageSeconds / SECONDS_PER_DAY);
}

void dlgLogData_t::loadSettings(zqconfig::config_t &config, int index)
{
    deviceDialog_t::loadSettings(config, index);
    auto *dev = remoteDevice();
    if (!dev)
        return;
    logCfg_t cfg;
    config.get(outputKey("log_mode"), cfg.fileMode);
    config.getValue(outputKey("log_path"), cfg.path);
    config.get(outputKey("log_active"), cfg.active);
    config.get(outputKey("log_diagnostic"), cfg.diagnostic);
    unsigned days = 0;
    if (config.get(outputKey("log_age"), days) && days < 1000)
        cfg.ageSeconds = days * SECONDS_PER_DAY;
    cfg.baseName = deviceName().toStdString();
    dev->setLogCfg(logChannelRaw, cfg);
}

} // namespace tarsel
