// The quality-control plots and dialogs with simulated devices: error
// ellipses from known GST figures, the all-device ellipses, the position
// comparison (centre, warnings, numeric sort, a range that only grows, the
// settings' refusals), the heading displays, the almanac information, the
// satellite forecast's rows for a known almanac, and the device and QC
// graphs with their graph set and view. Screenshots of each dialog.

#include "plotsTestSupport.h"
#include "paintCounter.h"

#include "tarsel/frameworkHelpers.h"
#include "tarsel/qc/almanacInfo.h"
#include "tarsel/qc/dlgAllErrorEllipse.h"
#include "tarsel/qc/dlgErrorEllipse.h"
#include "tarsel/qc/dlgGraphs.h"
#include "tarsel/qc/dlgPositionComparison.h"
#include "tarsel/qc/dlgQcGraphs.h"
#include "tarsel/qc/dlgSatelliteForecast.h"
#include "tarsel/qc/headingDialogs.h"
#include "tarsel/qc/satelliteCalculationConfig.h"

#include "vorn-common-qt/coordConverter.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/satForecaster.h"
#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/coordinateEdits.h"
#include "vorn_common_qt_gui/deviceSelectWidget.h"
#include "vorn_common_qt_gui/graph.h"
#include "vorn_common_qt_gui/guiSettings.h"
#include "vorn_common_qt_gui/headingWidgets.h"
#include "vorn_common_qt_gui/positionPlots.h"
#include "vorn_common_qt_gui/qcGraphsView.h"
#include "vorn_common_qt_gui/tarselDeviceGui.h"
#include "zqconfig/config.h"

#include <QComboBox>
#include <QHeaderView>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSet>
#include <QStyledItemDelegate>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using namespace tarsel;
using namespace tarsel::qc;
using namespace vorn_common_qt;
using namespace qcTest;

namespace {

QString label(QWidget *w, const char *name)
{
    auto *l = w->findChild<QLabel *>(name);
    return l ? l->text() : QStringLiteral("<no %1>").arg(name);
}

QList<vorn_common_qt_gui::errorEllipseWidget_t::ellipse_t> ellipses(QWidget *w)
{
    return w->findChild<vorn_common_qt_gui::errorEllipseWidget_t *>("errorEllipseWidget")->ellipses();
}

// The position the device 'metres' north-east-ish of the centre: latitude
// and longitude offsets in degrees on the mean sphere.
double northDeg(double metres) { return metres / 6371008.8 / rad; }

// A list's own delegate that notes the rows whose cells were measured.
class measuringDelegate_t : public QStyledItemDelegate
{
public:
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        rows.insert(index.row());
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable QSet<int> rows;
};

// A converter that cannot convert, as before the server is ready.
class refusingConverter_t : public coordConverter_t
{
public:
    bool displayPosition(const position_t &, position_t &) const override { return false; }
    bool inputPosition(const position_t &, position_t &) const override { return false; }
};

} // namespace

class plotsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { vorn_common_qt_gui::guiSettings_t::get()->useDefaults(); }

    // The axes and orientation drawn are GST's sigma major, sigma minor and
    // orientation, at 1 sigma, in both data modes; the auto range picks the
    // first table entry strictly above the semi-major axis.
    void errorEllipseFromGst_data()
    {
        QTest::addColumn<double>("major");
        QTest::addColumn<double>("minor");
        QTest::addColumn<double>("orientation");
        QTest::addColumn<double>("range");
        QTest::newRow("GPGST sample") << 0.023 << 0.020 << 273.6 << 0.05;
        QTest::newRow("on a table value") << 0.5 << 0.2 << 0.0 << 1.0;
        QTest::newRow("north-east") << 3.2 << 1.1 << 45.0 << 5.0;
        QTest::newRow("beyond the table") << 3.0e7 << 9000.0 << 120.0 << 2.0e7;
    }
    void errorEllipseFromGst()
    {
        QFETCH(double, major);
        QFETCH(double, minor);
        QFETCH(double, orientation);
        QFETCH(double, range);
        app_t app;
        device_t *w = app.device(0, "Rover");
        dlgErrorEllipse_t dlg(app.context.get(), w);
        QCOMPARE(label(&dlg, "modeLabel"), QString("IMCA"));
        QCOMPARE(label(&dlg, "rangeLabel"), QString("(Auto) 1.00 m"));
        dlg.setRaimMode(true);
        QCOMPARE(label(&dlg, "unitVarianceLabel"), QString("N/A"));

        app.gst(0, major, minor, orientation, 0.011, 0.022, 0.033);
        dlg.handleClockTimeout();
        auto e = ellipses(&dlg);
        QCOMPARE(e.size(), 1);
        QVERIFY(std::fabs(e[0].semiMajor - major) < 1e-3 * major);
        QVERIFY(std::fabs(e[0].semiMinor - minor) < 1e-3 * minor);
        QVERIFY(std::fabs(e[0].orientation - orientation) < 1e-3);
        QCOMPARE(e[0].colour, QColor(Qt::red));
        QCOMPARE(dlg.configSettings().range, range);
        QCOMPARE(label(&dlg, "latErrorLabel"), QString("0.01"));
        QCOMPARE(label(&dlg, "lonErrorLabel"), QString("0.02"));
        QCOMPARE(label(&dlg, "heightErrorLabel"), QString("0.03"));
        auto *plot = dlg.findChild<vorn_common_qt_gui::errorEllipseWidget_t *>("errorEllipseWidget");
        QVERIFY(plot->scaleText().startsWith("1 sigma"));

        // the summary of the receiver's own testing, with its unit variance
        app.qcSummary(0, 1.25, minor * 2 > major ? minor * 2 : major, minor, orientation, 0.1, 0.2, 0.3);
        dlg.toggle();
        QCOMPARE(label(&dlg, "modeLabel"), QString("IMCA"));
        e = ellipses(&dlg);
        QCOMPARE(e.size(), 1);
        QVERIFY(std::fabs(e[0].semiMinor - minor) < 1e-3 * minor);
        QVERIFY(std::fabs(e[0].orientation - orientation) < 1e-3);
        QCOMPARE(label(&dlg, "unitVarianceLabel"), QString("1.25"));
        QCOMPARE(label(&dlg, "heightErrorLabel"), QString("0.30"));
    }

    // Stale statistics empty the plot; in IMCA mode the values show no data,
    // in NMEA mode they keep their text. A fixed range never follows.
    void errorEllipseStaleAndFixed()
    {
        app_t app;
        device_t *w = app.device(0, "Rover");
        dlgErrorEllipse_t dlg(app.context.get(), w);
        app.qcSummary(0, 1.0, 0.4, 0.2, 10, 0.1, 0.2, 0.3, dataTimestamp() - 10);
        dlg.handleClockTimeout();
        QVERIFY(ellipses(&dlg).isEmpty());
        QCOMPARE(label(&dlg, "latErrorLabel"), NoDataString);
        QCOMPARE(label(&dlg, "unitVarianceLabel"), NoDataString);

        dlg.setRaimMode(true);
        app.gst(0, 0.4, 0.2, 10, 0.5, 0.6, 0.7);
        dlg.handleClockTimeout();
        QCOMPARE(label(&dlg, "latErrorLabel"), QString("0.50"));
        QVERIFY(screenshot(&dlg, "qc_error_ellipse"));
        app.gst(0, 0.4, 0.2, 10, 0.9, 0.9, 0.9, dataTimestamp() - 4);
        dlg.handleClockTimeout();
        QVERIFY(ellipses(&dlg).isEmpty());
        QCOMPARE(label(&dlg, "latErrorLabel"), QString("0.50"));

        errorEllipseConfigSettings_t fixed;
        fixed.autoRange = false;
        fixed.range = 2.0;
        dlg.setConfigSettings(fixed);
        QCOMPARE(label(&dlg, "rangeLabel"), QString("2.00 m"));
        app.gst(0, 40, 20, 10, 0.5, 0.6, 0.7);
        dlg.handleClockTimeout();
        QCOMPARE(dlg.configSettings().range, 2.0);
        QCOMPARE(ellipses(&dlg).size(), 1);
    }

    // A type whose capabilities say it has only QC summaries gets no toggle.
    void errorEllipseToggleButton()
    {
        app_t app;
        dlgErrorEllipse_t normal(app.context.get(), app.device(0, "A"));
        dlgErrorEllipse_t qcOnly(app.context.get(), app.device(1, "B", Qt::blue, qcOnlyType));
        QVERIFY(normal.findChild<QPushButton *>("toggleButton"));
        QVERIFY(!qcOnly.findChild<QPushButton *>("toggleButton"));
    }

    // Settings keys: the device plot applies range and auto range without
    // "labels"; the all-device plot needs all three. A stored range of 0
    // keeps the default.
    void ellipseSettings()
    {
        app_t app;
        device_t *w = app.device(3, "Rover");
        dlgErrorEllipse_t dlg(app.context.get(), w);
        dlgAllErrorEllipse_t all(app.context.get(), nullptr);
        errorEllipseConfigSettings_t s;
        s.range = 20;
        s.autoRange = false;
        s.labelType = vorn_common_qt_gui::graphLabelVertical;
        dlg.setConfigSettings(s);
        all.setConfigSettings(s);
        zqconfig::config_t config;
        dlg.saveSettings(config, 3);
        all.saveSettings(config, -1);
        std::string text;
        QVERIFY(config.getValue("port_3_labels", text));
        QCOMPARE(QString::fromStdString(text), QString("Vertical"));
        QVERIFY(config.getValue("dlgallerrorellipse_labels", text));
        QCOMPARE(QString::fromStdString(text), QString("Vertical"));

        dlgErrorEllipse_t loaded(app.context.get(), w);
        dlgAllErrorEllipse_t allLoaded(app.context.get(), nullptr);
        loaded.loadSettings(config, 3);
        allLoaded.loadSettings(config, -1);
        QCOMPARE(loaded.configSettings().range, 20.0);
        QCOMPARE(loaded.configSettings().labelType, vorn_common_qt_gui::graphLabelVertical);
        QCOMPARE(allLoaded.configSettings().autoRange, false);

        zqconfig::config_t noLabels;
        noLabels.set("port_3_range", 0.0);
        noLabels.set("port_3_auto_scale", false);
        noLabels.set("dlgallerrorellipse_range", 7.0);
        noLabels.set("dlgallerrorellipse_auto_scale", false);
        dlgErrorEllipse_t partial(app.context.get(), w);
        dlgAllErrorEllipse_t allPartial(app.context.get(), nullptr);
        partial.loadSettings(noLabels, 3);
        allPartial.loadSettings(noLabels, -1);
        QCOMPARE(partial.configSettings().range, 1.0);
        QCOMPARE(partial.configSettings().autoRange, false);
        QCOMPARE(allPartial.configSettings().range, 1.0);
        QCOMPARE(allPartial.configSettings().autoRange, true);
    }

    // The Settings button of both ellipse plots opens their settings dialog
    // on the plot's settings; OK applies what the form says and marks the
    // settings changed, a range that does not parse keeps the last good
    // one, and Cancel changes nothing.
    void ellipseSettingsDialog()
    {
        app_t app;
        device_t *w = app.device(0, "Rover");
        dlgErrorEllipse_t one(app.context.get(), w);
        dlgAllErrorEllipse_t all(app.context.get(), nullptr);
        const auto configOf = [&](QWidget *plot) {
            return plot == &one ? one.configSettings() : all.configSettings();
        };
        for (QWidget *plot : {static_cast<QWidget *>(&one), static_cast<QWidget *>(&all)}) {
            QPushButton *settings = nullptr;
            for (auto *b : plot->findChildren<QPushButton *>())
                if (b->text() == "Settings")
                    settings = b;
            QVERIFY(settings);
            auto *config = plot->findChild<QDialog *>("dlgErrorEllipseConfig");
            QVERIFY(config);
            QVERIFY(!config->isVisible());
            QSignalSpy modified(plot, SIGNAL(configurationModified()));
            settings->click();
            QVERIFY(config->isVisible());
            QCOMPARE(config->windowTitle(), QString("Error Ellipses Config"));
            auto *autoCombo = config->findChild<QComboBox *>("autoCombo");
            auto *range = config->findChild<vorn_common_qt_gui::distanceEdit_t *>("rangeEdit");
            auto *labels = config->findChild<QComboBox *>("labelsCombo");
            QVERIFY(autoCombo && range && labels);
            QCOMPARE(autoCombo->currentText(), QString("Yes"));
            QVERIFY(!range->isEnabled());   // automatic
            autoCombo->setCurrentIndex(0);
            QVERIFY(range->isEnabled());
            auto *rangeText = range->findChild<QLineEdit *>();
            rangeText->setFocus();
            rangeText->clear();
            QTest::keyClicks(rangeText, "25");   // read as it is typed
            labels->setCurrentIndex(2);
            screenshot(config, plot == &one ? "qc_error_ellipse_settings" : "qc_all_error_ellipses_settings");
            config->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            QVERIFY(!config->isVisible());
            QCOMPARE(modified.count(), 1);
            QCOMPARE(configOf(plot).autoRange, false);
            QCOMPARE(configOf(plot).range, 25.0);
            QCOMPARE(configOf(plot).labelType, vorn_common_qt_gui::graphLabelVertical);
            QCOMPARE(label(plot, "rangeLabel"), QString("25.00 m"));

            // Shown again: the form holds the plot's settings; a range that
            // does not parse keeps the last good one.
            settings->click();
            QCOMPARE(autoCombo->currentText(), QString("No"));
            QCOMPARE(range->meters(), 25.0);
            rangeText->clear();
            QTest::keyClicks(rangeText, "far");
            labels->setCurrentIndex(1);
            config->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            QCOMPARE(modified.count(), 2);
            QCOMPARE(configOf(plot).range, 25.0);
            QCOMPARE(configOf(plot).labelType, vorn_common_qt_gui::graphLabelHorizontal);

            // Cancel hides the form and leaves the plot's settings alone.
            settings->click();
            autoCombo->setCurrentIndex(1);
            labels->setCurrentIndex(0);
            config->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
            QVERIFY(!config->isVisible());
            QCOMPARE(modified.count(), 2);
            QCOMPARE(configOf(plot).autoRange, false);
            QCOMPARE(configOf(plot).labelType, vorn_common_qt_gui::graphLabelHorizontal);
            QCOMPARE(label(plot, "rangeLabel"), QString("25.00 m"));
        }
    }

    // The range field takes any distance that is not negative, the
    // automatic ranges' smallest ones too, as typed; the plot then draws at
    // that range and names it.
    void ellipseRangeFieldTakesWhatIsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("metres");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0.050") << "0.050" << 0.05 << "0.05 m";
        QTest::newRow("0.01") << "0.01" << 0.01 << "0.01 m";
        QTest::newRow("0.5") << "0.5" << 0.5 << "0.50 m";
        QTest::newRow("1500") << "1500" << 1500.0 << "1500.00 m";
    }
    void ellipseRangeFieldTakesWhatIsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(double, metres);
        QFETCH(QString, shown);
        app_t app;
        dlgAllErrorEllipse_t all(app.context.get(), nullptr);
        all.show();
        for (auto *b : all.findChildren<QPushButton *>())
            if (b->text() == "Settings")
                b->click();
        auto *config = all.findChild<QDialog *>("dlgErrorEllipseConfig");
        QVERIFY(config && config->isVisible());
        config->findChild<QComboBox *>("autoCombo")->setCurrentIndex(0);
        auto *rangeText = config->findChild<vorn_common_qt_gui::distanceEdit_t *>("rangeEdit")->findChild<QLineEdit *>();
        QVERIFY(rangeText->isEnabled());
        rangeText->setFocus();
        rangeText->selectAll();
        QTest::keyClicks(rangeText, typed);
        QCOMPARE(rangeText->text(), typed);
        config->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!config->isVisible());
        QVERIFY(qFuzzyCompare(all.configSettings().range, metres));
        QCOMPARE(label(&all, "rangeLabel"), shown);
        auto *plot = all.findChild<vorn_common_qt_gui::errorEllipseWidget_t *>("errorEllipseWidget");
        QVERIFY(qFuzzyCompare(plot->range(), metres));
        // the tick keeps it: the range is not automatic
        all.handleClockTimeout();
        QVERIFY(qFuzzyCompare(all.configSettings().range, metres));
    }

    // Every input device with recent, complete statistics in its colour;
    // the auto range follows the largest semi-major axis.
    void allErrorEllipses()
    {
        app_t app;
        app.device(0, "A", Qt::red);
        app.device(1, "B", Qt::blue);
        app.device(2, "C", Qt::green);
        app.device(3, "D", Qt::yellow);
        dlgAllErrorEllipse_t dlg(app.context.get(), nullptr);
        dlg.handleClockTimeout();
        QVERIFY(ellipses(&dlg).isEmpty());
        QCOMPARE(dlg.configSettings().range, GRAPH_AUTO_RANGE_VALUES[0]);

        app.gst(0, 3.0, 1.0, 30, 1, 1, 1);
        app.gst(1, 12.0, 4.0, 300, 1, 1, 1);
        app.gst(2, 80.0, 4.0, 0, 1, 1, 1, dataTimestamp(), false);   // no orientation
        app.gst(3, 90.0, 4.0, 0, 1, 1, 1, dataTimestamp() - 5);      // stale
        dlg.handleClockTimeout();
        const auto e = ellipses(&dlg);
        QCOMPARE(e.size(), 2);
        QCOMPARE(e[0].colour, QColor(Qt::red));
        QCOMPARE(e[1].colour, QColor(Qt::blue));
        QVERIFY(std::fabs(e[1].orientation - 300.0) < 1e-3);
        QCOMPARE(dlg.configSettings().range, 20.0);
        QCOMPARE(label(&dlg, "rangeLabel"), QString("(Auto) 20.00 m"));
        QVERIFY(screenshot(&dlg, "qc_all_error_ellipses"));
    }

    // Five devices, three with statistics, two of those with the same
    // figures: every ellipse drawn is named in the legend with its device's
    // colour, and the plot notes no figures of its own.
    void allErrorEllipsesTellDevicesApart()
    {
        app_t app;
        const QList<QColor> colours{Qt::blue, QColor(0xd62728), QColor(0x2ca02c), QColor(0xe6a100),
                                    QColor(0xb000b0)};
        const QStringList names{"Simulator", "Misket Base", "Dalrek Base", "Pannix Rover", "V500"};
        for (int i = 0; i < 5; ++i)
            app.device(unsigned(i), names[i], colours[i]);
        dlgAllErrorEllipse_t dlg(app.context.get(), nullptr);
        errorEllipseConfigSettings_t s;
        s.labelType = vorn_common_qt_gui::graphLabelHorizontal;
        dlg.setConfigSettings(s);
        app.gst(0, 0.3, 0.2, 20, 1, 1, 1);
        app.gst(1, 0.6, 0.4, 120, 1, 1, 1);
        app.gst(4, 0.6, 0.4, 120, 1, 1, 1);   // lies on the Misket's
        dlg.handleClockTimeout();
        QCOMPARE(ellipses(&dlg).size(), 3);
        auto *plot = dlg.findChild<vorn_common_qt_gui::errorEllipseWidget_t *>("errorEllipseWidget");
        QVERIFY(screenshot(&dlg, "qc_all_error_ellipses_named"));
        const QList<QPair<QString, QColor>> expected{
            {app.windows[0]->deviceDescription(), colours[0]},
            {app.windows[1]->deviceDescription(), colours[1]},
            {app.windows[4]->deviceDescription(), colours[4]}};
        QCOMPARE(plot->legend(), expected);
        QCOMPARE(plot->footerTextRects().size(), 1);   // the range alone, no note of figures
    }

    // However small the plot and whatever the range, ring labels never
    // cover one another, and the range itself is always labelled.
    void ringLabelsNeverOverlap_data()
    {
        QTest::addColumn<double>("range");
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("side");
        QTest::newRow("1 m across, the All Error Ellipses size") << 1.0 << 1 << 300;
        QTest::newRow("1 m across, small") << 1.0 << 1 << 160;
        QTest::newRow("10000 km across") << 1e7 << 1 << 330;
        QTest::newRow("5 cm across") << 0.05 << 1 << 250;
        QTest::newRow("1 m up") << 1.0 << 2 << 160;
        QTest::newRow("20000 km up") << 2e7 << 2 << 200;
    }
    void ringLabelsNeverOverlap()
    {
        QFETCH(double, range);
        QFETCH(int, labels);
        QFETCH(int, side);
        vorn_common_qt_gui::errorEllipseWidget_t plot;
        plot.resize(side, side);
        plot.setRange(range);
        plot.setGraphLabelType(labels);
        QVERIFY(screenshot(&plot, "qc_ring_labels_" + QString(QTest::currentDataTag()).replace(' ', '_').remove(',')));
        const auto rings = plot.ringLabels();
        QVERIFY(!rings.isEmpty());
        QCOMPARE(rings.first().text, plot.distanceLabel(range));
        for (int i = 0; i < rings.size(); ++i)
            for (int j = i + 1; j < rings.size(); ++j)
                QVERIFY2(!rings[i].box.intersects(rings[j].box),
                         qPrintable(rings[i].text + " covers " + rings[j].text));
    }

    // Receivers on different continents and nothing configured: at the
    // first tick the range grows to hold them all, with no warning; the
    // centre in use is named as chosen with its position, and every name
    // reads on its colour.
    void positionComparisonOfDistantReceivers()
    {
        app_t app;
        app.device(0, "Simulator", Qt::blue);
        app.device(1, "Misket Base", QColor(250, 250, 200));
        app.device(2, "Dalrek Base", QColor(0xd62728));
        dlgPositionComparison_t dlg(app.context.get(), nullptr);
        dlg.show();
        positionComparisonConfigSettings_t s;
        s.labelType = vorn_common_qt_gui::graphLabelHorizontal;
        dlg.setConfigSettings(s);
        QCOMPARE(label(&dlg, "rangeLabel"), QString("(Auto) 1.00 m"));
        app.position(0, 52.37, 4.89);
        app.position(1, 40.71, -74.0);
        app.position(2, 21.3, -157.86);   // 11,750 km from the first
        const QStringList seen = boxes([&] { dlg.handleClockTimeout(); });
        QCOMPARE(seen, QStringList());
        QCOMPARE(dlg.configSettings().range, 2e7);
        QCOMPARE(label(&dlg, "rangeLabel"), QString("(Auto) 20000000.00 m"));
        auto *plot = dlg.findChild<vorn_common_qt_gui::positionComparisonWidget_t *>("positionComparisonWidget");
        QCOMPARE(plot->positions().size(), 3);
        for (const auto &m : plot->positions())
            QVERIFY2(m.fraction <= 1.0, qPrintable(m.name));
        QCOMPARE(label(&dlg, "activeDeviceLabel"), "(Auto) " + app.windows[0]->deviceDescription());
        QVERIFY2(label(&dlg, "latitudeLabel").startsWith("52"), qPrintable(label(&dlg, "latitudeLabel")));
        auto *tree = dlg.findChild<QTreeWidget *>("deviceTree");
        QCOMPARE(tree->topLevelItemCount(), 3);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = tree->topLevelItem(i);
            const QColor back = row->background(0).color();
            const QColor text = row->foreground(0).color();
            QCOMPARE(text, textColorForBackground(back));
        }
        QCOMPARE(tree->findItems(app.windows[0]->deviceDescription(), Qt::MatchExactly).first()->foreground(0).color(),
                 QColor(Qt::white));
        QVERIFY(screenshot(&dlg, "qc_position_comparison_distant"));
    }

    // Receivers a few metres apart, one far west: every text of the rows
    // is as wide as its column at most (the position's two lines, the
    // names), and the names of marks close together in the plot do not
    // cover each other.
    void positionComparisonTextsFit()
    {
        app_t app;
        const QStringList names{"Pannix P", "Dalrek Net", "Hemisphere S1000 Rover", "Misket A"};
        for (int i = 0; i < names.size(); ++i)
            app.device(i, names[i], QColor::fromHsv(i * 80, 200, 200));
        dlgPositionComparison_t dlg(app.context.get(), nullptr);
        dlg.show();
        positionComparisonConfigSettings_t s;
        s.range = 100;
        s.autoRange = false;
        s.center.lat = 50.5 * rad;
        s.center.lon = -120.25 * rad;
        s.center.latValid = s.center.lonValid = true;
        dlg.setConfigSettings(s);
        app.position(0, 50.5 + northDeg(30), -120.25);
        app.position(1, 50.5 + northDeg(31), -120.25);
        app.position(2, 50.5 + northDeg(29), -120.25);
        app.position(3, 50.5 - northDeg(60), -120.25);
        dlg.handleClockTimeout();
        // the layouts follow the new texts
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto *tree = dlg.findChild<QTreeWidget *>("deviceTree");
        QCOMPARE(tree->topLevelItemCount(), names.size());
        const QFontMetrics fm(tree->font());
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int c = 0; c < tree->columnCount(); ++c)
                for (const QString &line : tree->topLevelItem(i)->text(c).split('\n'))
                    QVERIFY2(fm.horizontalAdvance(line) <= tree->header()->sectionSize(c),
                             qPrintable(QStringLiteral("\"%1\" in a column of %2 px")
                                            .arg(line).arg(tree->header()->sectionSize(c))));
        for (const char *name : {"rangeLabel", "activeDeviceLabel", "latitudeLabel", "longitudeLabel"}) {
            const QLabel *value = dlg.findChild<QLabel *>(name);
            QVERIFY2(QFontMetrics(value->font()).horizontalAdvance(value->text()) <= value->contentsRect().width(),
                     qPrintable(QStringLiteral("%1: \"%2\" in %3 px").arg(name, value->text()).arg(value->width())));
        }
        auto *plot = dlg.findChild<vorn_common_qt_gui::positionComparisonWidget_t *>("positionComparisonWidget");
        QCOMPARE(plot->positions().size(), names.size());
        QVERIFY(screenshot(&dlg, "qc_position_comparison_close_names"));
        const QList<QRectF> rects = plot->labelRects();
        QCOMPARE(rects.size(), names.size());
        for (int i = 0; i < rects.size(); ++i) {
            QVERIFY(QRectF(plot->rect()).contains(rects[i]));
            for (int j = i + 1; j < rects.size(); ++j)
                QVERIFY2(!rects[i].intersects(rects[j]),
                         qPrintable(plot->positions()[i].name + " over " + plot->positions()[j].name));
        }
    }

    // A clock tick repaints in the list only the cells whose text changed:
    // nothing when no figure changed, the moved device's own cells when
    // one moved; a column widens for a longer text, never narrows.
    void positionComparisonListRepaintsChangedCells_data()
    {
        // The third device's new place: metres north of the centre (it was
        // 29) and its longitude (it was 4.25, a digit less than 104.25).
        QTest::addColumn<double>("north");
        QTest::addColumn<double>("lon");
        QTest::addColumn<bool>("repaints");
        QTest::addColumn<bool>("wider");
        QTest::newRow("nothing moved") << 29.0 << 4.25 << false << false;
        QTest::newRow("one device moved") << 27.0 << 4.25 << true << false;
        QTest::newRow("a longer position") << 29.0 << 104.25 << true << true;
    }
    void positionComparisonListRepaintsChangedCells()
    {
        QFETCH(double, north);
        QFETCH(double, lon);
        QFETCH(bool, repaints);
        QFETCH(bool, wider);
        app_t app;
        const QStringList names{"Pannix P", "Dalrek Net", "Rover", "Misket A"};
        for (int i = 0; i < names.size(); ++i)
            app.device(i, names[i], QColor::fromHsv(i * 80, 200, 200));
        measuringDelegate_t measuring;
        dlgPositionComparison_t dlg(app.context.get(), nullptr);
        dlg.findChild<QTreeWidget *>("deviceTree")->setItemDelegate(&measuring);
        positionComparisonConfigSettings_t s;
        s.range = 2000;
        s.autoRange = false;
        s.center.lat = 50.5 * rad;
        s.center.lon = 4.25 * rad;
        s.center.latValid = s.center.lonValid = true;
        dlg.setConfigSettings(s);
        const double norths[] = {30, 31, 29, -60};
        auto tick = [&](double third, double thirdLon) {
            for (unsigned i = 0; i < 4; ++i)
                app.position(i, 50.5 + northDeg(i == 2 ? third : norths[i]), i == 2 ? thirdLon : 4.25);
            dlg.handleClockTimeout();
        };
        auto *tree = dlg.findChild<QTreeWidget *>("deviceTree");
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        tick(29, 4.25);
        paintCounter_t counter(tree->viewport());
        QTRY_VERIFY(counter.paints > 0);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QList<int> widths;
        for (int c = 0; c < tree->columnCount(); ++c)
            widths.append(tree->header()->sectionSize(c));
        counter.paints = 0;
        counter.painted = QRegion();
        measuring.rows.clear();
        tick(north, lon);
        QVERIFY(counter.settle(repaints));
        QCOMPARE(counter.paints > 0, repaints);
        QTreeWidgetItem *moved = tree->findItems("Rover", Qt::MatchExactly).value(0);
        QVERIFY(moved);
        // the widths follow the moved device's cells: the other rows are
        // not measured again
        QCOMPARE(measuring.rows, repaints ? QSet<int>{tree->indexOfTopLevelItem(moved)} : QSet<int>{});
        bool widened = false;
        const QFontMetrics fm(tree->font());
        for (int c = 0; c < tree->columnCount(); ++c) {
            // (the last column fills what the others leave)
            const bool filling = tree->header()->stretchLastSection() && c == tree->columnCount() - 1;
            QVERIFY(filling || tree->header()->sectionSize(c) >= widths[c]);
            widened = widened || (!filling && tree->header()->sectionSize(c) > widths[c]);
            for (const QString &line : moved->text(c).split('\n'))
                QVERIFY(fm.horizontalAdvance(line) <= tree->header()->sectionSize(c));
        }
        QCOMPARE(widened, wider);
        // Only the moved device's row, and only its figures: not its name.
        if (repaints && !wider) {
            const QRect item = tree->visualItemRect(moved);
            const QRect row(0, item.top(), tree->viewport()->width(), item.height());
            const QRect name = tree->visualRect(tree->model()->index(tree->indexOfTopLevelItem(moved), 0));
            QVERIFY(row.contains(counter.painted.boundingRect()));
            QVERIFY(!counter.painted.intersects(name));
        }
    }

    // A new centre text repaints its labels alone, not the group boxes,
    // splitter and window under them; each label shows what a plain label
    // of that text shows there, also after the window changed size.
    void positionComparisonCentreLabelsPaintAlone()
    {
        app_t app;
        app.device(0, "Base", QColor(20, 20, 120));
        dlgPositionComparison_t dlg(app.context.get(), nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        app.position(0, 50.5, 4.25);
        dlg.handleClockTimeout();
        auto *dataGroup = dlg.findChild<QWidget *>("dataGroup");
        auto *graphGroup = dlg.findChild<QWidget *>("graphGroup");
        paintCounter_t dialogPaints(&dlg), graphPaints(graphGroup), dataPaints(dataGroup);
        paintCounter_t labelPaints(dlg.findChild<QLabel *>("latitudeLabel"));
        QTRY_VERIFY(labelPaints.paints > 0);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        for (paintCounter_t *c : {&dialogPaints, &graphPaints, &dataPaints, &labelPaints})
            c->paints = 0;
        const QString before = label(&dlg, "latitudeLabel");
        app.position(0, 50.75, 4.5);
        dlg.handleClockTimeout();
        QVERIFY(label(&dlg, "latitudeLabel") != before);
        QVERIFY(labelPaints.settle(true));
        QCOMPARE(dialogPaints.paints + graphPaints.paints + dataPaints.paints, 0);

        // the same place drawn by plain labels of the same texts
        auto samePicture = [&] {
            const QImage own = dlg.grab().toImage();
            QList<QLabel *> plain;
            QList<QLabel *> values;
            for (const char *name : {"rangeLabel", "activeDeviceLabel", "latitudeLabel", "longitudeLabel"}) {
                QLabel *value = dlg.findChild<QLabel *>(name);
                auto *l = new QLabel(value->text(), value->parentWidget());
                l->setFont(value->font());
                l->setAlignment(value->alignment());
                l->setGeometry(value->geometry());
                l->show();
                value->hide();
                plain << l;
                values << value;
            }
            const QImage drawn = dlg.grab().toImage();
            for (QLabel *l : plain)
                delete l;
            for (QLabel *value : values)
                value->show();
            return own == drawn;
        };
        QVERIFY(samePicture());
        dlg.resize(dlg.width() + 37, dlg.height() + 23);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(samePicture());
    }

    // The centre, the rows with range and bearing, numeric sorting, a range
    // that only grows, and the "No Center" warning once until new settings.
    void positionComparison()
    {
        app_t app;
        dlgPositionComparison_t dlg(app.context.get(), nullptr);
        dlg.show();
        // No centre set and no device that could give one.
        QStringList seen = boxes([&] { dlg.handleClockTimeout(); });
        QCOMPARE(seen, QStringList{"No Center|No active device has been configured and no center coordinates have "
                                   "been set. Please configure one to continue."});
        QVERIFY(dlg.configDialog()->isVisible());
        dlg.configDialog()->hide();
        QVERIFY(boxes([&] { dlg.handleClockTimeout(); }).isEmpty());
        QCOMPARE(label(&dlg, "activeDeviceLabel"), NoDataString);
        app.device(0, "Near", QColor(20, 20, 120));
        device_t *far = app.device(1, "Far", QColor(250, 250, 200));
        device_t *mid = app.device(2, "Mid", Qt::red);
        // Without a centre the first device with a position is the centre,
        // and the dialog names it as chosen and gives its position.
        app.position(1, 50 - northDeg(120), 4);
        app.position(2, 50 + northDeg(40), 4);
        QVERIFY(boxes([&] { dlg.handleClockTimeout(); }).isEmpty());
        QCOMPARE(dlg.findChild<QTreeWidget *>("deviceTree")->topLevelItemCount(), 2);
        QCOMPARE(label(&dlg, "activeDeviceLabel"), "(Auto) " + far->deviceDescription());
        QVERIFY2(label(&dlg, "latitudeLabel").startsWith("49"), qPrintable(label(&dlg, "latitudeLabel")));
        QVERIFY2(label(&dlg, "longitudeLabel").startsWith("4"), qPrintable(label(&dlg, "longitudeLabel")));
        QVERIFY(!dlg.findChild<QLabel *>("activeDeviceLabel")->toolTip().isEmpty());
        QVERIFY(screenshot(&dlg, "qc_position_comparison_chosen_centre"));
        // that device gone quiet, the next one with a position takes over
        app.position(1, 50, 4, dataTimestamp() - 10);
        dlg.handleClockTimeout();
        QCOMPARE(label(&dlg, "activeDeviceLabel"), "(Auto) " + mid->deviceDescription());

        positionComparisonConfigSettings_t s;
        s.range = 10;
        s.center.lat = 50 * rad;
        s.center.lon = 4 * rad;
        s.center.latValid = s.center.lonValid = true;
        dlg.setConfigSettings(s);
        QCOMPARE(label(&dlg, "activeDeviceLabel"), NoDataString);
        QVERIFY(label(&dlg, "latitudeLabel").startsWith("50"));
        app.position(0, 50 + northDeg(5), 4);
        app.position(1, 50 - northDeg(120), 4);
        app.position(2, 50 + northDeg(40), 4);
        dlg.handleClockTimeout();
        auto *tree = dlg.findChild<QTreeWidget *>("deviceTree");
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(dlg.configSettings().range, 200.0);   // grown past 120 m
        tree->sortItems(2, Qt::AscendingOrder);
        QStringList order;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            order << tree->topLevelItem(i)->text(0);
        QCOMPARE(order, (QStringList{"Near", "Mid", "Far"}));   // 5, 40, 120 m; as text "120" < "40" < "5"
        tree->sortItems(3, Qt::AscendingOrder);
        QCOMPARE(tree->topLevelItem(0)->text(3).left(5), QString("0.0°"));
        QCOMPARE(tree->topLevelItem(2)->text(3).left(5), QString("180.0"));
        auto *plot = dlg.findChild<vorn_common_qt_gui::positionComparisonWidget_t *>("positionComparisonWidget");
        QCOMPARE(plot->positions().size(), 3);

        // all devices close again: the range stays
        app.position(1, 50 - northDeg(5), 4);
        dlg.handleClockTimeout();
        QCOMPARE(dlg.configSettings().range, 200.0);
        for (auto *item : tree->findItems("Far", Qt::MatchExactly))
            QVERIFY(std::fabs(static_cast<dlgPositionComparison_t::item_t *>(item)->range - 5) < 0.01);

        // a selected row keeps its device's colour with readable text
        tree->findItems("Near", Qt::MatchExactly).first()->setSelected(true);
        QVERIFY(tree->styleSheet().contains(QColor(20, 20, 120).name()));
        QVERIFY(tree->styleSheet().contains("#ffffff"));
        QVERIFY(screenshot(&dlg, "qc_position_comparison"));

        // a device that stops delivering drops out by ageing, the others stay
        app.position(2, 50, 4, dataTimestamp() - 10);
        QTRY_VERIFY_WITH_TIMEOUT((app.position(0, 50 + northDeg(5), 4), app.position(1, 50 - northDeg(5), 4),
                                  dlg.handleClockTimeout(), tree->findItems("Mid", Qt::MatchExactly).isEmpty()),
                                 15000);
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(plot->positions().size(), 2);

        // new settings arm the warnings again; too far for every table
        // range (the antipode of the centre, beyond half the circumference):
        // one warning
        dlg.configDialog()->setConfigSettings(dlg.configSettings());
        dlg.getNewConfigSettings();
        app.position(0, -50, -176);
        seen = boxes([&] { dlg.handleClockTimeout(); });
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen[0].startsWith("Range is too large|"));
        QVERIFY(boxes([&] { dlg.handleClockTimeout(); }).isEmpty());
    }

    // An active device is the centre; without a recent position of it the
    // ticks only age the rows, with no warning.
    void positionComparisonActiveDevice()
    {
        app_t app;
        device_t *centre = app.device(0, "Base");
        app.device(1, "Rover");
        dlgPositionComparison_t dlg(app.context.get(), nullptr);
        dlg.show();
        positionComparisonConfigSettings_t s;
        s.activeDevice = centre;
        s.autoRange = false;
        s.range = 50;
        boxes([&] { dlg.setConfigSettings(s); });
        QCOMPARE(label(&dlg, "activeDeviceLabel"), centre->deviceDescription());
        app.position(0, 10, 20);
        app.position(1, 10 + northDeg(30), 20);
        dlg.handleClockTimeout();
        auto *plot = dlg.findChild<vorn_common_qt_gui::positionComparisonWidget_t *>("positionComparisonWidget");
        QCOMPARE(plot->positions().size(), 2);
        bool roverSeen = false;
        for (const auto &m : plot->positions())
            if (m.name == app.windows[1]->deviceDescription()) {
                roverSeen = true;
                QVERIFY(std::fabs(m.fraction - 0.6) < 1e-3);
            }
        QVERIFY(roverSeen);

        zqconfig::config_t config;
        dlg.saveSettings(config, -1);
        unsigned port = 99;
        QVERIFY(config.get("active_device", port));
        QCOMPARE(port, 0u);
        app.position(0, 10, 20, dataTimestamp() - 10);
        app.position(1, 10, 20, dataTimestamp() - 10);
        auto *tree = dlg.findChild<QTreeWidget *>("deviceTree");
        QStringList seen;
        QTRY_VERIFY_WITH_TIMEOUT((seen << boxes([&] { dlg.handleClockTimeout(); }), tree->topLevelItemCount() == 0),
                                 15000);
        QVERIFY(seen.isEmpty());
        QVERIFY(plot->positions().isEmpty());
    }

    // The settings dialog refuses a range of 0 and coordinates out of range,
    // and treats a missing converter as a failed conversion; a stored range
    // of 0 keeps the default.
    void positionComparisonConfig()
    {
        app_t app;
        app.device(0, "Base");
        dlgPositionComparison_t dlg(app.context.get(), nullptr);
        dlgPositionComparisonConfig_t *cfg = dlg.configDialog();
        QSignalSpy accepted(cfg, &QDialog::accepted);
        auto *ok = cfg->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
        positionComparisonConfigSettings_t s;
        s.autoRange = false;
        s.range = 0;
        s.center.lat = 91 * rad;
        s.center.lon = 4 * rad;
        s.center.latValid = true;
        s.center.lonValid = true;
        QStringList seen = boxes([&] { cfg->setConfigSettings(s); });
        cfg->findChild<vorn_common_qt_gui::latitudeEdit_t *>("latitudeEdit")->setRadians(91 * rad);
        seen = boxes([&] { ok->click(); });
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen[0].contains("The range must be greater than 0"));
        QCOMPARE(accepted.count(), 0);

        // a converter that refuses (no geodetic settings yet)
        refusingConverter_t refusing;
        // a scatter plot still shown from the device's window may say that
        // it cannot place its centre any more: not what is checked here
        boxes([&] { app.context->controllerContext()->controller()->setCoordConverter(&refusing); });
        seen = boxes([&] { cfg->setConfigSettings(s); });
        QCOMPARE(seen, QStringList{"Invalid Coordinates|Failed to convert the coordinates"});
        s.range = 5;
        boxes([&] { cfg->setConfigSettings(s); });
        seen = boxes([&] { ok->click(); });
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen[0].contains("Failed to convert the coordinates"));
        QCOMPARE(accepted.count(), 0);

        // choosing a device disables the coordinates and needs no converter
        auto *select = cfg->findChild<vorn_common_qt_gui::deviceSelectWidget_t *>("deviceSelectWidget");
        select->selectDevice(0);
        QVERIFY(!cfg->findChild<vorn_common_qt_gui::latitudeEdit_t *>("latitudeEdit")->isEnabled());
        QVERIFY(boxes([&] { ok->click(); }).isEmpty());
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(dlg.configSettings().activeDevice, deviceStore_t::instance()->deviceForPortId(0));
        QVERIFY(!dlg.configSettings().center.latValid);

        zqconfig::config_t config;
        config.set("range", 0.0);
        config.set("auto_scale", false);
        config.setValue("labels", "None");
        dlgPositionComparison_t loaded(app.context.get(), nullptr);
        loaded.loadSettings(config, -1);
        QCOMPARE(loaded.configSettings().range, 1.0);
        QCOMPARE(loaded.configSettings().autoRange, false);
        boxes([&] { app.context->controllerContext()->controller()->setCoordConverter(nullptr); });
    }

    // Settings read from a file (at start, or by Import Settings while the
    // window is open and no device is back yet) ask nothing: no "No
    // Center", no "Invalid Coordinates", no settings dialog. A missing
    // centre is the automatic one, and the settings dialog accepted as it
    // came keeps it so rather than storing 0°N 0°E.
    void positionComparisonLoadedAsksNothing()
    {
        app_t app;
        zqconfig::config_t config;
        {
            dlgPositionComparison_t unset(app.context.get(), nullptr);
            boxes([&] { unset.show(); });  // saved open, as the window was
            unset.saveSettings(config, -1);
        }
        dlgPositionComparison_t dlg(app.context.get(), nullptr);
        dlg.show();
        QStringList seen = boxes([&] {
            dlg.loadSettings(config, -1);
            dlg.handleClockTimeout();
        });
        QCOMPARE(seen, QStringList());
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.configDialog()->isVisible());
        QCOMPARE(label(&dlg, "activeDeviceLabel"), NoDataString);
        QCOMPARE(label(&dlg, "latitudeLabel"), NoDataString);
        QVERIFY(!dlg.configSettings().center.latValid && !dlg.configSettings().center.lonValid);

        // the first device with a position is the centre
        device_t *base = app.device(0, "Base");
        app.position(0, 10, 20);
        QVERIFY(boxes([&] { dlg.handleClockTimeout(); }).isEmpty());
        QCOMPARE(label(&dlg, "activeDeviceLabel"), "(Auto) " + base->deviceDescription());
        QVERIFY2(label(&dlg, "latitudeLabel").startsWith("10"), qPrintable(label(&dlg, "latitudeLabel")));

        // the settings dialog opened and accepted without a centre typed
        boxes([&] { dlg.showConfigSettings(); });
        QSignalSpy accepted(dlg.configDialog(), &QDialog::accepted);
        auto *ok = dlg.configDialog()->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
        QVERIFY(boxes([&] { ok->click(); }).isEmpty());
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!dlg.configSettings().center.latValid && !dlg.configSettings().center.lonValid);
        QVERIFY(boxes([&] { dlg.handleClockTimeout(); }).isEmpty());
        QCOMPARE(label(&dlg, "activeDeviceLabel"), "(Auto) " + base->deviceDescription());
        zqconfig::config_t saved;
        dlg.saveSettings(saved, -1);
        double lat = 0;
        QVERIFY(saved.get("center_lat", lat));
        QVERIFY2(!(lat >= -90 * rad && lat <= 90 * rad), qPrintable(QString::number(lat)));

        // a centre typed there is kept
        boxes([&] { dlg.showConfigSettings(); });
        dlg.configDialog()->findChild<vorn_common_qt_gui::latitudeEdit_t *>("latitudeEdit")->setRadians(10 * rad);
        dlg.configDialog()->findChild<vorn_common_qt_gui::longitudeEdit_t *>("longitudeEdit")->setRadians(20 * rad);
        QVERIFY(boxes([&] { ok->click(); }).isEmpty());
        QVERIFY(dlg.configSettings().center.latValid && dlg.configSettings().center.lonValid);
    }

    // A fresh heading is shown, a stale one clears the display, and a new
    // device colour reaches it at once.
    void headingDialogs()
    {
        app_t app;
        device_t *w = app.device(0, "Gyro", Qt::darkGreen);
        dlgCompassRose_t rose(app.context.get(), w);
        dlgTapeDisplay_t tape(app.context.get(), w);
        QCOMPARE(rose.display()->deviceColor(), QColor(Qt::darkGreen));
        app.heading(0, 90 * rad);
        rose.handleClockTimeout();
        tape.handleClockTimeout();
        QVERIFY(rose.display()->hasHeading());
        QVERIFY(std::fabs(tape.display()->headingDegrees() - 90.0) < 1e-3);
        QVERIFY(screenshot(&rose, "qc_compass_rose"));
        QVERIFY(screenshot(&tape, "qc_tape_display"));
        w->setDeviceColor(Qt::magenta);
        QCOMPARE(tape.display()->deviceColor(), QColor(Qt::magenta));
        app.heading(0, 10 * rad, dataTimestamp() - 4);
        rose.handleClockTimeout();
        QVERIFY(!rose.display()->hasHeading());
    }

    // Oldest, newest and count per constellation, in UTC; an empty store
    // shows no data and 0.
    void almanacInfo()
    {
        app_t app;
        almanacInfoWidget_t bare(nullptr);
        QCOMPARE(label(&bare, "gpsCountLabel"), QString("--"));
        dlgAlmanacInfo_t dlg(app.context.get(), nullptr);
        QCOMPARE(label(&dlg, "gpsOldestLabel"), NoDataString);
        QCOMPARE(label(&dlg, "glonassCountLabel"), QString("0"));
        const double t = 1767225600; // 2026-01-01 00:00 UTC
        app.almanacs(t);
        QCOMPARE(label(&dlg, "gpsCountLabel"), QString("24"));
        auto *store = app.context->controllerContext()->controller()->almMgrGps();
        // the newest almanac's time, its zone said once
        const QString expected = vorn_common_qt::utcTimeText(store->newest());
        QVERIFY2(expected.endsWith(" UTC") && !expected.contains("GMT"), qPrintable(expected));
        QCOMPARE(label(&dlg, "gpsNewestLabel"), expected);
        QVERIFY(screenshot(&dlg, "qc_almanac_info"));
        store->clear();
        QCOMPARE(label(&dlg, "gpsCountLabel"), QString("0"));
        QCOMPARE(label(&dlg, "gpsNewestLabel"), NoDataString);
    }

    // The step is the span over the widest graph's columns (at least 60),
    // whole seconds and never 0.
    void forecastStep_data()
    {
        QTest::addColumn<unsigned>("duration");
        QTest::addColumn<int>("width");
        QTest::addColumn<unsigned>("step");
        QTest::newRow("6 h narrow") << 21600u << 10 << 360u;
        QTest::newRow("1 day") << 86400u << 60 << 1440u;
        QTest::newRow("1 week") << 604800u << 0 << 10080u;
        QTest::newRow("1 day 1920 columns") << 86400u << 1920 << 45u;
        QTest::newRow("wider than seconds") << 3600u << 7200 << 1u;
        QTest::newRow("no span") << 0u << 60 << 1u;
    }
    void forecastStep()
    {
        QFETCH(unsigned, duration);
        QFETCH(int, width);
        QFETCH(unsigned, step);
        QCOMPARE(dlgSatelliteForecast_t::forecastStep(duration, width), step);
    }

    // For a known almanac, position and time the forecast draws one point
    // per step from two hours before now, each the forecaster's own figure
    // for that time; without a recent position it never starts.
    void satelliteForecast()
    {
        app_t app;
        device_t *w = app.device(0, "Rover");
        const double now = dataTimestamp();
        app.almanacs(now);
        dlgSatelliteForecast_t dlg(app.context.get(), w);
        dlg.resize(400, 630);
        dlg.handleClockTimeout();
        QVERIFY(!dlg.initialized());
        QCOMPARE(label(&dlg, "latitudeLabel"), QString("--"));

        app.position(0, 52.0, 5.0);
        app.height(0, 45.0);
        dlg.handleClockTimeout();
        QVERIFY(dlg.initialized());
        QVERIFY(dlg.refreshTimerActive());
        const auto s = dlg.configSettings();
        QCOMPARE(s.durationHours, 6);
        QCOMPARE(s.height, 45.0);
        const double start = double(s.startTime.toSecsSinceEpoch());
        QVERIFY(std::fabs(start - (std::trunc(now) - 7200)) <= 2);

        const auto graphs = dlg.findChildren<vorn_common_qt_gui::forecastGraph_t *>();
        QCOMPARE(graphs.size(), 4);
        int width = 60;
        for (auto *g : graphs)
            width = std::max(width, g->dataWidth());
        const unsigned step = dlgSatelliteForecast_t::forecastStep(21600, width);
        satForecaster_t reference;
        reference.setAlmMgrGps(app.context->controllerContext()->controller()->almMgrGps());
        reference.setPosition(52 * rad, 5 * rad, 45.0);
        reference.setElevationMask(0);
        for (auto *g : graphs) {
            const auto points = g->points();
            if (g->forecasterType() == vorn_common_qt_gui::forecasterNumSats)
                QCOMPARE(unsigned(points.size()), (21600 + step - 1) / step);
            for (int i : {0, 1, int(points.size()) - 1}) {
                const double t = points[i].time;
                QVERIFY(t >= start && t < start + 21600);
                QCOMPARE(std::fmod(t - start, double(step)), 0.0);
                reference.setForecastTime(t);
                satForecastOutput_t out;
                reference.forecast(out);
                if (g->forecasterType() == vorn_common_qt_gui::forecasterNumSats) {
                    QCOMPARE(t, start + double(i) * step);
                    QCOMPARE(points[i].value, double(out.numSats));
                    QVERIFY(out.numSats >= 4);
                } else if (g->forecasterType() == vorn_common_qt_gui::forecasterHdop) {
                    QVERIFY(out.dopValid);
                    QVERIFY(std::fabs(points[i].value - out.hdop) < 1e-9);
                }
            }
        }
        QVERIFY(label(&dlg, "latitudeLabel").startsWith("52"));
        QVERIFY(screenshot(&dlg, "qc_satellite_forecast"));
    }

    // The calculation starts now for a day; its settings dialog keeps
    // "1 Week" and the week is drawn at 10080 s steps when narrow.
    void satelliteCalculation()
    {
        app_t app;
        device_t *w = app.device(0, "Rover");
        app.almanacs(dataTimestamp());
        dlgSatelliteCalculation_t dlg(app.context.get(), w);
        dlg.resize(300, 630);
        QVERIFY(dlg.findChild<QPushButton *>("settingsButton")->isVisibleTo(&dlg));
        QVERIFY(!dlg.findChild<QPushButton *>("refreshButton")->isVisibleTo(&dlg));
        app.position(0, -33.9, 18.4);
        app.height(0, 10.0);
        dlg.handleClockTimeout();
        QVERIFY(dlg.initialized());
        QVERIFY(!dlg.refreshTimerActive());
        QCOMPARE(dlg.configSettings().durationHours, 24);

        dlg.showConfigSettings();
        auto *cfg = dlg.configDialog();
        cfg->findChild<QComboBox *>("durationCombo")->setCurrentIndex(1);
        cfg->findChild<QLineEdit *>("elevMaskLineEdit")->setText("15.0");
        cfg->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dlg.configSettings().durationHours, 168);
        QCOMPARE(dlg.configSettings().elevationMask, 15.0);
        dlg.showConfigSettings();
        QCOMPARE(cfg->findChild<QComboBox *>("durationCombo")->currentIndex(), 1);
        QCOMPARE(cfg->findChild<QLineEdit *>("elevMaskLineEdit")->text(), QString("15.0"));
        cfg->hide();
        const auto graphs = dlg.findChildren<vorn_common_qt_gui::forecastGraph_t *>();
        int width = 60;
        for (auto *g : graphs)
            width = std::max(width, g->dataWidth());
        const unsigned step = dlgSatelliteForecast_t::forecastStep(604800, width);
        for (auto *g : graphs)
            if (g->forecasterType() == vorn_common_qt_gui::forecasterNumSats)
                QCOMPARE(unsigned(g->points().size()), (604800 + step - 1) / step);
        QVERIFY(screenshot(&dlg, "qc_satellite_calculation"));
    }

    // The elevation mask typed as the operator writes it (over the whole
    // field, the point typed) reads in the field's form, never "2 .5", and
    // is kept as typed; one above the zenith is refused with a line saying
    // so, and the settings stay as they were.
    void typedElevationMask_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("kept");
        QTest::addColumn<bool>("clicked");  // entered by a click at its first place, not selected by the test
        QTest::newRow("one whole digit") << "2.5" << "02.5" << 2.5 << false;
        QTest::newRow("clicked, one whole digit") << "2.5" << "02.5" << 2.5 << true;
        QTest::newRow("clicked, two whole digits") << "15" << "15.0" << 15.0 << true;
        QTest::newRow("two whole digits") << "15.5" << "15.5" << 15.5 << false;
        QTest::newRow("whole degrees") << "7" << "07.0" << 7.0 << false;
        QTest::newRow("the zenith") << "90" << "90.0" << 90.0 << false;
        QTest::newRow("past the zenith") << "95" << "95.0" << -1.0 << false;
    }
    void typedElevationMask()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, kept);
        QFETCH(bool, clicked);
        dlgSatelliteCalculationConfig_t cfg(nullptr);
        satelliteCalculationConfigSettings_t before;
        before.elevationMask = 10.0;
        cfg.setConfigSettings(before);
        cfg.show();
        cfg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&cfg));
        auto *edit = cfg.findChild<QLineEdit *>("elevMaskLineEdit");
        if (clicked) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
            QTRY_VERIFY(edit->hasFocus());
            QCoreApplication::processEvents();  // what the focus queued
        } else {
            edit->setFocus();
            edit->selectAll();
        }
        QTest::keyClicks(edit, typed);
        // leaving the field writes it in its form
        cfg.findChild<QComboBox *>("durationCombo")->setFocus();
        QCOMPARE(edit->displayText(), shown);
        const QStringList seen = boxes([&] {
            cfg.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        });
        if (kept < 0) {
            QCOMPARE(seen.size(), 1);
            QVERIFY2(seen.first().endsWith("Elev Mask must be 0 - 90"), qPrintable(seen.first()));
            QVERIFY(cfg.isVisible());
            QCOMPARE(cfg.newConfigSettings().elevationMask, 10.0);
        } else {
            QCOMPARE(seen, QStringList());
            QCOMPARE(cfg.newConfigSettings().elevationMask, kept);
        }
    }

    // Sources of the settings packed from the top; an id the set does not
    // offer is skipped; after the set is destroyed no widget keeps a source
    // and all are hidden, and the next tick binds a new set's defaults.
    void deviceGraphs()
    {
        app_t app;
        device_t *w = app.device(0, "Rover");
        QVERIFY2(w->deviceGui(), "the test device GUI plug-in was not found");
        dlgGraphs_t dlg(app.context.get(), w);
        dlg.handleClockTimeout();
        QVERIFY(dlg.graphSet());
        auto widgets = dlg.graphWidgets();
        QCOMPARE(widgets.size(), 4);
        QCOMPARE(dlg.configSettings().ids(), (QStringList{"num_sats", "hdop", "vdop", "pdop"}));

        vorn_common_qt_gui::deviceGraphSettings_t s;
        for (const char *id : {"pdop", "no_such", "hdop"})
            s.addGraphId(vorn_common_qt_gui::graphId_t(id));
        dlg.setConfigSettings(s);
        QCOMPARE(widgets[0]->source(), dlg.graphSet()->sourceForId("pdop"));
        QCOMPARE(widgets[1]->source(), dlg.graphSet()->sourceForId("hdop"));
        QVERIFY(!widgets[2]->source());
        QVERIFY(widgets[1]->isVisibleTo(&dlg));
        QVERIFY(!widgets[2]->isVisibleTo(&dlg));
        zqconfig::config_t config;
        dlg.saveSettings(config, 0);
        std::string id;
        QVERIFY(config.getValue("port_0_graph_type_1", id));
        QCOMPARE(id, std::string("no_such"));
        QVERIFY(!config.getValue("port_0_graph_type_2", id));

        app.record(0, 8, dataTimestamp(), [](vorn_wire::writer_t &wr) {
            wr.put_bool(true);
            wr.put_float(1.5f);
        });
        dlg.handleClockTimeout();
        QCOMPARE(widgets[1]->samples().size(), 1);
        QVERIFY(screenshot(&dlg, "qc_graphs"));

        delete w->deviceGui()->graphSet();
        for (auto *g : widgets) {
            QVERIFY(!g->source());
            QVERIFY(!g->isVisibleTo(&dlg));
        }
        QCOMPARE(dlg.configSettings().count(), 0);
        dlg.handleClockTimeout();
        QCOMPARE(dlg.configSettings().count(), 4);
        QVERIFY(widgets[3]->isVisibleTo(&dlg));

        // loading stops at the first missing index
        zqconfig::config_t gaps;
        gaps.setValue("port_0_graph_type_0", "vdop");
        gaps.setValue("port_0_graph_type_2", "hdop");
        dlg.loadSettings(gaps, 0);
        QCOMPARE(dlg.configSettings().ids(), QStringList{"vdop"});
    }

    // Only the selected graph is updated; the info button follows the
    // graph's information page; the update choice and graph are kept.
    void qcGraphs()
    {
        app_t app;
        device_t *w = app.device(0, "Rover");
        dlgQcGraphs_t dlg(app.context.get(), w);
        QVERIFY(dlg.updating());
        QVERIFY(dlg.graphsView());
        auto *combo = dlg.findChild<QComboBox *>("graphCombo");
        auto *info = dlg.findChild<QPushButton *>("infoButton");
        QCOMPARE(combo->count(), 2);
        combo->setCurrentIndex(0);
        QVERIFY(!info->isEnabled());
        auto *view = dlg.graphsView();
        const int before1 = view->graphAt(1)->property("updates").toInt();
        dlg.updateActiveGraph();
        QCOMPARE(view->graphAt(1)->property("updates").toInt(), before1);
        QVERIFY(view->graphAt(0)->property("updates").toInt() > 0);
        combo->setCurrentIndex(1);
        QVERIFY(info->isEnabled());
        info->click();
        QCOMPARE(view->graphAt(1)->property("infoPrepared").toInt(), 1);
        QVERIFY(screenshot(&dlg, "qc_qc_graphs"));

        dlg.findChild<QPushButton *>("toggleUpdateButton")->click();
        QVERIFY(!dlg.updating());
        QCOMPARE(dlg.findChild<QPushButton *>("toggleUpdateButton")->text(), QString("Start Update"));
        zqconfig::config_t config;
        dlg.saveSettings(config, 0);
        dlgQcGraphs_t loaded(app.context.get(), w);
        loaded.loadSettings(config, 0);
        QVERIFY(!loaded.updating());
        QCOMPARE(loaded.findChild<QComboBox *>("graphCombo")->currentIndex(), 1);
        config.setValue("port_0_selected_graph", "Renamed");
        loaded.loadSettings(config, 0);
        QCOMPARE(loaded.findChild<QComboBox *>("graphCombo")->currentIndex(), -1);
    }

    // The graph on show samples every second whether or not anyone sees it,
    // and paints only while its window can be seen: hidden or minimised it
    // paints nothing, and it shows what it took meanwhile once it can be
    // seen again.
    void qcGraphPaintsOnlyWhileSeen_data()
    {
        QTest::addColumn<QString>("away");
        QTest::newRow("hidden, then shown") << "hide";
        QTest::newRow("minimised, then restored") << "minimise";
    }
    void qcGraphPaintsOnlyWhileSeen()
    {
        QFETCH(QString, away);
        app_t app;
        device_t *w = app.device(0, "Rover");
        dlgQcGraphs_t dlg(app.context.get(), w);
        dlg.setGeometry(120, 120, 610, 546);
        dlg.findChild<QComboBox *>("graphCombo")->setCurrentIndex(0);  // HDOP
        vorn_common_qt_gui::graph_t *chart = nullptr;
        for (auto *g : dlg.findChildren<vorn_common_qt_gui::graph_t *>("qcGraphChart"))
            if (g->isVisibleTo(&dlg))
                chart = g;
        QVERIFY(chart);
        paintCounter_t counter(chart);
        auto hdop = [&app](float value) {
            app.record(0, 8, dataTimestamp(), [value](vorn_wire::writer_t &wr) {
                wr.put_bool(true);
                wr.put_float(value);
            });
        };
        auto lastValue = [chart] { return chart->samples().isEmpty() ? -1.0 : chart->samples().last().value; };
        const int waitMs = 5000;

        // seen: a new value is taken and painted
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTest::qWait(100);
        const int shownPaints = counter.paints;
        hdop(1.5f);
        QTRY_COMPARE_WITH_TIMEOUT(lastValue(), 1.5, waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints > shownPaints, waitMs);
        QVERIFY(screenshot(&dlg, "qc_qc_graphs_seen"));

        if (away == "hide") {
            dlg.hide();
        } else if (away == "minimise") {
            dlg.showMinimized();
            QTRY_VERIFY_WITH_TIMEOUT(dlg.isMinimized(), waitMs);
        }
        // what was on its way to the screen has landed
        QTest::qWait(100);
        const int paints = counter.paints;
        const int samples = chart->samples().size();
        hdop(2.5f);
        // the samples go on, at least two of them, and nothing paints
        QTRY_VERIFY_WITH_TIMEOUT(chart->samples().size() >= samples + 2, waitMs);
        QCOMPARE(lastValue(), 2.5);
        QCOMPARE(counter.paints, paints);

        if (away == "hide")
            dlg.show();
        else
            dlg.showNormal();
        // seen again: what was taken meanwhile is on the screen
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints > paints, waitMs);
        QCOMPARE(lastValue(), 2.5);
        QVERIFY(screenshot(&dlg, "qc_qc_graphs_seen_again_" + away));
    }
};

QTEST_MAIN(plotsTest)
#include "plotsTest.moc"
