// Satellite Forecast in the program, over the command-line emulator of a
// family as a user starts it: the device added through the add-device
// dialog of the program's main window (whose device windows are the
// quality-control ones) and opened on the server's pseudo-terminal. The
// receiver's almanacs fill the window's almanac counts and dates, and
// Refresh draws the four graphs from them at the receiver's position.

#include "qcMainWindow.h"

#include "family_emulator.h"
#include "qt/app_session.h"

#include "tarsel/qc/dlgSatelliteForecast.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/forecastGraph.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using hobrak_test::seeded_emulator_t;
using vorn_common_qt_gui::forecastGraph_t;

class emulatorForecastE2eTest : public QObject {
    Q_OBJECT

private slots:
    void forecastFromTheReceiversAlmanacs_data()
    {
        QTest::addColumn<QString>("family");
        // the families whose device windows have the forecast
        for (const char* f : {"dalrek", "misket"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void forecastFromTheReceiversAlmanacs()
    {
        QFETCH(QString, family);
        QTemporaryDir dir;
        const QString prepared = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(prepared.isEmpty(), qPrintable(prepared));
        // on the real clock and the driver's own time limits, as a user
        // starts it
        qunsetenv("VORN_DRIVER_TIME_SCALE");
        seeded_emulator_t emu{hobrak_test::make_family_emulator(family.toStdString(), true)};
        QVERIFY(emu.receiver);
        hobrak_test::app_session_t<seeded_emulator_t, qcMainWindow_t> s(emu);
        QString err = s.start();
        QVERIFY2(err.isEmpty(), qPrintable(err));
        err = s.add_device(s.device_type(family), family + " base");
        QVERIFY2(err.isEmpty(), qPrintable(err));

        tarsel::qc::dlgSatelliteForecast_t* forecast = nullptr;
        vorn_common_qt_gui::tarselPage_t* page = nullptr;
        for (auto* p : s.device->pageGroup()->pages())
            if (p->title() == "Satellite Forecast...") {
                page = p;
                forecast = qobject_cast<tarsel::qc::dlgSatelliteForecast_t*>(p->widget());
            }
        QVERIFY2(forecast, "no Satellite Forecast page");
        page->show();
        auto label = [forecast](const char* name) {
            auto* l = forecast->findChild<QLabel*>(name);
            return l ? l->text() : QStringLiteral("(no %1)").arg(name);
        };
        // the almanacs of whole constellations, dated now
        const QString year = QString::number(QDate::currentDate().year());
        const bool almanacs = s.run_until(
            [&] {
                return label("gpsCountLabel").toInt() >= 24 && label("glonassCountLabel").toInt() >= 24
                    && label("gpsNewestLabel").contains(year) && label("glonassNewestLabel").contains(year);
            },
            60000);
        QVERIFY2(almanacs, qPrintable(QStringList({label("gpsCountLabel"), label("gpsOldestLabel"),
                                                   label("gpsNewestLabel"), label("glonassCountLabel"),
                                                   label("glonassOldestLabel"), label("glonassNewestLabel")})
                                          .join(" | ")));
        for (const char* dated : {"gpsOldestLabel", "glonassOldestLabel"})
            QVERIFY2(label(dated).contains(year), qPrintable(QString("%1: %2").arg(dated, label(dated))));

        // Refresh: six hours at the receiver's position, every graph drawn
        auto graph = [forecast](int i) {
            auto* group = forecast->findChild<QGroupBox*>(QStringLiteral("graph%1Group").arg(i));
            return group ? group->findChild<forecastGraph_t*>() : nullptr;
        };
        auto drawn = [&] {
            for (int i = 1; i <= 4; ++i)
                if (!graph(i) || graph(i)->points().isEmpty())
                    return false;
            return true;
        };
        QVERIFY(s.run_until(
            [&] { return s.device->remoteDevice() && s.device->remoteDevice()->displayPosition().valid; }, 30000));
        forecast->findChild<QPushButton*>("refreshButton")->click();
        QVERIFY2(s.run_until(drawn, 30000),
                 qPrintable(QString("latitude %1, longitude %2, height %3")
                                .arg(label("latitudeLabel"), label("longitudeLabel"), label("heightLabel"))));
        QVERIFY(label("latitudeLabel") != vorn_common_qt::NoDataString);
        // satellites in view all along (24 a constellation above a 5 to 15
        // degree mask), and a dilution of precision that is a number
        const auto counts = graph(1)->points();
        double fewest = 1e9;
        for (const auto& p : counts)
            fewest = std::min(fewest, p.value);
        QVERIFY2(fewest >= 4, qPrintable(QString::number(fewest)));
        for (int i = 2; i <= 4; ++i)
            for (const auto& p : graph(i)->points())
                QVERIFY2(std::isfinite(p.value) && p.value > 0 && p.value < 50,
                         qPrintable(QString("graph %1: %2").arg(i).arg(p.value)));
        forecast->resize(760, 820);
        s.run_until([] { return false; }, 700);  // past the resize's own refresh
        QVERIFY(drawn());
        forecast->grab().save(hobrak_test::screenshot_dir() + "/emulator-" + family + "-satellite-forecast.png");
    }
};

QTEST_MAIN(emulatorForecastE2eTest)
#include "emulatorForecastE2eTest.moc"
