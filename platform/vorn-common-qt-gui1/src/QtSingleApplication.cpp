#include "vorn_common_qt_gui/QtSingleApplication.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace vorn_common_qt_gui {

namespace {

constexpr char AckByte = 'A';
constexpr int ProbeTimeoutMs = 500;

} // namespace

QtSingleApplication::QtSingleApplication(const QString &appId, int &argc, char **argv, int type)
    : QApplication(argc, argv), m_id(appId), m_serverName(serverName(appId))
{
    Q_UNUSED(type);
    QLocalSocket probe;
    probe.connectToServer(m_serverName);
    if (probe.waitForConnected(ProbeTimeoutMs)) {
        m_running = true;
        probe.disconnectFromServer();
        return;
    }
    listen();
}

QtSingleApplication::~QtSingleApplication() = default;

QString QtSingleApplication::serverName(const QString &appId)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(appId.toUtf8());
    hash.addData(QByteArray(1, '\0'));
    hash.addData(qgetenv("VORN_USERDATA_PATH"));
    QString word = appId;
    for (QChar &c : word) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    }
    return QStringLiteral("%1-%2-%3")
        .arg(word.left(32))
        .arg(static_cast<qulonglong>(::getuid()))
        .arg(QString::fromLatin1(hash.result().toHex().left(16)));
}

void QtSingleApplication::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        // Nobody answered the probe, so whatever holds the name is a socket
        // file left by an instance that did not end cleanly.
        QLocalServer::removeServer(m_serverName);
        if (!m_server->listen(m_serverName)) {
            qWarning("single application: cannot listen on %s: %s", qPrintable(m_serverName),
                     qPrintable(m_server->errorString()));
            return;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &QtSingleApplication::handleConnection);
}

bool QtSingleApplication::isRunning() const
{
    return m_running;
}

QString QtSingleApplication::id() const
{
    return m_id;
}

void QtSingleApplication::initialize(bool activate)
{
    m_activateOnMessage = activate;
}

void QtSingleApplication::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    m_activationWindow = window;
    m_activateOnMessage = activateOnMessage;
}

QWidget *QtSingleApplication::activationWindow() const
{
    return m_activationWindow.data();
}

bool QtSingleApplication::sendMessage(const QString &message, int timeoutMs)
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
    QDataStream out(&frame, QIODevice::WriteOnly);
    out << quint32(payload.size());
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

void QtSingleApplication::handleConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        // A peer that connects and never sends is dropped.
        QTimer::singleShot(10000, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            readMessage(socket);
    }
}

void QtSingleApplication::readMessage(QLocalSocket *socket)
{
    if (socket->property("done").toBool())
        return;
    if (socket->bytesAvailable() < qint64(sizeof(quint32)))
        return;
    QByteArray head = socket->peek(sizeof(quint32));
    QDataStream in(head);
    quint32 size = 0;
    in >> size;
    if (size > quint32(MaxMessageSize)) {
        qWarning("single application: message of %u bytes refused", size);
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(sizeof(quint32) + size))
        return;
    socket->read(sizeof(quint32));
    const QString message = QString::fromUtf8(socket->read(size));
    socket->setProperty("done", true);
    socket->write(&AckByte, 1);
    socket->flush();
    emit messageReceived(message);
    if (m_activateOnMessage)
        activateWindow();
}

void QtSingleApplication::activateWindow()
{
    if (!m_activationWindow)
        return;
    m_activationWindow->setWindowState(m_activationWindow->windowState() & ~Qt::WindowMinimized);
    m_activationWindow->show();
    m_activationWindow->raise();
    m_activationWindow->activateWindow();
}

} // namespace vorn_common_qt_gui
