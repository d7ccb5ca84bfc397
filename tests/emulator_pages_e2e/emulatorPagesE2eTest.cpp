// The command-line emulator of each maker family as a new user meets it in
// the application: the device added through the add-device dialog and
// opened on the server's pseudo-terminal, the seeded receiver's model and
// firmware on Receiver Information, its modes on Navigation Modes, and the
// device window (with its quality panel) over the streamed sky.

#include "family_emulator.h"
#include "qt/app_session.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/qualityWidgets.h"
#include "vorn_common_qt_gui/tarselDeviceGui.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using hobrak_test::seeded_emulator_t;

// A value label of a page that the seeded receiver fills; `families` the
// families whose page has it (null: all).
struct filled_label_t {
    const char* page;
    const char* label;
    const char* families;
};

const filled_label_t filled_labels[] = {
    {"Receiver Information...", "modelLabel", nullptr},
    {"Receiver Information...", "serialNumberLabel", nullptr},
    {"Receiver Information...", "firmwareLabel", nullptr},
    {"Navigation Modes...", "overallModeLabel", nullptr},
    {"Navigation Modes...", "verticalModeLabel", "misket dalrek"},
    {"Navigation Modes...", "l1Label", "misket dalrek"},
    {"Navigation Modes...", "gpsLabel", "pannix torvel"},
    {"Navigation Modes...", "glonassLabel", "dalrek pannix torvel"},
};

QWidget* open_page(tarsel::device_t* device, const QString& title)
{
    for (QAction* a : device->deviceGui()->menu()->actions())
        if (a->text() == title) {
            a->setEnabled(true);
            a->trigger();
        }
    for (auto* p : device->deviceGui()->pageGroup()->pages())
        if (p->title() == title)
            return p->widget();
    return nullptr;
}

} // namespace

class emulatorPagesE2eTest : public QObject {
    Q_OBJECT

private slots:
    void pagesFill_data()
    {
        QTest::addColumn<QString>("family");
        for (const char* f : {"misket", "dalrek", "pannix", "torvel"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void pagesFill()
    {
        QFETCH(QString, family);
        // a first start of the application for each family
        QTemporaryDir dir;
        const QString prepared = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(prepared.isEmpty(), qPrintable(prepared));
        // on the real clock, as a user starts it: the pages take only data
        // of the present
        seeded_emulator_t emu{hobrak_test::make_family_emulator(family.toStdString(), true)};
        QVERIFY(emu.receiver);
        hobrak_test::app_session_t<seeded_emulator_t> s(emu);
        QString err = s.start();
        QVERIFY2(err.isEmpty(), qPrintable(err));
        const QString type = s.device_type(family);
        QVERIFY2(!type.isEmpty(), qPrintable(family));
        err = s.add_device(type, family + " emulator");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        tarsel::device_t* device = s.device;
        QVERIFY(s.run_until([&] { return device->deviceGui() && !device->deviceGui()->menu()->isEmpty(); }, 20000));
        device->resize(1000, 700);
        device->show();

        const QString shots = hobrak_test::screenshot_dir() + "/emulator-" + family;
        for (const char* title : {"Receiver Information...", "Navigation Modes..."}) {
            QWidget* page = open_page(device, title);
            QVERIFY2(page && page->isVisible(), title);
            for (const auto& f : filled_labels) {
                if (QString::fromLatin1(f.page) != title
                    || (f.families && !QString::fromLatin1(f.families).split(' ').contains(family)))
                    continue;
                auto* label = page->findChild<QLabel*>(f.label);
                QVERIFY2(label, f.label);
                const bool filled = s.run_until(
                    [&] { return !label->text().isEmpty() && label->text() != vorn_common_qt::NoDataString; }, 30000);
                QVERIFY2(filled, qPrintable(QString("%1 %2: %3").arg(title, f.label, label->text())));
            }
            page->grab().save(shots + "-" + QString(title).toLower().remove("...").replace(' ', '-') + ".png");
        }
        // the device window's quality panel: satellites used and DOPs, PDOP
        // at least HDOP and VDOP
        auto* panel = device->findChild<vorn_common_qt_gui::qualityPanel_t*>();
        QVERIFY(panel);
        auto value = [&](int light) { return panel->lights().at(light)->valueText().toDouble(); };
        const bool quality = s.run_until(
            [&] {
                for (int light = 0; light < 4; ++light)
                    if (panel->lights().at(light)->valueText().isEmpty())
                        return false;
                return true;
            },
            30000);
        // all 14 satellites of the open sky in the solution, GPS and GLONASS
        s.run_until([&] { return value(0) == 14; }, 30000);
        device->grab().save(shots + "-device-window.png");
        QVERIFY2(quality, qPrintable(panel->lights().at(0)->valueText() + " " + panel->lights().at(1)->valueText()));
        QCOMPARE(value(0), 14.0);
        QVERIFY(value(2) > 0 && value(3) > 0);
        QVERIFY(value(1) >= value(2) && value(1) >= value(3));
    }
};

QTEST_MAIN(emulatorPagesE2eTest)
#include "emulatorPagesE2eTest.moc"
