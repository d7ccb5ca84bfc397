#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "vorn_common_qt_gui/settingsKey.h"

namespace vorn_common_qt_gui {

class refreshGate_t;

// Base of the application's dialogs: a title of its own, settings under a
// per-port key, defaults, clock ticks and a close notice.
class tarselDialog_t : public QDialog
{
    Q_OBJECT

public:
    explicit tarselDialog_t(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~tarselDialog_t() override;

    // The dialog's own title: the one set with setTitle, else the window
    // title the dialog had when the title was first asked for (the form's).
    QString title() const;
    void setTitle(const QString &title);

    // A dialog that is a window of its own gets minimise and maximise buttons
    // and is not kept above its parent.
    void setIsWindow(bool isWindow);
    bool isWindow() const;

    // The base keeps the geometry and the visibility of the dialog.
    virtual void saveSettings(zqconfig::config_t &config, int index);
    virtual void loadSettings(zqconfig::config_t &config, int index);
    virtual void useDefaults();
    virtual void updateUi();
    // "port_<index>_" + key; a negative index leaves the key unchanged.
    virtual std::string outputKey(const std::string &key, int index);

    // Decides when the clock's refresh runs: while the dialog can be seen,
    // at most once a second, and once more when it is shown again.
    refreshGate_t *clockGate() const;

public slots:
    virtual void updateWindowTitle();
    virtual void handleClockTimeout();
    // The clock as the page group relays it: recordTick now, the refresh
    // (refreshView) through the clock gate.
    void clockTick();

signals:
    void dlgClosed();
    void configurationModified();

protected:
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;
    // Settings key word of the dialog: its object name, lower case.
    std::string keyWord() const;
    // What must be kept from every tick, seen or not: a history that cannot
    // be had later. The base keeps nothing.
    virtual void recordTick();
    // Brings what the dialog shows up to date; the base runs
    // handleClockTimeout.
    virtual void refreshView();

private:
    mutable QString m_title;
    bool m_isWindow = false;
    refreshGate_t *m_clockGate;
};

} // namespace vorn_common_qt_gui
