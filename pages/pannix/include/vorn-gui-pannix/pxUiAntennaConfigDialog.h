#ifndef VORN_GUI_PX_PXUIANTENNACONFIGDIALOG_H
#define VORN_GUI_PX_PXUIANTENNACONFIGDIALOG_H

#include "vorn-page-binding/pageShells.h"
#include "vorn-gui-pannix/pxPageNames.h"
#include "vorn-message-pannix/pannixRecords.h"

#include <QDialog>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// One antenna's IGS name, serial number, setup ID and height adjustments.
// OK sends both antennas' records: the edited one from the dialog, the
// other one as the receiver reported it.
class Q_DECL_EXPORT PXQ_N(UiAntennaConfigDialog_t) : public QDialog {
    Q_OBJECT
public:
    PXQ_N(UiAntennaConfigDialog_t)(vorn_common_qt::PXQ_PROXY* proxy, QWidget* parent);
    ~PXQ_N(UiAntennaConfigDialog_t)() override;

    void setAntenna(vorn_common_qt::PXQ_N(Antenna_t) antenna);
    void setInfo(const vorn_common_qt::PXQ_N(AntennaInfo_t)& info);
    void setHeight(const vorn_common_qt::PXQ_N(AntennaHeight_t)& height);

    VORN_SUBMIT_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
