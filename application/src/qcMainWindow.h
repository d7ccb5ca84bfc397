#pragma once
// The quality-control layer of the program's main window: device windows
// are quality-control windows, output devices load after the input devices,
// the quality-control and fixes pages join the menus, settings and fixes
// can be exported and imported, and a settings file can be dropped on the
// window.

#include "tarsel/baseMainWindow.h"
#include "tarsel/qc/qcDevice.h"

class qcMainWindow_t : public tarsel::baseMainWindow_t
{
    Q_OBJECT
public:
    qcMainWindow_t(tarsel::context_t *context, QWidget *parent);
    ~qcMainWindow_t() override;

public slots:
    void loadDeviceSettings(zqconfig::config_t &config) override;
    tarsel::qc::qcDevice_t *doAddNewDevice(const QString &type, const QString &name = QString(),
                                           const QColor &colour = QColor(Qt::blue)) override;
    void exportSettings();
    void importSettings();
    void exportFixes();
    void importFixes();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void makeDialogs() override;
    void makeActions() override;
    void makeConnections() override;
    void buildMenus() override;

private:
    void importSettingsFile(const QString &path);
    // save: a name typed without an extension gets `suffix`
    QString askFile(bool save, const QString &caption, const QString &filter, const QString &suffix = QString());
    struct private_t;
    private_t *d;
};
