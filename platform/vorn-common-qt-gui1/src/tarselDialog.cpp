/*
 * A dialog that saves its geometry and visibility, can change between dialog and ordinary window,
 * and follows a clock. A tick calls recordTick and then makes a request to the gate, whose
 * callback is refreshView, which ends in handleClockTimeout. Settings keys are built from keyWord
 * and an index, so saving and loading agree as long as the object name stays the same.
 */
#include "vorn_common_qt_gui/tarselDialog.h"

#include "vorn_common_qt_gui/refreshGate.h"

#include <QCloseEvent>

namespace vorn_common_qt_gui {

tarselDialog_t::tarselDialog_t(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_clockGate(new refreshGate_t(this, [this] { refreshView(); }))
{
}

tarselDialog_t::~tarselDialog_t() = default;

QString tarselDialog_t::title() const
{
    // The first call with no title set takes over the window title; later changes of the window
    // title are not seen here.
    if (m_title.isEmpty())
        m_title = windowTitle();
    return m_title;
}

void tarselDialog_t::setTitle(const QString &title)
{
    m_title = title;
}

void tarselDialog_t::setIsWindow(bool isWindow)
{
    m_isWindow = isWindow;
    Qt::WindowFlags flags = windowFlags();
    if (isWindow) {
        // Qt::Dialog includes the Qt::Window bit, so clearing it clears both, and Qt::Window has
        // to be set again afterwards. The other branch clears first and sets last for the same
        // reason.
        flags &= ~Qt::Dialog;
        flags |= Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    } else {
        flags &= ~(Qt::Window | Qt::WindowMinMaxButtonsHint);
        flags |= Qt::Dialog;
    }
    // setWindowFlags hides the widget, so its visibility is read before the call.
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

bool tarselDialog_t::isWindow() const
{
    return m_isWindow;
}

std::string tarselDialog_t::keyWord() const
{
    std::string word = objectName().toLower().toStdString();
    // Without an object name the class name serves, less its namespace:
    // "vorn_common_qt_gui::tarselDialog_t" gives "tarseldialog_t".
    if (word.empty())
        word = QString::fromLatin1(metaObject()->className()).section(QLatin1String("::"), -1)
                   .toLower().toStdString();
    return word;
}

void tarselDialog_t::saveSettings(zqconfig::config_t &config, int index)
{
    const std::string word = keyWord();
    // the place of a dialog that has one (it was on the screen, or was put
    // back there): one never shown opens over its window, not where a
    // window that was never placed happens to lie
    if (testAttribute(Qt::WA_Moved))
        storeText(config, outputKey(word + "_geometry", index), saveGeometry().toBase64().toStdString());
    storeText(config, outputKey(word + "_visible", index), isVisible() ? "1" : "0");
}

void tarselDialog_t::loadSettings(zqconfig::config_t &config, int index)
{
    const std::string word = keyWord();
    std::string text;
    // Restored before the dialog may be shown below, so that it opens in its place. A missing
    // entry leaves the geometry, or the visibility, as it is.
    if (readText(config, outputKey(word + "_geometry", index), text))
        restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(text)));
    if (readText(config, outputKey(word + "_visible", index), text)) {
        if (text == "1")
            show();
        else
            hide();
    }
}

void tarselDialog_t::useDefaults() {}

void tarselDialog_t::updateUi() {}

std::string tarselDialog_t::outputKey(const std::string &key, int index)
{
    return portKey(key, index);
}

void tarselDialog_t::updateWindowTitle()
{
    setWindowTitle(title());
}

void tarselDialog_t::handleClockTimeout() {}

refreshGate_t *tarselDialog_t::clockGate() const
{
    return m_clockGate;
}

void tarselDialog_t::clockTick()
{
    // Called directly on each tick, so work that must not miss one belongs in recordTick;
    // handleClockTimeout is reached through the gate.
    recordTick();
    m_clockGate->request();
}

void tarselDialog_t::recordTick() {}

void tarselDialog_t::refreshView()
{
    handleClockTimeout();
}

void tarselDialog_t::done(int result)
{
    QDialog::done(result);
    emit dlgClosed();
}

void tarselDialog_t::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        emit dlgClosed();
}

} // namespace vorn_common_qt_gui
