/*
 * Records the family's words, message table, sample constants and built frames as lines of text.
 * The function's name starts with the family namespace, so the builds for both families can be
 * linked into one program and their lines compared.
 */
#include "variant_dump.h"

#include "pannix/builders.h"

#include <typeinfo>

// Two steps, because # does not expand its argument: DUMP_STR(PNX_NS) gives "pannix", while
// DUMP_STR_(PNX_NS) would give "PNX_NS".
#define DUMP_STR_(x) #x
#define DUMP_STR(x) DUMP_STR_(x)
// Pasting needs the same detour, here to form pannix_protocol_dump.
#define DUMP_CAT_(a, b) a##b
#define DUMP_CAT(a, b) DUMP_CAT_(a, b)

namespace {

// Takes a temporary or a moved builder; the returned length, not a terminator, bounds the string.
std::string built(pnx::msg_builder_t&& b)
{
    unsigned char buf[512];
    const unsigned n = b.build(buf, sizeof buf);
    return std::string(reinterpret_cast<const char*>(buf), n);
}

} // namespace

std::vector<std::string> DUMP_CAT(PNX_NS, _protocol_dump)()
{
    using namespace PNX_NS;
    std::vector<std::string> out;
    // Where the family word stands.
    out.push_back(std::string("namespace ") + DUMP_STR(PNX_NS));
    out.push_back(std::string("scanner ") + DUMP_STR(PNX_DECODE) + " " + DUMP_STR(PNX_MESSAGE));
    // Being const, it also proves that the message getter can be called on a const scanner.
    const msgScanner_t scanner;
    (void)scanner.PNX_MESSAGE();
    // The table.
    for (unsigned id = 0; id <= 130; ++id) {
        // Stays null for an id without a name: 18 gives "id 18 -", 76 gives "id 76 PVT1B b".
        const msg_info_t* info = nullptr;
        if (const std::string* name = msg_t::id_to_name(static_cast<msg_id_t>(id)))
            info = msg_table_t::instance()->find(*name);
        out.push_back("id " + std::to_string(id) + " "
                      + (info ? *msg_t::id_to_name(static_cast<msg_id_t>(id)) + (info->is_binary() ? " b" : "") : "-"));
    }
    // Words and frames.
    for (const std::string* w : {&msg_t::port_name_com1, &msg_t::port_name_eth8, &msg_t::corr_name_sf,
                                 &msg_gga_mode_t::super_scale, &msg_nav_meas_use_t::meas_beidou,
                                 &msg_geoidal_model_t::model_egm84, &msg_irdmstat_t::mode_unknown})
        out.push_back("word " + *w);
    build_gga_mode_t gga(nullptr);
    // The quality is left unset to show the empty middle field.
    gga.set_mode("LP"), gga.set_scaling("NOSCALE");
    out.push_back(built(std::move(gga)));
    build_ntrip_ppp_t ppp(nullptr);
    ppp.set_mode("ON"), ppp.set_protocol("HTTP");
    ppp.use_checksum(true);
    out.push_back(built(std::move(ppp)));
    build_nav_meas_use_t meas(nullptr);
    meas.add_block("GAL", true);
    out.push_back(built(std::move(meas)));
    build_output_t output(nullptr);
    output.set_msg("NMEAGGA"), output.set_method("ONTIME"), output.set_interval(1), output.set_port("USB1");
    out.push_back(built(std::move(output)));
    // With no mode set, the body stays empty.
    out.push_back(built(build_lte_modem_t(nullptr)));
    out.push_back(built(build_ping_t(nullptr)));
    return out;
}
