// The base position dialog: OK only for a known position (loaded, or all
// three fields typed), a field that does not read keeps the dialog open
// with an error instead of handing over its last good value, and the
// position comes back in radians and metres.

#include "qtest_group.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiBasePositionDialog.h"
#include "vorn-message-hemisphere/hemisphereTypes.h"

#include "vorn_common_qt_gui/coordinateEdits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace base_position_dialog_cases {

namespace {

QLineEdit* textOf(hemisphereUiBasePositionDialog_t& d, const char* edit)
{
    return d.findChild<QWidget*>(edit)->findChild<QLineEdit*>();
}

// Types text into the field as the operator does (replacing what it held).
void type(hemisphereUiBasePositionDialog_t& d, const char* edit, const QString& text)
{
    QLineEdit* e = textOf(d, edit);
    e->selectAll();
    QTest::keyClicks(e, text);
}

QPushButton* okButton(hemisphereUiBasePositionDialog_t& d)
{
    return d.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
}

} // namespace

class basePositionDialogTest : public QObject {
    Q_OBJECT
private slots:
    void okNeedsAKnownPosition_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("ok");
        QTest::newRow("nothing") << QStringList() << false;
        QTest::newRow("latitude only") << QStringList{"latitudeEdit"} << false;
        QTest::newRow("no height") << QStringList{"latitudeEdit", "longitudeEdit"} << false;
        QTest::newRow("all three") << QStringList{"latitudeEdit", "longitudeEdit", "heightEdit"} << true;
    }

    void okNeedsAKnownPosition()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, ok);
        hemisphereUiBasePositionDialog_t d;
        d.show();
        QSignalSpy accepted(&d, &QDialog::accepted);
        for (const QString& e : typed)
            type(d, qPrintable(e), e == "heightEdit" ? "12.5" : "10");
        QCOMPARE(okButton(d)->isEnabled(), ok);
        okButton(d)->click();
        QCOMPARE(accepted.count(), ok ? 1 : 0);
    }

    void loadedPositionRoundTrip()
    {
        hemisphereUiBasePositionDialog_t d;
        QCOMPARE(d.windowTitle(), QString("Base Station Position"));
        hemisphereRtkPosition_t p;
        p.latitude = 0.75;
        p.longitude = -2.0;
        p.height = -12.25;
        d.setPosition(p);
        d.show();
        freshScreenshot(d, "hemisphere-basePositionDialog");
        QVERIFY(okButton(d)->isEnabled());
        QSignalSpy accepted(&d, &QDialog::accepted);
        okButton(d)->click();
        QCOMPARE(accepted.count(), 1);
        const auto back = d.position();
        QVERIFY(qAbs(back.latitude - 0.75) < 1e-9);
        QVERIFY(qAbs(back.longitude + 2.0) < 1e-9);
        QVERIFY(qAbs(back.height + 12.25) < 1e-6);
    }

    // Under a feet preference the height reads in feet, and the feet typed
    // come back as metres.
    void heightInFeet()
    {
        const distanceUnitPreference_t feet{distanceUsSurveyFeet};
        hemisphereUiBasePositionDialog_t d;
        hemisphereRtkPosition_t p;
        p.latitude = 0.75;
        p.longitude = -2.0;
        p.height = 12.5;
        d.setPosition(p);
        d.show();
        auto* height = d.findChild<distanceEdit_t*>("heightEdit");
        QCOMPARE(height->findChild<QComboBox*>()->currentText(), QString("sft"));
        QVERIFY2(textOf(d, "heightEdit")->text().startsWith("41.01"), qPrintable(textOf(d, "heightEdit")->text()));
        freshScreenshot(d, "hemisphere-basePositionDialog-feet");
        type(d, "heightEdit", "41.01");
        okButton(d)->click();
        QVERIFY(qAbs(d.position().height - 12.5) < 0.001);
    }

    // A latitude that does not read: the error names it, nothing is
    // accepted, the dialog stays open.
    void unreadableFieldKeepsTheDialogOpen()
    {
        hemisphereUiBasePositionDialog_t d;
        hemisphereRtkPosition_t p;
        p.latitude = 0.5;
        d.setPosition(p);
        d.show();
        type(d, "latitudeEdit", "95");
        QSignalSpy accepted(&d, &QDialog::accepted);
        errorBoxCatcher_t catcher;
        okButton(d)->click();
        QCoreApplication::processEvents();
        QVERIFY(catcher.seen);
        QCOMPARE(catcher.lines.value(0), QString("Latitude is not a valid latitude"));
        QCOMPARE(accepted.count(), 0);
        QVERIFY(d.isVisible());
    }

    void cancelEmitsRejected()
    {
        hemisphereUiBasePositionDialog_t d;
        d.show();
        QSignalSpy rejected(&d, &QDialog::rejected);
        d.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(rejected.count(), 1);
    }
};

} // namespace base_position_dialog_cases

using base_position_dialog_cases::basePositionDialogTest;

SUITE_QTEST_CLASS(basePositionDialogTest)
#include "basePositionDialogTest.moc"
