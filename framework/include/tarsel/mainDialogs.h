#pragma once
// The main window's own dialogs: add device, alarms, busy, about and help.

#include "tarsel/dialogBases.h"

#include "vorn_common_qt_gui/alertSoundSettings.h"

#include <QTimer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTreeWidget;

namespace tarsel {

// Chooses the type, name and colour of a new device.
class dlgAddNewDevice_t : public mainWindowDialog_t
{
    Q_OBJECT
public:
    dlgAddNewDevice_t(context_t *context, QWidget *parent);
    QComboBox *typeCombo() const { return m_type; }
    QLineEdit *nameEdit() const { return m_name; }
    void setChosenColor(const QColor &colour);
signals:
    void addNewDevice(const QString &type, const QString &name, const QColor &colour);
public slots:
    void accept() override;
protected:
    void showEvent(QShowEvent *event) override;
private:
    QComboBox *m_type;
    QLineEdit *m_name;
    QPushButton *m_colourButton;
    QColor m_colour;
};

// The alarms of all devices; a sound when the state turns on, repeated
// while it stays on.
class dlgAlarms_t : public mainWindowDialog_t
{
    Q_OBJECT
public:
    static const int repeatInterval = 5000;
    dlgAlarms_t(context_t *context, QWidget *parent);
    bool alarmState() const { return m_state; }
    void setRepeatInterval(int ms) { m_timer.setInterval(ms); }
    bool repeating() const { return m_timer.isActive(); }
    QTreeWidget *alarmList() const { return m_list; }
    void setSoundSettings(const vorn_common_qt_gui::alertSoundSettings_t &settings) { m_sound = settings; }
signals:
    void alarmStateChanged(bool on);
    void alarmSoundPlayed();
public slots:
    void playAlarmSound();
    void updateAlarmStateChanged(bool on);
    // Collects the alarms of every device of the store.
    void refreshAlarms();
protected:
    void showEvent(QShowEvent *event) override;
private:
    bool m_state = false;
    QTimer m_timer;
    QTreeWidget *m_list;
    vorn_common_qt_gui::alertSoundSettings_t m_sound;
};

// A small window that shows what a long operation is doing.
class dlgBusy_t : public QDialog
{
    Q_OBJECT
public:
    explicit dlgBusy_t(QWidget *parent = nullptr);
    QString text() const;
public slots:
    void showWithText(const QString &text);
private:
    QLabel *m_label;
};

class dlgAbout_t : public mainWindowDialog_t
{
    Q_OBJECT
public:
    dlgAbout_t(context_t *context, QWidget *parent);
};

// The help pages under the resource directory's "help/".
class dlgHelp_t : public QDialog
{
    Q_OBJECT
public:
    explicit dlgHelp_t(QWidget *parent = nullptr);
    QTextBrowser *browser() const { return m_browser; }
private:
    QTextBrowser *m_browser;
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
