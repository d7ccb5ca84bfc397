#pragma once
// The main window's own dialogs: add device, alarms, busy, about and help.

#include "tarsel/dialogBases.h"

#include "vorn_common_qt_gui/tarselDialog.h"

#include "vorn_common_qt_gui/alertSoundSettings.h"

#include <QPointer>
#include <QTimer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
namespace vorn_common_qt_gui {
class alarmsWidget_t;
}

namespace tarsel {

class deviceInformationGroupBox_t;

// Chooses the type, name and colour of a new device.
class dlgAddNewDevice_t : public mainWindowDialog_t
{
    Q_OBJECT
public:
    dlgAddNewDevice_t(context_t *context, QWidget *parent);
    ~dlgAddNewDevice_t() override;
    deviceInformationGroupBox_t *deviceGroup() const;
    QComboBox *typeCombo() const;
    QLineEdit *nameEdit() const;
    QPushButton *addButton() const;
    // Defaults, with the name "Device N" (N: the number of devices).
    void updateUi() override;
signals:
    void addNewDevice(const QString &type, const QString &name, const QColor &colour);
public slots:
    void enableWebMonitorSystem();
protected:
    void showEvent(QShowEvent *event) override;
private slots:
    void addDevice();
private:
    struct private_t;
    private_t *d;
};

// The alarms of all devices (the window library's alarm list); a sound when
// the state turns on, repeated while it stays on, with the general alert
// sound of the display preferences. The state is reported when it changes;
// newAlarm when a sounding alarm comes on that was not on just before.
class dlgAlarms_t : public mainWindowDialog_t
{
    Q_OBJECT
public:
    static constexpr int repeatInterval = 5000;
    dlgAlarms_t(context_t *context, QWidget *parent);
    bool alarmState() const { return m_state; }
    void setRepeatInterval(int ms) { m_timer.setInterval(ms); }
    bool repeating() const { return m_timer.isActive(); }
    vorn_common_qt_gui::alarmsWidget_t *alarmsWidget() const { return m_widget; }
    const vorn_common_qt_gui::alertSoundSettings_t &soundSettings() const { return m_sound; }
signals:
    void alarmStateChanged(bool on);
    void newAlarm();
    // After each playSound() call, whether a sound could be played.
    void alarmSoundPlayed(bool played);
public slots:
    void playAlarmSound();
    void updateAlarmStateChanged(bool on);
    void handleNewGeneralAlertSoundSettings();
protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
private:
    // Above the main window, and below a modal box that waits for the user.
    void keepBelowModalBox();
    bool m_state = false;
    QTimer m_timer;
    vorn_common_qt_gui::alarmsWidget_t *m_widget;
    vorn_common_qt_gui::alertSoundSettings_t m_sound;
};

// A small window that shows what a long operation is doing.
class dlgBusy_t : public QDialog
{
    Q_OBJECT
public:
    // The box has no parent; it centres itself on `reference` each time it
    // is shown, or on the primary screen when there is none.
    explicit dlgBusy_t(QWidget *reference = nullptr);
    // how long showWithText waits at most for the box to be on the screen
    static constexpr int exposeWaitMs = 1000;
    QString text() const;
public slots:
    void showWithText(const QString &text);
protected:
    // Escape does not close it: only the work it stands for does.
    void keyPressEvent(QKeyEvent *event) override;
private:
    QLabel *m_label;
    QPointer<QWidget> m_reference;
};

class dlgAbout_t : public mainWindowDialog_t
{
    Q_OBJECT
public:
    dlgAbout_t(context_t *context, QWidget *parent);
};

// The help browser: the HTML pages under the resource directory's "help/",
// with Back, Forward, Contents and F5 (reload).
class dlgHelp_t : public vorn_common_qt_gui::tarselDialog_t
{
    Q_OBJECT
public:
    explicit dlgHelp_t(context_t *context, QWidget *parent = nullptr);
    QTextBrowser *browser() const { return m_browser; }
    QToolButton *backButton() const { return m_back; }
    QToolButton *forwardButton() const { return m_forward; }
    QPushButton *contentsButton() const { return m_contents; }
    QString helpDir() const { return m_helpDir; }
public slots:
    // A page relative to the help folder; a missing one is reported and
    // changes nothing.
    void showHelp(const QString &page);
    void showContents();
protected:
    // The mouse's back and forward buttons page as Back and Forward do.
    void mousePressEvent(QMouseEvent *event) override;
private:
    void showUrl(const QUrl &url);
    QString m_helpDir;
    QTextBrowser *m_browser;
    QToolButton *m_back;
    QToolButton *m_forward;
    QPushButton *m_contents;
};

class helpManager_t : public QObject
{
    Q_OBJECT
public:
    static helpManager_t *instance();
    static void deleteInstance();
    void setContext(context_t *context);
    QString helpDir() const;
    // The file shown for a page: the page under the help directory, or the
    // contents page when the page would leave that directory.
    QString resolvePage(const QString &page) const;
    void showHelp(const QString &page);
    QString currentPage() const { return m_page; }
    dlgHelp_t *dialog() const { return m_dialog; }
    void saveSettings(zqconfig::config_t &config);
    void loadSettings(zqconfig::config_t &config);
public slots:
    void showContents();
private:
    context_t *m_context = nullptr;
    dlgHelp_t *m_dialog = nullptr;
    QString m_page;
};

} // namespace tarsel
