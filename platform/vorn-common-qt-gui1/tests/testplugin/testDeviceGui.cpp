#include "testDeviceGui.h"

#include <vorn_common_qt_gui/qualityDisplayWidget.h>
#include <vorn_common_qt_gui/tarselPage.h>

#include <QLabel>
#include <QMenu>

namespace vorn_common_qt_gui {

void testDeviceGui_t::initUi()
{
    menu()->clear();
    pageGroup()->closeAll();
    for (const char *title : {"First Page...", "Second Page..."}) {
        auto *page = new tarselPage_t(QString::fromLatin1(title), new QLabel(title), nullptr);
        menu()->addAction(pageGroup()->addPage(page));
    }
    auto *panel = new qualityDisplayWidget_t;
    panel->setWindowTitle(QStringLiteral("Quality"));
    addQualityDisplayWidget(panel);
}

tarselDeviceGui_t *testDeviceGuiFactory_t::createDeviceGui(QObject *parent)
{
    return new testDeviceGui_t(parent);
}

} // namespace vorn_common_qt_gui
