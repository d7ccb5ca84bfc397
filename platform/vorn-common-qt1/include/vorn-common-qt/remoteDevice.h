#ifndef VORN_COMMON_QT_REMOTEDEVICE_H
#define VORN_COMMON_QT_REMOTEDEVICE_H

// The application's view of the device on one port of the device server,
// and the base of every family proxy. It sends device messages, hands every
// device message of its port to handleDeviceMessage, and keeps the data
// items that the server's data records carry.

#include "vorn-common-qt/dataItem.h"
#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/msg.h"

#include <QBitArray>
#include <QMap>
#include <QObject>
#include <QVector>

#include <deque>
#include <memory>
#include <string>

namespace vorn_wire {
struct log_config_t;
struct csv_output_config_t;
} // namespace vorn_wire

namespace vorn_common_qt {

class remotePort_t;
class qualitySettings_t;
class qcSettingsBase_t;

class remoteNavSat_t {
public:
    struct freq_t {
        float snr = 0;
    };
    unsigned id() const { return id_; }
    unsigned nativeId() const { return nativeId_; }
    int constellation() const { return constellation_; }
    dataItem_t<float> azimuth;
    dataItem_t<float> elevation;
    dataItem_t<bool> inUse;
    dataItem_t<bool> isHealthy;
    // The item of signal n, null when the satellite has none.
    const dataItem_t<freq_t>* freq(int n) const;
    void setFreq(int n, float snr, double time);

    unsigned id_ = 0;
    unsigned nativeId_ = 0;
    int constellation_ = 0;

private:
    QMap<int, dataItem_t<freq_t>> freqs_;
};

class remoteCorrSat_t {
public:
    const std::string& name() const { return name_; }
    dataItem_t<unsigned> id;
    dataItem_t<float> azimuth;
    dataItem_t<float> elevation;
    std::string name_;
};

// Pseudorange error statistics (GST): every figure with its own valid flag.
// Standard deviations in metres (1 sigma); the orientation of the semi-major
// axis in radians, clockwise from true north.
struct prStats_t {
    struct figure_t {
        bool valid = false;
        float value = 0;
    };
    figure_t rangeRms, semiMajor, semiMinor, orientation, latError, lonError, heightError;
};

// One quality-control summary of a receiver's own statistical testing.
struct qcSummary_t {
    double time = 0;  // dataTimestamp scale
    float unitVariance = 0;
    float semiMajor = 0, semiMinor = 0;  // metres, 1 sigma
    float orientation = 0;               // radians from true north
    float latError = 0, lonError = 0, heightError = 0;
    bool fTestPassed = false;
};

// The quality-control summaries of a device, oldest first, at most
// maxSummaries of them. A deque gives back its blocks as the oldest go, so
// the store holds what it keeps and no more.
class qcDataStore_t {
public:
    static constexpr int maxSummaries = 3600;
    const std::deque<qcSummary_t>& summary() const { return summary_; }
    void addSummary(const qcSummary_t& s);
    void clear() { summary_.clear(); }

private:
    std::deque<qcSummary_t> summary_;
};

// Where an input device's antenna sits from the vessel's reference point,
// in metres.
struct deviceOffsets_t {
    double forward = 0;
    double starboard = 0;
    double up = 0;
};

// The status report a wind device is asked for: on or off, and how often.
struct windStatusConfig_t {
    bool enabled = false;
    unsigned intervalMs = 1000;
};

class remoteDevice_t : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultMaxDescLength = 32;

    remoteDevice_t(const deviceInfo_t& info, remotePort_t* port, QObject* parent);
    ~remoteDevice_t() override;

    const deviceInfo_t& deviceInfo() const { return *info_; }
    const std::string& type() const { return info_->type(); }
    remotePort_t* port() const { return port_; }
    const std::string& name() const { return name_; }
    void setName(const std::string& name);
    // Name, else the type's display name, cut to maxLength characters.
    QString description(int maxLength = defaultMaxDescLength) const;

    // Encodes the message and sends it to the driver at once.
    void sendMessage(const msg_t* msg);
    void sendMessage(const msg_t& msg) { sendMessage(&msg); }

    const std::string& serialNumber() const { return serialNumber_; }
    void setSerialNumber(const std::string& serial);

    // Logging: channel 0 raw, 1 CSV.
    const logCfg_t* logCfg(logChannelType_t channel) const;
    void setLogCfg(logChannelType_t channel, const logCfg_t& cfg);
    void queryLogCfg();
    // The CSV channel's field selection; null until one was set.
    const csvOutputCfg_t* csvOutputCfg() const { return csvOutputCfgValid_ ? &csvOutputCfg_ : nullptr; }
    void setCsvOutputCfg(const csvOutputCfg_t& cfg);

    // Device settings files on the server's side.
    void saveSettings(const QString& path);
    void loadSettings(const QString& path);

    // The antenna offsets the device reports as an input device; false,
    // with offsets untouched, for a device that reports none (the base).
    virtual bool inputDeviceOffsets(deviceOffsets_t& offsets) const;
    // Asks a wind device for its status report; a device without one, as
    // the base, sends nothing and keeps nothing.
    virtual void setWindStatusConfig(const windStatusConfig_t& cfg);

    virtual qualitySettings_t* createQualitySettings();
    virtual qcSettingsBase_t* createQcSettings();
    qcSettingsBase_t* qcSettings();

    // Alarm flags as the driver raises them: the device type's alarms (the
    // texts of deviceInfo().alarms()) and the general ones.
    const QVector<bool>& alarms() const { return alarms_; }
    const QVector<bool>& generalAlarms() const { return generalAlarms_; }

    firmwareUpdateState_t firmwareUpdateState() const { return fwuState_; }
    double firmwareUpdateProgress() const { return fwuPercent_; }

    // Data items, updated from the server's data records.
    const dataItem_t<position_t>& inputPosition() const { return inputPosition_; }
    const dataItem_t<position_t>& displayPosition() const { return displayPosition_; }
    const QVector<position_t>& displayPositionHistory() const { return history_; }
    static constexpr int maxPositionHistory = 300;
    const dataItem_t<double>& ellipsoidalHeight() const { return ellipsoidalHeight_; }
    const dataItem_t<double>& heading() const { return heading_; }
    const dataItem_t<double>& hdop() const { return hdop_; }
    const dataItem_t<double>& pdop() const { return pdop_; }
    const dataItem_t<double>& vdop() const { return vdop_; }
    const dataItem_t<unsigned>& satsUsed() const { return satsUsed_; }
    const dataItem_t<unsigned short>& diffRefID() const { return diffRefID_; }
    const dataItem_t<int>& correctionType() const { return correctionType_; }
    // The name of the current differential source, as the driver reports it
    // with the correction type.
    const dataItem_t<std::string>& diffName() const { return diffName_; }
    const dataItem_t<int>& corrSatId() const { return corrSatId_; }
    const dataItem_t<float>& corrSatSnr() const { return corrSatSnr_; }
    const dataItem_t<int>& corrNetNumber() const { return corrNetNumber_; }
    const dataItem_t<prStats_t>& pseudorangeStats() const { return prStats_; }
    // Null until the device has reported a quality-control summary.
    qcDataStore_t* qcDataStore() const { return qcDataStore_.get(); }
    // The receiver's elevation mask in degrees.
    float elevationMask() const { return elevationMask_; }
    bool vornReceiver() const;
    bool isInput() const;
    bool hasPPP() const { return false; }
    const QMap<unsigned, const remoteNavSat_t*>& allNavSats() const { return navSatView_; }
    const QMap<std::string, const remoteCorrSat_t*>& allCorrSats() const { return corrSatView_; }

    void updateCorrSatId(int id, double time);
    void updateCorrSatSnr(float snr, double time);
    void updateCorrNetNumber(int net, double time);

signals:
    void customNameChanged(const std::string& name);
    void serialNumberUpdated(const std::string& serial);
    void logCfgUpdated(vorn_common_qt::logChannelType_t channel, const vorn_common_qt::logCfg_t* cfg);
    void firmwareUpdateStateUpdated(vorn_common_qt::firmwareUpdateState_t state, const std::string& text);
    void firmwareUpdateProgressUpdated(double percent);
    // From the server, at most once a second: one bit per input kind of the
    // device, set when new input of that kind arrived.
    void deviceDataReceivedUpdated(const QBitArray& bits);
    void alarmsUpdated();
    // Device bytes of one kind as text, for raw views.
    void rawAsciiReceived(unsigned rawType, const std::string& text);
    void positionUpdated();
    void heightUpdated();
    void headingUpdated();
    // A receiver's VHD heading summary as it comes: heading and attitude in
    // degrees, the antennas' baseline in metres, the heading RMS.
    void vhdInfoUpdated(double heading, double attitude, double baseline, double headingRms);
    void dopUpdated();
    void satellitesUpdated();
    void corrStatusUpdated();
    void pseudorangeStatsUpdated();
    void qcSummaryUpdated();

protected:
    // Called once per device message of this port, the decoder positioned on
    // the contents. The base ignores them. An exception thrown here is
    // caught by the caller, logged, and the message dropped.
    virtual void handleDeviceMessage(msgDecoder_t* decoder);

private:
    friend class remotePort_t;
    friend class remoteController_t;
    // Entry points of the port; never throw.
    void deliverDeviceMessage(const msgKey_t& key, const std::vector<std::uint8_t>& contents);
    void deliverRecord(const msgKey_t& key, const std::vector<std::uint8_t>& contents);
    // The server's reports of the log channels: the state after the last
    // request and why it failed.
    void deliverLogConfig(const vorn_wire::log_config_t& ev);
    void deliverCsvOutputConfig(const vorn_wire::csv_output_config_t& ev);
    void deliverDataReceived(const std::vector<bool>& kinds);
    void deliverAlarms(const std::vector<bool>& general, const std::vector<bool>& device);
    void deliverFeedback(const msgKey_t& key, const std::vector<std::uint8_t>& contents);
    void setDisplayPosition(const position_t& input, double time);

    const deviceInfo_t* info_;
    remotePort_t* port_;
    std::string name_;
    std::string serialNumber_;
    logCfg_t logCfgs_[2];
    bool logCfgValid_[2] = {false, false};
    csvOutputCfg_t csvOutputCfg_ = 0;
    bool csvOutputCfgValid_ = false;
    QVector<bool> alarms_;
    QVector<bool> generalAlarms_;
    std::unique_ptr<qcSettingsBase_t> qcSettings_;
    firmwareUpdateState_t fwuState_ = firmwareUpdateIdle;
    double fwuPercent_ = 0;

    dataItem_t<position_t> inputPosition_;
    dataItem_t<position_t> displayPosition_;
    QVector<position_t> history_;
    dataItem_t<double> ellipsoidalHeight_;
    dataItem_t<double> heading_;
    dataItem_t<double> hdop_;
    dataItem_t<double> pdop_;
    dataItem_t<double> vdop_;
    dataItem_t<unsigned> satsUsed_;
    dataItem_t<unsigned short> diffRefID_;
    dataItem_t<int> correctionType_;
    dataItem_t<std::string> diffName_;
    dataItem_t<int> corrSatId_;
    dataItem_t<float> corrSatSnr_;
    dataItem_t<int> corrNetNumber_;
    dataItem_t<prStats_t> prStats_;
    std::unique_ptr<qcDataStore_t> qcDataStore_;
    float elevationMask_ = 0;
    QMap<unsigned, remoteNavSat_t> navSats_;
    QMap<unsigned, const remoteNavSat_t*> navSatView_;
    QMap<std::string, remoteCorrSat_t> corrSats_;
    QMap<std::string, const remoteCorrSat_t*> corrSatView_;
};

} // namespace vorn_common_qt

#endif
