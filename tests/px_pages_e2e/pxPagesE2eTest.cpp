// A pannix (torvel) device that the real device server runs on its
// pseudo-terminal, with the family's stateful receiver on the far side: the
// solution control page's elevation mask there and back, the requests the
// family's driver has no receiver command for and the settings it never
// reports, and on torvel the
// receiver's heading summary on the VHD page.

#include "vorn-gui-pannix/pxUiExtendedNavInfo.h"
#include "vorn-gui-pannix/pxUiSolutionControl.h"
#include "vorn-message-pannix/remotePannixDevice.h"
#ifdef VORN_MESSAGE_TORVEL
#include "vorn-gui-torvel/torvelUiVHDInfo.h"
#endif

#include "pxEmulator.h"
#include "qt/e2e_session.h"
#include "qt/elevation_mask_e2e.h"
#include "qt/extended_nav_e2e.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;

class pxPagesE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::px_emulator_t emu;

    bool runUntil(const std::function<bool()>& pred, int ms) { return hobrak_test::run_until(emu, pred, ms); }

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void elevationMaskReachesTheReceiverAndTheAnswerTheLabel()
    {
        hobrak_test::check_elevation_mask_round_trip<PXQ_N(UiSolutionControl_t), PXQ_PROXY>(
            emu, PXG_STR(PXQ_WORD), PXG_STR(PXQ_WORD) "-solution-control-live");
    }

    void extendedNavInfoFillsFromTheSolutions()
    {
        hobrak_test::check_extended_nav_info_fills<PXQ_N(UiExtendedNavInfo_t), PXQ_PROXY>(
            emu, PXG_STR(PXQ_WORD), PXG_STR(PXQ_WORD) "-extended-nav-info-live");
    }

    // The remote antenna, the Bluetooth PIN, the Wi-Fi passkey and the
    // Wi-Fi client's SSID: the proxy sends each request, but the family's
    // driver has no receiver command for them and drops them. The receiver
    // hears nothing of them (a setting sent after them arrives, so they
    // were not merely late), and no file of the server's holds the secret.
    void requestsWithoutAReceiverCommandSendNothing_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("secret");
        QTest::newRow("remote antenna") << 0 << QString("LEIAR25.R4");
        QTest::newRow("Bluetooth PIN") << 1 << QString("583041");
        QTest::newRow("WiFi passkey") << 2 << QString("Kx7Wq9Lm2pass");
        QTest::newRow("WiFi SSID") << 3 << QString("FieldNet07");
    }

    void requestsWithoutAReceiverCommandSendNothing()
    {
        QFETCH(int, field);
        QFETCH(QString, secret);
        emu.set("NAVELEVMASK", "10.000000");
        hobrak_test::controller_session_t<PXQ_PROXY, hobrak_test::px_emulator_t> s(emu);
        const QString err = s.start(PXG_STR(PXQ_WORD));
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QVERIFY2(runUntil([&] { return s.device->elevationMaskValid(); }, 30000), "the receiver never answered");
        emu.clear_received();
        const std::string text = secret.toStdString();
        switch (field) {
        case 0: {
            PXQ_N(AntennaRemote_t) remote;
            remote.name = text;
            s.device->setAntennaRemote(remote);
            break;
        }
        case 1: s.device->setBluetoothPin(text); break;
        case 2: s.device->setWiFiPasskey(PXQ_N(WiFiSecurity_t)::wpa2, text); break;
        default: s.device->wiFiConnectAcessPoint(text, "Zq4passkey"); break;
        }
        s.device->setElevationMask(13.5);
        QVERIFY(runUntil([&] {
            const std::string* mask = emu.setting("NAVELEVMASK");
            return mask && std::strtod(mask->c_str(), nullptr) == 13.5;
        }, 30000));
        const std::string heard = emu.received();
        for (const char* frame : {"[ANTREMOTE]", "[BTSET]", "[WIFIPASSKEY]", "[WIFICLIENT]"})
            QVERIFY2(heard.find(frame) == std::string::npos, frame);
        QVERIFY2(heard.find(text) == std::string::npos, heard.c_str());

        // nothing of the secret in the files of the server and the driver,
        // once the driver has stored the new mask
        auto files = [this] {
            QStringList out;
            QDirIterator it(dir.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
            while (it.hasNext())
                out << it.next();
            return out;
        };
        auto storeHoldsTheMask = [&] {
            for (const QString& name : files()) {
                QFile f(name);
                if (f.open(QIODevice::ReadOnly) && f.readAll().contains("13.5"))
                    return true;
            }
            return false;
        };
        QVERIFY2(runUntil(storeHoldsTheMask, 30000), qPrintable(files().join(", ")));
        for (const QString& name : files()) {
            QFile f(name);
            if (!f.open(QIODevice::ReadOnly)) {
                // the server writes a store to a temporary file it then
                // renames: one listed a moment before may be gone
                QVERIFY2(!QFileInfo::exists(name), qPrintable(name));
                continue;
            }
            QVERIFY2(!f.readAll().contains(secret.toUtf8()), qPrintable(name));
        }
    }

    // The settings the driver asks of the receiver on its first round: each
    // becomes valid on the proxy with the value the receiver holds from its
    // first start (its model's, family_seeds.cpp), and, once the receiver
    // holds another and the proxy asks again, with that one, so their page
    // rows never stay "--". The USB mode has no query of its own in the
    // driver: a query of everything refreshes it.
    void reportedSettingsFollowTheReceiver()
    {
        hobrak_test::controller_session_t<PXQ_PROXY, hobrak_test::px_emulator_t> s(emu);
        const QString err = s.start(PXG_STR(PXQ_WORD));
        QVERIFY2(err.isEmpty(), qPrintable(err));
        PXQ_PROXY* d = s.device;

        const PXQ_PROXY::sbasPrns_t prns{133, 138};
        auto vertical = [d](PXQ_N(VerticalMode_t) mode, bool use2dHeight, double height) {
            const auto& v = d->verticalConfig();
            return d->verticalConfigValid() && v.mode == mode && v.use2dHeight == use2dHeight
                   && (!use2dHeight || v.height2d == height);
        };
        const struct {
            const char* what;
            const char* name;  // the receiver's command word
            std::function<bool()> holdsFirst;
            const char* other;
            std::function<bool()> holdsOther;
            std::function<void()> query;
        } settings[] = {
            {"PDOP limit", "PDOPLIMIT", [d] { return d->pdopLimitValid() && d->pdopLimit() == 10.0; }, "7.5",
             [d] { return d->pdopLimit() == 7.5; }, [d] { d->queryPdopLimit(); }},
            {"SBAS PRNs", "SBASLIST", [d] { return d->sbasPrnsValid() && d->sbasPrnsAutoMode(); },
             "USER,133,138", [d, prns] { return !d->sbasPrnsAutoMode() && d->sbasPrns() == prns; },
             [d] { d->querySbasPrns(); }},
            {"solid earth tide", "SOLIDEARTHTIDE",
             [d] { return d->useSolidEarthTideValid() && d->useSolidEarthTide(); }, "OFF",
             [d] { return !d->useSolidEarthTide(); }, [d] { d->queryUseSolidEarthTide(); }},
            {"talker id", "FORCETALKERID",
             [d] { return d->talkerIdModeValid() && d->talkerIdMode() == PXQ_N(TalkerIdMode_t)::gp; }, "GL",
             [d] { return d->talkerIdMode() == PXQ_N(TalkerIdMode_t)::gl; }, [d] { d->queryTalkerIdMode(); }},
            {"USB mode", "USBMODE",
             [d] { return d->usbModeValid() && d->usbMode() == PXQ_N(UsbMode_t)::serial_port; }, "DEVICE,MASSSTORAGE",
             [d] { return d->usbMode() == PXQ_N(UsbMode_t)::drive; }, [d] { d->queryAll(); }},
            {"vertical mode", "2DNAVMODE", [vertical] { return vertical(PXQ_N(VerticalMode_t)::auto_mode, false, 0); },
             "ALWAYS,12.5", [vertical] { return vertical(PXQ_N(VerticalMode_t)::mode_2d, true, 12.5); },
             [d] { d->queryVerticalConfig(); }},
        };
        std::string missing;
        auto all = [&](bool other) {
            missing.clear();
            for (const auto& item : settings)
                if (!(other ? item.holdsOther() : item.holdsFirst()))
                    missing += std::string(" ") + item.what + ";";
            return missing.empty();
        };
        for (const auto& item : settings)
            QVERIFY2(emu.setting(item.name), item.name);
        QVERIFY2(runUntil([&] { return all(false); }, 30000), ("never the receiver's value:" + missing).c_str());

        for (const auto& item : settings) {
            emu.set(item.name, item.other);
            item.query();
        }
        QVERIFY2(runUntil([&] { return all(true); }, 30000), ("never the receiver's new value:" + missing).c_str());
    }

    // The settings the family's driver neither reports nor takes: the
    // driver asks the receiver everything else, never these, so the proxy
    // holds none of them (their page rows stay "--" and Apply leaves them
    // out); and those a page sends without a report (the antenna's dual
    // mode, the correction satellite's choice, a user-defined satellite)
    // never reach the receiver, while a setting sent after them does.
    void settingsTheDriverNeitherReportsNorTakes()
    {
        emu.set("NAVELEVMASK", "10.000000");
        hobrak_test::controller_session_t<PXQ_PROXY, hobrak_test::px_emulator_t> s(emu);
        const QString err = s.start(PXG_STR(PXQ_WORD));
        QVERIFY2(err.isEmpty(), qPrintable(err));
        PXQ_PROXY* d = s.device;
        // the last question of the driver's first round
        QVERIFY2(runUntil([&] { return emu.received().find("[VERSION]") != std::string::npos; }, 30000),
                 "the driver never asked the receiver's version");

        PXQ_N(AntennaDualMode_t) dual;
        dual.mode = "SFONLY";
        d->setAntennaDualMode(dual);
        d->selectCorrectionSat(3);
        d->autoSelectCorrectionSat();
        d->defineUserCorrectionSat(7, 1545000.0f);
        d->setElevationMask(13.5);
        // the mask's answer comes back after every earlier one
        QVERIFY(runUntil([&] { return d->elevationMaskValid() && d->elevationMask() == 13.5; }, 30000));

        const struct {
            const char* what;
            bool valid;
        } unreported[] = {
            {"antenna dual mode", d->antennaDualModeValid()},
            {"antenna heights", d->antennaHeightValid()},
            {"antenna names", d->antennaInfoValid()},
            {"correction selection", d->correctionSelectionValid()},
            {"StarFire almanac switch", d->starfireAlmSwitchPolicyValid()},
            {"RTK GLONASS", d->rtkGlonassConfigValid()},
            {"RTK L1", d->rtkL1Valid()},
            {"web interface switch", d->webControlValid()},
        };
        for (const auto& u : unreported)
            QVERIFY2(!u.valid, u.what);
        // neither asked nor set
        const std::string heard = emu.received();
        for (const char* frame : {"[DUALANTENNAMODE]", "[ANTENNAHEIGHT]", "[ANTENNAINFO]", "[STARFIREALTSAT]",
                                  "[DEFINESFSAT]", "[SFCORRSELECT]", "[SETSFALMSWITCHMODE]", "[3RDPARTYRTKGLONASS]",
                                  "[SETL1RTK]", "[WEBCONTROL]"})
            QVERIFY2(heard.find(frame) == std::string::npos, frame);
    }

#ifdef VORN_MESSAGE_TORVEL
    // The receiver's VHD sentences, decoded by the driver into heading
    // records, reach the summary page through the server and the proxy.
    void vhdSentencesReachTheSummaryPage()
    {
        hobrak_test::controller_session_t<PXQ_PROXY, hobrak_test::px_emulator_t> s(emu);
        const QString err = s.start(PXG_STR(PXQ_WORD));
        QVERIFY2(err.isEmpty(), qPrintable(err));
        torvelUiVHDInfo_t page(s.device);
        page.resize(467, 200);
        page.show();
        auto* corrected = page.findChild<QLabel*>("correctedHeadingLabel");
        QVERIFY(corrected);
        // Sent every half second: the driver stamps them once the
        // receiver's time is known.
        QElapsedTimer sent;
        QVERIFY2(runUntil([&] {
            if (!sent.isValid() || sent.elapsed() > 500) {
                emu.write(hobrak_test::torvel_family_table_t::ptpsr_vhd(359.0));
                sent.start();
            }
            return corrected->text() == "0.500";
        }, 30000), qPrintable(corrected->text()));
        QCOMPARE(page.findChild<QLabel*>("rawHeadingLabel")->text(), QString("359.00"));
        QCOMPARE(page.findChild<QLabel*>("baselineLabel")->text(), QString("2.250"));
        page.grab().save(hobrak_test::screenshot_dir() + "/torvel-vhd-summary-live.png");
    }
#endif
};

QTEST_MAIN(pxPagesE2eTest)
#include "pxPagesE2eTest.moc"
