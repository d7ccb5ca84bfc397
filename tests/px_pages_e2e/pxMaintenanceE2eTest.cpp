// Maintenance from the pages, end to end, on a pannix (torvel) device that
// the real device server runs on its pseudo-terminal: a firmware update of
// the family's product 8 and a web upload through the family's driver to
// the emulator's bootloaders and web loader (qt/maintenance_e2e.h).

#include "vorn-gui-pannix/pxUiFirmwareSelection.h"
#include "vorn-gui-pannix/pxUiFirmwareUpdate.h"
#include "vorn-gui-pannix/pxUiWebInterface.h"
#include "vorn-message-pannix/remotePannixDevice.h"

#include "pxEmulator.h"
#include "qt/maintenance_e2e.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;
using namespace hobrak_test::maintenance_e2e;
using session_t = hobrak_test::controller_session_t<PXQ_PROXY, hobrak_test::px_emulator_t>;

class pxMaintenanceE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::px_emulator_t emu;

private slots:
    void initTestCase()
    {
        const QString err = prepare(dir, emu);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void firmwareUpdateFromThePage()
    {
        using page_t = PXQ_N(UiFirmwareUpdate_t);
        firmware_update_from_the_page<session_t, page_t, PXQ_N(UiFirmwareSelector_t)>(
            emu, PXG_STR(PXQ_WORD), dir.path(), 8, PXG_STR(PXQ_WORD) "-firmware-update-live");
    }

    void webUploadFromThePage()
    {
        web_upload_from_the_page<session_t, PXQ_N(UiWebInterface_t)>(emu, PXG_STR(PXQ_WORD), dir.path(),
                                                                     PXG_STR(PXQ_WORD) "-web-upload-live");
    }
};

QTEST_MAIN(pxMaintenanceE2eTest)
#include "pxMaintenanceE2eTest.moc"
