// Receiver values the compact receivers' pages do not list: every one shows
// on its label, its combo shows it or no item (never another value), and an
// Apply that sends nothing opens the page's notice naming the rows to choose.

#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiDifferentialConfiguration.h"
#include "vorn-gui-pannix/pxUiNavigationMode.h"
#include "vorn-gui-pannix/pxUiSolutionControl.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

namespace {

template <typename Page>
struct unlistedPage_t : proxyFixture_t {
    Page page{dev};

    QComboBox* combo(const char* name) { return page.template findChild<QComboBox*>(name); }
    QString label(const char* name) { return page.template findChild<QLabel*>(name)->text(); }
    // The notice's text after Apply; empty when none is open.
    QString applyNotice()
    {
        apply(page);
        auto* box = page.template findChild<QMessageBox*>("nothingSentBox");
        return box && box->isVisible() ? box->text() : QString();
    }
};

} // namespace

class unlistedValuesTest : public QObject {
    Q_OBJECT
private slots:
    void geoidalModelOutsideTheList()
    {
        const struct {
            unsigned model;
            QString label;
            int index;
        } rows[] = {{0, "None", 0}, {1, "EGM84", 1}, {2, "Default", -1}, {7, "Other (7)", -1}};
        for (const auto& r : rows) {
            unlistedPage_t<PXQ_N(UiSolutionControl_t)> f;
            f.inject(report(&M(GeoidalModelMsg_t)::model, M(GeoidalModel_t)(r.model)));
            QCOMPARE(f.label("geoidalModelLabel"), r.label);
            QCOMPARE(f.combo("geoidalModelCombo")->currentIndex(), r.index);
            if (r.index >= 0)
                continue;
            f.seam.clearSent();
            const QString notice = f.applyNotice();
            QVERIFY(sentTypes(f).isEmpty());
            QVERIFY2(notice.contains("Geoidal Model"), qPrintable(notice));
            if (r.model == 2) {
                f.page.resize(640, 480);
                screenshot(f.page, QStringLiteral(PXG_STR(PXQ_WORD)) + "-solution-control-unlisted-geoid");
            }
            // Choosing an item sends it, and no notice follows.
            f.combo("geoidalModelCombo")->setCurrentIndex(1);
            f.page.findChild<QMessageBox*>("nothingSentBox")->hide();
            QCOMPARE(f.applyNotice(), QString());
            QCOMPARE(unsigned(lastSent<M(GeoidalModelMsg_t)>(f).model), 1u);
        }
    }

    // Before any report the notice says why nothing went out.
    void applyBeforeAnyReport()
    {
        unlistedPage_t<PXQ_N(UiNavigationMode_t)> f;
        f.seam.clearSent();
        const QString notice = f.applyNotice();
        QVERIFY(sentTypes(f).isEmpty());
        QVERIFY2(notice.contains("not reported"), qPrintable(notice));
    }

    void userDefinedDynamicsShownAsReported()
    {
        const struct {
            bool user;
            unsigned preset;
            bool smoothing;
            QString modeLabel, smoothingLabel;
            int modeIndex, smoothingIndex;
        } rows[] = {
            {true, 0, true, "User-defined", "Yes", -1, 1},
            {true, 2, false, "User-defined", "No", -1, 0},
            {false, 2, true, "Medium", NoDataString, 2, -1},
        };
        for (const auto& r : rows) {
            unlistedPage_t<PXQ_N(UiNavigationMode_t)> f;
            M(DynamicConfig_t) c;
            c.userSpecified = r.user;
            c.overall = M(DynamicMode_t)(r.preset);
            c.velocitySmoothing = r.smoothing;
            f.inject(report(&M(DynamicsMsg_t)::config, c));
            QCOMPARE(f.label("overallModeLabel"), r.modeLabel);
            QCOMPARE(f.label("velocitySmoothingLabel"), r.smoothingLabel);
            QCOMPARE(f.combo("overallModeCombo")->currentIndex(), r.modeIndex);
            QCOMPARE(f.combo("velocitySmoothingCombo")->currentIndex(), r.smoothingIndex);
            if (r.user) {
                f.seam.clearSent();
                const QString notice = f.applyNotice();
                QVERIFY(sentTypes(f).isEmpty());
                QVERIFY2(notice.contains("Overall Mode"), qPrintable(notice));
                if (r.smoothing) {
                    f.page.resize(640, 420);
                    screenshot(f.page, QStringLiteral(PXG_STR(PXQ_WORD)) + "-navigation-mode-user-defined");
                }
            }
        }
    }

    // The dynamic flag's combo never shows "Static" beside a "Dynamic"
    // label; an unknown mode is shown by its number.
    void differentialModesAndDynamicFlag()
    {
        const struct {
            unsigned mode;
            bool dynamic;
            QString modeLabel;
        } rows[] = {
            {0, true, "Rover - RTCM"}, {1, true, "Base - RTCM2.3 (1 & 31)"}, {2, false, "Base - RTCM2.3 (9 & 34)"},
            {6, true, "Other (6)"},
        };
        for (const auto& r : rows) {
            unlistedPage_t<PXQ_N(UiDifferentialConfiguration_t)> f;
            M(DiffConfig_t) c;
            c.mode = M(DiffMode_t)(r.mode);
            c.siteId = 1;
            c.baseDynamic = r.dynamic;
            f.inject(report(&M(DiffModeMsg_t)::config, c));
            QCOMPARE(f.label("diffModeLabel"), r.modeLabel);
            const QString dynamicLabel = f.label("dynamicModeLabel");
            QCOMPARE(dynamicLabel, QString(r.dynamic ? "Dynamic" : "Static"));
            QComboBox* combo = f.combo("dynamicModeCombo");
            QVERIFY2(combo->currentIndex() < 0 || combo->currentText() == dynamicLabel,
                     qPrintable(r.modeLabel + ": " + combo->currentText()));
        }
    }
};

QTEST_MAIN(unlistedValuesTest)
#include "unlistedValuesTest.moc"
