#ifndef PAGES_COMMON_TESTS_USBFIRMWARETESTSUPPORT_H
#define PAGES_COMMON_TESTS_USBFIRMWARETESTSUPPORT_H

// Test support for the USB firmware lists of every family: a folder on a
// drive is listed only when it passes the whole-package check a folder
// chosen in the file dialog gets; one bad component leaves it out.

#include "maintenanceTestSupport.h"

#include <QDir>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace page_test {

// A component of the family's packages by component type.
using componentMaker_t = std::function<QByteArray(std::uint8_t type)>;

// The component with one data digit changed (its checksum no longer fits).
inline QByteArray withBadChecksum(QByteArray srec)
{
    const int at = int(srec.indexOf("S3")) + 12;
    srec[at] = srec[at] == '0' ? '1' : '0';
    return srec;
}

// The component without its last line (the end record).
inline QByteArray withoutEndRecord(const QByteArray& srec)
{
    const int last = int(srec.lastIndexOf('\n', srec.size() - 2));
    return srec.left(last + 1);
}

// Dialog is the family's USB firmware dialog (scan(root, productCode),
// isScanning()); make writes components of the product productCode.
template <typename Dialog>
void checkUsbFoldersCheckedWhole(const componentMaker_t& make, int productCode, const QString& shotName)
{
    struct folder_t {
        const char* name;
        QByteArray second;  // the file beside a good BOOT1 component
        bool listed;
    };
    const QByteArray nav = make(2);
    const folder_t folders[] = {
        {"whole", nav, true},
        {"bad_checksum", withBadChecksum(nav), false},
        {"no_end_record", withoutEndRecord(nav), false},
        {"cut_in_a_line", nav.left(nav.size() - 30), false},
        {"text_as_firmware", "hello\n", false},
    };
    QTemporaryDir drive;
    QVERIFY(drive.isValid());
    QSet<QString> expected;
    for (const folder_t& f : folders) {
        const QString dir = drive.filePath(QStringLiteral("updates/") + f.name);
        QVERIFY(QDir().mkpath(dir));
        writeFile(dir + "/a_boot1.srec", make(0));
        writeFile(dir + "/b_nav.srec", f.second);
        writeFile(dir + "/notes.txt", "not firmware");
        if (f.listed)
            expected << f.name;
    }
    Dialog dialog(nullptr);
    dialog.scan(drive.path(), productCode);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isScanning(), 10000);
    QCoreApplication::processEvents();  // the last packages the scan posted
    auto* tree = dialog.template findChild<QTreeWidget*>("treeWidget");
    QVERIFY(tree);
    QSet<QString> listed;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        listed << tree->topLevelItem(i)->text(0);
    QCOMPARE(listed, expected);
    QCOMPARE(dialog.template findChild<QLabel*>("packageCountLabel")->text(),
             QString("%1 firmware package(s) found").arg(expected.size()));
    dialog.resize(640, 300);
    dialog.show();
    screenshot(dialog, shotName);
    dialog.hide();
}

} // namespace page_test

#endif
