#ifndef VORN_GUI_DALREK_DALREKUIRECEIVERINFORMATION_H
#define VORN_GUI_DALREK_DALREKUIRECEIVERINFORMATION_H

#include "vorn-page-binding/pageShells.h"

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

    VORN_RECEIVER_INFORMATION_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
