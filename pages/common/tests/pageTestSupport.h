#ifndef PAGES_COMMON_TESTS_PAGETESTSUPPORT_H
#define PAGES_COMMON_TESTS_PAGETESTSUPPORT_H

// Test support for receiver pages over the misket proxy: a report message
// with one field set, the types sent since the last clear, a screenshot,
// and Apply with the error box read back and closed.

#include "proxyFixture.h"
#include "pageTestBasics.h"

#include "vorn_common_qt_gui/coordinateEdits.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/guiSettings.h"

#include <vorn-wire/ids.h>
#include <vorn-wire/server_protocol.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>
#include <string>

namespace page_test {

template <typename M, typename F, typename V>
M report(F M::*field, const V& value)
{
    M m;
    m.*field = value;
    return m;
}

// A page of class Page over the proxy fixture, its widgets by object name.
template <typename Page>
struct pageOver_t : proxyFixture_t {
    Page page{dev};

    QString text(const char* name) { return page.template findChild<QLabel*>(name)->text(); }
    QLineEdit* edit(const char* name) { return page.template findChild<QLineEdit*>(name); }
    QComboBox* combo(const char* name) { return page.template findChild<QComboBox*>(name); }
};

// A differential-mode report (the family's message M): mode, station,
// base output port and base dynamic, the schedule automatic.
template <typename M>
M diffModeReport(unsigned mode, unsigned site, unsigned port = 0, bool dynamic = false)
{
    M m;
    m.config.mode = decltype(m.config.mode)(mode);
    m.config.siteId = site;
    m.config.baseOutputPort = decltype(m.config.baseOutputPort)(port);
    m.config.baseDynamic = dynamic;
    m.config.autoSchedule = true;
    return m;
}

// A wrapped-corrections output report (the family's message M).
template <typename M>
M wrappedCorrOutputReport(bool enabled, unsigned port)
{
    M m;
    m.enabled = enabled;
    m.port = decltype(m.port)(port);
    return m;
}

// The types of the messages sent since the last clear, in order.
inline QList<unsigned> sentTypes(proxyFixture_t& f)
{
    QList<unsigned> types;
    for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId))
        types << s.key.type;
    f.seam.clearSent();
    return types;
}

// The last message of type M sent since the last clear (not cleared).
template <typename M>
M lastSent(proxyFixture_t& f, int* count = nullptr)
{
    M out;
    int n = 0;
    for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId))
        if (s.key.type == M::messageId) {
            out = s.template decode<M>();
            ++n;
        }
    if (count)
        *count = n;
    return out;
}

// The item types asked for by the query messages (of type Q) sent since
// the last clear, in order (not cleared).
template <typename Q>
QList<unsigned> askedTypes(proxyFixture_t& f)
{
    QList<unsigned> asked;
    for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId))
        asked << unsigned(s.template decode<Q>().requestedType);
    return asked;
}

// The device server reports the settings of the fixture's serial port.
inline void injectServerSerialSettings(proxyFixture_t& f, std::uint32_t speed, std::uint8_t flow = 0)
{
    vorn_wire::serial_cfg_t cfg;
    cfg.speed = speed;
    cfg.flow = flow;
    cfg.use_rts = true;
    f.seam.injectEvent(proxyFixture_t::portId, vorn_wire::ev_serial_config, vorn_wire::payload_bytes(cfg));
}

// The requests to reconfigure the server's serial port since the last clear.
inline QList<vorn_wire::configure_serial_req_t> serverSerialRequests(proxyFixture_t& f)
{
    QList<vorn_wire::configure_serial_req_t> out;
    for (const auto& s : f.seam.sent())
        if (s.route == proxyFixture_t::portId && s.key.type == vorn_wire::req_configure_serial)
            out << vorn_wire::payload_from<vorn_wire::configure_serial_req_t>(s.contents);
    return out;
}

// A parentless message box of a page (a confirmation), by object name.
inline QMessageBox* messageBox(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return qobject_cast<QMessageBox*>(w);
    return nullptr;
}

// An extended navigation record (the family's type) with every value set:
// week 2345 at 345678.6 s, valid, datum 1, geoid 0, source type 2 index 2,
// station 402, failure 6, tides 12.3, -4 and 100 mm, deviations 0.5, 0.25
// and 1.125 m, velocities 0.01, -2 and 0 m/s.
template <typename Info>
Info sampleNavInfo()
{
    Info n;
    n.gpsWeek = 2345;
    n.gpsTimeOfWeek = 345678.6;
    n.navValid = true;
    n.datum = decltype(n.datum)(1);
    n.geoid = decltype(n.geoid)(0);
    n.navMode = decltype(n.navMode)(2);
    n.navSource = decltype(n.navSource)(2);
    n.dgpsStationId = 402;
    n.failureCode = 6;
    n.tideNorth = 0.0123;
    n.tideEast = -0.004;
    n.tideUp = 0.1;
    n.latitudeStdDev = 0.5;
    n.longitudeStdDev = 0.25;
    n.heightStdDev = 1.125;
    n.velocityNorth = 0.01;
    n.velocityEast = -2;
    n.velocityUp = 0;
    return n;
}

// The restart page sends one restart per press: warm, then cold without and
// with the built-in almanac as its combo says.
template <typename RestartMsg>
void checkRestarts(proxyFixture_t& f, QWidget& page)
{
    const struct {
        const char* button;
        int almanac;
        bool cold;
        bool useAlmanac;
    } cases[] = {{"warmRestartButton", 1, false, false},
                 {"coldRestartButton", 0, true, false},
                 {"coldRestartButton", 1, true, true}};
    for (const auto& c : cases) {
        page.findChild<QComboBox*>("useAlmanacCombo")->setCurrentIndex(c.almanac);
        f.seam.clearSent();
        page.findChild<QPushButton*>(c.button)->click();
        int count = 0;
        const RestartMsg sent = lastSent<RestartMsg>(f, &count);
        QCOMPARE(count, 1);
        QCOMPARE(sent.cold, c.cold);
        QCOMPARE(sent.useBuiltinAlmanac, c.useAlmanac);
    }
}

inline void pressQuery(QWidget& page)
{
    for (QAbstractButton* b : page.findChild<QDialogButtonBox*>("buttonBox")->buttons())
        if (b->text() == "Query")
            b->click();
}

// The differential page: a base name the receiver reports that the check
// would refuse (an empty one) blocks no Apply while untouched and is not
// sent back; a name the operator typed is checked and sent. Fixture is the
// family's page fixture (fill(name) reports a whole configuration with the
// base name); DiffMsg and NameMsg its differential-mode and base-name
// messages.
template <typename Fixture, typename DiffMsg, typename NameMsg>
void checkUntouchedBaseNameNotChecked()
{
    Fixture f;
    f.fill("");
    f.seam.clearSent();
    QCOMPARE(apply(f.page), QStringList());
    QVERIFY(sentTypes(f).contains(DiffMsg::messageId));
    QVERIFY(!sentTypes(f).contains(NameMsg::messageId));
    f.edit("stationNameLineEdit")->setText("A,B");
    f.seam.clearSent();
    const QStringList errors = apply(f.page);
    QVERIFY2(errors.size() == 1 && errors[0].startsWith("Base name"), qPrintable(errors.join("|")));
    f.edit("stationNameLineEdit")->setText("HILL");
    f.seam.clearSent();
    QCOMPARE(apply(f.page), QStringList());
    QCOMPARE(lastSent<NameMsg>(f).name, std::string("HILL"));
}

// A switch with a second list for what kind (GLONASS corrections and their
// type, a service and its protocol): report puts the switch on with a kind
// the list lacks. Left so, the group cannot go out, and an Apply sending
// nothing else opens the notice naming row; a kind chosen (kindPick), or
// the switch turned off, goes out without the notice. Fixture holds the
// page as `page`.
template <typename Fixture>
void checkSwitchNeedsItsKind(const std::function<void(Fixture&)>& report, const char* switchCombo,
                             const char* kindCombo, int kindPick, const QString& row)
{
    const struct {
        const char* what;
        int switchIndex, kindIndex;
        bool sent;
    } rows[] = {
        {"a kind the list lacks", 1, -1, false},
        {"a kind chosen", 1, kindPick, true},
        {"switched off", 0, -1, true},
    };
    for (const auto& r : rows) {
        Fixture f;
        f.page.show();
        report(f);
        auto* kind = f.page.template findChild<QComboBox*>(kindCombo);
        QCOMPARE(kind->currentIndex(), -1);
        f.page.template findChild<QComboBox*>(switchCombo)->setCurrentIndex(r.switchIndex);
        if (r.kindIndex >= 0)
            kind->setCurrentIndex(r.kindIndex);
        f.seam.clearSent();
        QCOMPARE(apply(f.page), QStringList());
        QVERIFY2(sentTypes(f).isEmpty() == !r.sent, r.what);
        const QString notice = takeNothingSentText(f.page);
        QVERIFY2(notice.isEmpty() == r.sent, qPrintable(QString(r.what) + ": " + notice));
        if (!r.sent)
            QVERIFY2(notice.contains("\n" + row + "\n"), qPrintable(notice));
    }
}

// The display preference's distance unit for one case, put back after it.
struct distanceUnitPreference_t {
    explicit distanceUnitPreference_t(vorn_common_qt::distanceUnit_t unit)
        : old(vorn_common_qt_gui::guiSettings_t::get()->distanceUnit())
    {
        vorn_common_qt_gui::guiSettings_t::get()->setDistanceUnit(unit);
    }
    ~distanceUnitPreference_t() { vorn_common_qt_gui::guiSettings_t::get()->setDistanceUnit(old); }
    distanceUnitPreference_t(const distanceUnitPreference_t&) = delete;
    distanceUnitPreference_t& operator=(const distanceUnitPreference_t&) = delete;
    vorn_common_qt::distanceUnit_t old;
};

// A base position dialog's height under a feet preference (set before the
// page was built), with the receiver's height of 12.5 m loaded: its unit
// list reads feet, its number is the height in feet, and the feet typed
// back leave as metres through Apply. sentHeight is the height of the
// last base position sent; empty when all holds, else what did not.
inline QString baseHeightInFeet(QDialog& dialog, proxyFixture_t& f, const std::function<double()>& sentHeight)
{
    using namespace vorn_common_qt;
    auto* height = dialog.findChild<vorn_common_qt_gui::distanceEdit_t*>("heightEdit");
    auto* unit = height->findChild<QComboBox*>();
    auto* line = height->findChild<QLineEdit*>();
    const QString feet = distanceString(0.0, distanceUsSurveyFeet, 0).section(QLatin1Char(' '), 1);
    if (unit->currentText() != feet)
        return "unit list reads \"" + unit->currentText() + "\"";
    if (!line->text().startsWith("41.01"))
        return "height reads " + line->text();
    line->selectAll();
    QTest::keyClicks(line, "41.01");
    f.seam.clearSent();
    errorBoxCatcher_t catcher;
    dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Apply)->click();
    // the catcher looks once the click's events have run
    QCoreApplication::processEvents();
    if (!catcher.lines.isEmpty())
        return catcher.lines.join('|');
    const double sent = sentHeight();
    if (std::fabs(sent - 12.5) > 0.001)
        return "sent " + QString::number(sent, 'f', 4) + " m";
    return {};
}

} // namespace page_test

#endif
