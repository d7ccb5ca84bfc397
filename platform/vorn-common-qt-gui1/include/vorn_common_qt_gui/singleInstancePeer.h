#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace vorn_common_qt_gui {

// The local-socket end of a single-instance program. The first peer of an
// identifier listens; a later one (in another process) finds it and can hand
// it messages. A socket left behind by a crashed instance is recognised
// (nobody answers) and replaced.
class singleInstancePeer_t : public QObject
{
    Q_OBJECT

public:
    explicit singleInstancePeer_t(const QString &appId, QObject *parent = nullptr);
    ~singleInstancePeer_t() override;

    // True when another instance held the name when this peer was made.
    bool isRunning() const;
    // True when this peer is the listening instance.
    bool isListening() const;
    QString serverName() const;
    // Per user and per user-data directory (VORN_USERDATA_PATH), so parallel
    // test runs with their own data directories keep apart.
    static QString serverName(const QString &appId);

    // Sends to the running instance; true when it took the message within
    // timeoutMs. Blocks the calling thread meanwhile.
    bool sendMessage(const QString &message, int timeoutMs);

    // Largest message accepted, in bytes of UTF-8.
    static constexpr int MaxMessageSize = 1 << 20;

signals:
    void messageReceived(const QString &message);

private:
    void listen();
    void handleConnection();
    void readMessage(QLocalSocket *socket);

    QString m_serverName;
    QLocalServer *m_server = nullptr;
    bool m_running = false;
};

} // namespace vorn_common_qt_gui
