// The receiver's solutions on the Extended Nav Info page, for any family:
// the page, opened on the family's proxy of a device the real server runs on
// its pseudo-terminal, fills from the PVT1B frames the stateful receiver
// streams, through the family's driver and proxy.
#pragma once

#include "qt/e2e_session.h"

#include "vorn-common-qt/strings.h"

#include <QLabel>
#include <QtTest>

namespace hobrak_test {

template <class Page, class Proxy, class Emulator>
void check_extended_nav_info_fills(Emulator& emu, const char* driver, const QString& screenshot)
{
    // A receiver answers the almanac request, whose GPS almanac gives the
    // misket and dalrek drivers their leap seconds.
    emu.answer_almanacs(true);
    struct off_t {
        Emulator& e;
        ~off_t() { e.answer_almanacs(false); }
    } off{emu};
    controller_session_t<Proxy, Emulator> s(emu);
    const QString err = s.start(driver);
    QVERIFY2(err.isEmpty(), qPrintable(err));

    Page page(s.device);
    page.resize(520, 560);
    page.show();
    auto* week = page.template findChild<QLabel*>("gpsWeekLabel");
    auto* valid = page.template findChild<QLabel*>("navValidLabel");
    QVERIFY(week && valid);
    QVERIFY2(s.run_until([&] { return week->text() == "2300"; }, 30000), qPrintable(week->text()));
    QCOMPARE(valid->text(), vorn_common_qt::YesString);
    page.grab().save(screenshot_dir() + "/" + screenshot + ".png");
}

} // namespace hobrak_test
