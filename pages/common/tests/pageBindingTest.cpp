// The page frame on a tiny page of four groups over the misket proxy: an
// item never reported keeps its group disabled and unsent; the first report
// fills the edit, a later one refills it only while the operator has not
// touched it, so unsent input stays; Reset rewrites it; Apply sends only enabled groups, never a combo
// without a current item, and collects every failed check in one report.

#include "pageTestSupport.h"

#include "vorn-page-binding/applyNotice.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/coordinateEdits.h"
#include "vorn_common_qt_gui/guiSettings.h"
#include "vorn_common_qt_gui/helpLink.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using page_test::report;
using page_test::screenshot;
using page_test::sentTypes;

namespace {

// A page as a family's page would be written on the frame: its form, its
// groups, and per group a submit step calling the proxy's setter.
class tinyPage_t : public QWidget {
public:
    explicit tinyPage_t(remoteMisketDevice_t* proxy) : proxy_(proxy)
    {
        auto* form = new QFormLayout(this);
        auto row = [form](const char* name, QWidget* current, QWidget* edit) {
            current->setObjectName(QString(name) + "Current");
            edit->setObjectName(QString(name) + "Edit");
            auto* box = new QHBoxLayout;
            box->addWidget(current);
            box->addWidget(edit);
            form->addRow(name, box);
        };
        row("mask", maskNow, maskEdit);
        row("model", modelNow, modelEdit);
        row("base", baseNow, baseEdit);
        row("greeting", greetingNow, greetingEdit);
        for (QLabel* l : {maskNow, modelNow, baseNow, greetingNow})
            l->setText("--");
        modelEdit->addItems({"None", "EGM96", "EGM2008"});
        greetingEdit->addItems({"No", "Yes"});

        auto* p = proxy_;
        mask = &binding.doubleEdit([p] { return p->elevationMaskValid(); }, [p] { return p->elevationMask(); },
                                   maskNow, maskEdit, 4, 1);
        model = &binding.combo([p] { return p->geoidalModelValid(); }, [p] { return int(p->geoidalModel()); },
                               modelNow, modelEdit);
        base = &binding.textEdit([p] { return p->baseNameValid(); },
                                 [p] { return QString::fromStdString(p->baseName()); }, baseNow, baseEdit);
        greeting = &binding.yesNo([p] { return p->greetingValid(); }, [p] { return p->greetingEnabled(); },
                                  greetingNow, greetingEdit);
        binding.follow(p, &remoteMisketDevice_t::elevationMaskUpdated, *mask);
        binding.follow(p, &remoteMisketDevice_t::geoidalModelUpdated, *model);
        binding.follow(p, &remoteMisketDevice_t::baseNameUpdated, *base);
        binding.follow(p, &remoteMisketDevice_t::greetingUpdated, *greeting);
        binding.updateAll();
    }

    void submit(errorText_t& errors)
    {
        double m = 0;
        if (doubleToSend(*mask, maskEdit, 0.0, 90.0, "Elevation mask must be ", errors, m))
            proxy_->setElevationMask(m);
        int index = 0;
        if (comboToSend(*model, modelEdit, index))
            proxy_->setGeoidalModel(misketGeoidalModel_t(index));
        std::string name;
        if (textToSend(*base, baseEdit, "Base name", 1, 8, errors, name))
            proxy_->setBaseName(name);
        bool on = false;
        if (yesNoToSend(*greeting, greetingEdit, on))
            proxy_->setGreetingEnabled(on);
    }
    void reset() { binding.resetAll(); }

    QLabel* maskNow = new QLabel(this);
    QLineEdit* maskEdit = new QLineEdit(this);
    QLabel* modelNow = new QLabel(this);
    QComboBox* modelEdit = new QComboBox(this);
    QLabel* baseNow = new QLabel(this);
    QLineEdit* baseEdit = new QLineEdit(this);
    QLabel* greetingNow = new QLabel(this);
    QComboBox* greetingEdit = new QComboBox(this);
    pageBinding_t binding{this};
    bindingGroup_t* mask = nullptr;
    bindingGroup_t* model = nullptr;
    bindingGroup_t* base = nullptr;
    bindingGroup_t* greeting = nullptr;

private:
    remoteMisketDevice_t* proxy_;
};

// The tiny page with the frame's Apply: its submit sends what its steps
// allow and, when asked to, then asks the receiver for the mask again, as
// pages that read back what they set do.
class applyPage_t : public tinyPage_t {
    Q_OBJECT
public:
    applyPage_t(remoteMisketDevice_t* proxy, bool askBack) : tinyPage_t(proxy), proxy_(proxy), askBack_(askBack)
    {
        auto* box = new QDialogButtonBox(QDialogButtonBox::Apply, this);
        box->setObjectName("buttonBox");
        layout()->addWidget(box);
        connectFrameButtons(this, box);
    }
public slots:
    void submit()
    {
        errorText_t errors;
        tinyPage_t::submit(errors);
        if (askBack_)
            proxy_->queryGreeting();
    }
    void reset() { tinyPage_t::reset(); }
    void query() {}

private:
    remoteMisketDevice_t* proxy_;
    bool askBack_;
};

} // namespace

class pageBindingTest : public QObject {
    Q_OBJECT
private slots:
    void nothingReportedNothingSent()
    {
        proxyFixture_t f;
        tinyPage_t page(f.dev);
        page.resize(360, 160);
        for (QLabel* l : {page.maskNow, page.modelNow, page.baseNow, page.greetingNow}) {
            QCOMPARE(l->text(), NoDataString);
            QVERIFY(l->font().bold());
        }
        for (QWidget* w : std::initializer_list<QWidget*>{page.maskEdit, page.modelEdit, page.baseEdit, page.greetingEdit})
            QVERIFY(!w->isEnabled());
        // Even with text typed into the disabled edits, Apply sends nothing
        // and reports nothing.
        page.maskEdit->setText("500");
        page.baseEdit->setText("bad,name");
        f.seam.clearSent();
        errorText_t errors;
        page.submit(errors);
        QVERIFY(sentTypes(f).isEmpty());
        QVERIFY(errors.isEmpty());
        screenshot(page, "page-binding-empty");
    }

    void firstFillOnceThenTheOperatorsEditStays()
    {
        proxyFixture_t f;
        tinyPage_t page(f.dev);
        f.inject(report(&misketElevationMaskMsg_t::mask, 7.0));
        QCOMPARE(page.maskNow->text(), QString("7.0"));
        QCOMPARE(page.maskEdit->text(), QString("07.0"));
        QVERIFY(page.maskEdit->isEnabled() && page.mask->firstFilled());
        // The other groups are untouched by this report.
        QCOMPARE(page.baseNow->text(), NoDataString);
        QVERIFY(!page.baseEdit->isEnabled());

        page.maskEdit->setText("12.5");  // the operator's unsent edit
        f.inject(report(&misketElevationMaskMsg_t::mask, 9.0));
        QCOMPARE(page.maskNow->text(), QString("9.0"));
        QCOMPARE(page.maskEdit->text(), QString("12.5"));
        // Also an edit the operator left as the first fill made it.
        f.inject(report(&misketGreetingMsg_t::enabled, true));
        QCOMPARE(page.greetingNow->text(), YesString);
        QCOMPARE(page.greetingEdit->currentIndex(), 1);
        page.greetingEdit->setCurrentIndex(0);
        f.inject(report(&misketGreetingMsg_t::enabled, true));
        QCOMPARE(page.greetingEdit->currentIndex(), 0);

        // Reset throws the unsent edits away; an item never reported keeps
        // its edit as it is.
        page.baseEdit->setText("typed");
        page.reset();
        QCOMPARE(page.maskEdit->text(), QString("09.0"));
        QCOMPARE(page.greetingEdit->currentIndex(), 1);
        QCOMPARE(page.baseEdit->text(), QString("typed"));
    }

    void applySendsEnabledGroupsOnly()
    {
        struct row_t {
            const char* name;
            std::function<void(tinyPage_t&)> edit;
            QList<unsigned> sent;
            QStringList errors;
        };
        const unsigned mask = misketElevationMaskMsg_t::messageId, model = misketGeoidalModelMsg_t::messageId,
                       base = misketBaseNameMsg_t::messageId, greeting = misketGreetingMsg_t::messageId;
        const std::vector<row_t> rows = {
            {"as filled", [](tinyPage_t&) {}, {mask, model, base, greeting}, {}},
            {"combo without a current item", [](tinyPage_t& p) { p.modelEdit->setCurrentIndex(-1); },
             {mask, base, greeting}, {}},
            {"edit disabled by a page rule", [](tinyPage_t& p) { p.greetingEdit->setEnabled(false); },
             {mask, model, base}, {}},
            {"mask out of range", [](tinyPage_t& p) { p.maskEdit->setText("90.5"); }, {model, base, greeting},
             {"Elevation mask must be 0 - 90"}},
            {"mask not a number", [](tinyPage_t& p) { p.maskEdit->setText("x"); }, {model, base, greeting},
             {"Elevation mask must be 0 - 90"}},
            {"two failing groups, one report",
             [](tinyPage_t& p) {
                 p.maskEdit->setText("-1");
                 p.baseEdit->setText("A,B");
             },
             {model, greeting},
             {"Elevation mask must be 0 - 90", "Base name must not hold the character ,"}},
            {"name too long", [](tinyPage_t& p) { p.baseEdit->setText("NINECHARS"); }, {mask, model, greeting},
             {"Base name must be 1 - 8 characters"}},
            {"name with a line break", [](tinyPage_t& p) { p.baseEdit->setText("A\r\nB"); }, {mask, model, greeting},
             {"Base name must not hold control characters or line breaks"}},
        };
        for (const auto& r : rows) {
            proxyFixture_t f;
            tinyPage_t page(f.dev);
            f.inject(report(&misketElevationMaskMsg_t::mask, 7.0));
            f.inject(report(&misketGeoidalModelMsg_t::model, misketGeoidalModel_t(2)));
            f.inject(report(&misketBaseNameMsg_t::name, std::string("BASE")));
            f.inject(report(&misketGreetingMsg_t::enabled, false));
            r.edit(page);
            f.seam.clearSent();
            errorText_t errors;
            page.submit(errors);
            QVERIFY2(sentTypes(f) == r.sent, r.name);
            QVERIFY2(errors.lines() == r.errors, qPrintable(QString(r.name) + ": " + errors.lines().join("|")));
        }
    }

    // The values sent are the edits' values, and a setter changes nothing
    // on the page until the driver reports the item again.
    void sentValuesAndNoEchoBeforeTheReport()
    {
        proxyFixture_t f;
        tinyPage_t page(f.dev);
        f.inject(report(&misketElevationMaskMsg_t::mask, 7.0));
        f.inject(report(&misketBaseNameMsg_t::name, std::string("BASE")));
        page.maskEdit->setText("12.5");
        page.baseEdit->setText("ROOF");
        f.seam.clearSent();
        errorText_t errors;
        page.submit(errors);
        const auto sent = f.seam.sentDeviceMessages(proxyFixture_t::portId);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].decode<misketElevationMaskMsg_t>().mask, 12.5);
        QCOMPARE(sent[1].decode<misketBaseNameMsg_t>().name, std::string("ROOF"));
        QCOMPARE(page.maskNow->text(), QString("7.0"));
        QCOMPARE(f.dev->baseName(), std::string("BASE"));
        screenshot(page, "page-binding-filled");
    }

    // A reported model: the label shows the list's item at it, the combo
    // that item; a model the list lacks leaves both empty.
    void unlistedComboValue()
    {
        const struct {
            unsigned model;
            const char* label;
            int index;
        } rows[] = {{0, "None", 0}, {2, "EGM2008", 2}, {3, "", -1}, {200, "", -1}};
        for (const auto& r : rows) {
            proxyFixture_t f;
            tinyPage_t page(f.dev);
            f.inject(report(&misketGeoidalModelMsg_t::model, misketGeoidalModel_t(r.model)));
            QCOMPARE(page.modelNow->text(), QString(r.label));
            QCOMPARE(page.modelEdit->currentIndex(), r.index);
            // a later report of a listed value, Reset: the combo follows
            f.inject(report(&misketGeoidalModelMsg_t::model, misketGeoidalModel_t(1)));
            page.reset();
            QCOMPARE(page.modelEdit->currentText(), QString("EGM96"));
            f.inject(report(&misketGeoidalModelMsg_t::model, misketGeoidalModel_t(r.model)));
            page.reset();
            QCOMPARE(page.modelEdit->currentIndex(), r.index);
        }
    }

    // A list shows no item while its value is unknown: from the start, and
    // again when the value stops being known; each known value fills it.
    // So do the lists inside a group's container edit (but one that is
    // another group's own edit, which follows that group) and a list the
    // group fills outside its edits once named. A list kept on purpose (a
    // selector) keeps what it showed.
    void listShowsNoItemWhileItsValueIsUnknown()
    {
        QWidget page;
        auto* label = new QLabel("--", &page);
        auto* combo = new QComboBox(&page);
        auto* boxLabel = new QLabel("--", &page);
        auto* box = new QWidget(&page);
        auto* inBox = new QComboBox(box);
        auto* othersInBox = new QComboBox(box);
        auto* outside = new QComboBox(&page);
        auto* keptLabel = new QLabel("--", &page);
        auto* kept = new QComboBox(&page);
        for (QComboBox* c : {combo, inBox, othersInBox, outside, kept})
            c->addItems({"Low", "Medium", "High"});
        bool known = false, otherKnown = true;
        int value = 0;
        pageBinding_t binding;
        auto& group = binding.combo([&] { return known; }, [&] { return value; }, label, combo);
        auto& boxGroup = binding
                             .add([&] { return known; }, {boxLabel}, [&] { boxLabel->setText(QString::number(value)); },
                                  {box},
                                  [&] {
                                      inBox->setCurrentIndex(value);
                                      outside->setCurrentIndex(value);
                                  })
                             .noItemWhileUnknown({outside});
        auto& otherGroup = binding.combo([&] { return otherKnown; }, [] { return 2; }, new QLabel(&page), othersInBox);
        auto& keptGroup = binding.combo([&] { return known; }, [&] { return value; }, keptLabel, kept)
                              .keepItemWhileUnknown({kept});
        otherGroup.update();
        const struct {
            const char* what;
            bool known;
            int value;
            const char* label;
            int index;
        } rows[] = {
            {"never reported", false, 0, "--", -1},
            {"reported", true, 2, "High", 2},
            {"no longer known", false, 2, "--", -1},
            {"known again", true, 1, "Medium", 1},
        };
        for (const auto& r : rows) {
            known = r.known;
            value = r.value;
            for (bindingGroup_t* g : {&group, &boxGroup, &keptGroup})
                g->update();
            QVERIFY2(label->text() == r.label, r.what);
            QVERIFY2(combo->currentIndex() == r.index, r.what);
            QVERIFY2(combo->currentText() == (r.index < 0 ? QString() : QString(r.label)), r.what);
            QVERIFY2(combo->isEnabled() == r.known, r.what);
            QVERIFY2(inBox->currentIndex() == r.index, r.what);
            QVERIFY2(outside->currentIndex() == r.index, r.what);
            QVERIFY2(keptLabel->text() == r.label, r.what);
            // the other group's value is known throughout
            QVERIFY2(othersInBox->currentIndex() == 2, r.what);
        }
        // The kept list went on showing its first item, then the last
        // value, while nothing was known.
        known = false;
        keptGroup.update();
        QCOMPARE(kept->currentText(), QString("Medium"));
    }

    // The label/list check holds a list to the page's rules, not to what
    // the page's binding does: a list the binding keeps on its item while
    // unknown passes only on the page whose rules keep it
    // (listsKeptWhileUnknown.h); kept anywhere else, it is reported.
    void labelListCheckHoldsKeptListsToThePageRules()
    {
        const struct {
            const char* page;
            const char* list;
            bool reported;
        } rows[] = {
            {"misketUiSolutionControl", "sbasModeCombo", false},
            {"misketUiSolutionControl", "datumCombo", true},
            {"dalrekUiNavigationMode", "sbasModeCombo", true},
            {"hemisphereUiNavigationMode", "dynamicModeCombo", false},
            {"misketUiDifferentialConfiguration", "dynamicModeCombo", true},
        };
        for (const auto& r : rows) {
            QWidget page;
            page.setObjectName(r.page);
            auto* form = new QFormLayout(&page);
            auto* label = new QLabel("--");
            auto* combo = new QComboBox;
            combo->setObjectName(r.list);
            combo->addItems({"Manual", "Auto"});
            form->addRow(label, combo);
            pageBinding_t binding;
            binding.combo([] { return false; }, [] { return 1; }, label, combo).keepItemWhileUnknown({combo});
            const QStringList shown = page_test::listsDisagreeingWithLabels(page);
            QVERIFY2(shown.isEmpty() != r.reported, qPrintable(QString("%1 %2: %3").arg(r.page, r.list, shown.join("; "))));
        }
    }

    // The unit list of a distance edit is a part of that edit: a group
    // holding the edit (alone or inside a container) leaves its unit as
    // the preference set it while the value is unknown, and the distance
    // typed is read in that unit. A list of the group that it keeps on its
    // item goes on showing it once the value is no longer known.
    void unitListOfADistanceEditIsNotTheGroups()
    {
        const page_test::distanceUnitPreference_t feet{distanceUsSurveyFeet};
        QWidget page;
        auto* label = new QLabel("--", &page);
        auto* box = new QWidget(&page);
        auto* inBox = new QComboBox(box);
        inBox->addItems({"Low", "High"});
        auto* alone = new distanceEdit_t(&page);
        auto* boxed = new distanceEdit_t(box);
        bool known = false;
        pageBinding_t binding;
        auto& group = binding.add([&] { return known; }, {label}, [&] { label->setText("12.5"); }, {alone, box},
                                  [&] {
                                      alone->setDistance(12.5, distanceMeters);
                                      boxed->setDistance(12.5, distanceMeters);
                                      inBox->setCurrentIndex(1);
                                  });
        for (bool k : {false, true, false}) {
            known = k;
            group.update();
            for (distanceEdit_t* e : {alone, boxed}) {
                QCOMPARE(e->findChild<QComboBox*>()->currentText(), QString("sft"));
                QCOMPARE(e->unit(), distanceUsSurveyFeet);
            }
            // the group's own list inside the container follows the rule
            QCOMPARE(inBox->currentIndex(), k ? 1 : -1);
        }
        QCOMPARE(alone->findChild<QLineEdit*>()->text(), QString("41.010"));
        group.keepItemWhileUnknown({inBox});
        for (bool k : {true, false}) {
            known = k;
            group.update();
            QCOMPARE(inBox->currentIndex(), 1);
        }
    }

    // A later report refills an edit the operator has not touched since the
    // last fill, so a list never keeps showing a value the receiver left;
    // an edit the operator changed keeps the change.
    void laterReportsMoveUntouchedEdits()
    {
        const struct {
            const char* what;
            unsigned first, later;
            int touched;  // the operator's pick before the later report; -2: none
            const char* label;
            int index;
        } rows[] = {
            {"listed, then unlisted", 1, 3, -2, "", -1},
            {"unlisted, then listed", 200, 2, -2, "EGM2008", 2},
            {"listed, then listed", 1, 0, -2, "None", 0},
            {"picked, then unlisted", 1, 3, 0, "", 0},
            {"picked no item, then listed", 1, 2, -1, "EGM2008", -1},
        };
        for (const auto& r : rows) {
            proxyFixture_t f;
            tinyPage_t page(f.dev);
            f.inject(report(&misketGeoidalModelMsg_t::model, misketGeoidalModel_t(r.first)));
            if (r.touched != -2)
                page.modelEdit->setCurrentIndex(r.touched);
            f.inject(report(&misketGeoidalModelMsg_t::model, misketGeoidalModel_t(r.later)));
            QVERIFY2(page.modelNow->text() == r.label, r.what);
            QVERIFY2(page.modelEdit->currentIndex() == r.index,
                     qPrintable(QString(r.what) + ": " + QString::number(page.modelEdit->currentIndex())));
        }
        // The same for a text field.
        proxyFixture_t f;
        tinyPage_t page(f.dev);
        f.inject(report(&misketElevationMaskMsg_t::mask, 7.0));
        f.inject(report(&misketElevationMaskMsg_t::mask, 9.0));
        QCOMPARE(page.maskEdit->text(), QString("09.0"));
    }

    // The notice after an Apply that sent nothing names the rows whose list
    // shows no item by their captions.
    void nothingSentNoticeNamesTheRows()
    {
        proxyFixture_t f;
        tinyPage_t page(f.dev);
        QCOMPARE(rowCaption(page.modelEdit), QString("model"));
        QVERIFY(nothingSentText(&page).contains("not reported"));
        f.inject(report(&misketGeoidalModelMsg_t::model, misketGeoidalModel_t(9)));
        const QString text = nothingSentText(&page);
        QVERIFY2(text.contains("\nmodel\n"), qPrintable(text));
        QVERIFY(!text.contains("mask"));
    }

    // Apply's notice follows what this submit's steps sent: none when a
    // setting went out, the notice when none did, whatever else the page
    // sent (a question back) or did not.
    void applyNoticeFollowsTheSendsOfThisSubmit()
    {
        const struct {
            const char* what;
            bool reported;
            bool askBack;
            bool notice;
        } rows[] = {
            {"nothing reported", false, false, true},
            {"nothing reported, a question back", false, true, true},
            {"a setting sent", true, false, false},
            {"a setting sent and a question back", true, true, false},
        };
        for (const auto& r : rows) {
            proxyFixture_t f;
            applyPage_t page(f.dev, r.askBack);
            if (r.reported)
                f.inject(report(&misketGreetingMsg_t::enabled, true));
            f.seam.clearSent();
            page_test::apply(page);
            auto* box = page.findChild<QMessageBox*>("nothingSentBox");
            const bool shown = box && box->isVisible();
            QVERIFY2(shown == r.notice, r.what);
            QVERIFY2(sentTypes(f).isEmpty() == !(r.reported || r.askBack), r.what);
            if (shown)
                QVERIFY2(box->text().contains("not reported"), qPrintable(box->text()));
            if (r.askBack && !r.reported) {
                page.resize(360, 200);
                screenshot(page, "page-binding-notice-after-question");
            }
        }
        // The binding counts the sends of one submit only.
        proxyFixture_t f;
        applyPage_t page(f.dev, false);
        f.inject(report(&misketGreetingMsg_t::enabled, true));
        page.binding.beginSubmit();
        QCOMPARE(page.binding.sendsOfSubmit(), 0);
        page.submit();
        QCOMPARE(page.binding.sendsOfSubmit(), 1);
        QCOMPARE(pageBinding_t::bindingsOf(&page), QList<pageBinding_t*>{&page.binding});
        QVERIFY(pageBinding_t::bindingsOf(page.maskNow).isEmpty());
    }

    // A label linked to a help page opens it through the installed opener.
    void helpLinkOpensItsPage()
    {
        QLabel label("Note: See help page before changing these settings");
        linkLabelToHelp(&label, "NavigationModes.htm");
        QCOMPARE(label.property("helpPage").toString(), QString("NavigationModes.htm"));
        QVERIFY(label.text().contains("<a href=\"NavigationModes.htm\">help page</a>"));
        QStringList opened;
        setHelpPageOpener([&](const QString& page) { opened << page; });
        emit label.linkActivated("NavigationModes.htm");
        setHelpPageOpener({});
        QCOMPARE(opened, QStringList{"NavigationModes.htm"});
        QVERIFY(!openHelpPage("NavigationModes.htm"));
    }

    void editHelpers()
    {
        QLineEdit e;
        const struct {
            unsigned value;
            int width;
            const char* text;
        } uints[] = {{7, 3, "007"}, {12, 4, "0012"}, {1234, 3, "1234"}, {0, 1, "0"}};
        for (const auto& u : uints) {
            setEditUInt(&e, u.value, u.width);
            QCOMPARE(e.text(), QString(u.text));
        }
        setEditDouble(&e, 5.0, 4, 1);
        QCOMPARE(e.text(), QString("05.0"));
        setEditDouble(&e, 10.0, 5, 1);
        QCOMPARE(e.text(), QString("010.0"));
    }
};

QTEST_MAIN(pageBindingTest)
#include "pageBindingTest.moc"
