// The road of one request through the whole system, for any family whose
// solution control page has the elevation mask row: the page, opened on the
// family's proxy of a device the real server runs on its pseudo-terminal,
// shows the receiver's mask; Apply sends a new one through the driver to
// the stateful receiver, which keeps it; the driver's query brings the
// receiver's answer back into the page.
#pragma once

#include "qt/e2e_session.h"
#include "qt/page_apply.h"

#include "vorn-common-qt/strings.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cstdlib>

namespace hobrak_test {

template <class Page, class Proxy, class Emulator>
void check_elevation_mask_round_trip(Emulator& emu, const char* driver, const QString& screenshot)
{
    emu.set("NAVELEVMASK", "10.000000");
    controller_session_t<Proxy, Emulator> s(emu);
    const QString err = s.start(driver);
    QVERIFY2(err.isEmpty(), qPrintable(err));

    Page page(s.device);
    page.resize(760, 620);
    page.show();
    auto* label = page.template findChild<QLabel*>("elevationMaskLabel");
    QVERIFY(label);
    QCOMPARE(label->text(), vorn_common_qt::NoDataString);
    QVERIFY2(s.run_until([&] { return label->text() == "10.0"; }, 30000), qPrintable(label->text()));

    page.template findChild<QLineEdit*>("elevationMaskLineEdit")->setText("12.5");
    press_apply(page);
    QVERIFY(s.run_until([&] {
        const std::string* mask = emu.setting("NAVELEVMASK");
        return mask && std::strtod(mask->c_str(), nullptr) == 12.5;
    }, 30000));
    // the receiver's answer to the driver's query, not the operator's entry
    QVERIFY2(s.run_until([&] { return label->text() == "12.5"; }, 30000), qPrintable(label->text()));
    page.grab().save(screenshot_dir() + "/" + screenshot + ".png");
}

} // namespace hobrak_test
