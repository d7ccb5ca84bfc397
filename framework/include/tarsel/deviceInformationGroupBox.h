#pragma once
// Device type, name and colour of a device, as the add-device, properties
// and open-port dialogs show them.

#include <QColor>
#include <QDialogButtonBox>
#include <QGroupBox>

class QComboBox;
class QLineEdit;
namespace zqcommon_qt_gui {
class colorPicker_t;
}

namespace tarsel {

class context_t;

class deviceInformationGroupBox_t : public QGroupBox
{
    Q_OBJECT
public:
    explicit deviceInformationGroupBox_t(QWidget *parent = nullptr);
    ~deviceInformationGroupBox_t() override;

    QString type() const;
    QString name() const;
    QColor color() const;
    // Type index 0, empty name, blue.
    void setDefaults();
    void disableDeviceType();
    // The type list then holds the types of the context's application.
    void setContext(context_t *context);
    // From then on the type list offers only the types the device server
    // has a plug-in for, as far as the server has told; refreshed with
    // updateDeviceTypeList().
    void offerServedTypesOnly();

    QComboBox *typeCombo() const;
    QLineEdit *nameLineEdit() const;
    zqcommon_qt_gui::colorPicker_t *colorButton() const;

public slots:
    void setShowWebMonitorDevice();
    void setType(const QString &type);
    void setName(const QString &name);
    void setColor(const QColor &colour);
    void updateDeviceTypeList();

private:
    struct private_t;
    private_t *d;
};

// The form of the add-device and properties dialogs on `dialog`: the group
// box "deviceGroup", a spacer, and the group "groupBox" with the button box
// "buttonBox" (returned in `buttonBox`) holding `buttons`.
deviceInformationGroupBox_t *buildDeviceInformationForm(QDialog *dialog, QDialogButtonBox::StandardButtons buttons,
                                                         QDialogButtonBox **buttonBox);

} // namespace tarsel
