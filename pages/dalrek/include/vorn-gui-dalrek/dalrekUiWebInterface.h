#ifndef VORN_GUI_DALREK_DALREKUIWEBINTERFACE_H
#define VORN_GUI_DALREK_DALREKUIWEBINTERFACE_H

#include <QDialog>
#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
class usbDrive_t;
}

namespace vorn_common_qt_gui {

// The receiver's web interface: switched on or off, and a new interface
// package uploaded from the PC or a USB drive.
class Q_DECL_EXPORT dalrekUiWebInterface_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiWebInterface_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiWebInterface_t() override;

private slots:
    void apply();
    void reset();
    void query();
    void updateActivePort();
    void updateWebControl();
    void selectUploadPackage();
    void handleDriveSelected(const vorn_common_qt::usbDrive_t& drive);
    void startUpload(const QString& path);
    void updateUploadState();
    void setUploadPercent(double fraction);
    void showFileDialog();

private:
    struct private_t;
    private_t* d;
};

// The web-interface packages of a USB drive (its root and updates folder).
class Q_DECL_EXPORT dalrekUiUsbWebUiSelectDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit dalrekUiUsbWebUiSelectDialog_t(QWidget* parent);
    ~dalrekUiUsbWebUiSelectDialog_t() override;

    void scan(const QString& root);
    bool isScanning() const;

signals:
    void packageSelected(const QString& path);

private slots:
    void checkSelection();
    void checkScanState();
    void selectPackage();
    void handleFilesReceived();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
