#pragma once
// The main window's dialogs that keep one configuration file in the
// application-data directory: they replace it with a file the user chooses,
// have it read at once, and read it again whenever the device server is
// initialized.

#include "tarsel/dialogBases.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace vorn_common_qt {
class remoteController_t;
}

namespace tarsel {

class dragNDropLineEdit_t;

// The shared form and file handling of the two dialogs.
class updateConfigFileDialog_t : public mainWindowDialog_t
{
    Q_OBJECT
public:
    struct texts_t
    {
        QString objectName;
        QString title;
        QString currentTitle;
        QString countText;
        QString countObjectName;
        QString loadTitle;
        QString filter;
        QString fileName;  // of the kept file, in the application-data directory
    };

    ~updateConfigFileDialog_t() override;

    void updateUi() override;

    QString destinationPath() const;
    QString statusText() const;
    QLabel *currentIdLabel() const;
    QLabel *countLabel() const;
    dragNDropLineEdit_t *filePathLineEdit() const;
    QPushButton *updateButton() const;

public slots:
    virtual void updateCurrentConfig() = 0;
    virtual void loadConfig() = 0;
    void selectConfig();
    void updateConfig();
    void checkUpdateAvailable();

protected:
    updateConfigFileDialog_t(context_t *context, QWidget *parent, const texts_t &texts);
    // Whether the chosen file may replace the kept one; false sets the status.
    virtual bool acceptSource(const QString &path) = 0;
    void setStatus(const QString &text);
    vorn_common_qt::remoteController_t *controller() const;

private:
    struct private_t;
    private_t *d;
};

// The correction service's IP-server configuration, read by the device
// server.
class dlgUpdateWqlOtiFile_t : public updateConfigFileDialog_t
{
    Q_OBJECT
public:
    dlgUpdateWqlOtiFile_t(context_t *context, QWidget *parent);
    QLabel *currentServersLabel() const { return countLabel(); }

public slots:
    void updateCurrentConfig() override;
    void loadConfig() override;

protected:
    bool acceptSource(const QString &path) override;

private:
    QString m_loadedPath;  // the configuration last reported as loaded
};

// The correction-service and SBAS satellite definitions: read into the
// application's satellite set and handed to the device server.
class dlgUpdateSatdefsFile_t : public updateConfigFileDialog_t
{
    Q_OBJECT
public:
    dlgUpdateSatdefsFile_t(context_t *context, QWidget *parent);
    QLabel *currentSatsLabel() const { return countLabel(); }

public slots:
    void updateCurrentConfig() override;
    void loadConfig() override;

protected:
    bool acceptSource(const QString &path) override;
};

} // namespace tarsel
