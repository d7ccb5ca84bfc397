// Framework pieces that need no device server: keys and orders, status
// texts, file replacement, help paths, the context's directories, the menu
// manager and the start-up file name.

#include "tarsel/context.h"
#include "tarsel/deviceStatus.h"
#include "tarsel/deviceStore.h"
#include "tarsel/dialogBases.h"
#include "tarsel/frameworkHelpers.h"
#include "tarsel/dlgUploadFile.h"
#include "tarsel/mainDialogs.h"
#include "tarsel/resizeWidget.h"
#include "tarsel/splitter.h"
#include "tarsel/truncatedLineEdit.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/strings.h"
#include "zqconfig/config.h"

#include "../src/keptDeviceEntries.h"
#include "../src/storedPortIds.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <set>

#include <algorithm>

using namespace tarsel;

namespace {
// Device information of a type word and capabilities of a test's choosing.
struct typeInfo_t : vorn_common_qt::deviceInfo_t
{
    // The base is default constructed first, so whatever these two setters leave alone keeps the
    // base's own default.
    typeInfo_t(const std::string &type, int capabilities)
    {
        setType(type);
        setCapabilities(capabilities);
    }
};
} // namespace

// QtTest runs the private slots in the order they are declared, initTestCase first. A slot with a
// _data partner runs once for each row the partner adds and picks up the columns with QFETCH by
// name, so the names and types there must match addColumn. The member dir lives as long as the
// test object; files and environment paths built on it stay valid across the slots and vanish with
// it.
class unitTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    // Returns void because QVERIFY leaves a function with a plain return. A failed open therefore
    // marks the test as failed but ends this helper alone; the calling slot goes on. The QFile
    // destructor closes the file, so the bytes are written out before the caller looks at it.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened and an empty one both give an empty array, so callers compare
    // with non-empty bytes to tell that the file is there.
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        // contextDirectories expects this variable to match the application data directory once a
        // context exists. An inherited value is cleared first, so that a match can be put down to
        // the context.
        qunsetenv("VORN_DATA_PATH");
        // Set before any slot builds a context, so that its application data directory lies in the
        // temporary directory and not among the user's own files.
        qputenv("VORN_APPDATA_PATH", (dir.path() + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir.path() + "/user").toUtf8());
    }

    // The main window loads devices in kinds: wind devices, "wind" or the
    // earlier "gyro", never among the input devices; blended ones alone;
    // output devices are the ones without the input capability.
    void deviceKindsForLoading_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("capabilities");
        QTest::addColumn<QString>("kinds");   // input, wind, blended, output
        QTest::newRow("receiver") << "misket" << 0x2000 << "1000";
        QTest::newRow("wind") << QString::fromStdString(vorn_common_qt::deviceNameWind) << 0x2000 << "0100";
        QTest::newRow("wind, older word") << "gyro" << 0x2000 << "0100";
        QTest::newRow("blended") << QString::fromStdString(vorn_common_qt::deviceNameBlended) << 0x2000 << "0010";
        // 0x20 is not zero, yet the device counts as output: the test is for one particular
        // capability, not for having none.
        QTest::newRow("output") << "tracker" << 0x20 << "0001";
        // The wind kind goes by the type word and the output kind by the absent input capability.
        // With "wind" and capabilities 0 both hold, so the second and fourth digits are 1.
        QTest::newRow("wind without input") << "wind" << 0 << "0101";
    }
    void deviceKindsForLoading()
    {
        QFETCH(QString, type);
        QFETCH(int, capabilities);
        QFETCH(QString, kinds);
        // The last row spells the word out as a literal, so the constant is pinned to the same
        // value here.
        QCOMPARE(vorn_common_qt::deviceNameWind, std::string("wind"));
        const typeInfo_t info(type.toStdString(), capabilities);
        QString got;
        // The order of this list gives the digits their places and must stay that of the kinds
        // column: input, wind, blended, output.
        for (deviceLoadType_t kind : {loadInputDevices, loadWindDevices, loadBlendedDevices, loadOutputDevices})
            got += isDeviceOfType(&info, kind) ? '1' : '0';
        QCOMPARE(got, kinds);
        // Neither a null device nor the kind value 4 may match, whichever row is being run.
        QVERIFY(!isDeviceOfType(nullptr, loadInputDevices));
        QVERIFY(!isDeviceOfType(&info, deviceLoadType_t(4)));
    }

    // Entries no window was made for are written back key for key; one
    // whose prefix a window holds now moves to the next "unconnected"
    // prefix, not over the window's keys.
    void keptDeviceEntriesWrittenBack()
    {
        // The prefix is what stands before "device_type" in a key and keeps its closing
        // underscore, so a key name can be appended to it directly.
        QCOMPARE(deviceEntryPrefix("port_3_device_type"), std::string("port_3_"));
        QCOMPARE(deviceEntryPrefix("device_0_device_type"), std::string("device_0_"));
        // Each key breaks the pattern in one place: no number, a letter for the number, another
        // key of the entry, no prefix at all, a foreign prefix, and no underscore after the
        // number. An empty result marks them as not naming an entry.
        for (const char *key : {"port__device_type", "port_x_device_type", "port_3_device_name", "device_type",
                                "table_device_type", "port_3device_type"})
            QVERIFY2(deviceEntryPrefix(key).empty(), key);

        zqconfig::config_t read;
        read.setValue("port_2_device_type", "Gone Type");
        read.setValue("port_2_device_name", "Kept");
        read.setValue("port_2_serial_speed", "9600");
        read.setValue("port_5_device_type", "Simulator");
        read.setValue("port_5_device_name", "Window");
        keptDeviceEntries_t kept;
        // The second argument holds the prefixes that have a window. "port_5_" is skipped with its
        // keys, and the size counts entries, not keys: the three keys of "port_2_" make 1.
        kept.collect(read, {"port_5_"});
        QCOMPARE(kept.size(), std::size_t(1));
        QVERIFY(kept.has("port_2_"));

        zqconfig::config_t written;
        // The prefixes already used in the file being written, and the number the next "device_N_"
        // prefix would get. write reads both, and it advances the number when it has to move an
        // entry.
        std::set<std::string> taken{"port_5_"};
        unsigned unconnected = 0;
        // "port_2_" is not taken, so the entry keeps its prefix and the counter stays at 0.
        kept.write(written, taken, unconnected);
        std::string v;
        QVERIFY(written.getValue("port_2_serial_speed", v) && v == "9600");
        QVERIFY(written.getValue("port_2_device_type", v) && v == "Gone Type");
        QCOMPARE(unconnected, 0u);

        // a window on port 2 now, and one without a port on "device_0_"
        zqconfig::config_t again;
        // Now "port_2_" is taken and "device_0_" too. With the counter at 1 the entry goes to
        // "device_1_", and the counter ends at 2, ready for another one.
        taken = {"port_2_", "device_0_"};
        unconnected = 1;
        kept.write(again, taken, unconnected);
        QVERIFY(!again.contains("port_2_device_type"));
        QVERIFY(again.getValue("device_1_device_name", v) && v == "Kept");
        QVERIFY(again.getValue("device_1_serial_speed", v) && v == "9600");
        QCOMPARE(unconnected, 2u);
        // The kept entry takes on its new prefix, so later lookups have to ask for "device_1_".
        QVERIFY(kept.has("device_1_"));
    }

    // A file saved with another server's port ids: each entry of a known
    // type goes to the port of its stored name, with all its keys; the one
    // in the way goes to an id neither a port nor an entry has.
    void storedEntriesMoveToThePortsOfTheirNames()
    {
        struct entry_t
        {
            // The id the entry is stored under, which makes its "port_N_" prefix; the server may
            // use that id for another port.
            unsigned id;
            const char *name, *type, *portName;   // portName null: none stored
            const char *kind = nullptr;           // the port's kind, when stored
        };
        struct case_t
        {
            const char *what;
            std::vector<entry_t> stored;
            std::map<std::string, unsigned> serial;   // the server's serial ports
            // Wider than the serial map: ids listed here are ports too and may not be handed out
            // as free ones, even when no serial name leads to them.
            std::set<unsigned> ids;                   // all its port ids
            std::map<unsigned, std::string> want;     // id -> device name after
        };
        const std::map<std::string, unsigned> twoPtys{{"PTY1", 0}, {"PTY2", 1}};
        // In the first case A is stored on 0 but names PTY2, which is id 1, and B on 1 names PTY1,
        // which is id 0. Both must change places without one overwriting the other. In the case
        // with ids 0, 1 and 5, A moves from 0 to 1 and pushes N out; 2 is held by C, so N gets 3.
        // In the network case id 1 is serial, so N leaves it for 2, while M on 5 is in nobody's
        // way.
        const case_t cases[] = {
            {"swapped ids", {{0, "A", "Simulator", "PTY2"}, {1, "B", "Simulator", "PTY1"}}, twoPtys, {0, 1}, {{1, "A"}, {0, "B"}}},
            {"an entry on its port keeps it from one of the same name",
             {{1, "A", "Simulator", "PTY2"}, {0, "B", "Simulator", "PTY2"}}, twoPtys, {0, 1}, {{1, "A"}, {0, "B"}}},
            {"a type the program does not know stays", {{3, "X", "No Such Type", "PTY2"}}, twoPtys, {0, 1}, {{3, "X"}}},
            {"a port name this server lacks stays", {{1, "G", "Simulator", "ttyUSB7"}}, twoPtys, {0, 1}, {{1, "G"}}},
            {"an id this server lacks", {{7, "A", "Simulator", "PTY2"}}, twoPtys, {0, 1}, {{1, "A"}}},
            {"the network device in the way goes to a free id",
             {{0, "A", "Simulator", "PTY2"}, {1, "N", "Simulator", nullptr}, {2, "C", "Simulator", "ttyUSB7"}},
             twoPtys, {0, 1, 5}, {{1, "A"}, {3, "N"}, {2, "C"}}},
            {"a network device on a serial id goes to a free id; one on another id stays",
             {{1, "N", "Simulator", "NET1", "net"}, {0, "S", "Simulator", "PTY1", "serial"}, {5, "M", "Simulator", "NET5", "net"}},
             twoPtys, {0, 1}, {{0, "S"}, {2, "N"}, {5, "M"}}},
            {"a network device of a type the program does not know stays",
             {{1, "X", "No Such Type", "NET1", "net"}}, twoPtys, {0, 1}, {{1, "X"}}},
        };
        for (const case_t &c : cases) {
            // A new configuration for each case, so that no keys are carried over into the next
            // key count.
            zqconfig::config_t config;
            for (const entry_t &e : c.stored) {
                const std::string p = portCfgPrefix(e.id);
                config.setValue(p + keyPortDeviceType, e.type);
                config.setValue(p + keyDeviceName, e.name);
                // The speed value carries the device name, which later shows that this key
                // travelled with the name key and was not mixed up with another entry's.
                config.setValue(p + "serial_speed", std::string("9600 ") + e.name);
                // A null name or kind leaves its key out altogether instead of storing an empty
                // value, and the key count at the end relies on that.
                if (e.portName)
                    config.setValue(p + keyPortName, e.portName);
                if (e.kind)
                    config.setValue(p + keyPortType, e.kind);
            }
            // The predicate says which device types are known. "No Such Type" is refused, so such
            // an entry keeps its id even when its port name or kind would call for a move.
            moveEntriesToNamedPorts(config, c.serial, c.ids,
                                    [](const std::string &type) { return type != "No Such Type"; });
            std::map<unsigned, std::string> got;
            // deviceEntryPrefix gives a prefix for the device type key alone, so each entry is
            // handled once however many keys it has.
            for (const std::string &key : config.keys()) {
                const std::string prefix = deviceEntryPrefix(key);
                if (prefix.empty())
                    continue;
                std::string name, speed;
                config.getValue(prefix + keyDeviceName, name);
                config.getValue(prefix + "serial_speed", speed);
                QCOMPARE(speed, "9600 " + name);   // every key went with it
                // substr(5) drops "port_" and stoul stops at the next underscore: "port_3_"
                // becomes "3_" and then 3. This holds for "port_" prefixes only.
                got[unsigned(std::stoul(prefix.substr(5)))] = name;
            }
            QVERIFY2(got == c.want, c.what);
            // Three keys are written for each entry, plus the port name and the kind where given.
            // The swapped pair gives 2 * 3 + 2 = 8. A higher count would mean that keys were left
            // behind under an old prefix.
            QCOMPARE(config.size(), c.stored.size() * 3
                                        + std::count_if(c.stored.begin(), c.stored.end(),
                                                        [](const entry_t &e) { return e.portName; })
                                        + std::count_if(c.stored.begin(), c.stored.end(),
                                                        [](const entry_t &e) { return e.kind; }));
        }
    }

    void keysAndPortOrder()
    {
        QCOMPARE(portCfgPrefix(0), std::string("port_0_"));
        QCOMPARE(portCfgPrefix(13), std::string("port_13_"));
        QStringList names = {"COM10", "COM2", "GPS", "COM1", "", "PTY1"};
        std::sort(names.begin(), names.end(), portNameComparison);
        // Numbers compare as numbers, so COM10 comes after COM2. The empty name goes first, and
        // GPS comes after PTY1, so the order is not simply alphabetical.
        QCOMPARE(names, QStringList({"", "COM1", "COM2", "COM10", "PTY1", "GPS"}));
        // std::sort needs a strict order: a name may not come before an equal one, and the empty
        // name is where that is easily missed.
        QVERIFY(!portNameComparison("", ""));
    }

    void textColour_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("white") << QColor(255, 255, 255) << QColor(Qt::black);
        QTest::newRow("blue") << QColor(0, 0, 255) << QColor(Qt::white);
        // The middle grey counts as a light background and gets black text.
        QTest::newRow("grey") << QColor(128, 128, 128) << QColor(Qt::black);
    }
    void textColour()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QCOMPARE(textColorForBackground(background), text);
    }

    void statusTexts()
    {
        QCOMPARE(deviceStatusTypeString(deviceConnecting), QString("Connecting"));
        // A value without a text of its own gives the shared unknown string, not an empty one.
        QCOMPARE(deviceStatusTypeString(deviceStatusType_t(3)), vorn_common_qt::UnknownString);
        QCOMPARE(int(deviceStatusTypeFromString("Connected")), 2);
        // The lookup is case sensitive. A text it does not know gives 3, the same value that has
        // no text in the other direction.
        QCOMPARE(int(deviceStatusTypeFromString("connected")), 3);
    }

    // A settings file is replaced through a temporary file and a rename: a
    // failed copy leaves the old file whole, and a file copied onto itself
    // is kept.
    void replaceFile()
    {
        const QString target = dir.path() + "/target.ini";
        const QString source = dir.path() + "/source.ini";
        writeFile(target, "old=1\n");
        writeFile(source, "new=2\n");
        QVERIFY(replaceFileWithCopy(source, target));
        QCOMPARE(readFile(target), QByteArray("new=2\n"));
        // Source and target are the same file here; opening the target for writing before reading
        // the source would empty it.
        QVERIFY(replaceFileWithCopy(target, target));
        QCOMPARE(readFile(target), QByteArray("new=2\n"));
        QString error;
        // The error text is optional: the other calls leave the pointer out. On failure it must be
        // filled, and the target keeps the bytes of the last good copy.
        QVERIFY(!replaceFileWithCopy(dir.path() + "/missing.ini", target, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(target), QByteArray("new=2\n"));
        // A missing target directory makes the call fail; it is not created.
        QVERIFY(!replaceFileWithCopy(source, dir.path() + "/no/such/dir/x.ini"));
        // The wildcard also catches names that begin with the target's, so a count of 1 shows that
        // neither the good nor the failed calls left a temporary file of such a name behind.
        QCOMPARE(QDir(dir.path()).entryList({"target.ini*"}, QDir::Files).size(), 1);
    }

    void contextDirectories()
    {
        context_t context(vorn_common_qt::appTypeBrenvale, "resource/Tarsel", "10.4.0", true, "");
        QCOMPARE(context.appName(), QString("Brenvale"));
        QCOMPARE(context.appDataDir(), vorn_common_qt::normalizePath(dir.path() + "/app"));
        QVERIFY(context.appDataDir().endsWith('/'));
        // initTestCase cleared this variable, so building the context must have set it. The value
        // has no closing slash, whereas appDataDir() has one.
        QCOMPARE(qEnvironmentVariable("VORN_DATA_PATH") + "/", context.appDataDir());
        QCOMPARE(context.currentSettingsFile(), context.userDataDir() + "ConnSetting.ini");
        QCOMPARE(context.soundFilePath("general_alarm.wav"), context.resourceDir() + "sounds/general_alarm.wav");
        QVERIFY(context.clockRunning());
        context_t other(vorn_common_qt::appTypeFelvane, "resource/Tarsel", "1", false, "");
        QCOMPARE(other.appName(), QString("Felvane"));
    }

    // The help page can come from an imported settings file: a path out of
    // the help directory shows the contents page.
    void helpPageStaysInHelpDirectory_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("shown");
        QTest::newRow("device page") << "Misket/Misket.htm" << "Misket/Misket.htm";
        QTest::newRow("new") << "New.htm" << "New.htm";
        // The rows from here on must all end at the contents page. "Misket/../../x.htm" starts
        // inside the help directory but resolves to "../x.htm", so looking at the start of the
        // path is not enough.
        QTest::newRow("parent") << "../../etc/passwd" << "Overview.htm";
        QTest::newRow("absolute") << "/etc/passwd" << "Overview.htm";
        QTest::newRow("inner parent") << "Misket/../../x.htm" << "Overview.htm";
        QTest::newRow("empty") << "" << "Overview.htm";
    }
    void helpPageStaysInHelpDirectory()
    {
        QFETCH(QString, page);
        QFETCH(QString, shown);
        context_t context(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        auto *help = helpManager_t::instance();
        help->setContext(&context);
        // Both ways in are checked with the same page: resolving it directly, and loading it from
        // settings under "activePage".
        QCOMPARE(help->resolvePage(page), help->helpDir() + shown);
        zqconfig::config_t config;
        config.setValue("activePage", page.toStdString());
        help->loadSettings(config);
        QCOMPARE(help->currentPage(), shown);
        // The instance was given the address of a context local to this slot, so it is deleted
        // before that context goes out of scope.
        helpManager_t::deleteInstance();
    }

    // A serial that is not a number names no start-up file (it must not
    // fall back to "sn0" and reach every such receiver).
    void startupFileNeedsNumericSerial_data()
    {
        QTest::addColumn<QString>("serial");
        // An empty suffix stands for an empty path; otherwise the suffix is the file name expected
        // in the support directory.
        QTest::addColumn<QString>("suffix");
        QTest::newRow("number") << "12345" << "startup..sn12345.init";
        // The serial goes through a number, so "007" and "7" name the same file.
        QTest::newRow("leading zeros") << "007" << "startup..sn7.init";
        QTest::newRow("letters") << "ABC123" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("negative") << "-5" << "";
    }
    void startupFileNeedsNumericSerial()
    {
        QFETCH(QString, serial);
        QFETCH(QString, suffix);
        context_t context(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        dlgUploadFile_t upload(&context, nullptr);
        const QString path = upload.startupFilePath(serial.toStdString());
        if (suffix.isEmpty())
            QVERIFY(path.isEmpty());
        else
            QCOMPARE(path, context.supportDir() + suffix);
    }

    // A path typed into the field (focus still in it) makes Upload
    // available as soon as it names a file; a partial path says nothing
    // yet, and leaving the field with one names it.
    void uploadTakesATypedPath()
    {
        context_t context(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        dlgUploadFile_t upload(&context, nullptr);
        upload.show();
        upload.activateWindow();
        // Key events and focus need an active window; without this wait hasFocus() below could
        // stay false.
        QVERIFY(QTest::qWaitForWindowActive(&upload));
        // Hides the member of the same name. This directory and the file in it are gone when the
        // slot ends.
        QTemporaryDir dir;
        const QString path = dir.filePath("firmware.bin");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        auto *edit = upload.findChild<QLineEdit *>("fileLineEdit");
        QVERIFY(edit);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // Leaves out the last two characters, so the field ends in "firmware.b", which is no file.
        // The dialog must still show its neutral prompt and not an error.
        QTest::keyClicks(edit, path.left(path.size() - 2));
        QCOMPARE(upload.state(), dlgUploadFile_t::stateNoFile);
        QCOMPARE(upload.statusText(), QString("Please select a file to upload"));
        // The missing "in" completes the name. Focus has not left the field, so the change of
        // state has to come from the text changing and not from editingFinished.
        QTest::keyClicks(edit, path.right(2));
        QCOMPARE(upload.state(), dlgUploadFile_t::stateReady);
        QCOMPARE(upload.statusText(), QString("Ready to upload"));
        // Found by its visible text, as a user would find it; button stays null if no button has
        // that text, and the check below then fails.
        QPushButton *button = nullptr;
        for (auto *b : upload.findChildren<QPushButton *>())
            if (b->text() == "Upload")
                button = b;
        QVERIFY(button && button->isEnabled());
        // The picture goes under SUITE_BUILD_DIR, or under the system's temporary directory when
        // that is not set. mkpath comes first because save() does not create directories.
        const QString shots = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::tempPath()) + "/screenshots";
        QDir().mkpath(shots);
        QVERIFY(upload.grab().save(shots + "/upload-file-typed-path.png"));
        edit->setText(dir.filePath("missing.bin"));
        QCOMPARE(upload.state(), dlgUploadFile_t::stateNoFile);
        // setText does not emit editingFinished, so the signal is sent by hand to stand for
        // leaving the field. The error text is due only now, though the state changed with the
        // text.
        emit edit->editingFinished();
        QVERIFY(upload.statusText().contains("is a not a valid file"));
    }

    void menuManagerFindsEntries()
    {
        QWidget window;
        menuManager_t menus(&window);
        QMenu *settings = menus.addMenu("Settings");
        settings->addAction("Device Properties...");
        QMenu *file = menus.addMenu("File");
        file->addAction("&Close");
        // The title is asked for without its dots: "Device Properties" finds "Device
        // Properties...".
        QVERIFY(menus.actionForTitle("Settings", "Device Properties"));
        // The ampersand is not stripped, so "Close" does not find "&Close".
        QVERIFY(!menus.actionForTitle("File", "Close"));
        QMenu *view = menus.addMenu("View");
        auto *first = new QAction("first", &window);
        view->addAction("existing");
        // An anchor that is not in the menu does not lose the action: it goes to the top, before
        // "existing".
        menus.insertMenuAction("View", "no such entry", first);
        QCOMPARE(view->actions().first(), first);
        menus.removeMenu(view);
        auto *extra = new QMenu("Extra", &window);
        // View has been removed by now, and after this call a lookup of "Extra" must find nothing.
        menus.addMenu("View", extra);
        QVERIFY(!menus.menuForTitle("Extra"));
    }

    // Save writes one key a pane and the count (nothing for no panes);
    // load applies only a complete set.
    void splitterRoundTrips_data()
    {
        QTest::addColumn<int>("panes");
        QTest::addColumn<QStringList>("stored");   // "key=value", prefix "p_"
        QTest::addColumn<bool>("applied");
        QTest::newRow("count and both sizes") << 2 << QStringList({"p_splitter_count=2", "p_splitter_pos_0=30", "p_splitter_pos_1=70"})
                                              << true;
        QTest::newRow("count 3, two sizes") << 2 << QStringList({"p_splitter_count=3", "p_splitter_pos_0=30", "p_splitter_pos_1=70"})
                                            << false;
        // Without a count the sizes are read for the panes the splitter has, here 0 and 1; both
        // are there, so they apply.
        QTest::newRow("no count: the panes there") << 2 << QStringList({"p_splitter_pos_0=30", "p_splitter_pos_1=70"}) << true;
        QTest::newRow("a size missing") << 2 << QStringList({"p_splitter_count=2", "p_splitter_pos_0=30"}) << false;
        QTest::newRow("nothing stored") << 2 << QStringList() << false;
    }
    void splitterRoundTrips()
    {
        QFETCH(int, panes);
        QFETCH(QStringList, stored);
        QFETCH(bool, applied);
        splitter_t splitter(Qt::Horizontal);
        QCOMPARE(splitter.handleWidth(), 5);
        for (int i = 0; i < panes; ++i)
            splitter.addWidget(new QLabel(QString::number(i)));
        // The handle takes its width out of the total, so adding it leaves exactly 200 for the two
        // panes.
        splitter.resize(200 + splitter.handleWidth(), 100);
        splitter.setSizes({100, 100});
        const QList<int> before = splitter.sizes();
        // Handle 0 belongs to the first pane and is never shown, so handle 1 is the first one a
        // user can drag.
        QVERIFY(qobject_cast<splitterHandle_t *>(splitter.handle(1)));
        zqconfig::config_t config;
        // Split at the first "=": the part before it is the key and the rest the value.
        for (const QString &kv : stored)
            config.setValue(kv.section('=', 0, 0).toStdString(), kv.section('=', 1).toStdString());
        splitter.loadSettings(config, "p_");
        if (applied) {
            const QList<int> after = splitter.sizes();   // 30:70, scaled to the room there is
            QVERIFY(after != before);
            // The sizes are used as a proportion: 30:70 of 200 is about 60 and 140, and 60 * 2 =
            // 120 stays below 140. The starting 100 and 100 would fail here.
            QVERIFY(after[0] * 2 < after[1]);
        } else
            QCOMPARE(splitter.sizes(), before);

        // A fresh configuration and another prefix, so the saved keys cannot be mistaken for the
        // ones loaded above.
        zqconfig::config_t out;
        splitter.saveSettings(out, "q_");
        int count = 0;
        QVERIFY(out.get("q_splitter_count", count));
        QCOMPARE(count, panes);
        splitter_t empty(Qt::Vertical);
        zqconfig::config_t none;
        empty.saveSettings(none, "e_");
        QVERIFY(!none.contains("e_splitter_count"));
    }

    // A stored count beyond the panes is refused at once, however large:
    // loading never walks a count the file makes up.
    void splitterCountBeyondThePanes()
    {
        splitter_t splitter(Qt::Horizontal);
        for (int i = 0; i < 2; ++i)
            splitter.addWidget(new QLabel(QString::number(i)));
        splitter.resize(200 + splitter.handleWidth(), 100);
        splitter.setSizes({100, 100});
        const QList<int> before = splitter.sizes();
        zqconfig::config_t config;
        // Both sizes below are good ones for the two panes, so the count alone is the ground for
        // refusing.
        config.set("p_splitter_count", 100000000);
        config.set("p_splitter_pos_0", 30);
        config.set("p_splitter_pos_1", 70);
        QElapsedTimer timer;
        timer.start();
        splitter.loadSettings(config, "p_");
        // Walking the count takes seconds; refusing it, microseconds.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(splitter.sizes(), before);
    }

    void resizeWidgetFonts_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("value");
        // The value font is about twice the title font in each row. Neither follows the side
        // alone: from 60 to 400 the box grows more than sixfold, the value font only from 30 to
        // 100.
        QTest::newRow("100x300") << QSize(100, 300) << 16 << 33;
        QTest::newRow("60x60") << QSize(60, 60) << 15 << 30;
        QTest::newRow("400x400") << QSize(400, 400) << 50 << 100;
    }
    void resizeWidgetFonts()
    {
        QFETCH(QSize, size);
        QFETCH(int, title);
        QFETCH(int, value);
        resizeWidget_t box;
        // Minimum sizes are cleared so that they cannot hold the box or its label above the row's
        // size.
        box.setMinimumSize(0, 0);
        box.dataLabel()->setMinimumSize(0, 0);
        // One character is narrow, so the box size and not the text width decides the font.
        box.setText("1");
        box.resize(size);
        box.show();
        // Fonts follow the resize events, which may arrive only after show() has returned, so the
        // check is repeated until it holds.
        QTRY_COMPARE(box.font().pixelSize(), title);
        QCOMPARE(box.dataLabel()->font().pixelSize(), value);
        // a text wider than the box shrinks in proportion
        box.setText(QString(60, 'W'));
        // One more pixel of width forces a new resize event, and the fit is made again with the 60
        // wide letters.
        box.resize(size.width() + 1, size.height());
        QTRY_VERIFY(box.dataLabel()->font().pixelSize() < value);
    }

    void truncatedLineEditCuts()
    {
        truncatedLineEdit_t edit;
        const QString longText(200, 'x');
        edit.setText(longText);
        QCOMPARE(edit.text(), longText);   // width not known yet: whole
        edit.resize(120, 24);
        edit.show();
        QTRY_VERIFY(edit.text() != longText);
        // U+2026 is the single ellipsis character, not three dots. The tool tip keeps the whole
        // text for the reader.
        QVERIFY(edit.text().endsWith(QChar(0x2026)));
        QCOMPARE(edit.toolTip(), longText);
        QVERIFY(edit.isReadOnly());
        QFont big = edit.font();
        big.setPixelSize(30);
        edit.setFont(big);   // fitted again from the full text
        // A larger font means a new cut. fullText() must still give the 200 characters, which
        // shows that the cut text did not replace the original.
        QCOMPARE(edit.fullText(), longText);
        QVERIFY(edit.text().size() < 60);
    }

    // Titles match exactly; sub-menus are found; entries that are not there
    // get no separator; null anchors stack at the top.
    void menuManagerExactTitlesAndSubMenus()
    {
        QWidget window;
        menuManager_t menus(&window);
        QMenu *file = menus.addMenu("&File");
        // Only the title as given to addMenu is found: dropping the ampersand, changing the case
        // or adding dots each gives no match. Titles of entries, by contrast, may lack their dots.
        const struct {
            const char *title;
            bool found;
        } lookups[] = {{"&File", true}, {"File", false}, {"&file", false}, {"&File...", false}};
        for (const auto &l : lookups)
            QVERIFY2((menus.menuForTitle(l.title) == file) == l.found, l.title);

        auto *recent = new QMenu("Recent", &window);
        menus.addSubMenu("&File", recent);
        QCOMPARE(menus.menuForTitle("Recent"), recent);
        QCOMPARE(file->actions().last()->menu(), recent);
        auto *orphan = new QMenu("Orphan", &window);
        // An unknown parent title and a null parent must both leave the menu unregistered. The
        // cast on the next call is there to pick the overload taking a menu.
        menus.addSubMenu("No Such Menu", orphan);
        menus.addSubMenu(static_cast<QMenu *>(nullptr), orphan);
        QVERIFY(!menus.menuForTitle("Orphan"));

        file->addAction("Open...");
        // Two entries at this point: Recent and "Open...".
        const int before = int(file->actions().size());
        menus.insertMenuSeparator("&File", "Nothing Like It");
        QCOMPARE(int(file->actions().size()), before);
        menus.insertMenuSeparator("&File", "Open");
        QCOMPARE(int(file->actions().size()), before + 1);
        // The separator goes in front of its anchor. Recent is at 0, so with before = 2 the
        // separator is at 1 and "Open..." moves to 2.
        QVERIFY(file->actions().at(before - 1)->isSeparator());

        QMenu *view = menus.addMenu("View");
        QAction *t[3];
        for (int i = 0; i < 3; ++i) {
            t[i] = new QAction(QString("t%1").arg(i + 1), &window);
            // Each null anchor puts the action at the top, above the earlier ones, so the menu
            // reads t3, t2, t1.
            menus.insertMenuAction("View", static_cast<QAction *>(nullptr), t[i]);
        }
        QCOMPARE(view->actions().mid(0, 3), QList<QAction *>({t[2], t[1], t[0]}));

        auto *twice = new QMenu("Twice", &window);
        menus.addSubMenu(view, twice);
        // The same menu now hangs in two parents. A single removeMenu must still make it unknown
        // to the lookup.
        menus.addSubMenu(file, twice);
        menus.removeMenu(twice);
        QVERIFY(!menus.menuForTitle("Twice"));
    }
};

// Supplies main() with the application object that the widgets need. The .moc file included after
// it holds the meta-object code, because a Q_OBJECT class declared in a .cpp file has no header
// for moc to process.
QTEST_MAIN(unitTest)
#include "unitTest.moc"
