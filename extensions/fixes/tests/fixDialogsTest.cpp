// The take-fix dialog and the fixes list with its edit dialog, driven by
// object name on the offscreen platform against a controller in capture
// mode, with screenshots.

#include "tarsel/fixes/dlgFixes.h"
#include "tarsel/fixes/dlgTakeFix.h"
#include "tarsel/fixes/fixManager.h"
#include "tarsel/geodetics/geodeticSettings.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"

#include "extTestSupport.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/testSeam.h"
#include "vorn-common-qt/units.h"
#include "vorn-wire/server_protocol.h"
#include "vorn_common_qt_gui/guiSettings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace tarsel::fixes;
using vorn_common_qt::dataTimestamp;

using extTest::child;
using extTest::text;

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double rad = pi / 180.0;

QPushButton *button(QWidget *w, const QString &text)
{
    for (auto *b : w->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    qFatal("no button %s", qPrintable(text));
}

// A context whose controller is in capture mode, with a device on port 1 and
// its window.
struct app_t {
    std::unique_ptr<tarsel::context_t> context;
    std::unique_ptr<vorn_common_qt::testSeam_t> seam;
    tarsel::device_t *window = nullptr;
    app_t()
    {
        context.reset(new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, ""));
        context->stopClock();
        seam.reset(new vorn_common_qt::testSeam_t(context->controllerContext()->controller()));
        seam->connectAndInitialize();
        seam->addPort(1, "COM1", vorn_common_qt::portKindSerial, "sim");
        window = new tarsel::device_t(context.get(), "Simulator", nullptr);
        window->initialize();
        window->setPortId(1);
        window->setPort(seam->controller()->port(1));
    }
    ~app_t() { delete window; }
    void position(bool valid, double latDeg, double lonDeg, double time = dataTimestamp())
    {
        seam->injectRecord(1, 10, time, extTest::positionRecord(valid, latDeg, lonDeg));
    }
    void height(double h, double time = dataTimestamp()) { seam->injectRecord(1, 9, time, extTest::heightRecord(h)); }
};

// Starts averaging n samples with the dialog's own timer held back, so the
// test gives each tick.
void startAveraging(dlgTakeFix_t &dialog, const QString &seconds)
{
    child<QLineEdit>(&dialog, "numSecondsLineEdit")->setText(seconds);
    child<QPushButton>(&dialog, "averageButton")->click();
    for (QTimer *t : dialog.findChildren<QTimer *>())
        if (t->interval() == 1000 && t->isActive())
            t->setInterval(24 * 3600 * 1000);
}

} // namespace

class fixDialogsTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        qputenv("VORN_APPDATA_PATH", (dir.path() + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir.path() + "/user").toUtf8());
        tarsel::geodetics::geodeticSettings_t::instance()->useDefaults();
    }
    void cleanup() { fixManager_t::instance()->clearFixes(); }

    void takeFixSeconds()
    {
        app_t app;
        dlgTakeFix_t dialog(app.context.get(), app.window);
        QCOMPARE(dialog.objectName(), QString("dlgTakeFix"));
        auto *addFix = button(&dialog, "Add Fix");
        auto *average = child<QPushButton>(&dialog, "averageButton");
        // Nothing to add before the first sample.
        QVERIFY(!addFix->isEnabled());
        QVERIFY(average->isEnabled());
        for (const QString &seconds : {QString(""), QString("0"), QString("00000")}) {
            extTest::boxAnswerer_t answer;
            child<QLineEdit>(&dialog, "numSecondsLineEdit")->setText(seconds);
            average->click();
            QCOMPARE(answer.seen, QStringList{"Invalid value|Invalid value for Number of Seconds"});
            QVERIFY(average->isEnabled());
        }
    }

    // Missing and stale heights do not count; the longitude average does not
    // fall apart across 180 degrees.
    void takeFixAveraging_data()
    {
        QTest::addColumn<QList<double>>("lats");
        QTest::addColumn<QList<double>>("lons");
        QTest::addColumn<QList<double>>("heights");  // NaN: none, negative: stale
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("height");
        QTest::newRow("steady") << QList<double>{10, 10.2, 10.4} << QList<double>{20, 20.2, 20.4}
                                << QList<double>{100, 102, 104} << 10.2 << 20.2 << 102.0;
        QTest::newRow("missing and stale heights")
            << QList<double>{10, 10, 10} << QList<double>{20, 20, 20} << QList<double>{qQNaN(), 50, -70} << 10.0
            << 20.0 << 50.0;
        QTest::newRow("no height at all") << QList<double>{10, 10} << QList<double>{20, 20}
                                          << QList<double>{qQNaN(), qQNaN()} << 10.0 << 20.0 << 0.0;
        QTest::newRow("across the antimeridian")
            << QList<double>{-5, -5, -5} << QList<double>{179.9, -179.9, 179.95} << QList<double>{1, 1, 1} << -5.0
            << 179.983333333333 << 1.0;
        QTest::newRow("around it, west") << QList<double>{0, 0} << QList<double>{-179.9, 179.8}
                                         << QList<double>{1, 1} << 0.0 << 179.95 << 1.0;
    }
    void takeFixAveraging()
    {
        QFETCH(QList<double>, lats);
        QFETCH(QList<double>, lons);
        QFETCH(QList<double>, heights);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, height);
        app_t app;
        dlgTakeFix_t dialog(app.context.get(), app.window);
        dialog.show();
        startAveraging(dialog, QString::number(lats.size()));
        QVERIFY(child<QLineEdit>(&dialog, "numSecondsLineEdit")->isReadOnly());
        QVERIFY(!button(&dialog, "Add Fix")->isEnabled());
        QVERIFY(!child<QPushButton>(&dialog, "averageButton")->isEnabled());
        double lastTime = 0;
        for (int i = 0; i < lats.size(); ++i) {
            lastTime = dataTimestamp();
            app.position(true, lats[i], lons[i], lastTime);
            if (heights[i] >= 0)
                app.height(heights[i], lastTime);
            else if (!std::isnan(heights[i]))
                app.height(-heights[i], lastTime - 10);  // older than 3 s
            dialog.handleTimer();
        }
        QCOMPARE(child<QProgressBar>(&dialog, "progressBar")->value(), int(lats.size()));
        // The averaging ended by itself.
        QVERIFY(button(&dialog, "Add Fix")->isEnabled());
        QVERIFY(!child<QLineEdit>(&dialog, "numSecondsLineEdit")->isReadOnly());

        button(&dialog, "Add Fix")->click();
        QCOMPARE(fixManager_t::instance()->fixes().size(), std::size_t(1));
        const fix_t *fix = fixManager_t::instance()->fixes().front();
        QCOMPARE(fix->portId, 1u);
        QCOMPARE(fix->type, FIX_NORMAL);
        QCOMPARE(fix->time, lastTime);
        QVERIFY2(std::fabs(fix->position.lat / rad - lat) < 1e-9, qPrintable(QString::number(fix->position.lat / rad)));
        QVERIFY2(std::fabs(fix->position.lon / rad - lon) < 1e-9, qPrintable(QString::number(fix->position.lon / rad)));
        QCOMPARE(fix->height, height);
        // Twice on the same position time: one fix.
        button(&dialog, "Add Fix")->click();
        QCOMPARE(fixManager_t::instance()->fixes().size(), std::size_t(1));

        vorn_common_qt::latLonStringOptions_t o;
        o.format = vorn_common_qt_gui::guiSettings_t::get()->latLonFormat();
        QCOMPARE(child<QLabel>(&dialog, "latLabel")->text(), vorn_common_qt::latitudeString(lat * rad, o));
        QCOMPARE(child<QLabel>(&dialog, "lonLabel")->text(), vorn_common_qt::longitudeString(lon * rad, o));
        if (QString(QTest::currentDataTag()) == "steady")
            extTest::saveScreenshot(&dialog, "dlgTakeFix");
    }

    void takeFixStopsOnLostPosition()
    {
        app_t app;
        dlgTakeFix_t dialog(app.context.get(), app.window);
        startAveraging(dialog, "60");
        for (int i = 0; i < 10; ++i) {
            app.position(true, 1.0 + i, 2.0);
            dialog.handleTimer();
        }
        app.position(false, 0, 0);
        dialog.handleTimer();
        QCOMPARE(child<QProgressBar>(&dialog, "progressBar")->value(), 10);
        QVERIFY(button(&dialog, "Add Fix")->isEnabled());
        QVERIFY(child<QPushButton>(&dialog, "averageButton")->isEnabled());
        vorn_common_qt::latLonStringOptions_t o;
        o.format = vorn_common_qt_gui::guiSettings_t::get()->latLonFormat();
        QCOMPARE(child<QLabel>(&dialog, "latLabel")->text(), vorn_common_qt::latitudeString(5.5 * rad, o));
        QCOMPARE(child<QLabel>(&dialog, "heightLabel")->text(), vorn_common_qt::NoDataString);

        // A stale position ends a new run at once.
        startAveraging(dialog, "5");
        app.position(true, 1, 2, dataTimestamp() - 10);
        dialog.handleTimer();
        QCOMPARE(child<QProgressBar>(&dialog, "progressBar")->value(), 0);
        QVERIFY(!button(&dialog, "Add Fix")->isEnabled());
        // Cancel stops a run and hides the dialog.
        dialog.show();
        startAveraging(dialog, "5");
        child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QVERIFY(!dialog.isVisible());
        QVERIFY(child<QPushButton>(&dialog, "averageButton")->isEnabled());
    }

    void fixesListColumnsAndSorting()
    {
        app_t app;
        auto *gui = vorn_common_qt_gui::guiSettings_t::get();
        gui->setUtcOffset(0);
        dlgFixes_t dialog(app.context.get(), nullptr);
        auto *tree = child<QTreeWidget>(&dialog, "fixesTreeWidget");
        QVERIFY(!button(&dialog, "Delete All")->isEnabled());
        fixManager_t *m = fixManager_t::instance();
        m->addFix(new fix_t(1, 1700000000.75, FIX_NORMAL, zqgeodesy::coordLL_t(20 * rad, 10 * rad), 9.0, "nine"));
        m->addFix(new fix_t(9, 1600000000.0, FIX_MAN_OVERBOARD, zqgeodesy::coordLL_t(), 10.0, "ten"));
        m->addFix(new fix_t(1, 1650000000.0, FIX_UNKNOWN, zqgeodesy::coordLL_t(-20 * rad, -10 * rad), 100.0, ""));
        QVERIFY(dialog.isVisible());
        QCOMPARE(tree->topLevelItemCount(), 3);
        QVERIFY(button(&dialog, "Delete All")->isEnabled());
        QVERIFY(!button(&dialog, "Edit")->isEnabled());

        // Sorted by time, numerically.
        tree->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(tree->topLevelItem(0)->text(5), QString("ten"));
        QCOMPARE(tree->topLevelItem(0)->text(0), QString("2020-09-13 12:26:40"));
        QCOMPARE(tree->topLevelItem(0)->text(1), vorn_common_qt::UnknownString);
        QCOMPARE(tree->topLevelItem(0)->text(2), QString("Man Overboard"));
        QCOMPARE(tree->topLevelItem(0)->text(3), vorn_common_qt::NoDataString);
        QCOMPARE(tree->topLevelItem(1)->text(2), vorn_common_qt::UnknownString);
        QCOMPARE(tree->topLevelItem(2)->text(0), QString("2023-11-14 22:13:20"));
        QCOMPARE(tree->topLevelItem(2)->text(1), QString("COM1"));
        QCOMPARE(tree->topLevelItem(2)->text(4), QString("9.000"));
        vorn_common_qt::latLonStringOptions_t o;
        o.format = gui->latLonFormat();
        QCOMPARE(tree->topLevelItem(2)->text(3),
                 vorn_common_qt::latitudeString(10 * rad, o) + "\n" + vorn_common_qt::longitudeString(20 * rad, o));

        // Heights sort by their value: 9 m before 10 m before 100 m.
        tree->sortByColumn(4, Qt::AscendingOrder);
        QCOMPARE(tree->topLevelItem(0)->text(4), QString("9.000"));
        QCOMPARE(tree->topLevelItem(1)->text(4), QString("10.000"));
        QCOMPARE(tree->topLevelItem(2)->text(4), QString("100.000"));
        extTest::saveScreenshot(&dialog, "dlgFixes");

        // The UTC offset, the format and the unit rewrite their columns.
        gui->setUtcOffset(3600);
        QCOMPARE(tree->topLevelItem(0)->text(0), QString("2023-11-14 23:13:20"));
        gui->setUtcOffset(0);
        gui->setLatLonFormat(vorn_common_qt::latLonDegreesMinutesSeconds);
        o.format = vorn_common_qt::latLonDegreesMinutesSeconds;
        QCOMPARE(tree->topLevelItem(0)->text(3).section('\n', 0, 0), vorn_common_qt::latitudeString(10 * rad, o));
        gui->setLatLonFormat(vorn_common_qt::latLonDegrees);
        gui->setDistanceUnit(vorn_common_qt::distanceUsSurveyFeet);
        QCOMPARE(tree->topLevelItem(0)->text(4), QString::number(9.0 * 3937.0 / 1200.0, 'f', 3));
        gui->setDistanceUnit(vorn_common_qt::distanceMeters);
    }

    void fixesListEditAndDelete()
    {
        app_t app;
        dlgFixes_t dialog(app.context.get(), nullptr);
        auto *tree = child<QTreeWidget>(&dialog, "fixesTreeWidget");
        fixManager_t *m = fixManager_t::instance();
        m->addFix(new fix_t(1, 100.0, FIX_NORMAL, zqgeodesy::coordLL_t(0.1, 0.1), 1.0, "A"));
        m->addFix(new fix_t(1, 200.0, FIX_NORMAL, zqgeodesy::coordLL_t(0.1, 0.1), 1.0, "B"));
        tree->sortByColumn(0, Qt::AscendingOrder);
        fix_t *a = m->fixes()[0];
        fix_t *b = m->fixes()[1];
        auto *edit = dialog.findChild<dlgEditFix_t *>();
        QVERIFY(edit);
        QCOMPARE(edit->windowTitle(), QString("Edit Position Fix"));

        // The text goes to the fix that was opened, whatever is selected at OK.
        tree->topLevelItem(0)->setSelected(true);
        QVERIFY(button(&dialog, "Edit")->isEnabled());
        button(&dialog, "Edit")->click();
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->description(), QString("A"));
        tree->clearSelection();
        tree->topLevelItem(1)->setSelected(true);
        child<QLineEdit>(edit, "descLineEdit")->setText("first fix");
        extTest::saveScreenshot(edit, "dlgEditFix");
        child<QDialogButtonBox>(edit, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(a->description, QString("first fix"));
        QCOMPARE(b->description, QString("B"));
        QCOMPARE(tree->topLevelItem(0)->text(5), QString("first fix"));

        // A fix removed while its edit is open: the text is dropped.
        button(&dialog, "Edit")->click();  // opens B
        child<QLineEdit>(edit, "descLineEdit")->setText("lost");
        m->removeFix(b);
        child<QDialogButtonBox>(edit, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(a->description, QString("first fix"));

        // Delete: only an explicit Yes deletes.
        tree->clearSelection();
        QTest::keyClick(&dialog, Qt::Key_Delete);  // nothing selected: no question
        tree->topLevelItem(0)->setSelected(true);
        for (auto answer : {QMessageBox::No, QMessageBox::Escape}) {
            extTest::boxAnswerer_t answerer(answer == QMessageBox::Escape ? QMessageBox::Cancel : answer);
            QTest::keyClick(&dialog, Qt::Key_Delete);
            QCOMPARE(answerer.seen, QStringList{"Delete Fix|Do you really want to delete this fix?"});
            QCOMPARE(m->fixes().size(), std::size_t(1));
            tree->topLevelItem(0)->setSelected(true);
        }
        {
            extTest::boxAnswerer_t answerer(QMessageBox::Yes);
            button(&dialog, "Delete")->click();
            QCOMPARE(answerer.buttons.value(0), QMessageBox::Yes | QMessageBox::No);
        }
        QCOMPARE(m->fixes().size(), std::size_t(0));
        QCOMPARE(tree->topLevelItemCount(), 0);

        // Delete All: No keeps them, Yes clears and leaves the button off.
        m->addFix(new fix_t(1, 300.0, FIX_NORMAL, zqgeodesy::coordLL_t(0.1, 0.1), 1.0, "C"));
        m->addFix(new fix_t(1, 400.0, FIX_NORMAL, zqgeodesy::coordLL_t(0.1, 0.1), 1.0, "D"));
        {
            extTest::boxAnswerer_t answerer(QMessageBox::No);
            button(&dialog, "Delete All")->click();
            QCOMPARE(answerer.seen, QStringList{"Delete All Fixes|Do you really want to delete all fixes?"});
        }
        QCOMPARE(m->fixes().size(), std::size_t(2));
        {
            extTest::boxAnswerer_t answerer(QMessageBox::Yes);
            button(&dialog, "Delete All")->click();
        }
        QCOMPARE(m->fixes().size(), std::size_t(0));
        QVERIFY(!button(&dialog, "Delete All")->isEnabled());
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(fixDialogsTest)
#include "fixDialogsTest.moc"
