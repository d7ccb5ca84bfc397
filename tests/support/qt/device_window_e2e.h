// A family's device in the running application: added through the
// framework's dialogs and opened on the device server's pseudo-terminal
// with the receiver emulator on the far side, its device window loads the
// family's device-GUI plug-in, whose menu is the family's whole menu
// (familyMenus.h); a page opened from the menu shows the live receiver.
#pragma once

#include "app_session.h"
#include "familyMenus.h"

#include "vorn_common_qt_gui/tarselDeviceGui.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtTest>

namespace hobrak_test {

struct device_window_case_t {
    QString deviceType;  // the add-device dialog's text of the family
    QString family;      // the family's type word (its menu in familyMenus.h)
    QString page;        // a page opened from the menu
    const char* label;   // its label of a value the receiver reports
    QString value;       // the text that value shows
};

template <class Emulator>
void check_device_window(Emulator& emu, const device_window_case_t& c)
{
    app_session_t<Emulator> s(emu);
    QString err = s.start();
    QVERIFY2(err.isEmpty(), qPrintable(err));
    err = s.add_device(c.deviceType, c.family + " rover");
    QVERIFY2(err.isEmpty(), qPrintable(err));
    tarsel::device_t* device = s.device;
    QVERIFY(s.run_until([&] { return device->deviceGui() && !device->deviceGui()->menu()->isEmpty(); }, 20000));

    QStringList menu;
    QList<QAction*> actions = device->deviceGui()->menu()->actions();
    for (QAction* a : actions)
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(menu, page_test::familyMenu(c.family));
    QCOMPARE(device->deviceGui()->pageGroup()->pages().size(), int(menu.size() - menu.count("-")));

    QAction* open = actions.at(menu.indexOf(c.page));
    open->setEnabled(true);
    open->trigger();
    QWidget* page = nullptr;
    for (auto* p : device->deviceGui()->pageGroup()->pages())
        if (p->title() == c.page)
            page = p->widget();
    QVERIFY(page && page->isVisible());
    auto* label = page->findChild<QLabel*>(c.label);
    QVERIFY2(label, c.label);
    QVERIFY2(s.run_until([&] { return label->text() == c.value; }, 30000), qPrintable(label->text()));
    const QString shots = screenshot_dir();
    const QString name = c.page.toLower().remove("...").replace(' ', '-');
    page->grab().save(shots + "/" + c.family + "-device-window-" + name + ".png");
    device->grab().save(shots + "/" + c.family + "-device-window.png");
}

} // namespace hobrak_test
