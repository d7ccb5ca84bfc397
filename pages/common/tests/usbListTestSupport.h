#ifndef PAGES_COMMON_TESTS_USBLISTTESTSUPPORT_H
#define PAGES_COMMON_TESTS_USBLISTTESTSUPPORT_H

// Test support for the USB file lists (profiles, web-interface packages):
// a drive that is not there is said so instead of shown as an empty list.

#include "pageTestSupport.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace page_test {

// List is the family's list dialog with scan(root) and isScanning(); the
// screenshot of the refusal is written as shotName.
template <typename List>
void checkMissingDriveIsSaid(const QString& shotName)
{
    QTemporaryDir drive;
    QVERIFY(drive.isValid());
    List list(nullptr);
    const QString gone = drive.filePath("gone");
    list.scan(gone);
    auto* label = list.template findChild<QLabel*>("scanStatusLabel");
    QVERIFY(label);
    QVERIFY(!label->isHidden());
    QCOMPARE(label->text(), gone + " cannot be read");
    QCOMPARE(list.template findChild<QTreeWidget*>("treeWidget")->topLevelItemCount(), 0);
    QVERIFY(!list.isScanning());
    list.show();
    screenshot(list, shotName);
    // A readable drive after it: the line goes.
    list.scan(drive.path());
    QVERIFY(label->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!list.isScanning(), 10000);
    list.hide();
}

} // namespace page_test

#endif
