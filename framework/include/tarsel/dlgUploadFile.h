#pragma once
// Raw upload of a file to the device's port, 1024 bytes per block, through
// the port lock; also the automatic upload of a receiver's start-up file.

#include "tarsel/dialogBases.h"

#include "vorn-common-qt/portConfig.h"

class QFile;
class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;

namespace tarsel {

class dlgUploadFile_t : public deviceDialog_t
{
    Q_OBJECT
public:
    enum state_t { stateNoFile = 0, stateReady = 1, stateUploading = 2 };
    static constexpr int blockSize = 1024;

    dlgUploadFile_t(context_t *context, QWidget *parent);
    ~dlgUploadFile_t() override;

    state_t state() const;
    QString statusText() const;
    void setFilePath(const QString &path);
    // The start-up file for a serial number, or empty when the serial is not
    // a number.
    QString startupFilePath(const std::string &serial) const;

public slots:
    void uploadFile();
    void cancelUpload();
    void browse();
    void checkFilePath();
    void handleLockState(vorn_common_qt::portLock_t lock);
    void handleUploadResult(vorn_common_qt::uploadStatus_t status);
    void uploadStartupFile();

private:
    void updateState(state_t s);
    void uploadBlock();
    void setStatus(const QString &text);
    struct private_t;
    private_t *d;
};

} // namespace tarsel
