#pragma once

#include <QDialog>
#include <QPointer>

#include <vorn-common-qt/usbDrive.h>

class QDialogButtonBox;
class QLabel;
class QListWidget;

namespace vorn_common_qt_gui {

// Lets the user choose one of the removable drives that the drive manager
// knows; the list follows drives coming and going while it is open.
class usbDriveSelectDialog_t : public QDialog
{
    Q_OBJECT

public:
    explicit usbDriveSelectDialog_t(vorn_common_qt::usbDriveManager_t *manager,
                                    QWidget *parent = nullptr);
    ~usbDriveSelectDialog_t() override;

    // The drives offered, in list order.
    QList<vorn_common_qt::usbDrive_t> drives() const;
    // Chooses the drive at that row and closes the dialog (accepted).
    void selectRow(int row);

signals:
    void driveSelected(const vorn_common_qt::usbDrive_t &drive);

public slots:
    void refresh();
    void accept() override;

private:
    QPointer<vorn_common_qt::usbDriveManager_t> m_manager;
    QListWidget *m_list;
    QLabel *m_empty;
    QDialogButtonBox *m_buttons;
    QList<vorn_common_qt::usbDrive_t> m_drives;
};

} // namespace vorn_common_qt_gui
