/*
 * Carries an output device's configuration between a local cache and the device, as one message
 * holding the whole record. Setting and querying only send; the cache and its valid flag change
 * only when a configuration message arrives, and the update signal follows. The two stream
 * operators define the layout of the record and must name the fields in the same order.
 */
#include "vorn-message-output/remoteOutputDevice.h"

#include "vorn-common-qt/strings.h"

namespace vorn_common_qt {

// A field added to the record has to be added here too. Floats are compared exactly, and bit
// arrays of different length are unequal even if the same bits are set.
bool outputCfg_t::operator==(const outputCfg_t& o) const
{
    return inputPortId == o.inputPortId && nmeaVersion == o.nmeaVersion && strictNmea == o.strictNmea
        && outputEnabled == o.outputEnabled && dpggaPrefix == o.dpggaPrefix
        && limitFixModeMax == o.limitFixModeMax && limitRefStationId == o.limitRefStationId
        && filterOutput == o.filterOutput && auxFlag == o.auxFlag && maxHdop == o.maxHdop
        && maxError == o.maxError && minSats == o.minSats && min3dTime == o.min3dTime
        && hdtTalker == o.hdtTalker && ttmTargetNumber == o.ttmTargetNumber
        && rangeIncludesVertical == o.rangeIncludesVertical && forceTalker == o.forceTalker
        && ggaRefId == o.ggaRefId && ggaWqlQuality == o.ggaWqlQuality;
}

// The enable bits travel as a u16 bit count and the bits packed eight to a
// byte, lowest bit first.
msgEncoder_t& operator<<(msgEncoder_t& e, const outputCfg_t& v)
{
    e << v.inputPortId << v.nmeaVersion << v.strictNmea;
    // The count has to fit in 16 bits; bits beyond 65535 are not sent.
    const int bits = std::min<int>(int(v.outputEnabled.size()), 0xffff);
    e << std::uint16_t(bits);
    // Rounds up to whole bytes: 38 bits take 5 bytes, the last one carrying 6. Bit 9, for example,
    // is sent as 0x02 in the second byte.
    for (int byte = 0; byte < (bits + 7) / 8; ++byte) {
        std::uint8_t b = 0;
        for (int i = 0; i < 8 && byte * 8 + i < bits; ++i)
            if (v.outputEnabled.testBit(byte * 8 + i))
                b |= std::uint8_t(1u << i);
        e << b;
    }
    return e << v.dpggaPrefix << v.limitFixModeMax << v.limitRefStationId << v.filterOutput
             << v.auxFlag << v.maxHdop << v.maxError << v.minSats << v.min3dTime << v.hdtTalker
             << v.ttmTargetNumber << v.rangeIncludesVertical << v.forceTalker << v.ggaRefId
             << v.ggaWqlQuality;
}

// Fields are assigned as they are read, so a throw leaves v partly overwritten; decode into a
// temporary if the old record matters.
msgDecoder_t& operator>>(msgDecoder_t& d, outputCfg_t& v)
{
    d >> v.inputPortId >> v.nmeaVersion >> v.strictNmea;
    std::uint16_t bits = 0;
    d >> bits;
    const int bytes = (bits + 7) / 8;
    // Checked before the array is allocated and filled, so a count larger than the message is
    // refused at once.
    if (std::size_t(bytes) > d.remaining())
        throw msgError_t("output enable bits exceed message");
    // Never shorter than numOutputs, so code may test any known output: 30 received bits give 38,
    // the last 8 off. A longer array is kept whole.
    QBitArray enabled(std::max<int>(bits, outputCfg_t::numOutputs));
    for (int byte = 0; byte < bytes; ++byte) {
        std::uint8_t b = 0;
        d >> b;
        for (int i = 0; i < 8 && byte * 8 + i < bits; ++i)
            enabled.setBit(byte * 8 + i, (b >> i) & 1);
    }
    v.outputEnabled = enabled;
    return d >> v.dpggaPrefix >> v.limitFixModeMax >> v.limitRefStationId >> v.filterOutput
             >> v.auxFlag >> v.maxHdop >> v.maxError >> v.minSats >> v.min3dTime >> v.hdtTalker
             >> v.ttmTargetNumber >> v.rangeIncludesVertical >> v.forceTalker >> v.ggaRefId
             >> v.ggaWqlQuality;
}

deviceInfoOutput_t::deviceInfoOutput_t()
{
    setType("output");
    setPluginWord("output");
    setDesc("Output");
    setAppMask(15);
    setDefaultSerial(4800, charSize8, parityNone, stopBits1);
    setSerialChoices({1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200}, {charSize7, charSize8},
                     {parityNone, parityOdd, parityEven}, {stopBits1, stopBits2});
}

// Built on the first call and then shared by all output devices.
const deviceInfoOutput_t& deviceInfoOutput_t::instance()
{
    static const deviceInfoOutput_t info;
    return info;
}

remoteOutputDevice_t::remoteOutputDevice_t(remotePort_t* port, QObject* parent)
    : remoteDevice_t(deviceInfoOutput_t::instance(), port, parent)
{
}

remoteOutputDevice_t::~remoteOutputDevice_t() = default;

// The cache is left alone, so outputCfg() returns the previous record until the device sends a
// configuration.
void remoteOutputDevice_t::setOutputCfg(const outputCfg_t& cfg)
{
    outputCfgMsg_t m;
    m.cfg = cfg;
    sendMessage(&m);
}

namespace {
struct outputQueryMsg_t : msg_t {
    outputQueryMsg_t() : msg_t(outputQueryMsg) {}
    std::uint8_t what = 0;
protected:
    void encodeContents(msgEncoder_t& e) const override { e << what; }
};
} // namespace

void remoteOutputDevice_t::queryOutputCfg()
{
    outputQueryMsg_t q;
    // The query names the message type it wants back.
    q.what = outputCfgMsg;
    sendMessage(&q);
}

void remoteOutputDevice_t::handleDeviceMessage(msgDecoder_t* decoder)
{
    if (decoder->type() != outputCfgMsg)
        return;
    // Decoded into a local first: if decoding throws, cfg_ and valid_ keep their old state.
    outputCfgMsg_t m;
    *decoder >> m;
    cfg_ = m.cfg;
    valid_ = true;
    // Emitted last, so that slots already see the new record, and also when it equals the old one.
    emit outputConfigUpdated();
}

} // namespace vorn_common_qt
