// A dalrek device added in the application framework and opened on the
// device server's pseudo-terminal, with the stateful dalrek receiver on the
// far side: the device window loads the dalrek device-GUI plug-in, its menu
// holds the family's nineteen pages, and the solution page opened from it
// shows the receiver's elevation mask. The device's error-ellipse plot, in
// its IMCA mode, draws the receiver's own quality-control summary.

#include "tarsel/qc/dlgErrorEllipse.h"
#include "vorn-message-dalrek/deviceInfoDalrek.h"
#include "vorn_common_qt_gui/positionPlots.h"

#include "dalrek_stateful_receiver.h"
#include "qt/device_window_e2e.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

class dalrekDeviceWindowE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::dalrek_stateful_receiver_t emu;

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void nineteenPagesInTheDeviceWindowMenu()
    {
        emu.set("NAVELEVMASK", "15.000000");
        hobrak_test::check_device_window(
            emu, {vorn_common_qt::deviceInfoDalrek_t::instance().desc(), "dalrek", "Solution Control...",
                  "elevationMaskLabel", "15.0"});
    }

    // IMCA mode: the ellipse and the latitude, longitude and height errors
    // and unit variance of the receiver's $PNCTGST, which the driver asks
    // for every second; the plot takes only a summary of the last 3 s, so
    // the receiver runs on the present time.
    void errorEllipseShowsTheReceiversSummary()
    {
        // folders of its own: the device the other case saved is not there
        QTemporaryDir own;
        QString err = hobrak_test::prepare_e2e_environment(own);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        emu.use_real_time(true);
        emu.answer_almanacs(true);
        struct restore_t {
            hobrak_test::dalrek_stateful_receiver_t& e;
            ~restore_t()
            {
                e.use_real_time(false);
                e.answer_almanacs(false);
            }
        } restore{emu};
        hobrak_test::app_session_t<hobrak_test::dalrek_stateful_receiver_t> s(emu);
        err = s.start();
        QVERIFY2(err.isEmpty(), qPrintable(err));
        err = s.add_device(vorn_common_qt::deviceInfoDalrek_t::instance().desc(), "dalrek rover");
        QVERIFY2(err.isEmpty(), qPrintable(err));

        tarsel::qc::dlgErrorEllipse_t plot(s.context, s.device);
        plot.show();
        const auto text = [&](const char* name) { return plot.findChild<QLabel*>(name)->text(); };
        QCOMPARE(text("modeLabel"), QString("IMCA"));
        auto* ellipse = plot.findChild<vorn_common_qt_gui::errorEllipseWidget_t*>("errorEllipseWidget");
        QVERIFY(ellipse);
        QVERIFY2(s.run_until(
                     [&] {
                         plot.handleClockTimeout();
                         return text("latErrorLabel") == "0.01" && !ellipse->ellipses().isEmpty();
                     },
                     30000),
                 qPrintable(text("latErrorLabel")));
        QCOMPARE(text("lonErrorLabel"), QString("0.01"));
        QCOMPARE(text("heightErrorLabel"), QString("0.02"));
        QCOMPARE(text("unitVarianceLabel"), QString("0.85"));
        QVERIFY(std::fabs(ellipse->ellipses().first().orientation - 30.0) < 1e-3);
        plot.grab().save(hobrak_test::screenshot_dir() + "/dalrek-errorEllipse-imca-live.png");
    }
};

QTEST_MAIN(dalrekDeviceWindowE2eTest)
#include "dalrekDeviceWindowE2eTest.moc"
