#ifndef VORN_GUI_PX_PXUICORRECTIONSATDIALOGS_H
#define VORN_GUI_PX_PXUICORRECTIONSATDIALOGS_H

#include "vorn-page-binding/pageShells.h"
#include "vorn-gui-pannix/pxPageNames.h"

#include <QDialog>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// How the receiver picks its correction satellite: automatically, or one
// satellite of the list it reports.
class Q_DECL_EXPORT PXQ_N(UiCorrectionSatSelectDialog_t) : public QDialog {
    Q_OBJECT
public:
    PXQ_N(UiCorrectionSatSelectDialog_t)(vorn_common_qt::PXQ_PROXY* proxy, QWidget* parent);
    ~PXQ_N(UiCorrectionSatSelectDialog_t)() override;

    VORN_CORRECTION_SAT_SELECT_DIALOG_MEMBERS
};

// The receiver's one user-defined correction satellite: its ID and
// downlink frequency (shown and entered in MHz), defined or cleared.
class Q_DECL_EXPORT PXQ_N(UiCustomSatDialog_t) : public QDialog {
    Q_OBJECT
public:
    PXQ_N(UiCustomSatDialog_t)(vorn_common_qt::PXQ_PROXY* proxy, QWidget* parent);
    ~PXQ_N(UiCustomSatDialog_t)() override;

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
