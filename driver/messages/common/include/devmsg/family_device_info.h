/*
 * Turns a family's constant tables into one constant device description. DEVMSG_DEFINE_DEVICE_INFO
 * puts a namespace-scope reference in the source file that expands it; initialising the reference
 * calls instance(), whose local static runs the constructor and with it the table copy. Because
 * the object lives inside instance(), a caller that comes earlier during start-up still gets a
 * complete object, and the reference then binds to the same one. The class must already be
 * declared, and the tables visible, where the macro is expanded.
 */
#ifndef DEVMSG_FAMILY_DEVICE_INFO_H
#define DEVMSG_FAMILY_DEVICE_INFO_H

// Fills the core's device information from a family's data tables (the
// namespace `fam` of the family's family_data.h: type word, display name,
// navigation-mode names, alarms, capabilities and serial choices). Expands
// in the constructor of the family's deviceInfo_t subclass.

#include <iterator>

// Unqualified names on the left are members of the object under construction, while the fam::
// names are the tables. The navigation modes and baud rates are assigned, but character sizes,
// parities and stop bits are appended, so a second expansion on the same object would double them:
// two parity codes would give four entries. The code tables hold unsigned char values that are
// cast as they are, so each must equal the number of the enumerator it means.
#define DEVMSG_FILL_DEVICE_INFO(fam)                                                               \
    do {                                                                                           \
        type = fam::type_word;                                                                     \
        name = fam::display_name;                                                                  \
        nav_modes.assign(std::begin(fam::nav_mode_names), std::end(fam::nav_mode_names));          \
        for (const auto& a : fam::alarms)                                                          \
            addAlarm(a.flag, a.text);                                                              \
        capabilities = fam::capabilities;                                                          \
        default_baud = fam::default_baud;                                                          \
        default_char_size = static_cast<char_size_t>(fam::default_char_size_code);                 \
        default_parity = static_cast<parity_t>(fam::default_parity_code);                          \
        default_stop_bits = static_cast<stop_bits_t>(fam::default_stop_bits_code);                 \
        baud_rates.assign(std::begin(fam::bauds), std::end(fam::bauds));                           \
        for (unsigned char c : fam::char_size_codes)                                               \
            char_sizes.push_back(static_cast<char_size_t>(c));                                     \
        for (unsigned char c : fam::parity_codes)                                                  \
            parities.push_back(static_cast<parity_t>(c));                                          \
        for (unsigned char c : fam::stop_bits_codes)                                               \
            stop_bits.push_back(static_cast<stop_bits_t>(c));                                      \
    } while (false)

// Defines the device-information class `cls` of the family `fam`: its one
// instance, built when the library loads, and its constructor.
#define DEVMSG_DEFINE_DEVICE_INFO(cls, fam)                                                        \
    namespace {                                                                                    \
    const cls& the_instance = cls::instance();                                                     \
    }                                                                                              \
    const cls& cls::instance()                                                                     \
    {                                                                                              \
        static const cls info;                                                                     \
        return info;                                                                               \
    }                                                                                              \
    cls::cls() { DEVMSG_FILL_DEVICE_INFO(fam); }

#endif
