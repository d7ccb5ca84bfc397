// A Vector device added in the application framework and opened on the
// device server's pseudo-terminal, with the stateful Hemisphere receiver on
// the far side: the device window loads the Hemisphere device-GUI plug-in,
// its menu holds the Hemisphere pages, and the navigation modes page opened
// from it shows the receiver's GPS switch.

#include "vorn-message-hemisphere/deviceInfoHemisphere.h"

#include "hemisphere_stateful_receiver.h"
#include "qt/device_window_e2e.h"

#include "vorn-common-qt/strings.h"

#include <QTemporaryDir>
#include <QtTest>

class hemisphereDeviceWindowE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::hemisphere_stateful_receiver_t emu{hobrak_test::hemisphere_stateful_receiver_t::model_vector};

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void hemispherePagesInTheDeviceWindowMenu()
    {
        hobrak_test::check_device_window(
            emu, {vorn_common_qt::deviceInfoHemisphereVector_t::instance().desc(), "hemisphereVector",
                  "Navigation Modes...", "gpsLabel", vorn_common_qt::YesString});
    }
};

QTEST_MAIN(hemisphereDeviceWindowE2eTest)
#include "hemisphereDeviceWindowE2eTest.moc"
