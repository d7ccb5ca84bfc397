// A Vector device that the real device server runs on its pseudo-terminal,
// with the stateful Hemisphere receiver on the far side: the navigation
// modes page's GPS switch and a dynamic mode chosen on a receiver in no
// preset, the base-station page's fixed-base mode, station
// ID and reference position, the L-band page's custom frequency, the
// heading page's smoothing and an output message of the output messages
// page go to the receiver and come back into the pages, the heading page's
// flags also before the receiver has reported them (Apply sends the form's
// "No"); the USB logging page opens a file on the receiver's drive, the
// RTK status page shows the receiver's fix progress and ages it out on the
// pages' scaled clock, and the restart page's reset reboots the receiver,
// which the device then finds again.

#include "vorn-gui-hemisphere/hemisphereUiBaseStationConfiguration.h"
#include "vorn-gui-hemisphere/hemisphereUiCorrectionsReceiver.h"
#include "vorn-gui-hemisphere/hemisphereUiExtendedNavInfo.h"
#include "vorn-gui-hemisphere/hemisphereUiBasePositionDialog.h"
#include "vorn-gui-hemisphere/hemisphereUiNavigationMode.h"
#include "vorn-gui-hemisphere/hemisphereUiOutputMessages.h"
#include "vorn-gui-hemisphere/hemisphereUiRestart.h"
#include "vorn-gui-hemisphere/hemisphereUiRtkStatus.h"
#include "vorn-gui-hemisphere/hemisphereUiUsbLogging.h"
#include "vorn-gui-hemisphere/usbLoggingNewFileDialog.h"
#include "vorn-gui-hemisphere/hemisphereUiVectorConfiguration.h"
#include "vorn-message-hemisphere/hemisphereEnums.h"
#include "vorn-message-hemisphere/hemisphereTypes.h"
#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-common-qt/strings.h"

#include "hemisphere_stateful_receiver.h"
#include "qt/e2e_session.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;

namespace {

QString label(QWidget& page, const char* name)
{
    auto* l = page.findChild<QLabel*>(name);
    return l ? l->text() : QString();
}

// Presses Apply; a box the page opens (a value it refuses) is closed so
// that the test cannot hang on it, and its text comes back (empty when
// the page opened none).
QString apply(QWidget& page, const char* box)
{
    QString refused;
    QTimer::singleShot(0, &page, [&refused] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            refused = shown->text();
            shown->done(QMessageBox::Ok);
        }
    });
    page.findChild<QDialogButtonBox*>(box)->button(QDialogButtonBox::Apply)->click();
    return refused;
}

// Types text into a coordinate field of the position dialog as the
// operator does, replacing what it held.
void typeInto(QWidget& dialog, const char* field, const QString& text)
{
    auto* e = dialog.findChild<QWidget*>(field)->findChild<QLineEdit*>();
    e->selectAll();
    QTest::keyClicks(e, text);
}

// The numbers of a comma-separated setting of the receiver; empty when it
// has none.
QList<double> numbersOf(const std::string* setting)
{
    QList<double> out;
    if (setting)
        for (const QString& part : QString::fromStdString(*setting).split(','))
            out << part.toDouble();
    return out;
}

QTreeWidgetItem* treeItem(QWidget& page, const char* tree, const QString& name)
{
    const auto found = page.findChild<QTreeWidget*>(tree)->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

QTreeWidgetItem* outputItem(QWidget& page, const QString& name)
{
    return treeItem(page, "messagesTreeWidget", name);
}

void shot(QWidget& page, const QString& name)
{
    QCoreApplication::processEvents();
    page.grab().save(hobrak_test::screenshot_dir() + "/" + name + ".png");
}

} // namespace

class hemispherePagesE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::hemisphere_stateful_receiver_t emu{hobrak_test::hemisphere_stateful_receiver_t::model_vector};

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        // the pages' own timers ten times faster, as the driver's
        qputenv("VORN_PAGE_TIME_SCALE", "10");
    }

    void pagesThereAndBack()
    {
        hobrak_test::controller_session_t<remoteBramlet_t, hobrak_test::hemisphere_stateful_receiver_t> s(emu);
        const QString err = s.start("hemisphereVector");
        QVERIFY2(err.isEmpty(), qPrintable(err));

        // navigation modes: GPS used -> not used, the receiver says GPSOFF
        hemisphereUiNavigationMode_t nav(s.device);
        nav.show();
        QVERIFY2(s.run_until([&] { return label(nav, "gpsLabel") == YesString; }, 30000),
                 qPrintable(label(nav, "gpsLabel")));
        nav.findChild<QComboBox*>("gpsCombo")->setCurrentIndex(0);
        QCOMPARE(apply(nav, "buttonBox"), QString());
        QVERIFY2(s.run_until([&] { return label(nav, "gpsLabel") == NoString; }, 30000),
                 qPrintable(label(nav, "gpsLabel")));
        shot(nav, "hemisphere-navigationMode-live");

        // base station: a new station ID
        hemisphereUiBaseStationConfiguration_t base(s.device);
        base.show();
        base.findChild<QPushButton*>("queryButton")->click();
        // (the station ID and the reference position wait for the driver's
        // RTK handler; the receiver modes of the page go through its mode
        // handler)
        QVERIFY2(s.run_until([&] { return label(base, "fixedLabel") != NoDataString; }, 30000),
                 "no fixed-base mode");
        const bool fixedBefore = label(base, "fixedLabel") == YesString;
        base.findChild<QComboBox*>("fixedCombo")->setCurrentIndex(fixedBefore ? 0 : 1);
        QCOMPARE(apply(base, "settingsButtonBox"), QString());
        QVERIFY2(s.run_until([&] { return label(base, "fixedLabel") == (fixedBefore ? NoString : YesString); },
                             30000),
                 qPrintable(label(base, "fixedLabel")));
        shot(base, "hemisphere-baseStation-live");

        // L-band: a custom satellite by frequency and baud rate
        hemisphereUiCorrectionsReceiver_t lband(s.device);
        lband.show();
        lband.findChild<QPushButton*>("queryButton")->click();
        QVERIFY2(s.run_until([&] { return label(lband, "autoSelectLabel") != NoDataString; }, 30000),
                 "no L-band selection");
        lband.findChild<QPushButton*>("customSatelliteButton")->click();
        auto* dialog = lband.findChild<QDialog*>("hemisphereUiCustomSatDialog");
        QVERIFY(dialog);
        dialog->findChild<QLineEdit*>("freqLineEdit")->setText("1539.8825");
        dialog->findChild<QLineEdit*>("baudLineEdit")->setText("01200");
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QVERIFY2(s.run_until([&] { return label(lband, "requestedFreqLabel") == "1539.8825"; }, 30000),
                 qPrintable(label(lband, "requestedFreqLabel")));
        QCOMPARE(label(lband, "autoSelectLabel"), NoString);
        QCOMPARE(label(lband, "baudRateLabel"), QString("1200"));
        shot(lband, "hemisphere-correctionsReceiver-live");
    }

    // The source type and datum of Extended Nav Info from the receiver's
    // answers to "$JDIFF": the driver leaves the type to the receiver
    // (L-band, AUTO) and the receiver reports the type it uses, Atlas, whose
    // positions are in ITRF 2014; SBAS left to the receiver gives SBAS in
    // WGS84; a relative type names no datum.
    void extendedNavInfoSourceTypeAndDatum()
    {
        // a server with folders of its own: no stored differential setting
        // of the other cases is replayed over the driver's own set-up
        QTemporaryDir own;
        QVERIFY2(hobrak_test::prepare_e2e_environment(own).isEmpty(), "no folders");
        struct back_t {
            QTemporaryDir& to;
            ~back_t() { hobrak_test::prepare_e2e_environment(to); }
        } back{dir};
        hobrak_test::controller_session_t<remoteBramlet_t, hobrak_test::hemisphere_stateful_receiver_t> s(emu);
        const QString err = s.start("hemisphereVector");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        hemisphereUiExtendedNavInfo_t page(s.device);
        page.resize(420, 520);
        page.show();
        const struct {
            hemisphereDiffSource_t source;  // None: the driver's own set-up
            hemisphereDiffType_t type;
            const char* setting;  // the receiver's source and type afterwards
            QString sourceType, datum;
        } rows[] = {
            {hemisphere_family::DIFF_SRC_NONE, hemisphere_family::DIFF_TYPE_NONE, "LBAND,AUTO", "Atlas", "ITRF 2014"},
            {hemisphere_family::DIFF_SRC_SBAS, hemisphere_family::DIFF_TYPE_AUTO, "SBAS,AUTO", "SBAS", "WGS84"},
            {hemisphere_family::DIFF_SRC_THIS_PORT, hemisphere_family::DIFF_TYPE_RTCM3, "THIS PORT,RTCM3", "RTCM3", UnknownString},
        };
        for (const auto& row : rows) {
            if (row.source != hemisphere_family::DIFF_SRC_NONE)
                s.device->setDiffSourceType(row.source, row.type);
            QVERIFY2(s.run_until(
                         [&] {
                             return label(page, "sourceTypeLabel") == row.sourceType
                                 && label(page, "datumLabel") == row.datum
                                 && label(page, "navValidLabel") == YesString;
                         },
                         30000),
                     qPrintable(row.sourceType + ": " + label(page, "sourceTypeLabel") + " / "
                                + label(page, "datumLabel") + ", nav valid " + label(page, "navValidLabel")));
            QVERIFY(emu.setting("JDIFF") && emu.setting("JDIFF,TYPE"));
            const std::string setting = *emu.setting("JDIFF") + "," + *emu.setting("JDIFF,TYPE");
            QVERIFY2(setting == row.setting, setting.c_str());
            if (row.source == hemisphere_family::DIFF_SRC_NONE)
                shot(page, "hemisphere-extendedNavInfo-live");
        }
    }

    // The receiver as it leaves the factory matches none of the dynamic
    // presets, so it reports no dynamic mode; the page still lets the
    // operator choose one, and the preset the receiver then holds comes
    // back as the page's dynamic mode.
    void dynamicModeChosenFromTheFactoryState()
    {
        hobrak_test::controller_session_t<remoteBramlet_t, hobrak_test::hemisphere_stateful_receiver_t> s(emu);
        const QString err = s.start("hemisphereVector");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QVERIFY(emu.setting("JAIR"));
        QCOMPARE(*emu.setting("JAIR"), std::string("AUTO,NORM"));

        hemisphereUiNavigationMode_t nav(s.device);
        nav.show();
        nav.findChild<QPushButton*>("queryButton")->click();
        auto* dynamic = nav.findChild<QComboBox*>("dynamicModeCombo");
        QVERIFY2(s.run_until([&] { return dynamic->isEnabled(); }, 30000), "the page never opened the dynamic mode");
        QCOMPARE(label(nav, "dynamicModeLabel"), NoDataString);
        QCOMPARE(dynamic->currentIndex(), -1);
        shot(nav, "hemisphere-navigationMode-noPreset-live");

        dynamic->setCurrentIndex(dynamic->findData(unsigned(hemisphere_family::DYN_MODE_TRANSIT)));
        QCOMPARE(apply(nav, "buttonBox"), QString());
        const QString transit = toString(hemisphere_family::DYN_MODE_TRANSIT);
        QVERIFY2(s.run_until([&] { return label(nav, "dynamicModeLabel") == transit; }, 30000),
                 qPrintable(label(nav, "dynamicModeLabel")));
        QCOMPARE(*emu.setting("JAIR"), std::string("MAN,NORM"));
        QCOMPARE(numbersOf(emu.setting("JTAU,COG")).value(0), 2.0);
        QCOMPARE(numbersOf(emu.setting("JTAU,SPEED")).value(0), 2.0);
        QCOMPARE(dynamic->currentData().toUInt(), unsigned(hemisphere_family::DYN_MODE_TRANSIT));
        shot(nav, "hemisphere-navigationMode-preset-live");
    }

    // The station ID and the reference position through the RTK handler:
    // typed on the page, taken by the receiver, its answer in the labels.
    void baseStationReferencePosition()
    {
        hobrak_test::controller_session_t<remoteBramlet_t, hobrak_test::hemisphere_stateful_receiver_t> s(emu);
        const QString err = s.start("hemisphereVector");
        QVERIFY2(err.isEmpty(), qPrintable(err));

        hemisphereUiBaseStationConfiguration_t base(s.device);
        base.show();
        base.findChild<QPushButton*>("queryButton")->click();
        QVERIFY2(s.run_until([&] { return label(base, "stationIdLabel") != NoDataString
                                       && label(base, "latitudeLabel") != NoDataString; },
                             30000),
                 "no station ID or reference position");
        const QString latitudeBefore = label(base, "latitudeLabel");

        base.findChild<QLineEdit*>("stationIdLineEdit")->setText("517");
        QCOMPARE(apply(base, "settingsButtonBox"), QString());
        QVERIFY2(s.run_until([&] { return label(base, "stationIdLabel") == "517"; }, 30000),
                 qPrintable(label(base, "stationIdLabel")));
        QVERIFY(emu.setting("JRTK,28"));
        QCOMPARE(*emu.setting("JRTK,28"), std::string("517"));

        base.findChild<QPushButton*>("configurePositionButton")->click();
        auto* dialog = base.findChild<hemisphereUiBasePositionDialog_t*>();
        QVERIFY(dialog);
        QVERIFY(s.run_until([&] { return dialog->isVisible(); }, 5000));
        typeInto(*dialog, "latitudeEdit", "10");
        typeInto(*dialog, "longitudeEdit", "20");
        typeInto(*dialog, "heightEdit", "12.5");
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();

        // the receiver holds degrees and metres; the longitude keeps the
        // west hemisphere of the loaded position, as the edit shows it
        QVERIFY2(s.run_until([&] { return numbersOf(emu.setting("JRTK,1")).value(2) == 12.5; }, 30000),
                 emu.setting("JRTK,1") ? emu.setting("JRTK,1")->c_str() : "no position");
        const QList<double> held = numbersOf(emu.setting("JRTK,1"));
        QVERIFY2(std::fabs(held.value(0) - 10.0) < 1e-7, qPrintable(QString::number(held.value(0), 'f', 9)));
        QVERIFY2(std::fabs(held.value(1) + 20.0) < 1e-7, qPrintable(QString::number(held.value(1), 'f', 9)));

        // and its answer comes back into the page, in radians at the proxy
        QVERIFY2(s.run_until([&] { return label(base, "heightLabel").contains("12.50"); }, 30000),
                 qPrintable(label(base, "heightLabel")));
        QVERIFY(label(base, "latitudeLabel") != latitudeBefore);
        QVERIFY(std::fabs(s.device->rtkRefPosition().latitude - 10.0 * M_PI / 180.0) < 1e-9);
        QVERIFY(std::fabs(s.device->rtkRefPosition().longitude + 20.0 * M_PI / 180.0) < 1e-9);
        shot(base, "hemisphere-baseStation-position-live");
    }

    // The heading smoothing of the Vector heading page: filled from the
    // receiver, changed, taken and reported back.
    void vectorHeadingSetting()
    {
        hobrak_test::controller_session_t<remoteBramlet_t, hobrak_test::hemisphere_stateful_receiver_t> s(emu);
        const QString err = s.start("hemisphereVector");
        QVERIFY2(err.isEmpty(), qPrintable(err));

        hemisphereUiVectorConfiguration_t heading(s.device);
        heading.show();
        heading.findChild<QPushButton*>("queryButton")->click();
        // Apply sends every number of the form: each one filled from the
        // receiver first (an empty one is refused with a message box)
        const char* const numbers[] = {"separationLabel",       "headingBiasLabel",  "pitchRollBiasLabel",
                                       "headingSmoothingLabel", "rotSmoothingLabel", "pitchSmoothingLabel"};
        const auto unfilled = [&] {
            QStringList names;
            for (const char* name : numbers)
                if (label(heading, name) == NoDataString)
                    names << name;
            return names.join(", ");
        };
        QVERIFY2(s.run_until([&] { return unfilled().isEmpty(); }, 30000), qPrintable("not filled: " + unfilled()));
        QVERIFY(label(heading, "headingSmoothingLabel") != "12.500");
        heading.findChild<QLineEdit*>("headingSmoothingLineEdit")->setText("0012.500");
        QCOMPARE(apply(heading, "buttonBox"), QString());
        QVERIFY2(s.run_until([&] { return label(heading, "headingSmoothingLabel") == "12.500"; }, 30000),
                 qPrintable(label(heading, "headingSmoothingLabel")));
        QCOMPARE(numbersOf(emu.setting("JATT,HTAU")).value(0), 12.5);
        shot(heading, "hemisphere-vectorConfiguration-live");
    }

    // The Vector heading page before the receiver has answered any heading
    // question (the receiver holds them): Apply sends the form's values,
    // so the flags the receiver has on go off there, and the page then
    // shows the receiver's answers.
    void vectorHeadingFlagsNeverReportedGoOutAsTheForm()
    {
        // a server that has stored no heading setting, so that none is
        // sent back to the receiver as it connects
        for (const char* sub : {"appdata", "userdata", "data"})
            QDir(dir.filePath(sub)).removeRecursively();
        const QString prepared = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(prepared.isEmpty(), qPrintable(prepared));
        emu.set("JATT,GYROAID", "YES");
        emu.set("JATT,MOVEBAS", "YES");
        emu.set("JATT,HTAU", "2.0");
        emu.hold_word("JATT");
        emu.clear_received();
        hobrak_test::controller_session_t<remoteBramlet_t, hobrak_test::hemisphere_stateful_receiver_t> s(emu);
        const QString err = s.start("hemisphereVector");
        QVERIFY2(err.isEmpty(), qPrintable(err));

        // the driver asks, and the receiver holds the question
        QVERIFY2(s.run_until([&] { return emu.received().find("$JATT,GYROAID") != std::string::npos; }, 30000),
                 "no heading question");
        hemisphereUiVectorConfiguration_t heading(s.device);
        heading.show();
        QCOMPARE(label(heading, "gyroAidingLabel"), NoDataString);
        QCOMPARE(heading.findChild<QComboBox*>("gyroAidingCombo")->currentText(), QString("No"));
        // the form's separation of 0 is refused in a box; the rest goes out
        const QString refused = apply(heading, "buttonBox");
        QCOMPARE(refused, QString("Manual antenna separation must be 0.1 - 200.5"));
        QVERIFY2(s.run_until([&] { return emu.received().find("$JATT,GYROAID,NO") != std::string::npos; }, 30000),
                 "no gyro aiding sent");
        emu.release_held();
        QVERIFY2(s.run_until([&] { return label(heading, "gyroAidingLabel") == NoString
                                       && label(heading, "movingBaseLabel") == NoString; }, 30000),
                 qPrintable(label(heading, "gyroAidingLabel") + " " + label(heading, "movingBaseLabel")));
        QCOMPARE(*emu.setting("JATT,GYROAID"), std::string("NO"));
        QCOMPARE(*emu.setting("JATT,MOVEBAS"), std::string("NO"));
        // the numbers go out after the flags: the smoothing may reach the
        // receiver after the flags' answers are back
        QVERIFY2(s.run_until([&] { return numbersOf(emu.setting("JATT,HTAU")) == QList<double>{0.0}; }, 30000),
                 emu.setting("JATT,HTAU") ? emu.setting("JATT,HTAU")->c_str() : "no smoothing");
    }

    // An output message switched on at a rate on port B: the receiver
    // streams it there, and its listing brings it back into the list.
    void outputMessageComesBackInTheListing()
    {
        hobrak_test::controller_session_t<remoteBramlet_t, hobrak_test::hemisphere_stateful_receiver_t> s(emu);
        const QString err = s.start("hemisphereVector");
        QVERIFY2(err.isEmpty(), qPrintable(err));

        hemisphereUiOutputMessages_t out(s.device);
        out.show();
        QVERIFY2(s.run_until([&] { return s.device->activePortValid(); }, 30000), "no active port");
        // the driver's own set-up of its port has reached the receiver
        QVERIFY2(s.run_until([&] { return emu.ascii_rate("GPZDA") > 0; }, 30000), "no output set up");
        auto* ports = out.findChild<QComboBox*>("portsCombo");
        const int portB = ports->findText(hemispherePortName(hemisphere_family::PORT_B));
        QVERIFY(portB >= 0);
        QVERIFY(hemisphere_family::PORT_B != s.device->activePort());
        ports->setCurrentIndex(portB);
        QCOMPARE(emu.ascii_rate("GPZDA", "PORTB"), 0.0);
        const double ownRate = emu.ascii_rate("GPZDA");

        QTreeWidgetItem* zda = outputItem(out, "GPZDA");
        QVERIFY(zda);
        zda->treeWidget()->setCurrentItem(zda);
        out.findChild<QComboBox*>("methodCombo")->setCurrentIndex(1);
        out.findChild<QComboBox*>("rateCombo")->setCurrentText("5");
        QCOMPARE(apply(out, "messagesButtonBox"), QString());
        QVERIFY2(s.run_until([&] { return emu.ascii_rate("GPZDA", "PORTB") == 5.0; }, 30000),
                 qPrintable(QString::number(emu.ascii_rate("GPZDA", "PORTB"))));
        QCOMPARE(emu.ascii_rate("GPZDA"), ownRate);

        out.findChild<QPushButton*>("queryButton")->click();
        QVERIFY2(s.run_until([&] { return outputItem(out, "GPZDA")->text(1) == "Interval 0.20(5)"; }, 30000),
                 qPrintable(outputItem(out, "GPZDA")->text(1)));
        QCOMPARE(s.device->messageOutput(hemisphere_family::PORT_B, hemisphereMessageId_t("GPZDA", true)), 5.0);
        shot(out, "hemisphere-outputMessages-live");
    }

    // A new log file by name from the USB logging page: the receiver's
    // drive opens it, the page shows it open and in the drive's list.
    void usbLoggingOpensANewFile()
    {
        hobrak_test::controller_session_t<remoteBramlet_t, hobrak_test::hemisphere_stateful_receiver_t> s(emu);
        const QString err = s.start("hemisphereVector");
        QVERIFY2(err.isEmpty(), qPrintable(err));

        hemisphereUiUsbLogging_t usb(s.device);
        usb.show();
        usb.findChild<QPushButton*>("queryButton")->click();
        QVERIFY2(s.run_until([&] { return treeItem(usb, "filesTree", "LOG0001.BIN") != nullptr; }, 30000),
                 qPrintable(label(usb, "statusLabel")));
        QCOMPARE(label(usb, "statusLabel"), QString("Connected"));
        QVERIFY(!treeItem(usb, "filesTree", "TRIP42.BIN"));

        usb.findChild<QPushButton*>("openNewFileButton")->click();
        auto* dialog = usb.findChild<usbLoggingNewFileDialog_t*>();
        QVERIFY(dialog);
        QVERIFY(s.run_until([&] { return dialog->isVisible(); }, 5000));
        dialog->findChild<QComboBox*>("nameTypeCombo")->setCurrentIndex(1);
        dialog->findChild<QLineEdit*>("nameLineEdit")->setText("TRIP42.BIN");
        dialog->findChild<QPushButton*>("okButton")->click();

        QVERIFY2(s.run_until([&] { return emu.drive().open_file() == "TRIP42.BIN"; }, 30000),
                 emu.drive().open_file().c_str());
        QVERIFY2(s.run_until([&] { return label(usb, "openFileLabel").endsWith("TRIP42.BIN"); }, 30000),
                 qPrintable(label(usb, "openFileLabel")));
        usb.findChild<QPushButton*>("queryButton")->click();
        QVERIFY2(s.run_until([&] { return treeItem(usb, "filesTree", "TRIP42.BIN") != nullptr; }, 30000),
                 "the new file is not in the drive's list");
        QVERIFY(usb.findChild<QPushButton*>("closeFileButton")->isEnabled());
        shot(usb, "hemisphere-usbLogging-live");
    }

    // The receiver's RTK fix progress streams into the page; once the
    // receiver stops sending it the page blanks it 5 s later on the pages'
    // clock, here ten times faster.
    void rtkFixProgressShownAndAgedOut()
    {
        // The receiver keeps its outputs from the earlier cases' links: it
        // may stream the progress before this link's set-up has asked for
        // it. Its stream is stopped only once the driver's own request for
        // it has been taken, or that request would start it again.
        const std::size_t linkStart = emu.received().size();
        hobrak_test::controller_session_t<remoteBramlet_t, hobrak_test::hemisphere_stateful_receiver_t> s(emu);
        const QString err = s.start("hemisphereVector");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QVERIFY2(s.run_until([&] { return s.device->activePortValid(); }, 30000), "no active port");

        hemisphereUiRtkStatus_t rtk(s.device);
        rtk.show();
        // The age of the last progress the page received, on the same clock
        // as the page's timer; the page shows a progress from its arrival.
        QElapsedTimer sinceLast;
        sinceLast.start();
        qint64 shownAt = 0;
        connect(s.device, &remoteBramlet_t::rtkFixProgressUpdated, &rtk, [&] {
            sinceLast.restart();
            shownAt = 0;
        });
        const std::string stream = "ASC," + emu.port_name() + ",PSAT,RTKPROG";
        // a whole line of the driver's request, read by the receiver
        const auto requestTaken = [&] {
            const std::size_t at = emu.received().find("$JASC,PSAT,RTKPROG,", linkStart);
            return at != std::string::npos && emu.received().find('\n', at) != std::string::npos;
        };
        QVERIFY2(s.run_until([&] { return requestTaken() && label(rtk, "numSatsLabel") == "12"; }, 30000),
                 qPrintable(QString("asked for: %1, shown: %2")
                                .arg(requestTaken() ? "yes" : "no", label(rtk, "numSatsLabel"))));
        QVERIFY(label(rtk, "readyLabel") != NoDataString);
        shot(rtk, "hemisphere-rtkStatus-live");

        emu.set(stream, "0");
        // Cleared 500 ms after the last progress on the pages' clock (5 s of
        // the page's own), and still cleared three such times later: no
        // progress came after the one it aged out. The clear fell between
        // the last look that saw the progress and the first that saw it
        // gone, both ages of the last progress: a late look on a busy
        // machine widens that span, it never shows a fault that is not.
        qint64 clearedAt = -1;
        QVERIFY2(s.run_until(
                     [&] {
                         const qint64 age = sinceLast.elapsed();
                         if (label(rtk, "numSatsLabel") != NoDataString) {
                             shownAt = age;
                             clearedAt = -1;
                         } else if (clearedAt < 0) {
                             clearedAt = age;
                         }
                         return clearedAt >= 0 && age >= 1500;
                     },
                     20000),
                 qPrintable(QString("shown: %1, receiver's stream: %2")
                                .arg(label(rtk, "numSatsLabel"),
                                     QString::fromStdString(emu.setting(stream) ? *emu.setting(stream) : "none"))));
        QVERIFY2(clearedAt >= 400, qPrintable(QString("cleared at %1 ms of age").arg(clearedAt)));
        QVERIFY2(shownAt < 4500, qPrintable(QString("still shown at %1 ms of age").arg(shownAt)));
        QCOMPARE(label(rtk, "readyLabel"), NoDataString);
        shot(rtk, "hemisphere-rtkStatus-aged");
    }

    // A receiver that already holds an antenna name with a '$': its answer
    // ends at the '$' and cannot be read. The driver asks for the name once
    // on the link (an ask awaiting its answer is not repeated, neither by
    // the driver's quick step and query timer nor by the application) and
    // the page shows it as unreadable; after that neither the driver's query
    // timer nor the page's Query asks again. A name typed on the page
    // reaches the receiver and comes back.
    void antennaNameThatCannotBeReadIsAskedOnce()
    {
        // a server of its own, with no store of the earlier tests: the
        // driver would replay the antenna name stored there
        QTemporaryDir own;
        QVERIFY2(hobrak_test::prepare_e2e_environment(own).isEmpty(), "no folder of its own");
        struct restore_t {
            QTemporaryDir& shared;
            ~restore_t() { hobrak_test::prepare_e2e_environment(shared); }
        } restore{dir};
        emu.set("JRTCM3,ANTNAME", "AB$CD");
        emu.clear_received();
        hobrak_test::controller_session_t<remoteBramlet_t, hobrak_test::hemisphere_stateful_receiver_t> s(emu);
        const QString err = s.start("hemisphereVector");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        const std::string ask = "$JRTCM3,ANTNAME\r\n";
        // how often the receiver took `what` before `end` of what it received
        auto asked = [&](const std::string& what, std::size_t end) {
            std::size_t n = 0;
            for (std::size_t at = emu.received().find(what); at < end; at = emu.received().find(what, at + 1))
                ++n;
            return n;
        };
        // A receiver slow to answer: its RTCM 3 answers wait while the
        // driver's query timer asks for the message types again (a quick
        // step and two periods); the name, awaiting its answer, is not.
        emu.hold_word("JRTCM3");
        const auto answerAtLast = qScopeGuard([&] { emu.release_held(); });
        const std::string types = "$JRTCM3,INCLUDE\r\n";
        QVERIFY2(s.run_until([&] { return asked(types, std::string::npos) >= 4; }, 30000), emu.received().c_str());
        emu.release_held();
        QVERIFY2(s.run_until([&] { return s.device->antennaNameValid(); }, 30000), "no antenna name");

        hemisphereUiBaseStationConfiguration_t base(s.device);
        base.show();
        QCOMPARE(label(base, "antennaNameLabel"), QString("Unreadable"));
        QCOMPARE(base.findChild<QLineEdit*>("antennaNameLineEdit")->text(), QString());
        // The page's Query, then fifteen of the driver's query periods (0.2 s
        // here): a driver that asked again would have done so by then.
        base.findChild<QPushButton*>("queryButton")->click();
        QElapsedTimer quiet;
        quiet.start();
        s.run_until([&] { return quiet.elapsed() > 3000; }, 5000);
        QCOMPARE(label(base, "antennaNameLabel"), QString("Unreadable"));
        shot(base, "hemisphere-baseStation-unreadableName-live");

        QTest::keyClicks(base.findChild<QLineEdit*>("antennaNameLineEdit"), "HEMA45");
        QCOMPARE(apply(base, "settingsButtonBox"), QString());
        QVERIFY2(s.run_until([&] { return label(base, "antennaNameLabel") == "HEMA45"; }, 30000),
                 qPrintable(label(base, "antennaNameLabel")));
        QVERIFY(emu.setting("JRTCM3,ANTNAME"));
        QCOMPARE(*emu.setting("JRTCM3,ANTNAME"), std::string("HEMA45"));
        // The driver writes in order and the new name's answer has come back:
        // every ask written before the new name has reached the receiver.
        // Exactly one came before it; the new name is asked back after it.
        const std::size_t set = emu.received().find("$JRTCM3,ANTNAME,HEMA45");
        QVERIFY(set != std::string::npos);
        QCOMPARE(asked(ask, set), std::size_t(1));
        QVERIFY(s.run_until([&] { return asked(ask, std::string::npos) > 1; }, 30000));
    }

    // Reset from the restart page: the receiver reboots to its factory
    // settings, the device drops its active port and finds it again.
    void resetReachesTheReceiverAndTheDeviceReconnects()
    {
        hobrak_test::controller_session_t<remoteBramlet_t, hobrak_test::hemisphere_stateful_receiver_t> s(emu);
        const QString err = s.start("hemisphereVector");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QVERIFY2(s.run_until([&] { return s.device->activePortValid(); }, 30000), "no active port");
        const hemispherePort_t port = s.device->activePort();
        emu.set("JMASK", "15");  // not saved: the factory reset undoes it

        std::vector<hemispherePort_t> ports;
        hemisphereUiRestart_t restart(s.device);
        restart.show();
        connect(s.device, &remoteBramlet_t::activePortUpdated, &restart,
                [&ports](hemispherePort_t p) { ports.push_back(p); });
        const unsigned rebootsBefore = emu.reboots();
        restart.findChild<QComboBox*>("resetModeCombo")->setCurrentIndex(0);
        restart.findChild<QPushButton*>("resetButton")->click();
        QVERIFY2(s.run_until([&] { return emu.reboots() > rebootsBefore; }, 30000), "the receiver did not reboot");
        QVERIFY(emu.setting("JMASK"));
        QCOMPARE(*emu.setting("JMASK"), std::string("5"));
        shot(restart, "hemisphere-restart-live");

        // the port is dropped, then found again once the receiver is back
        const auto droppedAndFound = [&] {
            const auto dropped =
                std::find_if(ports.begin(), ports.end(), [port](hemispherePort_t p) { return p != port; });
            return dropped != ports.end() && std::find(dropped, ports.end(), port) != ports.end();
        };
        QVERIFY2(s.run_until(droppedAndFound, 60000), qPrintable(QString("active port reports: %1; reboots %2")
                            .arg([&] {
                                QStringList l;
                                for (hemispherePort_t p : ports)
                                    l << QString::number(int(p));
                                return l.join(' ');
                            }())
                            .arg(emu.reboots())));
        QVERIFY(!emu.rebooting());
        QCOMPARE(s.device->activePort(), port);
    }
};

QTEST_MAIN(hemispherePagesE2eTest)
#include "hemispherePagesE2eTest.moc"
