/*
 * Saves and restores the main window's geometry under a key without an index, and gives plain
 * defaults for closing, titles and clock ticks.
 */
#include "vorn_common_qt_gui/tarselMainWindow.h"

#include "vorn_common_qt_gui/settingsKey.h"

namespace vorn_common_qt_gui {

tarselMainWindow_t::tarselMainWindow_t(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
}

tarselMainWindow_t::~tarselMainWindow_t() = default;

void tarselMainWindow_t::saveSettings(zqconfig::config_t &config)
{
    // The geometry is binary data; base64 turns it into text for the configuration.
    storeText(config, outputKey("geometry"), saveGeometry().toBase64().toStdString());
}

void tarselMainWindow_t::loadSettings(zqconfig::config_t &config)
{
    std::string text;
    if (readText(config, outputKey("geometry"), text))
        restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(text)));
}

std::string tarselMainWindow_t::outputKey(const std::string &key)
{
    return key;
}

bool tarselMainWindow_t::canCloseAll()
{
    return true;
}

void tarselMainWindow_t::closeAll()
{
    // Hiding sends no close event, so closeEvent handlers do not run.
    hide();
}

void tarselMainWindow_t::updateWindowTitle() {}

void tarselMainWindow_t::handleClockTimeout() {}

} // namespace vorn_common_qt_gui
