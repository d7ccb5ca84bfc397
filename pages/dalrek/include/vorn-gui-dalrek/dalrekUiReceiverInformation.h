#ifndef VORN_GUI_DALREK_DALREKUIRECEIVERINFORMATION_H
#define VORN_GUI_DALREK_DALREKUIRECEIVERINFORMATION_H

#include <QWidget>

#include <string>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's identity: message lights, serial number, model, the
// navigation firmware version (with a warning for old firmware) and every
// component's version.
class Q_DECL_EXPORT dalrekUiReceiverInformation_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiReceiverInformation_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiReceiverInformation_t() override;

private slots:
    void updateProductInfo();
    void query();
    void firmwareVersionCheck(const std::string& component, const std::string& version);

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
