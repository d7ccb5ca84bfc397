#include "tarsel/dlgOpenPort.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarsel {

using namespace vorn_common_qt;

dlgOpenPort_t::dlgOpenPort_t(context_t *context, QWidget *parent)
    : deviceDialog_t(context, parent), m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("dlgOpenPort"));
    setWindowTitle(QStringLiteral("Open Port"));
    auto *serial = new QWidget(m_tabs);
    auto *sf = new QFormLayout(serial);
    m_port = new QComboBox(serial);
    m_speed = new QComboBox(serial);
    m_charSize = new QComboBox(serial);
    m_parity = new QComboBox(serial);
    m_stopBits = new QComboBox(serial);
    m_autoDetect = new QCheckBox(QStringLiteral("Auto-detect speed"), serial);
    sf->addRow(QStringLiteral("Port:"), m_port);
    sf->addRow(QStringLiteral("Baud Rate:"), m_speed);
    sf->addRow(QStringLiteral("Data Bits:"), m_charSize);
    sf->addRow(QStringLiteral("Parity:"), m_parity);
    sf->addRow(QStringLiteral("Stop Bits:"), m_stopBits);
    sf->addRow(QString(), m_autoDetect);
    m_tabs->addTab(serial, QStringLiteral("Serial"));

    auto *net = new QWidget(m_tabs);
    auto *nf = new QFormLayout(net);
    m_protocol = new QComboBox(net);
    for (int p = 0; p < 3; ++p)
        m_protocol->addItem(netProtocolString(p), p);
    m_host = new QLineEdit(net);
    m_localPort = new QSpinBox(net);
    m_remotePort = new QSpinBox(net);
    m_localPort->setRange(0, 65535);
    m_remotePort->setRange(0, 65535);
    nf->addRow(QStringLiteral("Protocol:"), m_protocol);
    nf->addRow(QStringLiteral("Remote Host:"), m_host);
    nf->addRow(QStringLiteral("Remote Port:"), m_remotePort);
    nf->addRow(QStringLiteral("Local Port:"), m_localPort);
    m_tabs->addTab(net, QStringLiteral("Network"));

    if (device()) {
        if (const deviceInfo_t *info = allDeviceInfo_t::instance().findByDesc(device()->deviceType())) {
            for (auto s : info->speeds())
                m_speed->addItem(baudString(s), s);
            for (auto c : info->charSizes())
                m_charSize->addItem(charSizeString(c), int(c));
            for (auto p : info->parities())
                m_parity->addItem(parityString(p), int(p));
            for (auto s : info->stopBitsList())
                m_stopBits->addItem(stopBitsString(s), int(s));
            setSerialPortCfg(info->defaultSerialCfg());
        }
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &dlgOpenPort_t::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void dlgOpenPort_t::refreshPorts()
{
    const QString current = m_port->currentText();
    m_port->clear();
    auto *cc = context()->controllerContext();
    for (unsigned id : cc->portIds())
        if (auto *p = cc->controller()->serialPort(int(id)))
            m_port->addItem(QString::fromStdString(p->info().name), id);
    const int i = m_port->findText(current);
    if (i >= 0)
        m_port->setCurrentIndex(i);
}

void dlgOpenPort_t::showEvent(QShowEvent *event)
{
    refreshPorts();
    deviceDialog_t::showEvent(event);
}

namespace {
void selectData(QComboBox *combo, const QVariant &value)
{
    const int i = combo->findData(value);
    if (i >= 0)
        combo->setCurrentIndex(i);
}
} // namespace

void dlgOpenPort_t::setSerialPortCfg(const serialPortCfg_t &cfg)
{
    selectData(m_speed, cfg.speed);
    selectData(m_charSize, int(cfg.charSize));
    selectData(m_parity, int(cfg.parity));
    selectData(m_stopBits, int(cfg.stopBits));
}

void dlgOpenPort_t::setNetPortCfg(const netPortCfg_t &cfg)
{
    selectData(m_protocol, cfg.protocol);
    m_host->setText(QString::fromStdString(cfg.remoteHost));
    m_localPort->setValue(cfg.localPort);
    m_remotePort->setValue(cfg.remotePort);
}

serialPortCfg_t dlgOpenPort_t::serialConfig() const
{
    serialPortCfg_t cfg;
    if (m_speed->currentIndex() >= 0)
        cfg.speed = m_speed->currentData().toUInt();
    if (m_charSize->currentIndex() >= 0)
        cfg.charSize = charSize_t(m_charSize->currentData().toInt());
    if (m_parity->currentIndex() >= 0)
        cfg.parity = parity_t(m_parity->currentData().toInt());
    if (m_stopBits->currentIndex() >= 0)
        cfg.stopBits = stopBits_t(m_stopBits->currentData().toInt());
    return cfg;
}

netPortCfg_t dlgOpenPort_t::netConfig() const
{
    netPortCfg_t cfg;
    cfg.enabled = true;
    cfg.protocol = m_protocol->currentData().toInt();
    cfg.remoteHost = m_host->text().trimmed().toStdString();
    cfg.useRemoteHost = !cfg.remoteHost.empty();
    cfg.remotePort = std::uint16_t(m_remotePort->value());
    cfg.useRemotePort = cfg.remotePort != 0;
    cfg.localPort = std::uint16_t(m_localPort->value());
    cfg.useLocalPort = cfg.localPort != 0;
    return cfg;
}

void dlgOpenPort_t::accept()
{
    bool ok = false;
    if (m_tabs->currentIndex() == 0) {
        if (m_port->currentIndex() < 0) {
            QMessageBox::warning(this, QStringLiteral("No Port"), QStringLiteral("Please select a port."), QMessageBox::Ok);
            return;
        }
        ok = deviceOpenSerial(serialConfig(), m_port->currentData().toUInt(), m_autoDetect->isChecked());
    } else {
        const netPortCfg_t cfg = netConfig();
        if (cfg.protocol != 1 && !cfg.useRemoteHost) {
            QMessageBox::warning(this, QStringLiteral("Invalid Settings"),
                                 QStringLiteral("Please enter the remote host."), QMessageBox::Ok);
            return;
        }
        ok = deviceOpenNet(cfg, device_t::noPort);
    }
    if (!ok) {
        QMessageBox::warning(this, QStringLiteral("Open Port"), QStringLiteral("The port could not be opened."),
                             QMessageBox::Ok);
        return;
    }
    emit configurationModified();
    deviceDialog_t::accept();
}

} // namespace tarsel
