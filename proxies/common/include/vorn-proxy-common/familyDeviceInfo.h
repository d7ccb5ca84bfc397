#ifndef VORN_PROXY_COMMON_FAMILYDEVICEINFO_H
#define VORN_PROXY_COMMON_FAMILYDEVICEINFO_H

// A family's device information filled from the family data file that the
// driver reads too (type word, names, alarms by number, capabilities and
// serial choices), so both halves describe the family alike. A family's
// singleton derives from familyDeviceInfo_t and calls, in its constructor,
//
//     FILL_FAMILY_DEVICE_INFO(misket_family);

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/qualitySettings.h"

#include <QString>

#include <cstddef>

namespace vorn_common_qt {

class familyDeviceInfo_t : public deviceInfo_t {
protected:
    template <std::size_t NN, class A, std::size_t NA, std::size_t NB, std::size_t NC, std::size_t NP, std::size_t NS>
    void fill(const char* typeWord, const char* displayName, const char* const (&navModeNames)[NN],
              const A (&alarms)[NA], int capabilities, const unsigned (&bauds)[NB], unsigned defaultBaud,
              const unsigned char (&charSizes)[NC], const unsigned char (&parities)[NP],
              const unsigned char (&stopBits)[NS], unsigned char defaultCharSize, unsigned char defaultParity,
              unsigned char defaultStopBits)
    {
        setType(typeWord);
        setPluginWord(typeWord);
        setDesc(QString::fromUtf8(displayName));
        for (const char* n : navModeNames)
            addNavModeName(QString::fromUtf8(n));
        // Indexed by the numbers the driver raises the alarms with.
        for (const auto& a : alarms)
            addAlarm(a.flag, a.text);
        setFlag(true);
        setAppMask(15);
        setCapabilities(capabilities);
        setDefaultSerial(defaultBaud, static_cast<charSize_t>(defaultCharSize), static_cast<parity_t>(defaultParity),
                         static_cast<stopBits_t>(defaultStopBits));
        for (unsigned b : bauds)
            addSpeed(b);
        for (unsigned char c : charSizes)
            addCharSize(static_cast<charSize_t>(c));
        for (unsigned char c : parities)
            addParity(static_cast<parity_t>(c));
        for (unsigned char c : stopBits)
            addStopBits(static_cast<stopBits_t>(c));
    }
};

// The common quality settings with the two defaults of the families that
// number their correction types their own way: the thresholds of the
// correction-type colours.
class familyQualitySettings_t : public qualitySettings_t {
public:
    familyQualitySettings_t() { init(); }
    void reset() override
    {
        qualitySettings_t::reset();
        init();
    }

private:
    void init()
    {
        typeCorrYellow = 6;
        typeCorrRed = 2;
    }
};

} // namespace vorn_common_qt

#define FILL_FAMILY_DEVICE_INFO(ns)                                                                \
    fill(ns::type_word, ns::display_name, ns::nav_mode_names, ns::alarms, ns::capabilities, ns::bauds,  \
         ns::default_baud, ns::char_size_codes, ns::parity_codes, ns::stop_bits_codes,              \
         ns::default_char_size_code, ns::default_parity_code, ns::default_stop_bits_code)

#endif
