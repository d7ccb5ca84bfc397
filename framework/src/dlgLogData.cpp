#include "tarsel/dlgLogData.h"

#include "tarsel/context.h"

#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/strings.h"
#include "zqconfig/config.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsel {

using namespace vorn_common_qt;

dlgLogData_t::dlgLogData_t(context_t *context, QWidget *parent) : deviceDialog_t(context, parent)
{
    setObjectName(QStringLiteral("dlgLogData"));
    setWindowTitle(QStringLiteral("Log Data"));
    auto *layout = new QVBoxLayout(this);
    m_settings = new QGroupBox(QStringLiteral("Logging"), this);
    auto *form = new QFormLayout(m_settings);
    m_mode = new QComboBox(m_settings);
    m_mode->addItems({QStringLiteral("New File Every Hour"), QStringLiteral("New File Every Day"),
                      QStringLiteral("Single File")});
    auto *dirRow = new QHBoxLayout;
    m_dir = new QLineEdit(m_settings);
    auto *browseButton = new QPushButton(QStringLiteral("Browse..."), m_settings);
    dirRow->addWidget(m_dir);
    dirRow->addWidget(browseButton);
    m_diagnostic = new QComboBox(m_settings);
    m_diagnostic->addItems({QStringLiteral("Off"), QStringLiteral("On")});
    m_age = new QLineEdit(m_settings);
    m_age->setInputMask(QStringLiteral("999; "));
    m_age->setText(QStringLiteral("000"));
    form->addRow(QStringLiteral("New File:"), m_mode);
    form->addRow(QStringLiteral("Directory:"), dirRow);
    form->addRow(QStringLiteral("Diagnostic Logging:"), m_diagnostic);
    form->addRow(QStringLiteral("Delete Log Files At Least This Many Days Old:"), m_age);
    layout->addWidget(m_settings);
    m_file = new QLabel(NoDataString, this);
    m_file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_file);
    auto *box = new QDialogButtonBox(this);
    m_start = box->addButton(QStringLiteral("Start Logging"), QDialogButtonBox::ActionRole);
    m_stop = box->addButton(QStringLiteral("Stop Logging"), QDialogButtonBox::ActionRole);
    box->addButton(QDialogButtonBox::Close);
    layout->addWidget(box);
    connect(browseButton, &QPushButton::clicked, this, &dlgLogData_t::browse);
    connect(m_start, &QPushButton::clicked, this, &dlgLogData_t::startLogging);
    connect(m_stop, &QPushButton::clicked, this, &dlgLogData_t::stopLogging);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    checkButtons(false);
}

void dlgLogData_t::checkButtons(bool logging)
{
    m_start->setEnabled(!logging);
    m_stop->setEnabled(logging);
    m_settings->setEnabled(!logging);
}

void dlgLogData_t::browse()
{
    const QString dir = QFileDialog::getExistingDirectory(this, QStringLiteral("Logging Directory"), m_dir->text());
    if (!dir.isEmpty())
        m_dir->setText(dir);
}

bool dlgLogData_t::fillLogCfg(logCfg_t &cfg)
{
    const QString path = m_dir->text().trimmed();
    if (path.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Invalid Directory"), QStringLiteral("Please select a directory."),
                             QMessageBox::Ok);
        return false;
    }
    if (!QDir(path).exists()) {
        if (QMessageBox::warning(this, QStringLiteral("New File"),
                                 QStringLiteral("%1 does not exist, would you like %2 to create it for you?")
                                     .arg(path, context()->appName()),
                                 QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton) != QMessageBox::Yes)
            return false;
        if (!QDir().mkpath(path)) {
            QMessageBox::warning(this, QStringLiteral("Could Not Create Directory"),
                                 QStringLiteral("Could not create %1").arg(path), QMessageBox::Ok);
            return false;
        }
    }
    bool ok = false;
    const unsigned days = m_age->text().trimmed().toUInt(&ok, 10);
    if (!ok || days > 999) {
        QMessageBox::warning(this, QStringLiteral("Invalid value"), QStringLiteral("Age must be between 0 - 999"),
                             QMessageBox::Ok);
        return false;
    }
    cfg.active = true;
    cfg.fileMode = m_mode->currentIndex();
    cfg.path = path.toStdString();
    cfg.baseName = deviceName().isEmpty() ? std::string("log") : deviceName().toStdString();
    cfg.diagnostic = m_diagnostic->currentIndex() != 0;
    cfg.ageSeconds = days * SECONDS_PER_DAY;
    return true;
}

bool dlgLogData_t::startLogging()
{
    auto *dev = remoteDevice();
    if (!dev)
        return false;
    logCfg_t cfg;
    if (!fillLogCfg(cfg))
        return false;
    dev->setLogCfg(logChannelRaw, cfg);
    emit configurationModified();
    return true;
}

void dlgLogData_t::stopLogging()
{
    auto *dev = remoteDevice();
    if (!dev)
        return;
    logCfg_t cfg;
    if (const logCfg_t *current = dev->logCfg(logChannelRaw))
        cfg = *current;
    cfg.active = false;
    dev->setLogCfg(logChannelRaw, cfg);
    emit configurationModified();
}

void dlgLogData_t::updateUi(logChannelType_t channel, const logCfg_t *)
{
    if (channel != logChannelRaw)
        return;
    auto *dev = remoteDevice();
    const logCfg_t *cfg = dev ? dev->logCfg(logChannelRaw) : nullptr;
    if (!cfg) {
        checkButtons(false);
        m_file->setText(NoDataString);
        return;
    }
    m_mode->setCurrentIndex(cfg->fileMode >= 0 && cfg->fileMode < m_mode->count() ? cfg->fileMode : 0);
    m_dir->setText(QString::fromStdString(cfg->path));
    m_diagnostic->setCurrentIndex(cfg->diagnostic ? 1 : 0);
    m_age->setText(QStringLiteral("%1").arg(cfg->ageSeconds / SECONDS_PER_DAY, 3, 10, QLatin1Char('0')));
    m_file->setText(cfg->active ? QString::fromStdString(cfg->path + "/" + cfg->baseName) : NoDataString);
    checkButtons(cfg->active);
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
    cfg.baseName = deviceName().isEmpty() ? std::string("log") : deviceName().toStdString();
    dev->setLogCfg(logChannelRaw, cfg);
}

} // namespace tarsel
