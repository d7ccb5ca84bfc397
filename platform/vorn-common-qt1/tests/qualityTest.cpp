// Quality settings: defaults, the settings store round trip, and the
// quality of a correction age.

#include "qtest_group.h"

#include "vorn-common-qt/qualitySettings.h"
#include "vorn-common-qt/remoteController.h"

#include "zqconfig/config.h"

#include <QtTest>

namespace quality_cases {

using namespace vorn_common_qt;

namespace {
// A family's settings with its own two defaults, as the proxies make them.
class familySettings_t : public qualitySettings_t {
public:
    familySettings_t() { init(); }
    void reset() override
    {
        // The base reset must come first, because it also sets the two family fields to its own
        // defaults; init() then puts 6 and 2 back.
        qualitySettings_t::reset();
        init();
    }

private:
    void init()
    {
        satUsedGreater = 6;
        satUsedLess = 2;
    }
};
} // namespace

class qualityTest : public QObject {
    Q_OBJECT
private slots:
    void saveLoadAndReset()
    {
        familySettings_t s;
        s.pdopLess = 2.5f;
        s.ageGreater = 45;
        s.typeCorrRed = 7;
        zqconfig::config_t store;
        s.save(store, "port_3_");
        QVERIFY(store.contains("port_3_quality_pdop_less"));
        // Saving writes the whole record, not just the three changed values, so a new stored
        // setting raises this number.
        QCOMPARE(store.size(), std::size_t(18));

        familySettings_t back;
        back.load(store, "port_3_");
        QCOMPARE(back.pdopLess, 2.5f);
        QCOMPARE(back.ageGreater, 45u);
        QCOMPARE(back.typeCorrRed, 7u);

        // Moves the field off the family default first, so the check for 2 proves that reset()
        // restored it.
        back.satUsedLess = 9;
        back.reset();
        QCOMPARE(back.satUsedGreater, 6u);
        QCOMPARE(back.satUsedLess, 2u);
        QCOMPARE(back.pdopLess, qualitySettings_t().pdopLess);

        // Missing keys leave the fields alone.
        zqconfig::config_t empty;
        back.ageGreater = 99;
        back.load(empty, "port_3_");
        QCOMPARE(back.ageGreater, 99u);
    }

    void correctionAgeQuality()
    {
        qualitySettings_t s;
        // Both limits are inclusive: an age of 10 still rates 1, 10.5 falls between the limits and
        // rates 2, and 30 already rates 3.
        s.ageLess = 10;
        s.ageGreater = 30;
        QCOMPARE(s.qualityDiffAge(0), 1);
        QCOMPARE(s.qualityDiffAge(10), 1);
        QCOMPARE(s.qualityDiffAge(10.5), 2);
        QCOMPARE(s.qualityDiffAge(30), 3);
    }

    void perPortSettings()
    {
        remoteController_t c;
        allQualitySettings_t all(&c);
        qualitySettings_t* a = all.settings(1);
        // Settings are made per port and kept, so asking again for port 1 gives the same object.
        QCOMPARE(all.settings(1), a);
        QVERIFY(all.settings(2) != a);
        a->hdopLess = 99;
        // Defaults are written into the existing objects, so a pointer obtained earlier stays
        // usable and shows the new values.
        all.useDefaults();
        QCOMPARE(a->hdopLess, qualitySettings_t().hdopLess);
    }
};

} // namespace quality_cases

using quality_cases::qualityTest;

SUITE_QTEST_CLASS(qualityTest)
#include "qualityTest.moc"
