// The WiFi passkey dialog of the compact receivers (no page of theirs
// shows it): the family's name and title, a password echo, and OK only
// while a passkey is typed.

#include "qtest_group.h"

#include "pageTestSupport.h"

#include "vorn-gui-pannix/pxUiWiFiPasskeyDialog.h"

#include <QLineEdit>

using namespace vorn_common_qt_gui;
using namespace page_test;

// This page's cases and helpers, apart from the other pages' of the same test program.
namespace wi_fi_passkey_dialog_cases {

class wiFiPasskeyDialogTest : public QObject {
    Q_OBJECT
private slots:
    void familyTitleAndOkOnlyWithAPasskey()
    {
        PXQ_N(UiWiFiPasskeyDialog_t) dialog(nullptr);
        const QString family = QStringLiteral(PXG_STR(PXQ_WORD));
        QCOMPARE(dialog.objectName(), family + "UiWiFiPasskeyDialog");
#ifdef VORN_MESSAGE_TORVEL
        QCOMPARE(dialog.windowTitle(), QString("TORVEL WiFi Passkey"));
#else
        QCOMPARE(dialog.windowTitle(), QString("PANNIX WiFi Passkey"));
#endif
        auto* edit = dialog.findChild<QLineEdit*>("passkeyEdit");
        auto* ok = dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QVERIFY(!ok->isEnabled());
        edit->setText(" pass key ");
        QVERIFY(ok->isEnabled());
        QCOMPARE(dialog.passkey(), QString(" pass key "));
        dialog.show();
        screenshot(dialog, family + "-wifi-passkey-dialog");
        dialog.clearPasskey();
        QVERIFY(!ok->isEnabled());
        QCOMPARE(dialog.passkey(), QString());
    }
};

} // namespace wi_fi_passkey_dialog_cases

using wi_fi_passkey_dialog_cases::wiFiPasskeyDialogTest;

SUITE_QTEST_CLASS(wiFiPasskeyDialogTest)
#include "wiFiPasskeyDialogTest.moc"
