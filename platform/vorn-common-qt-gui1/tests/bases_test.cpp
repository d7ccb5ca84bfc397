// Window, dialog and page bases; the error collector.
#include "paintCounter.h"
#include "qtest_group.h"

#include <vorn_common_qt_gui/dialogPage.h>
#include <vorn_common_qt_gui/errorText.h>
#include <vorn_common_qt_gui/scrollBarTreeWidget.h>
#include <vorn_common_qt_gui/tarselDialog.h>
#include <vorn_common_qt_gui/tarselMainWindow.h>
#include <vorn_common_qt_gui/tarselPage.h>
#include <zqconfig/config.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace bases_cases {

using namespace vorn_common_qt_gui;

namespace {

// Records the order of the base operations a group runs on its dialogs.
class recordingDialog_t : public tarselDialog_t
{
public:
    // The log is shared by all dialogs of a test, so it shows the order across dialogs and not
    // only within one. The pointer is kept without ownership, so the list must outlive the dialog.
    recordingDialog_t(const QString &name, QStringList *log, QWidget *parent = nullptr)
        : tarselDialog_t(parent), m_log(log)
    {
        // The name goes into the log lines and, in lower case, into the settings keys: "dlgB"
        // saved for port 3 gives "port_3_dlgb_geometry".
        setObjectName(name);
        setWindowTitle(name + " Title");
    }
    // Logs first and then runs the base, so the real keys still reach the config and a test can
    // check both the order and what was stored.
    void saveSettings(zqconfig::config_t &config, int index) override
    {
        *m_log << "save " + objectName() + " " + QString::number(index);
        tarselDialog_t::saveSettings(config, index);
    }
    void loadSettings(zqconfig::config_t &config, int index) override
    {
        *m_log << "load " + objectName() + " " + QString::number(index);
        tarselDialog_t::loadSettings(config, index);
    }
    // Stops at the log entry; the base version is not called.
    void useDefaults() override { *m_log << "defaults " + objectName(); }
    // Counts instead of logging, so clock ticks never mix with the logged order of save, load and
    // defaults.
    void handleClockTimeout() override { ++ticks; }
    int ticks = 0;

private:
    QStringList *m_log;
};

} // namespace

// Exercises the window, dialog and page bases through their public calls, signals and the keys
// they store. QtTest runs each private slot by itself, and a slot whose name ends in _data
// supplies the rows for the slot it is named after. No state is kept in the class: each slot
// builds its own group, dialogs and config, so the slots can run in any order.
class basesTest : public QObject
{
    Q_OBJECT

private slots:
    void outputKeyForms_data();
    void outputKeyForms();
    void addPageReturnsActionThatShowsThePage();
    void pageWindowIsTitledByItsMenuEntry_data();
    void pageWindowIsTitledByItsMenuEntry();
    void pageWindowNamesItsDevice();
    void groupRunsDialogsInPageOrderAndRelays();
    void closeAllDropsPagesAndOwnedWidgets();
    void dialogBaseSettingsRoundTrip();
    void dialogTitleAndClose();
    void mainWindowBase();
    void errorTextCollectsAndReportsOnce();
    void dialogPageShowsWithoutBlocking();
    void treeRowRepaintsNothingUnderIt_data();
    void treeRowRepaintsNothingUnderIt();
};

void basesTest::outputKeyForms_data()
{
    // Port 0 is a real port and gets its prefix like port 12; only -1 stands for "no port" here
    // and leaves the bare key. A check that took 0 for "none" would fail the first row.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("port 0") << 0 << "port_0_range";
    QTest::newRow("port 12") << 12 << "port_12_range";
    QTest::newRow("no port") << -1 << "range";
}

void basesTest::outputKeyForms()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    // The member and the free function must agree, otherwise a value stored under one form could
    // not be found through the other.
    tarselDialog_t dlg;
    QCOMPARE(QString::fromStdString(dlg.outputKey("range", index)), expected);
    QCOMPARE(QString::fromStdString(portKey("range", index)), expected);
}

void basesTest::addPageReturnsActionThatShowsThePage()
{
    tarselPageGroup_t group;
    auto *widget = new QLabel("page body");
    QPointer<QLabel> guard(widget);
    auto *page = new tarselPage_t("Solution Control...", widget, nullptr);
    QAction *action = group.addPage(page);
    QVERIFY(action);
    QCOMPARE(action->text(), QString("Solution Control..."));
    QCOMPARE(group.action(page), action);
    QCOMPARE(group.pages(), QList<tarselPage_t *>{page});
    // The action keeps the trailing dots of the menu entry, while the window title drops them.
    QCOMPARE(widget->windowTitle(), QString("Solution Control"));
    // Adding a page only prepares it; the widget stays hidden until its action is triggered.
    QVERIFY(!widget->isVisible());
    action->trigger();
    QVERIFY(widget->isVisible());
    emit group.hideAllSubWindows();
    QVERIFY(!widget->isVisible());
    // A null page is accepted and yields no action, so a caller has to check the result before
    // using it.
    QCOMPARE(group.addPage(nullptr), nullptr);
}

void basesTest::pageWindowIsTitledByItsMenuEntry_data()
{
    QTest::addColumn<QString>("formTitle");
    QTest::addColumn<QString>("menuEntry");
    QTest::addColumn<QString>("windowTitle");
    // The title comes from the menu entry whatever the form carried before, even a title of its
    // own or an empty one. The closing dots and the mnemonic mark go: "&Restart..." becomes
    // "Restart". An entry with neither is taken over as it is.
    QTest::newRow("designer default") << "Form" << "Solution Control..." << "Solution Control";
    QTest::newRow("form's own title") << "Output Messages" << "Output Configuration..." << "Output Configuration";
    QTest::newRow("no title") << "" << "1PPS Configuration..." << "1PPS Configuration";
    QTest::newRow("mnemonic") << "Form" << "&Restart..." << "Restart";
    QTest::newRow("plain entry") << "Dialog" << "Time Device Settings" << "Time Device Settings";
}

void basesTest::pageWindowIsTitledByItsMenuEntry()
{
    QFETCH(QString, formTitle);
    QFETCH(QString, menuEntry);
    QFETCH(QString, windowTitle);
    tarselPageGroup_t group;
    auto *form = new QLabel("page body");
    form->setWindowTitle(formTitle);
    auto *page = new tarselPage_t(menuEntry, form, nullptr);
    group.addPage(page)->trigger();
    // The label has no parent, so it opens as a window of its own and its title is what the user
    // sees.
    QVERIFY(form->isWindow() && form->isVisible());
    QCOMPARE(form->windowTitle(), windowTitle);
}

// Plain page windows name the window they belong to, set before or after
// the page was added, and follow a rename; a dialog keeps its own title.
void basesTest::pageWindowNamesItsDevice()
{
    // Declared before the group, so it is destroyed after the group and the dialog that points to
    // it.
    QStringList log;
    tarselPageGroup_t group;
    auto *early = new QLabel("page body");
    group.addPage(new tarselPage_t("Solution Control...", early, nullptr));
    // The name arrives through the signal here and through setSubWindowName() further down; both
    // routes have to retitle the pages. The group also has to remember the name, because the page
    // added next gets it without a new signal.
    emit group.newSubWindowName("Misket - Misket Base");
    auto *late = new QLabel("page body");
    group.addPage(new tarselPage_t("Navigation Modes...", late, nullptr));
    auto *dlg = new recordingDialog_t("D", &log);
    group.addPage(new tarselPage_t("Log Data...", dlg, nullptr));
    // Read after the page was added, so the comparison at the end covers the rename only.
    const QString dialogTitle = dlg->windowTitle();
    QCOMPARE(early->windowTitle(), QString("Solution Control - [Misket - Misket Base]"));
    QCOMPARE(late->windowTitle(), QString("Navigation Modes - [Misket - Misket Base]"));
    // A rename replaces the bracketed part instead of adding a second one, so the title must be
    // built from the page's plain title each time.
    group.setSubWindowName("Misket - Rover");
    QCOMPARE(early->windowTitle(), QString("Solution Control - [Misket - Rover]"));
    QCOMPARE(late->windowTitle(), QString("Navigation Modes - [Misket - Rover]"));
    QCOMPARE(dlg->windowTitle(), dialogTitle);
}

// B is added before A, so a group that sorted its pages by name would produce a different log.
void basesTest::groupRunsDialogsInPageOrderAndRelays()
{
    QStringList log;
    QWidget window;
    // Destroyed before the window, which owns both dialogs, and before the log they write to.
    tarselPageGroup_t group;
    auto *b = new recordingDialog_t("dlgB", &log, &window);
    auto *a = new recordingDialog_t("dlgA", &log, &window);
    group.addPage(new tarselPage_t("B...", b));
    group.addPage(new tarselPage_t("A...", a));
    // A page whose widget is no dialog takes part in none of the operations below and must not
    // disturb the run over the others.
    group.addPage(new tarselPage_t("plain", new QLabel));

    zqconfig::config_t config;
    // An explicit move counts as a placement even though the dialog has not been shown, and that
    // decides whether a geometry key is written.
    b->move(30, 40);   // placed; A never was
    group.saveSettings(config, 3);
    group.loadSettings(config, 3);
    group.useDefaults();
    // Each operation finishes for all dialogs before the next begins, and the port index 3 arrives
    // unchanged.
    QCOMPARE(log, (QStringList{"save dlgB 3", "save dlgA 3", "load dlgB 3", "load dlgA 3",
                               "defaults dlgB", "defaults dlgA"}));
    QVERIFY(config.contains("port_3_dlgb_geometry"));
    // a dialog never placed keeps no place: shown later it opens over its window
    QVERIFY(!config.contains("port_3_dlga_geometry"));

    // the clock reaches a dialog that can be seen; a hidden one catches up
    // when it is shown
    a->show();
    // The clock is passed on only to a dialog that can be seen, so the signal has to wait until
    // the dialog is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(a));
    emit group.clockTimeout();
    QCOMPARE(a->ticks, 1);
    QCOMPARE(b->ticks, 0);
    window.show();
    b->show();
    // Polls with the event loop running, so a catch-up that arrives shortly after show() counts
    // too. The expected value is one: the single tick missed while hidden.
    QTRY_COMPARE(b->ticks, 1);
    // The group passes on the signal of its dialogs. One emission must give one relay; a dialog
    // connected twice would give two.
    QSignalSpy modified(&group, &tarselPageGroup_t::configurationModified);
    emit a->configurationModified();
    QCOMPARE(modified.count(), 1);
}

void basesTest::closeAllDropsPagesAndOwnedWidgets()
{
    QWidget window;
    tarselPageGroup_t group;
    // The guarded pointers turn null when their object is deleted, which is how the checks below
    // tell deleted from merely hidden.
    QPointer<QLabel> owned(new QLabel);
    QPointer<tarselDialog_t> parented(new tarselDialog_t(&window));
    group.addPage(new tarselPage_t("Owned", owned));
    QPointer<QAction> action(group.addPage(new tarselPage_t("Parented", parented)));
    // Shown first, so that the later check for a hidden dialog proves that closeAll() hid it.
    parented->show();
    group.closeAll();
    // The test runs no event loop between closeAll() and these checks, so the pages, their widgets
    // and their actions must be gone by the time the call returns.
    QVERIFY(group.pages().isEmpty());
    QVERIFY(!owned);     // a parentless page widget goes with its page
    QVERIFY(parented);   // a dialog of the window stays with the window
    QVERIFY(!parented->isVisible());
    QVERIFY(!action);
}

void basesTest::dialogBaseSettingsRoundTrip()
{
    // Lives outside the block, so the settings outlast the first dialog and are the only thing
    // handed to the second.
    zqconfig::config_t config;
    {
        tarselDialog_t dlg;
        // The object name is part of each key. It has to be set before saving or loading, and to
        // the same text both times.
        dlg.setObjectName("dlgScatterPlot");
        dlg.setGeometry(40, 50, 333, 222);
        // The visible state is stored as well: loading it is what shows the second dialog, without
        // any call to show().
        dlg.show();
        dlg.saveSettings(config, 7);
    }
    QVERIFY(config.contains("port_7_dlgscatterplot_geometry"));
    std::string visible;
    QVERIFY(config.getValue("port_7_dlgscatterplot_visible", visible));
    tarselDialog_t dlg;
    dlg.setObjectName("dlgScatterPlot");
    dlg.loadSettings(config, 7);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.size(), QSize(333, 222));
    // Another port's keys are not this dialog's.
    tarselDialog_t other;
    // Same name but port 8, so the dialog looks for keys starting with "port_8_", finds none and
    // stays hidden.
    other.setObjectName("dlgScatterPlot");
    other.loadSettings(config, 8);
    QVERIFY(!other.isVisible());
}

void basesTest::dialogTitleAndClose()
{
    tarselDialog_t dlg;
    dlg.setWindowTitle("Scatter Plot");
    QCOMPARE(dlg.title(), QString("Scatter Plot"));
    // title() returns the text without the bracketed device part, while windowTitle() still holds
    // all of it. updateWindowTitle() then writes the short form back to the window.
    dlg.setWindowTitle("Scatter Plot - [Misket - rover]");
    QCOMPARE(dlg.title(), QString("Scatter Plot"));
    dlg.updateWindowTitle();
    QCOMPARE(dlg.windowTitle(), QString("Scatter Plot"));

    dlg.setIsWindow(true);
    QVERIFY(dlg.isWindow());
    // The hint combines the minimize and maximize flags, so this test passes when at least one of
    // them is set.
    QVERIFY(dlg.windowFlags() & Qt::WindowMinMaxButtonsHint);

    QSignalSpy closed(&dlg, &tarselDialog_t::dlgClosed);
    dlg.show();
    dlg.accept();
    // Accepting counts as closing and must be reported exactly once, although it also hides the
    // dialog.
    QCOMPARE(closed.count(), 1);
}

void basesTest::mainWindowBase()
{
    zqconfig::config_t config;
    tarselMainWindow_t window;
    window.resize(640, 360);
    QVERIFY(window.canCloseAll());
    // A main window belongs to no port, so its keys carry no prefix, and saving and loading take
    // no index.
    QCOMPARE(window.outputKey("geometry"), std::string("geometry"));
    window.saveSettings(config);
    QVERIFY(config.contains("geometry"));
    tarselMainWindow_t restored;
    restored.loadSettings(config);
    QCOMPARE(restored.size(), QSize(640, 360));
    // Shown first, because closeAll() must hide the window itself and not only what it opened.
    window.show();
    window.closeAll();
    QVERIFY(!window.isVisible());
}

void basesTest::errorTextCollectsAndReportsOnce()
{
    {
        errorText_t err;
        QVERIFY(err.isEmpty());
        // No timer waits to dismiss a box here, so a box opened by mistake would hold the test up.
        QVERIFY(!err.report()); // nothing written: no box
    }
    errorText_t err;
    // Text is collected like a stream: the pieces join until Qt::endl ends the line, so one
    // message may take several writes and types.
    err << "RTCM Site ID must be 0 - " << 1023 << Qt::endl;
    err << "Height must be " << 4.0 << " m or less" << Qt::endl;
    err << "Rate " << 5u << Qt::endl;
    QVERIFY(!err.isEmpty());
    // Numbers take the stream's short form, 4.0 becoming "4", and the last Qt::endl adds no empty
    // line.
    QCOMPARE(err.lines(), (QStringList{"RTCM Site ID must be 0 - 1023",
                                       "Height must be 4 m or less", "Rate 5"}));
    QString shown;
    int boxes = 0;
    // report() does not return until its box is closed, so the closing has to be queued
    // beforehand. The timer fires inside the box's own event loop, reads the text and accepts the
    // box.
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            shown = box->text();
            box->accept();
        }
    });
    QVERIFY(err.report());
    QCOMPARE(boxes, 1);
    // The lines are joined by line breaks, with none after the last.
    QCOMPARE(shown, QString("RTCM Site ID must be 0 - 1023\nHeight must be 4 m or less\nRate 5"));
}

void basesTest::treeRowRepaintsNothingUnderIt_data()
{
    // The window's style sheet, and the colour the list's empty part shows
    // (its palette's base is #112233).
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QColor>("background");
    // Without a sheet the palette decides the colour. A sheet that names the tree overrides the
    // palette, and one that names only group boxes must leave the tree on its palette.
    QTest::newRow("no sheet") << QString() << QColor(0x11, 0x22, 0x33);
    QTest::newRow("a sheet colouring the tree") << "QTreeView { background-color: #ffeedd; }" << QColor(0xff, 0xee, 0xdd);
    QTest::newRow("a sheet for other widgets") << "QGroupBox { border: 2px solid #445566; }" << QColor(0x11, 0x22, 0x33);
}

void basesTest::treeRowRepaintsNothingUnderIt()
{
    // A row that changes repaints the list's row, never the group box and
    // window the list covers; the list still shows its background.
    QFETCH(QString, sheet);
    QFETCH(QColor, background);
    QWidget window;
    // Set on the window and inherited by everything inside it, so the tree is styled without a
    // sheet of its own.
    window.setStyleSheet(sheet);
    auto *box = new QGroupBox(QStringLiteral("Satellites"), &window);
    (new QVBoxLayout(&window))->addWidget(box);
    auto *tree = new scrollBarTreeWidget_t(box);
    (new QVBoxLayout(box))->addWidget(tree);
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Base, QColor(0x11, 0x22, 0x33));
    tree->setPalette(palette);
    tree->setColumnCount(2);
    auto *row = new QTreeWidgetItem(tree, {QStringLiteral("G5"), QStringLiteral("41")});
    new QTreeWidgetItem(tree, {QStringLiteral("G7"), QStringLiteral("38")});
    window.resize(300, 300);
    paintCounter_t underWindow(&window);
    paintCounter_t underBox(box);
    // An item view paints its rows on the viewport, so that is the widget to watch, not the tree.
    paintCounter_t list(tree->viewport());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(list.paints > 0);
    // Lets the paints left over from showing the window run out before the counters are cleared;
    // otherwise they would be charged to the row change.
    QCoreApplication::processEvents();
    underWindow.paints = underBox.paints = list.paints = 0;
    row->setText(1, QStringLiteral("44"));
    // Waiting for the list's paint proves that the change was drawn. The extra round of events
    // then gives a late paint of the box or window the chance to be counted before both are
    // compared with zero.
    QTRY_VERIFY(list.paints > 0);
    QCoreApplication::processEvents();
    QCOMPARE(underBox.paints, 0);
    QCOMPARE(underWindow.paints, 0);
    const QImage shown = tree->viewport()->grab().toImage();
    // Samples the middle of the viewport, 5 pixels above its lower edge. Two rows in a window 300
    // pixels high end well above that, so the pixel shows background and no item.
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() - 5), background);
}

void basesTest::dialogPageShowsWithoutBlocking()
{
    QWidget page;
    auto *box = new QMessageBox(QMessageBox::Question, "Confirm", "Go?",
                                QMessageBox::Yes | QMessageBox::No, &page);
    // Refers to the box without being its parent; the box belongs to the page widget.
    dialogPage_t holder(box);
    QSignalSpy finished(box, &QDialog::finished);
    holder.show(); // returns at once
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    // Closing through done() still emits finished() with the button's code, which is how a caller
    // learns the answer when show() does not wait for it.
    box->done(QMessageBox::Yes);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QMessageBox::Yes));
    // The same dialog can be shown again after it was answered; closing does not use it up.
    holder.show();
    QVERIFY(box->isVisible());
    delete box;
    holder.show(); // dialog gone: nothing happens
    QVERIFY(!holder.dialog());
}

} // namespace bases_cases

using bases_cases::basesTest;

// The using line above makes the bare class name visible here, outside its namespace. The moc file
// is included below because a Q_OBJECT class defined in a .cpp file needs its generated code in
// the same unit.
SUITE_QTEST_CLASS(basesTest)
#include "bases_test.moc"
