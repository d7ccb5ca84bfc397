#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

namespace vorn_common_qt_gui {

class singleInstancePeer_t;

// The application object of a program that runs once per user (and per
// user-data directory). See singleInstancePeer_t for the mechanism.
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // type: the program's application type; 1 (a GUI client) is the kind
    // this class builds, the value is kept for the callers' sake.
    QtSingleApplication(const QString &appId, int &argc, char **argv, int type = 1);
    ~QtSingleApplication() override;

    // True when another instance was running at construction.
    bool isRunning() const;
    QString id() const;

    // Called once the program knows it is the only instance. With activate,
    // the activation window is raised whenever a message arrives.
    void initialize(bool activate = true);
    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const;

public slots:
    // True when a running instance took the message within timeoutMs.
    bool sendMessage(const QString &message, int timeoutMs = 5000);
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    void handleMessage(const QString &message);

    QString m_id;
    singleInstancePeer_t *m_peer;
    bool m_activateOnMessage = false;
    QPointer<QWidget> m_activationWindow;
};

} // namespace vorn_common_qt_gui
