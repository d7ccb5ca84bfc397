// The new USB log file dialog: the automatic and manual choices, the 8.3
// rule, and the command-text rule for characters a receiver command cannot
// carry; a rejected name keeps the dialog open.

#include "qtest_group.h"

#include "vorn-gui-hemisphere/usbLoggingNewFileDialog.h"

#include "proxyFixture.h"

#include "hemispherePageTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace usb_logging_new_file_dialog_cases {

namespace {

const QString forbiddenLine = QStringLiteral("Space []<>:;\",+=?/\\");

// Presses "OK" and returns the error lines shown (empty when none).
QStringList pressOk(usbLoggingNewFileDialog_t& dialog)
{
    QStringList lines;
    // A modal error box can hold click() until it is closed, so the answer is queued beforehand
    // and runs in the box's event loop. The object name keeps it from closing some other box.
    QTimer::singleShot(0, [&lines] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->objectName() == "errorTextBox") {
            lines = box->text().split('\n', Qt::SkipEmptyParts);
            box->done(QMessageBox::Ok);
        }
    });
    dialog.findChild<QPushButton*>("okButton")->click();
    // If no box opened, the queued call is still waiting; it has to run now, while lines, which it
    // holds by reference, exists.
    QCoreApplication::processEvents();
    return lines;
}

} // namespace

class usbLoggingNewFileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void form()
    {
        // The parent comes first so that the dialog, its child, is destroyed before it; in the
        // other order the parent would delete an object on the stack.
        QWidget parent;
        usbLoggingNewFileDialog_t dialog(&parent);
        QCOMPARE(dialog.windowTitle(), QString("New USB Log File"));
        auto* type = dialog.findChild<QComboBox*>("nameTypeCombo");
        auto* edit = dialog.findChild<QLineEdit*>("nameLineEdit");
        QCOMPARE(type->currentText(), QString("Automatic"));
        QVERIFY(!edit->isEnabled());
        QCOMPARE(edit->property("keypadType").toString(), QString("full"));
        type->setCurrentIndex(1);
        QVERIFY(edit->isEnabled());
        edit->setText("LOG01.BIN");
        dialog.show();
        QCoreApplication::processEvents();
        page_test::screenshot(dialog, "hemisphere-usbLoggingNewFileDialog");
    }

    void manualNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");  // empty: accepted; "8.3": the three-line error
        QTest::newRow("8.3") << "ABCDEFGH.TXT" << "";
        QTest::newRow("no extension") << "LOG" << "";
        QTest::newRow("ends in full stop") << "LOG." << "";
        // Both ways to split it fit the lengths: ab and c.d, or ab.c and d.
        QTest::newRow("two full stops") << "ab.c.d" << "";
        QTest::newRow("small letters") << "log01.bin" << "";
        QTest::newRow("hyphen") << "a-b_c.x" << "";
        QTest::newRow("empty") << "" << "8.3";
        QTest::newRow("nine before the stop") << "ABCDEFGHI.TXT" << "8.3";
        QTest::newRow("four after the stop") << "LOG.TEXT" << "8.3";
        // The part before the stop may not be empty, though the one after it may, as in "LOG."
        // above.
        QTest::newRow("only an extension") << ".TXT" << "8.3";
        QTest::newRow("blank") << "A B" << "8.3";
        QTest::newRow("comma") << "A,B" << "8.3";
        QTest::newRow("quote") << "A\"B" << "8.3";
        QTest::newRow("backslash") << "A\\B" << "8.3";
        QTest::newRow("question mark") << "A?B" << "8.3";
        // From here on the names fit the 8.3 lengths and hold none of the characters in
        // forbiddenLine, so only the command-text rule can refuse them.
        QTest::newRow("star") << "A*B.TXT" << "File name must not hold the character *";
        QTest::newRow("hash") << "A#B" << "File name must not hold the character #";
        QTest::newRow("second command") << "$JBOOT" << "File name must not hold the character $";
        QTest::newRow("command inside") << "A$JBOOT" << "File name must not hold the character $";
        QTest::newRow("tab") << "A\tB" << "File name must not hold control characters or line breaks";
        // fromUtf8 turns the two bytes into one character, so the name is four characters long.
        QTest::newRow("non-ASCII") << QString::fromUtf8("CAF\xc3\x89") << "File name must hold only ASCII characters";
    }

    void manualNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, error);
        QWidget parent;
        usbLoggingNewFileDialog_t dialog(&parent);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.findChild<QComboBox*>("nameTypeCombo")->setCurrentIndex(1);
        dialog.findChild<QLineEdit*>("nameLineEdit")->setText(name);
        dialog.show();
        const QStringList lines = pressOk(dialog);
        // fileName() gives the entered name even when it was refused, so it is the accepted signal
        // that says whether the name counts.
        QCOMPARE(dialog.fileName(), name.toStdString());
        if (error.isEmpty()) {
            QCOMPARE(lines, QStringList());
            QCOMPARE(accepted.count(), 1);
            return;
        }
        const QStringList expected = error == "8.3"
            ? QStringList{"Filename must be in 8.3 format.", "It may not contain any of the following:", forbiddenLine}
            : QStringList{error};
        QCOMPARE(lines, expected);
        QCOMPARE(accepted.count(), 0);
        QVERIFY(dialog.isVisible());
    }

    // Automatic ignores the text left in the edit; Cancel leaves the name.
    void automaticAndCancel()
    {
        QWidget parent;
        usbLoggingNewFileDialog_t dialog(&parent);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        auto* type = dialog.findChild<QComboBox*>("nameTypeCombo");
        type->setCurrentIndex(1);
        dialog.findChild<QLineEdit*>("nameLineEdit")->setText("A B");
        dialog.show();
        QCOMPARE(pressOk(dialog).size(), 3);
        QCOMPARE(dialog.fileName(), std::string("A B"));
        type->setCurrentIndex(0);
        QVERIFY(!dialog.findChild<QLineEdit*>("nameLineEdit")->isEnabled());
        QCOMPARE(dialog.findChild<QLineEdit*>("nameLineEdit")->text(), QString("A B"));
        // The text just refused is still in the disabled edit, but automatic mode does not check
        // it.
        QCOMPARE(pressOk(dialog), QStringList());
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(dialog.fileName(), std::string());

        type->setCurrentIndex(1);
        dialog.findChild<QLineEdit*>("nameLineEdit")->setText("NEW.LOG");
        // Accepting hid the dialog, so it is shown again for the Cancel part.
        dialog.show();
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(accepted.count(), 1);
        // NEW.LOG was typed but not confirmed, so the result of the last OK stands.
        QCOMPARE(dialog.fileName(), std::string());
    }
};

} // namespace usb_logging_new_file_dialog_cases

using usb_logging_new_file_dialog_cases::usbLoggingNewFileDialogTest;

SUITE_QTEST_CLASS(usbLoggingNewFileDialogTest)
#include "usbLoggingNewFileDialogTest.moc"
