#include "vorn_common_qt_gui/QtSingleApplication.h"

#include "vorn_common_qt_gui/singleInstancePeer.h"

#include <QWidget>

namespace vorn_common_qt_gui {

QtSingleApplication::QtSingleApplication(const QString &appId, int &argc, char **argv, int type)
    : QApplication(argc, argv), m_id(appId), m_peer(new singleInstancePeer_t(appId, this))
{
    Q_UNUSED(type);
    connect(m_peer, &singleInstancePeer_t::messageReceived, this,
            &QtSingleApplication::handleMessage);
}

QtSingleApplication::~QtSingleApplication() = default;

bool QtSingleApplication::isRunning() const
{
    return m_peer->isRunning();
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
    return m_peer->sendMessage(message, timeoutMs);
}

void QtSingleApplication::handleMessage(const QString &message)
{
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
