#pragma once
// Chooses the port a device window's receiver is reached on: a serial port
// of the device server (one no connected device uses), or a network port.
// It also renames and recolours the device.

#include "tarsel/dialogBases.h"

#include "vorn-common-qt/portConfig.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace tarsel {

class deviceInformationGroupBox_t;

class dlgOpenPort_t : public deviceDialog_t
{
    Q_OBJECT
public:
    dlgOpenPort_t(context_t *context, QWidget *parent);
    ~dlgOpenPort_t() override;

    // The form's widgets, by their object names.
    QComboBox *combo(const char *objectName) const;
    QLineEdit *lineEdit(const char *objectName) const;
    QComboBox *portCombo() const;
    QStackedWidget *pages() const;
    deviceInformationGroupBox_t *deviceGroup() const;
    QPushButton *openButton() const;
    QPushButton *advancedButton() const;
    QPushButton *serialButton() const;
    QPushButton *ethernetButton() const;
    bool ethernetPageCurrent() const;
    // The serial ports offered: every serial port of the device server that
    // no connected or connecting device uses.
    QStringList availablePortNames() const;

public slots:
    void setSerialPortCfg(vorn_common_qt::serialPortCfg_t cfg);
    void setNetPortCfg(vorn_common_qt::netPortCfg_t cfg);
    void showSerialPage();
    void showEthernetPage();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void updateDeviceName() override;
    void updateDeviceColor() override;
    void toggleAdvanced();
    void checkAuto();
    void checkProtocol();
    void checkLocalPort();
    void checkRemoteHost();
    void checkRemotePort();
    // Opens the chosen port (the form's OK); not QDialog::open, which shows
    // the dialog.
    void openPort();
    void updateAvailablePortNames();

private:
    bool validateInput();
    bool validatePortChoice();
    void openSerial(const QString &portName);
    void openNet();
    void updateSerialUi();
    void updateNetUi();
    void useDefaultSerialUi();
    void useDefaultNetUi();
    void selectSpeed(unsigned speed);
    void selectCharSize(vorn_common_qt::charSize_t size);
    void selectParity(vorn_common_qt::parity_t parity);
    void selectStopBits(vorn_common_qt::stopBits_t stopBits);
    void buildForm();
    struct private_t;
    private_t *d;
};

} // namespace tarsel
