#include "vorn-message-misket/deviceInfoMisket.h"

namespace vorn_common_qt {

const deviceInfoMisket_t deviceInfoMisket_t::INSTANCE;

const deviceInfoMisket_t& deviceInfoMisket_t::instance() { return INSTANCE; }

deviceInfoMisket_t::deviceInfoMisket_t()
{
    setType("misket");
    setPluginWord("misket");
    setDesc(QStringLiteral("Misket"));
    for (const char* n : {"--", "None", "DGPS", "SBAS", "W1-SF1", "W2-SF1", "W1-SF2", "W2-SF2", "W3-SF1", "W3-SF2",
                          "W3-SF3", "RTK-X", "RTK-F", "RTK-I"})
        addNavModeName(QString::fromUtf8(n));
    addAlarm(false, "Nav init - too few measurements");
    addAlarm(false, "Nav init failed");
    addAlarm(false, "Nav init completing");
    addAlarm(false, "Nav failure - too few measurements");
    addAlarm(false, "Nav failure - PDOP too high");
    addAlarm(false, "Nav failure - no velocity solution");
    addAlarm(false, "Nav failure - update too large");
    addAlarm(false, "Nav failure - export height/velocity limits exceeded");
    addAlarm(false, "Nav failure - requested mode unavailable");
    addAlarm(true, "Firmware update mode");
    addAlarm(false, "Check output message port COM1 - high usage");
    addAlarm(false, "Check output message port COM2 - high usage");
    addAlarm(false, "Check output message port COM3 - high usage");
    addAlarm(false, "Check output message port COM4 - high usage");
    setFlag(true);
    setAppMask(15);
    setCapabilities(0x3F2FF);
    setDefaultSerial(115200, charSize8, parityNone, stopBits1);
    setSerialChoices({1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400}, {charSize8},
                     {parityNone, parityOdd, parityEven}, {stopBits1, stopBits2});
}

void misketQualitySettings_t::reset()
{
    qualitySettings_t::reset();
    init();
}

// The misket receiver numbers its correction types its own way: the
// thresholds of the correction-type colours are the family's.
void misketQualitySettings_t::init()
{
    typeCorrYellow = 6;
    typeCorrRed = 2;
}

} // namespace vorn_common_qt
