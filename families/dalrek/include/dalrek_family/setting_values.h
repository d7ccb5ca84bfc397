#ifndef DALREK_FAMILY_SETTING_VALUES_H
#define DALREK_FAMILY_SETTING_VALUES_H

// The values of the dalrek settings both halves name, as the device
// messages carry them (one byte each). The driver's family traits derive
// from this struct, so its messages and the shared message templates read
// the enumerations as members of the traits; the application's records and
// pages name the same enumerations (dalrekDiffMode_t, ...); the driver's
// messages of their own take the logging values as bases, so the values are
// the messages' members as before. Header-only, no dependencies.

namespace dalrek_family {

struct setting_values {
    // Differential modes: three rover modes, then the base modes.
    enum diff_mode_t : unsigned char {
        rover_zod = 0, rover_rtcm, rover_rtcm3, base_zod_62, base_rtcm1, base_rtcm9,
        base_rtcm1001, base_rtcm1002, base_rtcm1003, base_rtcm1004,
    };
    static constexpr unsigned diff_mode_count = base_rtcm1004 + 1;
    // Modes above this one are base modes.
    static constexpr unsigned last_rover_mode = rover_rtcm3;
    static constexpr diff_mode_t default_diff_mode = rover_rtcm;
    // A base mode's message carries the base output port and the automatic
    // schedule; found by argument-dependent lookup on the mode.
    friend constexpr bool is_base_mode(diff_mode_t mode) { return mode > last_rover_mode; }

    // How an output message is sent: never, on a change, at an interval.
    enum output_method_t : unsigned char { off = 0, change = 1, interval = 2 };
    // An output block carries its interval for this method.
    static constexpr unsigned output_interval_method = interval;

    enum geoidal_model_t : unsigned char { none = 0, ggm02 = 1, geoidal99 = 2, default_model = 3 };

    // A virtual serial port over Ethernet.
    enum vcom_mode_t : unsigned char { udp_any = 0, udp_restrict = 1, tcp_regular = 2, tcp_keep_alive = 3 };

    // Profile commands; every command but the list carries the profile's
    // name.
    struct profile_cmds {
        enum cmd_t : unsigned char { delete_profile = 0, save = 1, use = 2, list = 3 };
        static constexpr bool carries_name(cmd_t c) { return c != list; }
    };

    // The USB port: a host for a drive, a serial port, or a drive itself
    // (mass storage).
    struct usb_modes {
        enum mode_t : unsigned char { host = 0, serial_port = 1, drive = 2 };
    };

    // The firmware components of the dalrek platform, as the firmware
    // messages carry them (the components of its firmware files, in file
    // order); their names are component_names, and type_codes the type byte
    // each has in a firmware file's component header (the application's
    // file scan and the server's package reader read them alike).
    struct fw_components {
        enum component_t : unsigned char { boot1 = 0, boot2 = 1, nav = 2, pioboot = 3, pioapp = 4 };
        static constexpr unsigned count = pioapp + 1;
        static constexpr const char* component_names[count] = {"BOOT1", "BOOT2", "NAV", "PIOBOOT", "PIOAPP"};
        static constexpr unsigned char type_codes[count] = {0, 1, 2, 10, 11};
        // The component of a header's type byte; -1 for a byte of none.
        static constexpr int component_of_type_code(unsigned char code)
        {
            for (unsigned c = 0; c < count; ++c)
                if (type_codes[c] == code)
                    return int(c);
            return -1;
        }
    };

    // The link an NTRIP connection uses.
    struct ntrip_devices {
        enum device_t : unsigned char { ethernet = 0, modem = 1 };
    };
    // What an NTRIP command asks: the client connects, disconnects, or
    // fetches the source table it has or a new one; a server knows connect
    // and disconnect.
    struct ntrip_cmds {
        enum cmd_t : unsigned char { connect = 0, disconnect = 1, source_table = 2, new_source_table = 3 };
    };

    // Logging on the receiver's drives. A logging device: the external USB
    // drive (the receiver's drive "B:"), the internal flash memory (drive
    // "A:"); unknown_device stands for a reply that names neither.
    struct log_devices {
        enum device_t : unsigned char { usb_drive = 0, flash = 1, unknown_device = 2 };
        static constexpr unsigned count = unknown_device;
    };
    // What a logging command asks of a device: a new log file, close it,
    // pause, resume, start whatever the device's state, write the logging
    // signature.
    struct log_cmds {
        enum cmd_t : unsigned char { start = 0, stop = 1, pause = 2, resume = 3, force_start = 4, signature = 5 };
    };
    // A device's logging state; unknown for a state the receiver words
    // otherwise.
    struct log_states {
        enum state_t : unsigned char { stopped = 0, paused = 1, ready = 2, running = 3, unknown = 4 };
    };
    // The file system a drive is formatted with.
    struct fs_types {
        enum fs_type_t : unsigned char { fs_default = 0, fat = 1, fat32 = 2 };
        static constexpr unsigned count = fat32 + 1;
    };
};

} // namespace dalrek_family

#endif
