// The restart page through the real Hemisphere proxy: Reset sends the
// reset message with the mode chosen, Restart the reboot message with or
// without the omni option, each with a box saying what was sent; nothing is
// sent before a button is pressed.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereUiRestart.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace restart_cases {

// The page's non-modal notice of what a button sent, when it is shown.
const QMessageBox* sentBox(const QWidget& page)
{
    const auto* box = page.findChild<QMessageBox*>("restartSentBox");
    return box && box->isVisible() ? box : nullptr;
}

class restartTest : public QObject {
    Q_OBJECT
private slots:
    void form()
    {
        proxyFixture_t f;
        hemisphereUiRestart_t page(f.dev);
        page.show();
        auto* mode = page.findChild<QComboBox*>("resetModeCombo");
        auto* omni = page.findChild<QComboBox*>("omniCombo");
        QVERIFY(mode && omni);
        QCOMPARE(mode->count(), 3);
        QCOMPARE(mode->itemText(0), QString("Normal"));
        QCOMPARE(mode->itemText(1), QString("Reset Almanac"));
        QCOMPARE(mode->itemText(2), QString("Reset All and Reboot"));
        QCOMPARE(mode->currentIndex(), 0);
        QCOMPARE(omni->itemText(0), QString("No"));
        QCOMPARE(omni->itemText(1), QString("Yes"));
        QCOMPARE(omni->currentIndex(), 0);
        QVERIFY(sentTypes(f).isEmpty());
        freshScreenshot(page, "hemisphere-restart");
    }

    void reset_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        QTest::newRow("Normal") << 0 << int(hemisphere_family::RESET_PLAIN);
        QTest::newRow("Reset Almanac") << 1 << int(hemisphere_family::RESET_ALL);
        QTest::newRow("Reset All and Reboot") << 2 << int(hemisphere_family::RESET_BOOT);
    }

    void reset()
    {
        QFETCH(int, index);
        QFETCH(int, type);
        proxyFixture_t f;
        hemisphereUiRestart_t page(f.dev);
        page.findChild<QComboBox*>("resetModeCombo")->setCurrentIndex(index);
        f.seam.clearSent();
        page.findChild<QPushButton*>("resetButton")->click();
        int n = 0;
        const auto m = lastSent<hemisphereResetMsg_t>(f, &n);
        QCOMPARE(n, 1);
        QCOMPARE(int(m.type), type);
        QCOMPARE(sentTypes(f), QList<unsigned>{hemisphereResetMsg_t::messageId});
        // the page itself does not change: a box says what went out
        const QMessageBox* box = sentBox(page);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("Reset Sent"));
        QVERIFY2(box->text().contains(page.findChild<QComboBox*>("resetModeCombo")->currentText()),
                 qPrintable(box->text()));
    }

    void restart_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("omni");
        QTest::newRow("No") << 0 << false;
        QTest::newRow("Yes") << 1 << true;
    }

    void restart()
    {
        QFETCH(int, index);
        QFETCH(bool, omni);
        proxyFixture_t f;
        hemisphereUiRestart_t page(f.dev);
        page.findChild<QComboBox*>("omniCombo")->setCurrentIndex(index);
        f.seam.clearSent();
        page.findChild<QPushButton*>("restartButton")->click();
        int n = 0;
        const auto m = lastSent<hemisphereRebootMsg_t>(f, &n);
        QCOMPARE(n, 1);
        QCOMPARE(m.omni, omni);
        QCOMPARE(sentTypes(f), QList<unsigned>{hemisphereRebootMsg_t::messageId});
        const QMessageBox* box = sentBox(page);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("Restart Sent"));
        QCOMPARE(box->text().contains("omni"), omni);
        if (omni)
            freshScreenshot(const_cast<QMessageBox&>(*box), "hemisphere-restart-sent");
    }
};

} // namespace restart_cases

using restart_cases::restartTest;

SUITE_QTEST_CLASS(restartTest)
#include "restartTest.moc"
