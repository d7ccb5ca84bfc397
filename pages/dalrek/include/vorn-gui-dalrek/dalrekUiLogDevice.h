#ifndef VORN_GUI_DALREK_DALREKUILOGDEVICE_H
#define VORN_GUI_DALREK_DALREKUILOGDEVICE_H

#include "vorn-message-dalrek/dalrekTypes.h"

#include <QObject>

class QComboBox;
class QLabel;
class QPushButton;

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// Binds one logging device of the receiver to a set of a page's widgets:
// its state, drive and format texts, its logging buttons (sent at once,
// in every state: the receiver decides what a command means) and the
// format of its drive, which asks before it erases the drive.
class Q_DECL_EXPORT dalrekUiLogDevice_t : public QObject {
    Q_OBJECT
public:
    struct widgets_t {
        QLabel* state;
        QLabel* driveInfo;
        QLabel* formatDesc;
        QPushButton* start;
        QPushButton* pause;
        QPushButton* force;
        QPushButton* stop;
        QPushButton* resume;
        QPushButton* signature;
        QComboBox* filesystem;
        QPushButton* format;
    };

    dalrekUiLogDevice_t(vorn_common_qt::remoteDalrekDevice_t* proxy, vorn_common_qt::dalrekLogDevice_t type,
                        const widgets_t& widgets, QObject* parent);
    ~dalrekUiLogDevice_t() override;

private slots:
    void updateLogState();
    void updateDriveInfo();
    void updateFormatDesc();
    void startFormat();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
