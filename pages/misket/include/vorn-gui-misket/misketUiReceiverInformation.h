#ifndef VORN_GUI_MISKET_MISKETUIRECEIVERINFORMATION_H
#define VORN_GUI_MISKET_MISKETUIRECEIVERINFORMATION_H

#include <QWidget>

#include <string>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's identity: message lights, serial number, model, the
// navigation firmware version (with a warning for old firmware) and every
// component's version.
class misketUiReceiverInformation_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiReceiverInformation_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiReceiverInformation_t() override;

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
