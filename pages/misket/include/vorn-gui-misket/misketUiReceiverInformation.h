#ifndef VORN_GUI_MISKET_MISKETUIRECEIVERINFORMATION_H
#define VORN_GUI_MISKET_MISKETUIRECEIVERINFORMATION_H

#include "vorn-page-binding/pageShells.h"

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

    VORN_RECEIVER_INFORMATION_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
