#pragma once
// Opens the device's port: a serial port of the device server, or a network
// connection.

#include "tarsel/dialogBases.h"

#include "vorn-common-qt/portConfig.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QCheckBox;

namespace tarsel {

class dlgOpenPort_t : public deviceDialog_t
{
    Q_OBJECT
public:
    dlgOpenPort_t(context_t *context, QWidget *parent);

    QComboBox *portCombo() const { return m_port; }
    QTabWidget *tabs() const { return m_tabs; }
    vorn_common_qt::serialPortCfg_t serialConfig() const;
    vorn_common_qt::netPortCfg_t netConfig() const;
    void refreshPorts();

public slots:
    void setSerialPortCfg(const vorn_common_qt::serialPortCfg_t &cfg);
    void setNetPortCfg(const vorn_common_qt::netPortCfg_t &cfg);
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTabWidget *m_tabs;
    QComboBox *m_port;
    QComboBox *m_speed;
    QComboBox *m_charSize;
    QComboBox *m_parity;
    QComboBox *m_stopBits;
    QCheckBox *m_autoDetect;
    QComboBox *m_protocol;
    QLineEdit *m_host;
    QSpinBox *m_localPort;
    QSpinBox *m_remotePort;
};

} // namespace tarsel
