/*
 * Holds the state behind one remoteDalrekDevice_t, which reaches it through d_. Reports flow in
 * through the dispatch table: a row gets the private_t and the message, writes the matching member
 * and emits the signal through owner(). The setters take little from here: the StarFire source is
 * read when a correction is switched, and the profile and output maps are emptied before they are
 * requested anew. A newly reported value needs a member here and a row in firstRows() or
 * secondRows().
 */
#ifndef VORN_MESSAGE_DALREK_REMOTEDALREKDEVICEPRIVATE_H
#define VORN_MESSAGE_DALREK_REMOTEDALREKDEVICEPRIVATE_H

// The dalrek proxy's cache: one cached item (value and valid bit) per
// reported setting or status; items that the driver reports together share
// one item. Every value starts zeroed. Maps and lists without a valid bit
// are valid when present.

#include "vorn-message-dalrek/remoteDalrekDevice.h"

#include "vorn-proxy-common/cachedItem.h"
#include "vorn-proxy-common/dispatchTable.h"

#include <array>

namespace vorn_common_qt {

struct remoteDalrekDevice_t::private_t {
    // Mode and angle share one valid bit. The dispatch row fills this struct by position, so the
    // order of its members matters; the same holds for corrSatSelection_t and userSat_t.
    struct alignment_t {
        dalrekAntennaAlignmentMode_t mode{};
        float userAngle = 0;
    };
    // The selected id outlives a change to automatic, so it is the satellite in use by manual
    // choice only while automatic is false.
    struct corrSatSelection_t {
        bool automatic = false;
        int selected = 0;
    };
    struct gga_t {
        dalrekGgaMode_t mode{};
        ggaQuality_t quality{};
    };
    // The address record has meaning beside useDhcp, so both are kept as one item.
    struct ethernet_t {
        bool useDhcp = false;
        ethernetConfig_t config{};
    };
    struct ntripAutoConnect_t {
        bool enabled = false;
        ntripAutoConnectPoints_t points;
    };
    struct sbasPrnSelection_t {
        bool automatic = false;
        sbasPrns_t prns;
    };
    // After a deletion defined is false while id and frequency still hold the last definition;
    // check defined before using them.
    struct userSat_t {
        bool defined = false;
        int id = 0;
        float frequency = 0;
    };
    struct wrappedCorrOutput_t {
        bool enabled = false;
        dalrekPort_t port{};
    };
    using txRx_t = std::array<dalrekPortTxRxInfo_t, dalrekPortCount>;

    // The owner is stored and not used here, so it may still be under construction at this point.
    explicit private_t(remoteDalrekDevice_t* q) : q_(q) {}
    remoteDalrekDevice_t* owner() const { return q_; }

    cachedItem_t<dalrekPort_t> activePort;
    cachedItem_t<std::string> activeProfile;
    cachedItem_t<alignment_t> alignment;
    cachedItem_t<dalrekAntennaHeight_t> antennaHeight;
    cachedItem_t<dalrekAntennaInfo_t> antennaInfo;
    cachedItem_t<QStringList> antennaList;
    cachedItem_t<dalrekAntennaRemote_t> antennaRemote;
    cachedItem_t<bool> autoScheduleDtm;
    cachedItem_t<std::string> baseName;
    cachedItem_t<dalrekBasePosition_t> basePosition;
    cachedItem_t<std::string> bluetoothAddress;
    cachedItem_t<std::string> bluetoothPin;
    cachedItem_t<bool> bluetoothEnabled;
    cachedItem_t<dalrekWqlAlmanacInfo_t> wqlAlmanacInfo;
    cachedItem_t<bool> com2Rs232;
    cachedItem_t<corrSatSelection_t> corrSatSelection;
    cachedItem_t<dalrekCorrSatStats_t> corrSatStats;
    cachedItem_t<dalrekDatumConfig_t> datum;
    cachedItem_t<dalrekDiffConfig_t> diff;
    cachedItem_t<dalrekDynamicConfig_t> dynamics;
    cachedItem_t<double> elevationMask;
    cachedItem_t<ethernet_t> ethernet;
    cachedItem_t<dalrekExtendedNavInfo_t> extNav;
    cachedItem_t<std::string> flashStatus;
    cachedItem_t<dalrekGeoidalModel_t> geoidalModel;
    cachedItem_t<gga_t> gga;
    cachedItem_t<bool> greeting;
    cachedItem_t<bool> l1Fallback;
    cachedItem_t<bool> logAutoStart;
    cachedItem_t<bool> mbrtkExtrapolate;
    cachedItem_t<dalrekMbrtkFixBaseline_t> mbrtkFixBaseline;
    cachedItem_t<dalrekMbrtkIncline_t> mbrtkIncline;
    cachedItem_t<std::string> modelName;
    cachedItem_t<unsigned> monitorRate;
    cachedItem_t<dalrekNetPriority_t> netPriority;
    cachedItem_t<bool> newStarfireAlmReady;
    cachedItem_t<dalrekNmeaStandard_t> nmeaStandard;
    cachedItem_t<dalrekNtripActivity_t> ntripActivity;
    cachedItem_t<ntripAutoConnect_t> ntripAutoConnect;
    cachedItem_t<dalrekNtripConfig_t> ntripConfig;
    cachedItem_t<dalrekNtripState_t> ntripState;
    cachedItem_t<double> pdopLimit;
    // One record per port for all dalrekPortCount ports, under a single valid bit.
    cachedItem_t<txRx_t> txRx;
    cachedItem_t<dalrekPpsConfig_t> pps;
    cachedItem_t<dalrekRapidRecoveryConfig_t> rapidRecovery;
    cachedItem_t<dalrekRtcmVersion_t> rtcmVersion;
    cachedItem_t<dalrekRtgUseMode_t> rtgUseMode;
    cachedItem_t<dalrekRtkFixMode_t> rtkFixMode;
    cachedItem_t<unsigned> rtkFloatTimeout;
    cachedItem_t<dalrekRtkGlonassConfig_t> rtkGlonass;
    cachedItem_t<bool> rtkL1;
    // Kept as a whole number although the message carries a double.
    cachedItem_t<unsigned> rtkMaxAge;
    cachedItem_t<dalrekMultipathMode_t> rtkMultipath;
    cachedItem_t<bool> rtkX;
    cachedItem_t<bool> sbasGeofence;
    cachedItem_t<sbasPrnSelection_t> sbasPrns;
    cachedItem_t<dalrekStarfireAlmSwitchPolicy_t> almSwitchPolicy;
    // Updated by the correction message, together with the StarFire entry of correctionsEnabled.
    cachedItem_t<dalrekStarfireSource_t> starfireSource;
    cachedItem_t<dalrekTalkerIdMode_t> talkerIdMode;
    cachedItem_t<dalrekUsbMode_t> usbMode;
    cachedItem_t<bool> useSolidEarthTide;
    cachedItem_t<userSat_t> userSat;
    cachedItem_t<dalrekVerticalConfig_t> vertical;
    cachedItem_t<bool> webUiEnabled;
    cachedItem_t<wrappedCorrOutput_t> wrappedCorrOutput;

    // From here on a missing key means that nothing has been reported for it yet.
    QMap<std::string, std::string> firmwareVersions;
    QMap<dalrekCorrectionType_t, bool> correctionsEnabled;
    QMap<dalrekCorrectionType_t, unsigned> correctionsMaxAge;
    QMap<dalrekPort_t, dalrekSerialPortConfig_t> serialConfigs;
    // Two levels: the port, then the message name. Reports merge into the inner map.
    QMap<dalrekPort_t, portOutputs_t> outputs;
    QMap<unsigned short, dalrekCorrSat_t> corrSats;
    QMap<std::string, unsigned> profiles;
    measUse_t measUse;
    geofence_t geofence;
    QMap<dalrekPort_t, dalrekVcomConfig_t> vcomConfigs;
    QList<dalrekNtripStream_t> ntripStreams;
    trackingModes_t trackingModes;
    dalrekWebUiUploadState_t webUiUploadState{};
    std::string webUiUploadDescription;
    double webUiUploadPercent = 0;
    std::vector<unsigned> validNavRates;
    bool showDtmWarning = true;
    // The map holds plain pointers, so removing an entry does not delete the log device.
    QMap<dalrekLogDevice_t, remoteDalrekLogDevice_t*> logDevices;

    // The table is static and shared by all proxies: rows are handed the private_t to work on and
    // store none.
    static const dispatchTable_t<private_t>& table();
    // The table's rows in two parts, each compiled in its own source file.
    static dispatchRows_t<private_t> firstRows();
    static dispatchRows_t<private_t> secondRows();

private:
    // Back pointer for emitting signals; not owned.
    remoteDalrekDevice_t* q_;
};

} // namespace vorn_common_qt

#endif
