#ifndef VORN_PAGE_BINDING_DTMWARNDIALOGCORE_H
#define VORN_PAGE_BINDING_DTMWARNDIALOGCORE_H

// The warning shown after a change to an NMEA message that can switch DTM
// output on by itself, with a box to stop the warning. It sends nothing;
// the output page reads the box when the dialog closes, however it closes.
// Its "help page" opens the NMEA output help.
// Form is the dialog's Designer form (its title names the family).

#include "vorn_common_qt_gui/helpLink.h"

#include <QDialog>
#include <QDialogButtonBox>

namespace vorn_common_qt_gui {

template <typename Form>
class dtmWarnDialogCore_t {
public:
    explicit dtmWarnDialogCore_t(QDialog* dialog)
    {
        form.setupUi(dialog);
        linkLabelToHelp(form.messageLabel, QStringLiteral("OutputMessages.htm"));
        QObject::connect(form.buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    }
    bool suppressWarning() const { return form.suppressWarningCheckBox->isChecked(); }

private:
    Form form;
};

} // namespace vorn_common_qt_gui

#endif
