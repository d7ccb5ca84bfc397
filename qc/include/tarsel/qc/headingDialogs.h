#pragma once
// A receiver's current heading as a compass rose or as a heading tape.

#include "tarsel/qc/qcDeviceDialog.h"

namespace vorn_common_qt_gui {
class headingDisplay_t;
}

namespace tarsel {
namespace qc {

// Hands the heading display the device's heading on every clock tick and
// the device's colour whenever it changes.
class headingDialog_t : public qcDeviceDialog_t
{
    Q_OBJECT
public:
    vorn_common_qt_gui::headingDisplay_t *display() const { return m_display; }

public slots:
    void updateDeviceColor() override;
    void handleClockTimeout() override;

protected:
    // The display fills the dialog's grid.
    headingDialog_t(tarsel::context_t *context, QWidget *parent, vorn_common_qt_gui::headingDisplay_t *display,
                    const char *displayName);

private:
    vorn_common_qt_gui::headingDisplay_t *m_display;
};

class dlgCompassRose_t : public headingDialog_t
{
    Q_OBJECT
public:
    dlgCompassRose_t(tarsel::context_t *context, QWidget *parent);
};

class dlgTapeDisplay_t : public headingDialog_t
{
    Q_OBJECT
public:
    dlgTapeDisplay_t(tarsel::context_t *context, QWidget *parent);
};

} // namespace qc
} // namespace tarsel
