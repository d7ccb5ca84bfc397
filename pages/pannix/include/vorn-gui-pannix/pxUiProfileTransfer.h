#ifndef VORN_GUI_PX_PXUIPROFILETRANSFER_H
#define VORN_GUI_PX_PXUIPROFILETRANSFER_H

// Whole settings profiles between the receiver and the PC: the dumper
// (the driver writes the file), the loader (the file's bytes go to the
// port) and the list of profile files on a USB drive.

#include "vorn-gui-pannix/pxPageNames.h"

#include "vorn-common-qt/portConfig.h"

#include <QDialog>
#include <QObject>

namespace vorn_common_qt {
class PXQ_PROXY;
class usbDrive_t;
}

namespace vorn_common_qt_gui {

class Q_DECL_EXPORT PXQ_N(UiProfileDumper_t) : public QObject {
    Q_OBJECT
public:
    PXQ_N(UiProfileDumper_t)(vorn_common_qt::PXQ_PROXY* proxy, QObject* parent);
    ~PXQ_N(UiProfileDumper_t)() override;

    void dumpSettings();

public slots:
    void driveSelected(const vorn_common_qt::usbDrive_t& drive);
    void fileSelected(const QString& path);
    void profileDumpDone(const std::string& path, bool ok, const std::string& text);
    void showFileDialog();

private:
    struct private_t;
    private_t* d;
};

class Q_DECL_EXPORT PXQ_N(UiProfileLoader_t) : public QObject {
    Q_OBJECT
public:
    PXQ_N(UiProfileLoader_t)(vorn_common_qt::PXQ_PROXY* proxy, QObject* parent);
    ~PXQ_N(UiProfileLoader_t)() override;

    void loadProfile();

public slots:
    void driveSelected(const vorn_common_qt::usbDrive_t& drive);
    void fileSelected(const QString& path);
    void handleLockState(vorn_common_qt::portLock_t state);
    void handleUploadResult(vorn_common_qt::uploadStatus_t status);
    void cancelLoad();
    void showFileDialog();

private:
    struct private_t;
    private_t* d;
};

class Q_DECL_EXPORT PXQ_N(UiUsbProfileListDialog_t) : public QDialog {
    Q_OBJECT
public:
    explicit PXQ_N(UiUsbProfileListDialog_t)(QWidget* parent);
    ~PXQ_N(UiUsbProfileListDialog_t)() override;

    void scan(const QString& root);
    bool isScanning() const;

signals:
    void fileSelected(const QString& path);

private slots:
    void checkSelection();
    void checkScanState();
    void selectFile();
    void handleFilesReceived();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
