#ifndef VORN_MESSAGE_OUTPUT_REMOTEOUTPUTDEVICE_H
#define VORN_MESSAGE_OUTPUT_REMOTEOUTPUTDEVICE_H

// The proxy of an output device: it forwards one input device's data to its
// port in the formats its configuration enables. The whole configuration is
// one record, cached with a valid flag and replaced as a whole.

#include "vorn-common-qt/remoteDevice.h"

#include <QBitArray>

#include <cstdint>

namespace vorn_common_qt {

struct outputCfg_t {
    static constexpr int numOutputs = 38;

    std::uint8_t inputPortId = 255;
    int nmeaVersion = 0;          // 0 "2.1", 1 "3.01"
    bool strictNmea = false;
    QBitArray outputEnabled = QBitArray(numOutputs);
    int dpggaPrefix = 0;          // 0 "DP", 1 "GN", 2 "GP", 3 "IN"
    bool limitFixModeMax = false;
    bool limitRefStationId = false;
    bool filterOutput = false;
    std::uint8_t auxFlag = 1;
    float maxHdop = 0;
    float maxError = 0;
    std::uint8_t minSats = 0;
    std::uint16_t min3dTime = 0;
    int hdtTalker = 0;            // 0 "HE", 1 "GP", 2 "IN"
    int ttmTargetNumber = 0;
    bool rangeIncludesVertical = false;
    int forceTalker = 0;          // 0 none, 1 "GP" ... 6 "IN"
    int ggaRefId = 0;             // 0 proprietary, 1 standard NMEA
    int ggaWqlQuality = 0;        // 0 none, 1 "2", 2 "5"

    bool operator==(const outputCfg_t& o) const;
};

msgEncoder_t& operator<<(msgEncoder_t& e, const outputCfg_t& v);
msgDecoder_t& operator>>(msgDecoder_t& d, outputCfg_t& v);

// Device messages of output devices.
enum outputMsgType_t : std::uint32_t { outputQueryMsg = 1, outputCfgMsg = 2 };

class outputCfgMsg_t : public msg_t {
public:
    outputCfgMsg_t() : msg_t(outputCfgMsg) {}
    outputCfg_t cfg;

protected:
    void encodeContents(msgEncoder_t& e) const override { e << cfg; }
    void decodeContents(msgDecoder_t& d) override { d >> cfg; }
};

class deviceInfoOutput_t : public deviceInfo_t {
public:
    static const deviceInfoOutput_t& instance();

private:
    deviceInfoOutput_t();
};

class remoteOutputDevice_t : public remoteDevice_t {
    Q_OBJECT
public:
    remoteOutputDevice_t(remotePort_t* port, QObject* parent);
    ~remoteOutputDevice_t() override;

    bool outputCfgValid() const { return valid_; }
    const outputCfg_t& outputCfg() const { return cfg_; }
    // Sends the whole record at once.
    void setOutputCfg(const outputCfg_t& cfg);
    void queryOutputCfg();

signals:
    void outputConfigUpdated();

private:
    void handleDeviceMessage(msgDecoder_t* decoder) override;
    outputCfg_t cfg_;
    bool valid_ = false;
};

} // namespace vorn_common_qt

#endif
