// The extended navigation information page through the real Hemisphere
// proxy: the values and their text forms, the datum of each differential
// source, and one stale timer for both items.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-wire/codec.h"

#include "vorn-gui-hemisphere/hemisphereUiExtendedNavInfo.h"

#include "vorn-common-qt/strings.h"

#include <QElapsedTimer>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace extended_nav_info_cases {

namespace {

const char* const navLabels[] = {"gpsTimeLabel", "gpsWeekLabel", "stdDevLabel", "velocityNorthLabel",
                                 "velocityEastLabel", "velocityUpLabel"};

void reportNav(proxyFixture_t& f)
{
    hemisphereExtNavInfoMsg_t m;
    m.info.timestamp = 1000;
    m.info.gpsWeek = 2100;
    m.info.gpsSeconds = 345599.6;
    m.info.stdDevResiduals = 1.5;
    m.info.velocityNorth = -0.01234;
    m.info.velocityEast = 0;
    m.info.velocityUp = 12.345678;
    f.inject(m);
}

void reportDiffType(proxyFixture_t& f, unsigned type)
{
    hemisphereDiffSourceTypeMsg_t m;
    m.mask = hemisphereDiffSourceTypeMsg_t::bits::TYPE;
    m.type = hemisphereDiffType_t(type);
    f.inject(m);
}

// A position record of the device, with or without a position.
void reportPosition(proxyFixture_t& f, bool valid)
{
    std::vector<std::uint8_t> fields;
    vorn_wire::writer_t w(fields);
    w.put_bool(valid);
    w.put_bool(valid);
    w.put_double(valid ? 0.9 : 0.0);
    w.put_double(valid ? 0.1 : 0.0);
    f.seam.injectRecord(proxyFixture_t::portId, 10, 1000.0, fields);
}

// A differential record: correction age and station.
void reportStation(proxyFixture_t& f, unsigned station)
{
    std::vector<std::uint8_t> fields;
    vorn_wire::writer_t w(fields);
    w.put_bool(true);
    w.put_float(5.0f);
    w.put_u16(std::uint16_t(station));
    f.seam.injectRecord(proxyFixture_t::portId, 2, 1000.0, fields);
}

} // namespace

class extendedNavInfoTest : public QObject {
    Q_OBJECT
private slots:
    void values()
    {
        proxyFixture_t f;
        hemisphereUiExtendedNavInfo_t page(f.dev);
        page.show();
        for (const char* l : navLabels)
            QCOMPARE(labelText(page, l), NoDataString);
        QCOMPARE(labelText(page, "sourceTypeLabel"), NoDataString);
        reportNav(f);
        QCOMPARE(labelText(page, "gpsTimeLabel"), QString("345600"));
        QCOMPARE(labelText(page, "gpsWeekLabel"), QString("2100"));
        QCOMPARE(labelText(page, "stdDevLabel"), QString("1.5000"));
        QCOMPARE(labelText(page, "velocityNorthLabel"), QString("-0.0123"));
        QCOMPARE(labelText(page, "velocityEastLabel"), QString("0.0000"));
        QCOMPARE(labelText(page, "velocityUpLabel"), QString("12.3457"));
        QCOMPARE(labelText(page, "navValidLabel"), QString("--"));
        QCOMPARE(labelText(page, "stationIdLabel"), QString("--"));
        reportDiffType(f, 1);
        freshScreenshot(page, "hemisphere-extendedNavInfo");
    }

    // A receiver with a fix and corrections: "Nav Valid" and "Station ID"
    // say so (the station as its GGA writes it), and go stale with the rest.
    void navValidAndStationFollowTheReceiver()
    {
        proxyFixture_t f;
        hemisphereUiExtendedNavInfo_t page(f.dev);
        page.show();
        reportNav(f);
        reportPosition(f, true);
        QCOMPARE(labelText(page, "navValidLabel"), YesString);
        reportStation(f, 100);
        QCOMPARE(labelText(page, "stationIdLabel"), QString("0100"));
        freshScreenshot(page, "hemisphere-extendedNavInfo-fix");
        reportPosition(f, false);
        QCOMPARE(labelText(page, "navValidLabel"), NoString);
        QTRY_COMPARE_WITH_TIMEOUT(labelText(page, "navValidLabel"), NoDataString, 10000);
        QCOMPARE(labelText(page, "stationIdLabel"), NoDataString);
    }

    // Positions and correction status keep coming after the extended
    // navigation and differential reports stop: they do not hold those
    // values on screen, and once the page has gone stale they do not
    // fill it again.
    void positionsAloneLetThePageGoStale()
    {
        proxyFixture_t f;
        hemisphereUiExtendedNavInfo_t page(f.dev);
        page.show();
        reportNav(f);
        reportDiffType(f, 11);
        QCOMPARE(labelText(page, "gpsTimeLabel"), QString("345600"));
        QElapsedTimer since;
        since.start();
        while (since.elapsed() < 3500) {
            reportPosition(f, true);
            reportStation(f, 100);
            QTest::qWait(200);
        }
        for (const char* l : navLabels)
            QCOMPARE(labelText(page, l), NoDataString);
        for (const char* l : {"sourceTypeLabel", "datumLabel", "navValidLabel", "stationIdLabel"})
            QCOMPARE(labelText(page, l), NoDataString);
        freshScreenshot(page, "hemisphere-extendedNavInfo-stale-positions");
        // fresh again with the next extended navigation report
        reportNav(f);
        QCOMPARE(labelText(page, "gpsWeekLabel"), QString("2100"));
        reportPosition(f, true);
        QCOMPARE(labelText(page, "navValidLabel"), YesString);
        freshScreenshot(page, "hemisphere-extendedNavInfo-fresh-again");
    }

    void datum_data()
    {
        QTest::addColumn<unsigned>("type");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("datum");
        QTest::newRow("none") << 0u << NoneString << "WGS84";
        QTest::newRow("Atlas") << 1u << "Atlas" << "ITRF 2014";
        QTest::newRow("unnamed 2") << 2u << UnknownString << UnknownString;
        QTest::newRow("RTCM3") << 10u << "RTCM3" << UnknownString;
        QTest::newRow("SBAS") << 11u << "SBAS" << "WGS84";
    }

    void datum()
    {
        QFETCH(unsigned, type);
        QFETCH(QString, source);
        QFETCH(QString, datum);
        proxyFixture_t f;
        hemisphereUiExtendedNavInfo_t page(f.dev);
        reportDiffType(f, type);
        QCOMPARE(labelText(page, "sourceTypeLabel"), source);
        QCOMPARE(labelText(page, "datumLabel"), datum);
    }

    // Differential reports alone keep every label; 2 s without either item
    // blanks them all.
    void oneStaleTimerForBoth()
    {
        proxyFixture_t f;
        hemisphereUiExtendedNavInfo_t page(f.dev);
        reportNav(f);
        for (int i = 0; i < 3; ++i) {
            QTest::qWait(1000);
            reportDiffType(f, 11);
        }
        QCOMPARE(labelText(page, "gpsWeekLabel"), QString("2100"));
        QTRY_COMPARE_WITH_TIMEOUT(labelText(page, "gpsWeekLabel"), NoDataString, 10000);
        for (const char* l : navLabels)
            QCOMPARE(labelText(page, l), NoDataString);
        QCOMPARE(labelText(page, "datumLabel"), NoDataString);
    }
};

} // namespace extended_nav_info_cases

using extended_nav_info_cases::extendedNavInfoTest;

SUITE_QTEST_CLASS(extendedNavInfoTest)
#include "extendedNavInfoTest.moc"
