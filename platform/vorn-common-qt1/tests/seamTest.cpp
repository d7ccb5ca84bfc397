// Ports, proxies and the test seam without a server: what reaches a proxy,
// what it sends, and how bad input from the server is dropped.

#include "qtest_group.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/proxyPlugin.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/testSeam.h"

#include "vorn-wire/server_protocol.h"

#include <QSignalSpy>
#include <QtTest>

namespace seam_cases {

using namespace vorn_common_qt;

namespace {

// A two-field device message of a made-up family.
struct pingMsg_t : msg_t {
    pingMsg_t() : msg_t(7) {}
    unsigned counter = 0;
    std::string text;

protected:
    // The counter comes first and takes four bytes, so a message shorter than that fails before
    // the text is reached.
    void encodeContents(msgEncoder_t& e) const override { e << counter << text; }
    void decodeContents(msgDecoder_t& d) override { d >> counter >> text; }
};

// The type word is the one testFactory_t answers to and the tests load, so the three must be
// changed together.
class testInfo_t : public deviceInfo_t {
public:
    testInfo_t()
    {
        setType("testfam");
        setPluginWord("testfam");
        setDesc("Test Family");
        setCapabilities(0x2000);
    }
};

class testProxy_t : public remoteDevice_t {
public:
    testProxy_t(const deviceInfo_t& info, remotePort_t* port, QObject* parent)
        : remoteDevice_t(info, port, parent)
    {
    }
    QList<pingMsg_t> received;
    int calls = 0;

protected:
    void handleDeviceMessage(msgDecoder_t* d) override
    {
        // Counted before the type check and the decode, so the tests can tell a message that
        // arrived but failed to decode from one that did not arrive.
        ++calls;
        if (d->type() != 7)
            return;
        // Decoding goes into a local that is appended only afterwards. If it throws, the exception
        // passes to the base class and the received list stays as it was.
        pingMsg_t m;
        *d >> m;
        received.append(m);
    }
};

// Offers a single type word, so the type arguments are ignored and one info object serves all
// requests.
class testFactory_t : public remoteDeviceFactory_t {
public:
    testInfo_t info;
    std::vector<std::string> typeWords() const override { return {"testfam"}; }
    const deviceInfo_t* deviceInfo(const std::string&) const override { return &info; }
    remoteDevice_t* createDevice(const std::string&, remotePort_t* port, QObject* parent) override
    {
        return new testProxy_t(info, port, parent);
    }
};

// Builds the contents of data record 10 as the tests feed it: two flags, then latitude and
// longitude. The order must match what the device reads.
std::vector<std::uint8_t> posFields(double lat, double lon)
{
    std::vector<std::uint8_t> out;
    vorn_wire::writer_t w(out);
    w.put_bool(true);
    w.put_bool(true);
    w.put_double(lat);
    w.put_double(lon);
    return out;
}

// Shifts every position north by 0.001 rad.
class shiftConverter_t : public coordConverter_t {
public:
    bool displayPosition(const position_t& in, position_t& out) const override
    {
        // Copying first carries the longitude and the other members through; then the latitude
        // alone is changed.
        out = in;
        out.lat += 0.001;
        return true;
    }
};

} // namespace

// The factory is a member, so it lives through all the tests between its registration and its
// removal.
class seamTest : public QObject {
    Q_OBJECT
    testFactory_t factory;

private slots:
    // Qt Test calls this before the first test, so the "testfam" type is known to all of them.
    void initTestCase() { proxyFactories_t::instance().add(&factory); }
    // The registry is handed a bare pointer, so the factory has to be taken out before this object
    // goes away.
    void cleanupTestCase() { proxyFactories_t::instance().remove(&factory); }

    void registryHasBuiltInAndPluginTypes()
    {
        auto& reg = allDeviceInfo_t::instance();
        const deviceInfo_t* sim = reg.findByDesc("Simulator");
        QVERIFY(sim);
        QCOMPARE(sim->type(), std::string("sim"));
        QCOMPARE(sim->capabilities(), 0x6AFE);
        QCOMPARE(sim->defaultSpeed(), 57600u);
        QCOMPARE(sim->navModeNames(),
                 QStringList({"--", "None", "DGPS", "SBAS", "WCT", "W2", "RTK-F", "RTK-I"}));
        QCOMPARE(sim->alarmText(0), QString("Simulator mode"));
        QCOMPARE(sim->speeds().size(), 8);
        const deviceInfo_t* tracker = reg.findByType("tracker");
        QVERIFY(tracker);
        QCOMPARE(tracker->desc(), QString("Tracker"));
        QCOMPARE(tracker->capabilities(), 0x80);
        QVERIFY(tracker->alarms().isEmpty());
        // This type comes from the factory added in initTestCase(), so plug-in types are found by
        // the same lookup as the built-in ones.
        QVERIFY(reg.findByDesc("Test Family"));
        QVERIFY(!reg.findByDesc("No Such Type"));
    }

    void portsAndProxiesFollowTheServer()
    {
        remoteController_t c;
        // The seam takes the server's place: it injects what a server would send and records what
        // the controller sends out.
        testSeam_t seam(&c);
        // Connected before anything happens, because the signals are emitted inside the seam calls
        // and are counted straight after them, with no wait.
        QSignalSpy newPort(&c, &remoteController_t::newPort);
        QSignalSpy inited(&c, &remoteController_t::initialized);
        seam.connectAndInitialize();
        QCOMPARE(inited.count(), 1);
        remotePort_t* p = seam.addPort(3, "ttyS3");
        QVERIFY(p);
        QCOMPARE(newPort.count(), 1);
        QCOMPARE(newPort.at(0).at(0).toUInt(), 3u);
        // addPort() was given no kind, so these two lines also show that serial is the default.
        QVERIFY(c.serialPort(3));
        QVERIFY(!c.netPort(3));
        QCOMPARE(c.findPortByName("ttyS3"), p);
        // A new port already has a device object, of type none, so device() can be used before
        // anything is loaded.
        QCOMPARE(p->device()->type(), deviceTypeNone);

        QSignalSpy updated(p, &remotePort_t::deviceUpdated);
        // The cast succeeds only if the object came from testFactory_t; a plain base device would
        // give null.
        auto* proxy = dynamic_cast<testProxy_t*>(seam.loadDevice(3, "testfam", "rover"));
        QVERIFY(proxy);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(proxy->description(), QString("rover"));
        QVERIFY(proxy->isInput());
        QVERIFY(p->pluginLoadError().isEmpty());

        // A new name keeps the proxy; the name change is signalled.
        QSignalSpy renamed(proxy, &remoteDevice_t::customNameChanged);
        // The same type with another name must return the same object, so pointers to the proxy
        // stay good. deviceUpdated therefore still counts one below.
        QCOMPARE(seam.loadDevice(3, "testfam", "base"), proxy);
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(updated.count(), 1);

        // A type without a proxy plug-in gets the plain base.
        remoteDevice_t* sim = seam.loadDevice(3, "sim");
        // The object must exist and yet fail the cast. Its description still comes from the
        // registry, so the device info does not depend on a proxy class.
        QVERIFY(sim && !dynamic_cast<testProxy_t*>(sim));
        QCOMPARE(sim->deviceInfo().desc(), QString("Simulator"));

        QSignalSpy deleted(&c, &remoteController_t::portDeleted);
        // The deletion is signalled once, and the id then finds no port.
        seam.deletePort(3);
        QCOMPARE(deleted.count(), 1);
        QVERIFY(!c.port(3));
    }

    void deviceMessagesBothWays()
    {
        remoteController_t c;
        testSeam_t seam(&c);
        // Naming the type here loads the device along with the port, so no loadDevice() call is
        // needed.
        seam.addPort(1, "pty0", portKindSerial, "testfam");
        auto* proxy = dynamic_cast<testProxy_t*>(c.device(1));
        QVERIFY(proxy);

        pingMsg_t out;
        out.counter = 99;
        out.text = "ping";
        proxy->sendMessage(&out);
        // Picks out the device messages of port 1, so other requests sent while the port was set
        // up do not disturb the count.
        const auto sent = seam.sentDeviceMessages(1);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].key.type, 7u);
        const auto decoded = sent[0].decode<pingMsg_t>();
        QCOMPARE(decoded.counter, 99u);
        QCOMPARE(decoded.text, std::string("ping"));

        seam.injectDeviceMessage(1, out);
        // One call, although the message was both sent and injected: sending does not loop back
        // into the proxy's own handler.
        QCOMPARE(proxy->calls, 1);
        QCOMPARE(proxy->received.size(), 1);
        QCOMPARE(proxy->received[0].text, std::string("ping"));

        // The server's data-received report, one bit per input kind.
        QSignalSpy data(proxy, &remoteDevice_t::deviceDataReceivedUpdated);
        vorn_wire::data_received_ev_t ev;
        // The position in the list is the input kind, so this says kind 0 has no data and kind 1
        // has. The bit array must keep that order and the length of 2.
        ev.kinds = {false, true};
        seam.injectEvent(1, vorn_wire::ev_data_received, vorn_wire::payload_bytes(ev));
        QCOMPARE(data.count(), 1);
        const QBitArray bits = data.at(0).at(0).value<QBitArray>();
        QCOMPARE(bits.size(), 2);
        QVERIFY(!bits.testBit(0) && bits.testBit(1));
    }

    // A proxy without antenna offsets or a wind status answers none and
    // sends nothing when asked to report wind status.
    void offsetsAndWindStatusOfTheBase()
    {
        remoteController_t c;
        testSeam_t seam(&c);
        seam.addPort(1, "pty0", portKindSerial, "testfam");
        remoteDevice_t* proxy = c.device(1);
        QVERIFY(proxy);
        deviceOffsets_t offsets;
        offsets.forward = 1.5;
        offsets.up = -2;
        // Besides answering false, the call must leave the argument alone, so values a caller has
        // preset survive. The starboard offset was not set and keeps its zero.
        QVERIFY(!proxy->inputDeviceOffsets(offsets));
        QCOMPARE(offsets.forward, 1.5);
        QCOMPARE(offsets.starboard, 0.0);
        QCOMPARE(offsets.up, -2.0);
        // Forgets requests sent while the port was set up, so the empty check below speaks for
        // setWindStatusConfig() alone.
        seam.clearSent();
        windStatusConfig_t wind;
        wind.enabled = true;
        wind.intervalMs = 200;
        proxy->setWindStatusConfig(wind);
        QVERIFY(seam.sent().empty());
    }

    void malformedInputIsLoggedAndDropped()
    {
        remoteController_t c;
        testSeam_t seam(&c);
        seam.addPort(1, "pty0", portKindSerial, "testfam");
        auto* proxy = dynamic_cast<testProxy_t*>(c.device(1));

        // A device message cut short: the proxy's decode throws, the base
        // logs and drops it, and the next message is handled.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("malformed device message 7 from port 1 dropped"));
        // Two bytes cannot hold even the four-byte counter, so the decode fails on its first
        // field.
        seam.injectDeviceMessage(1, 7, {1, 2});
        QCOMPARE(proxy->calls, 1);
        QVERIFY(proxy->received.isEmpty());
        pingMsg_t ok;
        // The same proxy gets a whole message next, which shows that a dropped one leaves no
        // lasting state behind.
        seam.injectDeviceMessage(1, ok);
        QCOMPARE(proxy->received.size(), 1);

        // A short record and a short server event.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("malformed data record 10 from port 1"));
        // A warning announced with ignoreMessage() is also a check: Qt Test fails the test if it
        // does not appear. It has to be announced before the call that causes it.
        seam.injectRecord(1, 10, 1.0, {1});
        // A record that cannot be read whole must not mark the position valid or leave it half
        // filled.
        QVERIFY(!proxy->inputPosition().valid);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("malformed frame \\(2,2\\) for route 5"));
        // Port 5 does not exist yet, and the event that should add it is too short, so no partly
        // built port may remain.
        seam.injectEvent(5, vorn_wire::ev_port_added, {0});
        QVERIFY(!c.port(5));
    }

    void recordsUpdateDataItems()
    {
        remoteController_t c;
        shiftConverter_t shift;
        // Set before any record arrives, because the display position is worked out as a record
        // comes in.
        c.setCoordConverter(&shift);
        testSeam_t seam(&c);
        seam.addPort(1, "pty0", portKindSerial, "sim");
        remoteDevice_t* d = c.device(1);
        QSignalSpy pos(d, &remoteDevice_t::positionUpdated);
        // The input position keeps the values as sent, while the display position goes through the
        // converter: 0.5 + 0.001 = 0.501, with the longitude unchanged.
        seam.injectRecord(1, 10, 1000.5, posFields(0.5, -1.25));
        QCOMPARE(pos.count(), 1);
        QVERIFY(d->inputPosition().valid);
        QCOMPARE(d->inputPosition().time, 1000.5);
        QCOMPARE(d->inputPosition().value.lat, 0.5);
        QCOMPARE(d->displayPosition().value.lat, 0.501);
        QCOMPARE(d->displayPosition().value.lon, -1.25);
        QCOMPARE(d->displayPositionHistory().size(), 1);
        // One position is already stored, so with these the device has been given
        // maxPositionHistory + 6 in all; the list must stop at its maximum.
        for (int i = 0; i < remoteDevice_t::maxPositionHistory + 5; ++i)
            seam.injectRecord(1, 10, 1001 + i, posFields(0.1, 0.2));
        QCOMPARE(d->displayPositionHistory().size(), remoteDevice_t::maxPositionHistory);
        // With a limit of 3.0 seconds, an age of 2.9 is recent and 3.1 is not. A time of 0 stands
        // for no data, so the last check fails although its age is 0.
        QVERIFY(isDataRecent(d->inputPosition().time, d->inputPosition().time + 2.9, 3.0));
        QVERIFY(!isDataRecent(d->inputPosition().time, d->inputPosition().time + 3.1, 3.0));
        QVERIFY(!isDataRecent(0, 0, 3.0));

        // The VHD heading summary: four numbers through, in order; cut
        // short, dropped with a warning.
        QSignalSpy vhd(d, &remoteDevice_t::vhdInfoUpdated);
        std::vector<std::uint8_t> fields;
        vorn_wire::writer_t w(fields);
        for (double v : {359.5, -1.25, 2.5, 0.05})
            w.put_double(v);
        seam.injectRecord(1, 24, 1100.0, fields);
        QCOMPARE(vhd.count(), 1);
        // The signal passes the four numbers as separate arguments, so their order is part of what
        // receivers rely on.
        QCOMPARE(vhd.at(0), (QList<QVariant>{359.5, -1.25, 2.5, 0.05}));
        // One byte less leaves the fourth number incomplete. The count must stay at 1, as three
        // good numbers are not enough for a signal.
        fields.resize(fields.size() - 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("malformed data record 24 from port 1"));
        seam.injectRecord(1, 24, 1101.0, fields);
        QCOMPARE(vhd.count(), 1);
    }

    void lockAndUploadRequests()
    {
        remoteController_t c;
        testSeam_t seam(&c);
        remotePort_t* p = seam.addPort(2, "pty1");
        QSignalSpy lock(p, &remotePort_t::lockStateUpdated);
        QSignalSpy result(p, &remotePort_t::uploadResult);
        // This sends a request. The lock count is still one after the event below, so the request
        // itself gives no signal and the server's answer does.
        p->setLockState(portLockUpload);
        QCOMPARE(seam.sent().last().key.type, std::uint32_t(vorn_wire::req_lock));
        seam.injectEvent(2, vorn_wire::ev_lock_state, vorn_wire::payload_bytes(vorn_wire::lock_t{1}));
        QCOMPARE(lock.count(), 1);
        QCOMPARE(p->lockState(), portLockUpload);

        QExplicitlySharedDataPointer<buffer_t> block(new buffer_t);
        block->data = QByteArray("abcdefgh");
        // The array holds eight bytes but five are marked as used, so "abcde" goes out and the
        // rest stays behind.
        block->used = 5;
        p->uploadData(block);
        const auto req = vorn_wire::payload_from<vorn_wire::upload_block_req_t>(seam.sent().last().contents);
        QCOMPARE(req.data, std::string("abcde"));
        // The result travels as a number: 2 must arrive as uploadPortNotOpen, so the enum's values
        // are tied to the protocol.
        seam.injectEvent(2, vorn_wire::ev_upload_result,
                         vorn_wire::payload_bytes(vorn_wire::upload_result_ev_t{2}));
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.at(0).at(0).value<uploadStatus_t>(), uploadPortNotOpen);

        // An over-long block is refused here with one result.
        p->uploadData(QByteArray(int(vorn_wire::max_upload_block) + 1, 'x'));
        // No event was injected for this block, so the port reports the refusal itself and a
        // caller waiting for a result still gets one.
        QCOMPARE(result.count(), 2);
        QCOMPARE(result.at(1).at(0).value<uploadStatus_t>(), uploadWriteError);
    }

    void logConfigurationsAndAlarms()
    {
        remoteController_t c;
        testSeam_t seam(&c);
        seam.addPort(1, "pty0", portKindSerial, "sim");
        remoteDevice_t* d = c.device(1);
        // Null means the configuration is not known yet; callers must check before using the
        // pointer.
        QVERIFY(!d->logCfg(logChannelRaw));
        QSignalSpy logs(d, &remoteDevice_t::logCfgUpdated);

        logCfg_t raw;
        raw.active = true;
        raw.path = "/logs";
        raw.baseName = "rover";
        d->setLogCfg(logChannelRaw, raw);
        const auto req = vorn_wire::payload_from<vorn_wire::log_config_t>(seam.sent().last().contents);
        QCOMPARE(seam.sent().last().key.type, std::uint32_t(vorn_wire::req_log_config));
        QVERIFY(req.enabled);
        QCOMPARE(req.directory, std::string("/logs"));
        QCOMPARE(logs.count(), 0);  // the server's echo reports it
        // Request and event share one record type, so the decoded request can be sent back
        // unchanged as the server's echo.
        seam.injectEvent(1, vorn_wire::ev_log_config, vorn_wire::payload_bytes(req));
        QCOMPARE(logs.count(), 1);
        QVERIFY(d->logCfg(logChannelRaw)->active);
        QCOMPARE(d->logCfg(logChannelRaw)->baseName, std::string("rover"));

        // The CSV channel carries mode, age, base name and fields, and is
        // reported by the server's answer, failure text included.
        logCfg_t csv;
        csv.active = true;
        csv.path = "/logs";
        csv.fileMode = 1;
        csv.ageSeconds = 86400;
        // A slash in a base name would act as a folder separator, so it goes out as "rover_1".
        csv.baseName = "rover/1";
        // The field mask is not part of logCfg_t. It is set first because the CSV request sent by
        // the next call carries it along.
        d->setCsvOutputCfg(0x5u);
        d->setLogCfg(logChannelCsv, csv);
        QCOMPARE(seam.sent().last().key.type, std::uint32_t(vorn_wire::req_csv_output_config));
        auto csvReq = vorn_wire::payload_from<vorn_wire::csv_output_config_t>(seam.sent().last().contents);
        QCOMPARE(csvReq.path, std::string("/logs"));
        QCOMPARE(int(csvReq.new_file_mode), 1);
        QCOMPARE(csvReq.delete_age, 86400u);
        QCOMPARE(csvReq.fields, 0x5u);
        QCOMPARE(csvReq.base_name, std::string("rover_1"));
        // Still 1 from the raw channel: neither CSV call signals before the server has answered.
        QCOMPARE(logs.count(), 1);
        // The server answers "off" with an error although the request said "on". Its answer wins,
        // so the stored configuration must turn inactive and keep the text.
        csvReq.enabled = false;
        csvReq.error = "/logs/rover_1_20260101_00.csv: Permission denied";
        seam.injectEvent(1, vorn_wire::ev_csv_output_config, vorn_wire::payload_bytes(csvReq));
        QCOMPARE(logs.count(), 2);
        QVERIFY(!d->logCfg(logChannelCsv)->active);
        QCOMPARE(d->logCfg(logChannelCsv)->path, std::string("/logs"));
        QCOMPARE(d->logCfg(logChannelCsv)->error, csvReq.error);
        QCOMPARE(*d->csvOutputCfg(), 0x5u);
        d->queryLogCfg();
        // Asking again signals once for each known channel, here raw and CSV, so the count goes
        // from 2 to 4 without another server event.
        QCOMPARE(logs.count(), 4);

        QSignalSpy alarms(d, &remoteDevice_t::alarmsUpdated);
        vorn_wire::alarms_ev_t ev;
        // General and device alarms are separate lists with their own numbering, and alarms()
        // returns the device list.
        ev.general = {true};
        ev.device = {false, true};
        seam.injectEvent(1, vorn_wire::ev_alarms, vorn_wire::payload_bytes(ev));
        QCOMPARE(alarms.count(), 1);
        QCOMPARE(d->alarms(), QVector<bool>({false, true}));
        QCOMPARE(d->generalAlarms(), QVector<bool>({true}));
        // The event carries flags alone; the texts are looked up by index in the device info.
        QCOMPARE(d->deviceInfo().alarmText(0), QString("Simulator mode"));
    }

    void timeDeviceChoice()
    {
        remoteController_t c;
        testSeam_t seam(&c);
        QSignalSpy changed(&c, &remoteController_t::timeDeviceUpdated);
        // The value -1 means that no port is chosen, since 0 is a usable port id.
        QCOMPARE(c.timeDevicePortId(), -1);
        // The choice takes effect at once: the getter, the request and the signal are all checked
        // before the server has said anything.
        c.setTimeDevicePortId(2);
        QCOMPARE(c.timeDevicePortId(), 2);
        QCOMPARE(vorn_wire::payload_from<vorn_wire::time_device_t>(seam.sent().last().contents).port_id, 2);
        QCOMPARE(changed.count(), 1);
        // The server's report of the same choice changes nothing; another does.
        seam.injectEvent(vorn_wire::route_server, vorn_wire::ev_time_device,
                         vorn_wire::payload_bytes(vorn_wire::time_device_t{2}));
        // The echo equals the stored choice, so receivers are not told twice about one change.
        QCOMPARE(changed.count(), 1);
        seam.injectEvent(vorn_wire::route_server, vorn_wire::ev_time_device,
                         vorn_wire::payload_bytes(vorn_wire::time_device_t{-1}));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(c.timeDevicePortId(), -1);
        c.setTimeDevicePortId(255);  // "none" from a device chooser
        // The choice is already -1, and 255 counts as the same "none", so nothing changes and no
        // signal follows.
        QCOMPARE(changed.count(), 2);
    }

    void serialConfigAndStatus()
    {
        remoteController_t c;
        testSeam_t seam(&c);
        seam.addPort(0, "ttyS0");
        remoteSerialPort_t* s = c.serialPort(0);
        // Null until the server has reported the settings; a caller's own configure() request is
        // not the source.
        QVERIFY(!s->serialPortConfig());
        serialPortCfg_t cfg;
        cfg.speed = 38400;
        cfg.parity = parityOdd;
        // The second argument asks for automatic detection and travels beside the settings, not
        // inside them.
        s->configure(cfg, true);
        const auto req = vorn_wire::payload_from<vorn_wire::configure_serial_req_t>(seam.sent().last().contents);
        QCOMPARE(req.cfg.speed, 38400u);
        QCOMPARE(req.cfg.parity, std::uint8_t(1));
        QVERIFY(req.auto_detect);
        QSignalSpy cfgSpy(s, &remoteSerialPort_t::configUpdated);
        QSignalSpy open(s, &remoteSerialPort_t::openStatusUpdated);
        // The event carries just the settings part of the request, without the detection flag.
        seam.injectEvent(0, vorn_wire::ev_serial_config, vorn_wire::payload_bytes(req.cfg));
        seam.injectEvent(0, vorn_wire::ev_port_status,
                         vorn_wire::payload_bytes(vorn_wire::port_status_ev_t{true, "open"}));
        QCOMPARE(cfgSpy.count(), 1);
        // Compares the whole record after the trip out and back, so fields left at their defaults
        // must survive as well as the two set above.
        QVERIFY(*s->serialPortConfig() == cfg);
        QCOMPARE(open.count(), 1);
        QVERIFY(s->isOpen());
    }
};

} // namespace seam_cases

using seam_cases::seamTest;

SUITE_QTEST_CLASS(seamTest)
#include "seamTest.moc"
