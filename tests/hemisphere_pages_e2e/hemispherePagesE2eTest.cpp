// A Vector device that the real device server runs on its pseudo-terminal,
// with the stateful Hemisphere receiver on the far side: the navigation
// modes page's GPS switch, the base-station page's fixed-base mode and the
// L-band page's custom frequency go to the receiver and come back into
// the pages.

#include "vorn-gui-hemisphere/hemisphereUiBaseStationConfiguration.h"
#include "vorn-gui-hemisphere/hemisphereUiCorrectionsReceiver.h"
#include "vorn-gui-hemisphere/hemisphereUiNavigationMode.h"
#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-common-qt/strings.h"

#include "hemisphere_stateful_receiver.h"
#include "qt/e2e_session.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;

namespace {

QString label(QWidget& page, const char* name)
{
    auto* l = page.findChild<QLabel*>(name);
    return l ? l->text() : QString();
}

void apply(QWidget& page, const char* box)
{
    page.findChild<QDialogButtonBox*>(box)->button(QDialogButtonBox::Apply)->click();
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
        apply(nav, "buttonBox");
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
        apply(base, "settingsButtonBox");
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
};

QTEST_MAIN(hemispherePagesE2eTest)
#include "hemispherePagesE2eTest.moc"
