#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace vorn_common_qt_gui {

// The application object of a program that runs once per user. The first
// instance listens on a local socket named after the application identifier,
// the user and the user-data directory (VORN_USERDATA_PATH); a later instance
// finds it there and hands it a message. A socket left behind by a crashed
// instance is recognised (nobody answers) and replaced.
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // type: the application type of the program (1, a GUI client, is the only
    // kind this class builds; it is kept for the callers' sake).
    QtSingleApplication(const QString &appId, int &argc, char **argv, int type = 1);
    ~QtSingleApplication() override;

    // True when another instance held the server name at construction.
    bool isRunning() const;
    QString id() const;
    // The local-socket name of this identifier for this user and data path.
    static QString serverName(const QString &appId);

    // Called once the program knows it is the only instance. With activate,
    // the activation window is raised whenever a message arrives.
    void initialize(bool activate = true);
    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const;

    // Largest message accepted, in bytes of UTF-8.
    static constexpr int MaxMessageSize = 1 << 20;

public slots:
    // True when a running instance took the message within timeoutMs.
    bool sendMessage(const QString &message, int timeoutMs = 5000);
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    void listen();
    void handleConnection();
    void readMessage(QLocalSocket *socket);

    QString m_id;
    QString m_serverName;
    QLocalServer *m_server = nullptr;
    bool m_running = false;
    bool m_activateOnMessage = false;
    QPointer<QWidget> m_activationWindow;
};

} // namespace vorn_common_qt_gui
