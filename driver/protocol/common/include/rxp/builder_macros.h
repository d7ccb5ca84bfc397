#ifndef RXP_BUILDER_MACROS_H
#define RXP_BUILDER_MACROS_H

// Shorthands for a family's command builders. They name the family's own
// family_t, msg_id_<stem>, field_builder_t<N>, msg_builder_t and
// msg_builder_client_t, so they are used inside the family's namespace.

#define RXP_BUILDER(stem, n)                                                              \
    class build_##stem##_t : public field_builder_t<n> {                                    \
    public:                                                                                  \
        static const specs_t specs;                                                          \
        explicit build_##stem##_t(msg_builder_client_t* client = nullptr)                   \
            : rxp::field_builder_t<family_t, n>(msg_id_##stem, client, specs) {}

// A field-list command whose body has rules of its own (build_contents,
// defined by the family); its setters follow.
#define RXP_OWN_BODY_BUILDER(stem, n)                                                       \
    class build_##stem##_t : public field_builder_t<n> {                                    \
    public:                                                                                  \
        static const specs_t specs;                                                          \
        explicit build_##stem##_t(msg_builder_client_t* client = nullptr)                   \
            : rxp::field_builder_t<family_t, n>(msg_id_##stem, client, specs) {}            \
                                                                                             \
    protected:                                                                               \
        void build_contents() override;                                                      \
                                                                                             \
    public:

// The keyword lists of a family's builders.cpp: WORDS(name, &word, ...)
// defines the null-terminated list `name`.
#define RXP_WORDS(name, ...) const std::string* const name[] = {__VA_ARGS__, nullptr};

// A command whose only setting is one keyword; empty means the query.
#define RXP_WORD_BUILDER(stem, setter) \
    RXP_BUILDER(stem, 1) void setter(const std::string& v) { put_word(0, v); } };
// A command whose only setting is ON / OFF.
#define RXP_BOOL_BUILDER(stem, setter) \
    RXP_BUILDER(stem, 1) void setter(bool v) { put_bool(0, v); } };
// A command without settings.
#define RXP_EMPTY_BUILDER(stem)                                                            \
    class build_##stem##_t : public msg_builder_t {                                          \
    public:                                                                                  \
        explicit build_##stem##_t(msg_builder_client_t* client = nullptr)                   \
            : msg_builder_t(msg_id_##stem, false, client) {}                                 \
                                                                                             \
    protected:                                                                               \
        void build_contents() override {}                                                    \
    };


// A command of IP settings: automatic, or manual with five addresses.
#define RXP_IP_CONFIG_BUILDER(stem, keywords)                                                 \
    RXP_BUILDER(stem, 6)                                                                      \
        void set_auto()                                                                          \
        {                                                                                        \
            clear_slots();                                                                       \
            put_text(0, keywords::mode_auto);                                                    \
        }                                                                                        \
        void set_manual(const std::string& ip, const std::string& netmask, const std::string& gateway, \
                        const std::string& dns1, const std::string& dns2)                        \
        {                                                                                        \
            put_text(0, keywords::mode_manual);                                                  \
            put_text(1, ip), put_text(2, netmask), put_text(3, gateway), put_text(4, dns1), put_text(5, dns2); \
        }                                                                                        \
    };

// The output names every family's OUTPUT command takes (MO: its msg_output_t).
#define RXP_OUTPUT_MSG_WORDS(MO)                                                                            \
    &MO::msg_none, &MO::nmea_alm, &MO::nmea_dtm, &MO::nmea_gbs, &MO::nmea_gfa, &MO::nmea_gga, &MO::nmea_gll,    \
        &MO::nmea_gns, &MO::nmea_grs, &MO::nmea_gsa, &MO::nmea_gst, &MO::nmea_gsv, &MO::nmea_hdt, &MO::nmea_mla, \
        &MO::nmea_rmc, &MO::nmea_rot, &MO::nmea_rre, &MO::nmea_ttm, &MO::nmea_vtg, &MO::nmea_zda,               \
        &MO::nmea_pnctdtm, &MO::nmea_pnctgga, &MO::nmea_pnctgst, &MO::nmea_pnctmde, &MO::nmea_pnctset, &MO::zod_bd

#endif
