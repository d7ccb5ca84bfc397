// The heading receivers' graph sets and quality-settings widgets: the
// eleven sources in order for both models, and the two titled editors with
// the model's correction modes when there is a proxy.

#include "qtest_group.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include "vorn-gui-hemisphere/hemisphereHeadingGraphSets.h"
#include "vorn-gui-hemisphere/hemisphereHeadingQualityConfig.h"

#include "vorn-message-hemisphere/remoteHemisphereModels.h"

#include "vorn_common_qt_gui/graphSources.h"

#include <memory>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace heading_quality_cases {

namespace {

// The ids come out in the set's own order, so comparing two such lists checks the order as well as
// the members.
QStringList ids(const deviceGraphSet_t& set)
{
    QStringList out;
    for (qualityGraph_t* s : set.sources())
        out << s->id();
    return out;
}

// The ids of the expected sources, made the same way, in order.
QStringList expectedIds()
{
    // The graphs are made only to read their ids. This list holds the only pointers to them here,
    // so the loop below deletes each one after copying its id.
    QList<qualityGraph_t*> made = {new diffTypeGraph_t(nullptr), new numSatsGraph_t(nullptr),
                                   new diffAgeGraph_t(nullptr),  new hdopGraph_t(nullptr),
                                   new vdopGraph_t(nullptr),     new pdopGraph_t(nullptr),
                                   new fixTypeGraph_t(nullptr),  new corrSatSnrGraph_t(nullptr),
                                   new rollGraph_t(nullptr),     new pitchGraph_t(nullptr),
                                   new heaveGraph_t(nullptr)};
    QStringList out;
    for (qualityGraph_t* g : made) {
        out << g->id();
        delete g;
    }
    return out;
}

// Each entry pairs a title (first) with its editor widget (second), in the order the widget holds
// them.
QStringList titles(const multiQualityConfigWidget_t& w)
{
    QStringList out;
    for (const auto& entry : w.configWidgets())
        out << entry.first;
    return out;
}

// value(0) gives a null widget when there are no entries, and the cast gives null for another
// editor type. Either way the placeholder comes back, so a comparison fails with readable text
// instead of a crash.
QStringList generalModes(const multiQualityConfigWidget_t& w)
{
    auto* general = qobject_cast<generalQualityConfigWidget_t*>(w.configWidgets().value(0).second);
    return general ? general->correctionModes() : QStringList{"<no GNSS editor>"};
}

} // namespace

class headingQualityTest : public QObject {
    Q_OBJECT
private slots:
    void graphSets()
    {
        QStringList expected = expectedIds();
        QCOMPARE(expected.size(), 11);
        // removeDuplicates returns how many entries it removed. With 0 all eleven ids differ, so
        // two swapped sources cannot pass the comparisons below.
        QCOMPARE(expected.removeDuplicates(), 0);
        hemisphereVectorGraphSet_t vector;
        hemisphereV500GraphSet_t v500;
        QCOMPARE(ids(vector), expected);
        QCOMPARE(ids(v500), expected);
    }

    void qualityWidgets_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("withProxy");
        QTest::newRow("Vector") << "Vector" << true;
        QTest::newRow("Vector, no proxy") << "Vector" << false;
        QTest::newRow("V500") << "V500" << true;
        QTest::newRow("V500, no proxy") << "V500" << false;
    }

    void qualityWidgets()
    {
        QFETCH(QString, model);
        QFETCH(bool, withProxy);
        // The fixture has a device even in the "no proxy" rows; there only the widget is given
        // null. It is declared before the widget, so the widget is destroyed first and does not
        // outlive the proxy it was given.
        proxyFixture_t f(model == "V500" ? "hemisphereV500" : "hemisphereVector");
        QVERIFY(f.dev);
        std::unique_ptr<multiQualityConfigWidget_t> w;
        if (model == "V500")
            w = std::make_unique<hemisphereV500QualityConfigWidget_t>(
                withProxy ? qobject_cast<remoteHemisphereV500Device_t*>(f.dev) : nullptr, nullptr);
        else
            w = std::make_unique<hemisphereVectorQualityConfigWidget_t>(
                withProxy ? qobject_cast<remoteHemisphereVectorDevice_t*>(f.dev) : nullptr, nullptr);
        QCOMPARE(titles(*w), (QStringList{"GNSS", "Attitude"}));
        QVERIFY(qobject_cast<attitudeQualityConfigWidget_t*>(w->configWidgets().value(1).second));
        // An editor left as constructed shows the modes to expect without a proxy.
        generalQualityConfigWidget_t plain;
        if (withProxy) {
            generalQualityConfigWidget_t reference;
            reference.setCorrectionModes(&f.dev->deviceInfo());
            // Guards the next check: if the device's modes equalled the untouched ones, a widget
            // that ignored its proxy, or got null from a failed cast, would pass too.
            QVERIFY(reference.correctionModes() != plain.correctionModes());
            QCOMPARE(generalModes(*w), reference.correctionModes());
            w->show();
            freshScreenshot(*w, "hemisphere-qualityConfig-" + model);
        } else {
            QCOMPARE(generalModes(*w), plain.correctionModes());
        }
    }
};

} // namespace heading_quality_cases

using heading_quality_cases::headingQualityTest;

// The class is declared in a source file, so the moc output for its Q_OBJECT has to be included
// here as well.
SUITE_QTEST_CLASS(headingQualityTest)
#include "headingQualityTest.moc"
