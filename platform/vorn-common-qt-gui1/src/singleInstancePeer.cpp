#include "vorn_common_qt_gui/singleInstancePeer.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QVariant>

#include <unistd.h>

namespace vorn_common_qt_gui {

namespace {

constexpr char AckByte = 'A';
constexpr int ProbeTimeoutMs = 500;
constexpr int IdlePeerTimeoutMs = 10000;
constexpr int HeaderSize = int(sizeof(quint32));

} // namespace

singleInstancePeer_t::singleInstancePeer_t(const QString &appId, QObject *parent)
    : QObject(parent), m_serverName(serverName(appId))
{
    QLocalSocket probe;
    probe.connectToServer(m_serverName);
    if (probe.waitForConnected(ProbeTimeoutMs)) {
        m_running = true;
        probe.abort();
        return;
    }
    listen();
}

singleInstancePeer_t::~singleInstancePeer_t() = default;

QString singleInstancePeer_t::serverName(const QString &appId)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(appId.toUtf8());
    hash.addData(QByteArray(1, '\0'));
    hash.addData(qgetenv("VORN_USERDATA_PATH"));
    QString word = appId.left(32);
    for (QChar &c : word) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    }
    return QStringLiteral("%1-%2-%3")
        .arg(word)
        .arg(static_cast<qulonglong>(::getuid()))
        .arg(QString::fromLatin1(hash.result().toHex().left(16)));
}

QString singleInstancePeer_t::serverName() const
{
    return m_serverName;
}

void singleInstancePeer_t::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        // Nobody answered the probe, so what holds the name is a socket file
        // left by an instance that did not end cleanly.
        QLocalServer::removeServer(m_serverName);
        if (!m_server->listen(m_serverName)) {
            qWarning("single instance: cannot listen on %s: %s", qPrintable(m_serverName),
                     qPrintable(m_server->errorString()));
            delete m_server;
            m_server = nullptr;
            return;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &singleInstancePeer_t::handleConnection);
}

bool singleInstancePeer_t::isRunning() const
{
    return m_running;
}

bool singleInstancePeer_t::isListening() const
{
    return m_server && m_server->isListening();
}

bool singleInstancePeer_t::sendMessage(const QString &message, int timeoutMs)
{
    if (!m_running)
        return false;
    const QByteArray payload = message.toUtf8();
    if (payload.size() > MaxMessageSize)
        return false;
    QElapsedTimer clock;
    clock.start();
    auto remaining = [&] { return qMax(0, timeoutMs - int(clock.elapsed())); };

    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(remaining()))
        return false;
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << quint32(payload.size());
    frame.append(payload);
    socket.write(frame);
    if (!socket.waitForBytesWritten(remaining()))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (remaining() == 0 || !socket.waitForReadyRead(remaining()))
            return false;
    }
    char ack = 0;
    return socket.read(&ack, 1) == 1 && ack == AckByte;
}

void singleInstancePeer_t::handleConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        // A peer that connects and sends nothing (a probe) is dropped.
        QTimer::singleShot(IdlePeerTimeoutMs, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            readMessage(socket);
    }
}

void singleInstancePeer_t::readMessage(QLocalSocket *socket)
{
    if (socket->property("done").toBool() || socket->bytesAvailable() < HeaderSize)
        return;
    quint32 size = 0;
    QDataStream(socket->peek(HeaderSize)) >> size;
    if (size > quint32(MaxMessageSize)) {
        qWarning("single instance: message of %u bytes refused", size);
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < HeaderSize + qint64(size))
        return;
    socket->read(HeaderSize);
    const QString message = QString::fromUtf8(socket->read(size));
    socket->setProperty("done", true);
    socket->write(&AckByte, 1);
    socket->flush();
    emit messageReceived(message);
}

} // namespace vorn_common_qt_gui
