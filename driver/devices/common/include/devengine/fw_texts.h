#ifndef DEVENGINE_FW_TEXTS_H
#define DEVENGINE_FW_TEXTS_H

// Names of the bootloader message types and texts of the bootloader's error
// codes, as the firmware updater reports them.

#include <string>

namespace devengine::fwu {

// The type byte of a bootloader frame: its name, or null.
inline const char* boot_type_name(unsigned type)
{
    static const char* const names[] = {
        nullptr,           "PING_CMD",        "PING_REPLY",       "BAUD_CMD",        "BAUD_REPLY",
        "SETUP_CMD",       "SETUP_REPLY",     "LOAD_CMD",         "LOAD_REPLY",      "CHECK_CRC_CMD",
        "CHECK_CRC_REPLY", "PROG_CMD",        "PROG_REPLY",       "ERASE_CMD",       "ERASE_REPLY",
        "WRITE_FLASH_CMD", "WRITE_FLASH_REPLY", "RESET_CMD",      "RESET_REPLY",     "WORKING"};
    return type < sizeof names / sizeof names[0] ? names[type] : nullptr;
}

// The text of a bootloader error code (the address word of a failed reply), or null.
inline const char* boot_error_text(unsigned code)
{
    static const char* const texts[] = {"Ping Target Error",        "Invalid Baud",  "Setup address range error",
                                        "Load Data Error",          "Max address inconsistent", "Bad CRC",
                                        "Erase Flash Error",        "Write Flash Error",        "Reset Error"};
    if (code == 100)
        return "Bad SubID";
    return code < sizeof texts / sizeof texts[0] ? texts[code] : nullptr;
}

// "text: code text", or "text: (code = N)" for a code the table lacks.
inline std::string boot_error_desc(const std::string& text, unsigned code)
{
    const char* known = boot_error_text(code);
    return text + ": " + (known ? std::string(known) : "(code = " + std::to_string(code) + ")");
}

// Bootloader reply types the phases wait for.
enum boot_reply_t : unsigned {
    reply_ping = 2,
    reply_setup = 6,
    reply_load = 8,
    reply_check_crc = 10,
    reply_erase = 14,
    reply_write_flash = 16,
    reply_reset = 18,
    reply_working = 19,
};

} // namespace devengine::fwu

#endif
