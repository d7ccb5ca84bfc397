#ifndef VORN_GUI_DALREK_DALREKUIDTMWARNDIALOG_H
#define VORN_GUI_DALREK_DALREKUIDTMWARNDIALOG_H

#include <QDialog>

namespace vorn_common_qt_gui {

// Tells the operator that a changed NMEA message can make the receiver
// send DTM or PNCTDTM messages by itself; its box stops the warning.
class Q_DECL_EXPORT dalrekUiDtmWarnDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit dalrekUiDtmWarnDialog_t(QWidget* parent);
    ~dalrekUiDtmWarnDialog_t() override;

    // "Do not show this warning again" is ticked.
    bool suppressWarning() const;

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
