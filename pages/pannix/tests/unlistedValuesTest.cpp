// Receiver values the compact receivers' pages do not list: every one shows
// on its label, its combo shows it or no item (never another value), and an
// Apply that sends nothing opens the page's notice naming the rows to choose.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiDifferentialConfiguration.h"
#include "vorn-gui-pannix/pxUiNavigationMode.h"
#include "vorn-gui-pannix/pxUiSolutionControl.h"

#include "vorn-common-qt/strings.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>

#include <functional>
#include <memory>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace unlisted_values_cases {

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

// The notice after an Apply on a page the receiver has told nothing; no
// setting goes out (questions may).
template <typename Page>
QString noticeBeforeReports()
{
    unlistedPage_t<Page> f;
    f.seam.clearSent();
    const QString notice = f.applyNotice();
    for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId))
        if (s.key.type != M(QueryMsg_t)::messageId)
            return QStringLiteral("sent a setting of type %1").arg(s.key.type);
    return notice;
}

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
        // a model the list lacks leaves the label as empty as the list
        } rows[] = {{0, "None", 0}, {1, "EGM84", 1}, {2, "", -1}, {7, "", -1}};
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

    // Before any report the notice says why nothing went out, also on a
    // page that asks the receiver back after every Apply (those questions
    // are no setting sent).
    void applyBeforeAnyReport()
    {
        const struct {
            const char* page;
            std::function<QString()> notice;
        } pages[] = {
            {"navigation mode", [] { return noticeBeforeReports<PXQ_N(UiNavigationMode_t)>(); }},
            {"differential configuration", [] { return noticeBeforeReports<PXQ_N(UiDifferentialConfiguration_t)>(); }},
            {"solution control", [] { return noticeBeforeReports<PXQ_N(UiSolutionControl_t)>(); }},
        };
        for (const auto& p : pages) {
            const QString notice = p.notice();
            QVERIFY2(notice.startsWith("Nothing was sent"), qPrintable(QString(p.page) + ": " + notice));
        }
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
            {6, true, ""},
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

    // A value reported after the first: a list the operator left as filled
    // follows it (no item for a value it lacks), a list the operator
    // changed keeps the choice, and the label always names the report.
    void laterReportsFollowUntouchedLists()
    {
        using inject_t = std::function<void(proxyFixture_t&)>;
        auto geoid = [](unsigned model) -> inject_t {
            return [model](proxyFixture_t& f) {
                f.inject(report(&M(GeoidalModelMsg_t)::model, M(GeoidalModel_t)(model)));
            };
        };
        auto dynamics = [](bool user, unsigned preset) -> inject_t {
            return [user, preset](proxyFixture_t& f) {
                M(DynamicConfig_t) c;
                c.userSpecified = user;
                c.overall = M(DynamicMode_t)(preset);
                f.inject(report(&M(DynamicsMsg_t)::config, c));
            };
        };
        auto diff = [](unsigned mode) -> inject_t {
            return [mode](proxyFixture_t& f) {
                M(DiffConfig_t) c;
                c.mode = M(DiffMode_t)(mode);
                c.siteId = 1;
                f.inject(report(&M(DiffModeMsg_t)::config, c));
            };
        };
        using make_t = std::function<std::unique_ptr<QWidget>(proxyFixture_t&)>;
        const make_t solution = [](proxyFixture_t& f) {
            return std::unique_ptr<QWidget>(new PXQ_N(UiSolutionControl_t)(f.dev));
        };
        const make_t navigation = [](proxyFixture_t& f) {
            return std::unique_ptr<QWidget>(new PXQ_N(UiNavigationMode_t)(f.dev));
        };
        const make_t differential = [](proxyFixture_t& f) {
            return std::unique_ptr<QWidget>(new PXQ_N(UiDifferentialConfiguration_t)(f.dev));
        };
        const struct {
            const char* what;
            make_t make;
            inject_t first, later;
            const char *label, *combo;
            int firstIndex, laterIndex, picked;
            QString laterLabel;
        } rows[] = {
            {"geoid: listed, then one the list lacks", solution, geoid(1), geoid(2), "geoidalModelLabel",
             "geoidalModelCombo", 1, -1, 0, ""},
            {"geoid: unlisted, then listed", solution, geoid(7), geoid(0), "geoidalModelLabel", "geoidalModelCombo",
             -1, 0, 1, "None"},
            {"dynamics: preset, then user-defined", navigation, dynamics(false, 2), dynamics(true, 0),
             "overallModeLabel", "overallModeCombo", 2, -1, 1, "User-defined"},
            {"differential mode: listed, then unknown", differential, diff(0), diff(6), "diffModeLabel",
             "diffModeCombo", 0, -1, 1, ""},
        };
        for (const auto& r : rows) {
            for (bool operatorPicks : {false, true}) {
                proxyFixture_t f;
                const auto page = r.make(f);
                auto* combo = page->findChild<QComboBox*>(r.combo);
                r.first(f);
                QVERIFY2(combo->currentIndex() == r.firstIndex, r.what);
                if (operatorPicks)
                    combo->setCurrentIndex(r.picked);
                r.later(f);
                QVERIFY2(page->findChild<QLabel*>(r.label)->text() == r.laterLabel,
                         qPrintable(QString(r.what) + ": " + page->findChild<QLabel*>(r.label)->text()));
                QVERIFY2(combo->currentIndex() == (operatorPicks ? r.picked : r.laterIndex),
                         qPrintable(QString(r.what) + (operatorPicks ? " (picked): " : ": ") +
                                    QString::number(combo->currentIndex())));
            }
        }
    }
};

} // namespace unlisted_values_cases

using unlisted_values_cases::unlistedValuesTest;

SUITE_QTEST_CLASS(unlistedValuesTest)
#include "unlistedValuesTest.moc"
