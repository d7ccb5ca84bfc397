// The controller's link to the server: reach its socket or start it,
// exchange frames, notice its loss.

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"

#include "vorn-wire/server_protocol.h"
#include "vorn-wire/socket_check.h"
#include "vorn-wire/socket_path.h"
#include "vorn-wire/test_settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QTimer>

namespace vorn_common_qt {

using namespace vorn_wire;

namespace {
constexpr int retryIntervalMs = 100;
}

void remoteController_t::connect()
{
    if (socket_ || hook_)
        return;
    lost_ = false;
    refusal_.clear();
    socket_ = new QLocalSocket(this);
    QObject::connect(socket_, &QLocalSocket::connected, this, &remoteController_t::onSocketConnected);
    QObject::connect(socket_, &QLocalSocket::readyRead, this, &remoteController_t::onReadyRead);
    QObject::connect(socket_, &QLocalSocket::disconnected, this, &remoteController_t::onSocketLost);
    retryTimer_ = new QTimer(this);
    retryTimer_->setSingleShot(true);
    QObject::connect(retryTimer_, &QTimer::timeout, this, &remoteController_t::tryConnect);
    connectDeadline_ = QDateTime::currentMSecsSinceEpoch() + connectTimeoutMs_;
    tryConnect();
}

void remoteController_t::tryConnect()
{
    socket_->abort();
    const std::string path = server_socket_path();
    // A socket another user could have placed is never connected to.
    const std::string unsafe = check_socket_path(path, getuid());
    if (!unsafe.empty()) {
        lose(QString::fromStdString("refusing the device server's socket: " + unsafe));
        return;
    }
    socket_->connectToServer(QString::fromStdString(path));
    if (socket_->waitForConnected(200))
        return;  // onSocketConnected has run
    if (!process_)
        startServer();
    if (lost_)
        return;
    if (QDateTime::currentMSecsSinceEpoch() > connectDeadline_) {
        lose("timed out connecting to the device server: " + socket_->errorString());
        return;
    }
    retryTimer_->start(retryIntervalMs);
}

void remoteController_t::startServer()
{
    QString program = serverProgram_;
    if (program.isEmpty())
        program = QCoreApplication::applicationDirPath() + "/Hobrak";
    process_ = new QProcess(this);
    process_->setProgram(program);
    // A server started here goes away by itself once its last client left;
    // it waits for this program as long as it lives, however long the
    // program takes to come to its event loop and connect.
    process_->setArguments(QStringList{"--exit-when-idle", "--started-by",
                                       QString::number(QCoreApplication::applicationPid()), "--pty",
                                       QString::number(serverPtyCount)}
                           + serverArgs_);
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    if (!passTestSettings_) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const test_setting_t* s : server_test_settings)
            if (env.contains(s->name)) {
                qDebug("not passing %s on to the device server", s->name);
                env.remove(s->name);
            }
        process_->setProcessEnvironment(env);
    }
    QObject::connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            lose("failed to start the device server " + process_->program() + ": "
                 + process_->errorString());
    });
    QObject::connect(process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus st) {
        lose(QString("the device server exited (%1 %2)")
                 .arg(st == QProcess::CrashExit ? "crashed, signal" : "code")
                 .arg(code));
    });
    qDebug("starting the device server %s", qPrintable(program));
    process_->start();
}

void remoteController_t::onSocketConnected()
{
    retryTimer_->stop();
    uid_t peer = 0;
    if (!peer_uid_of(int(socket_->socketDescriptor()), peer) || peer != getuid()) {
        socket_->abort();
        lose(QString("refusing the device server's socket: its server runs as another user (uid %1)").arg(peer));
        return;
    }
    hello_req_t hello;
    hello.client_name = QCoreApplication::applicationName().toStdString();
    sendFrame(route_server, {cat_command, req_hello, reserved_default}, payload_bytes(hello));
}

void remoteController_t::onReadyRead()
{
    const QByteArray bytes = socket_->readAll();
    reader_.feed(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    while (auto frame = reader_.next())
        handleFrame(*frame);
    if (!reader_.error().empty()) {
        qWarning("device server stream broken: %s", reader_.error().c_str());
        socket_->abort();
    }
}

void remoteController_t::onSocketLost()
{
    if (helloDone_) {
        lose("connection to the device server lost");
        return;
    }
    // The link closed before the server answered the hello.
    if (!refusal_.isEmpty()) {
        lose("the device server refused this application: " + refusal_);
        return;
    }
    // a server that was leaving as this one came: ask again, as long as
    // the time to connect lasts
    if (!lost_ && retryTimer_ && !retryTimer_->isActive()) {
        if (QDateTime::currentMSecsSinceEpoch() > connectDeadline_)
            lose("the device server closed the connection before answering");
        else
            retryTimer_->start(retryIntervalMs);
    }
}

void remoteController_t::lose(const QString& text)
{
    if (lost_)
        return;
    lost_ = true;
    if (retryTimer_)
        retryTimer_->stop();
    // Let a process we started finish so state() tells the truth.
    if (process_ && process_->state() != QProcess::NotRunning && helloDone_)
        process_->waitForFinished(2000);
    emit connectionError(text);
}

bool remoteController_t::isConnected() const
{
    if (hook_)
        return true;
    return !lost_ && helloDone_ && socket_ && socket_->state() == QLocalSocket::ConnectedState;
}

QProcess::ProcessState remoteController_t::state() const
{
    if (hook_)
        return QProcess::Running;
    if (lost_)
        return QProcess::NotRunning;
    if (process_)
        return process_->state();
    return isConnected() ? QProcess::Running : QProcess::NotRunning;
}

void remoteController_t::reportInitUi()
{
    sendFrame(route_server, {cat_command, req_report_init_ui, reserved_default}, {});
}

namespace {
unsigned long long transportFramesSent = 0;
}

unsigned long long remoteController_t::framesSent() { return transportFramesSent; }

void remoteController_t::sendFrame(std::uint32_t route, const msgKey_t& key,
                                   const std::vector<std::uint8_t>& contents)
{
    ++transportFramesSent;
    if (hook_) {
        frame_t f;
        f.route = route;
        f.key = key;
        f.contents = contents;
        hook_(f);
        return;
    }
    if (!socket_ || socket_->state() != QLocalSocket::ConnectedState) {
        qWarning("device server not connected; message (%u,%u) to route %u dropped", key.category,
                 key.type, route);
        return;
    }
    std::vector<std::uint8_t> out;
    try {
        encode_frame(out, route, key, contents.data(), contents.size());
    } catch (const wire_error& e) {
        qWarning("message (%u,%u) not sent: %s", key.category, key.type, e.what());
        return;
    }
    socket_->write(reinterpret_cast<const char*>(out.data()), qint64(out.size()));
    socket_->flush();
}

void remoteController_t::setSendHook(std::function<void(const frame_t&)> hook)
{
    hook_ = std::move(hook);
    helloDone_ = true;
}

} // namespace vorn_common_qt
