#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUIBASEPOSITIONDIALOG_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUIBASEPOSITIONDIALOG_H

#include <QDialog>

namespace vorn_common_qt {
struct hemisphereRtkPosition_t;
}

namespace vorn_common_qt_gui {

// The RTK base-station reference position typed by the operator. The
// owner loads the receiver's position with setPosition and reads position()
// on accepted(). OK is offered only for a position that is known: the one
// loaded, or one whose latitude, longitude and height were all typed since;
// a field that does not read as a value keeps the dialog open with an
// error, so a stale or zero position is never handed over.
class Q_DECL_EXPORT hemisphereUiBasePositionDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit hemisphereUiBasePositionDialog_t(QWidget* parent = nullptr);
    ~hemisphereUiBasePositionDialog_t() override;

    void setPosition(const vorn_common_qt::hemisphereRtkPosition_t& position);
    vorn_common_qt::hemisphereRtkPosition_t position() const;

private:
    void tryAccept();
    void updateOk();

    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
