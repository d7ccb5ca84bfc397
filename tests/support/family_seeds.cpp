// The seeded answers of the maker's receivers (receiver_seeds.h): a plausible
// receiver of each family on its first start, rover with its default
// profile, the words each family's replies use.

#include "receiver_seeds.h"

namespace hobrak_test {

namespace family_seed_rows {

// Asked alike by the four families' drivers.
const seed_t maker_rows[] = {
    {"1PPS", "POSITIVE,1000,1000,0,0"},
    {"2DNAVMODE", "AUTO"},
    {"DYNAMICS", "MEDIUM"},
    {"NAVELEVMASK", "10"},
    {"PDOPLIMIT", "10"},
    {"ENABLEGEOFENCE", "OFF"},
    {"ENABLERTCM2.3", "OFF"},
    {"FORCETALKERID", "GP"},
    {"GEOIDALMODEL", "DEFAULT"},
    {"RAPIDRECOVERY", "DISABLE"},
    {"REFNAME", "NONE"},
    {"REFSTNPOS", "45,30,0,-120,15,0,100.5"},
    {"RTKFIXMODE", "FIXED"},
    {"RTKFLOATTIMEOUT", "900"},
    {"RTKMULTIPATH", "OPENSKY"},
    {"RTKTIMEOUT", "30"},
    {"SBASLIST", "DEFAULT"},
    {"SOLIDEARTHTIDE", "ON"},
    {"USBMODE", "DEVICE,COMPORT"},
    {"USEPROFILE", "DEFAULT"},
    {"ETHCONFIG", "AUTO,192.168.1.20,255.255.255.0,192.168.1.1,8.8.8.8,8.8.4.4"},
};

// The misket and dalrek receivers' common rows.
#define MISKET_LINE_ROWS                                                                                    \
    {"3RDPARTYRTKGLONASS", "AUTO,UNKNOWN,0"}, {"ANTALIGN", "LAT"}, {"ANTREMOTE", "AUTO,NONE"}, {"AUTOSCHEDULEDTM", "OFF"},             \
        {"BTSET", "ON"}, {"BTSET", "BT BDADDR 00:0A:3A:12:34:56", "ADDR"}, {"BTSET", "BT AUTH # 1234", "PIN"}, \
        {"DEFINESFSAT", "DELETE,0,0"}, {"EXTRAPBASE", "OFF"}, {"FIXBASELINE", "OFF"}, {"GREETING", "ON"},     \
        {"GGAMODE", "HP,RTK"}, {"INCLINECONSTR", "OFF"}, {"MSGSTANDARD", "IEC61162,4"},                        \
        {"NTRIPCLIENT", "DISCONNECT"}, {"NTRIPSERVER", "DISCONNECT"},                                           \
        {"NTRIPCONFIG", "caster.example.net,2101,RTCM3,rover,secret,ON,CLIENT,ETH,BASIC"},                      \
        {"PRDGPSMODE", "RTCM1,ON"}, {"PRDGPSMODE", "WAASEGNOS,ON"}, {"PRDGPSTIMEOUT", "RTCM1,60"},             \
        {"PRDGPSTIMEOUT", "WAASEGNOS,60"}, {"SETL1RTK", "OFF"}, {"UPTIME", "0 days 00:42:17"},                   \
        {"SETSFALMSWITCHMODE", "AUTO,2,30"}, {"SFNETPRIORITY", "DEFAULT"}, {"STARFIREALTSAT", "OFF"},           \
        {"STDDEVMODE", "FIX"}, {"WEBCONTROL", "ENABLE,OEM"}, {"WRAPPEDRTK", "SET,USB1"}

// A command name may stand in several rows, so the name alone does not identify a row: the SF row
// of PRDGPSMODE here joins the RTCM1 and WAASEGNOS rows from the shared macro, and ETHVCOM has
// eight rows, ETH1 with port 5001 up to ETH8 with port 5008. The dalrek table stops at ETH4 and
// gives shorter replies to some of the same commands, such as four ANTENNAHEIGHT values where this
// one has eight. A reply of several lines is one row with newlines inside it, as VERSION shows.
const seed_t misket_rows[] = {
    MISKET_LINE_ROWS,
    {"PRODUCTINFO", "MK3050,MK3050-100421"},
    {"ANTENNAHEIGHT", "OFF,0,0,0,OFF,0,0,0"},
    {"ANTENNAINFO", "AG25,A0001,1,NONE,NONE,0"},
    {"RTKMODE", "ROVER,CMR+,0"},
    {"VERSION", "NAV,7.2.15\nBOOT1,3.1.0\nBOOT2,3.1.0\nPIOAPP,2.4.1", ""},
    {"NAVMEASUSE", "L1,ON,L2,ON,L2CL,ON,L2CX,OFF,L5Q,ON,L5X,OFF,G1C,ON,G1P,ON,G2C,ON,G2P,ON"},
    {"DUALANTENNAMODE", "DEFAULT"},
    {"PRDGPSMODE", "SF,ON,INTERNAL"},
    {"PRDGPSTIMEOUT", "SF,60"},
    {"SERIALMODE", "RS232,2"},
    {"SERIALMODE", "RS232,4"},
    {"SFCORRSELECT", "DEFAULT"},
    {"WIFICONFIG", "AUTO,192.168.5.20,255.255.255.0,192.168.5.1,8.8.8.8,8.8.4.4"},
    {"WIFICONTROL", "DISABLE,CLIENT,2.4"},
    {"WIFIVERSION", "2.1.7"},
    {"ETHVCOM", "OFF,0.0.0.0,0,TCP1,5001,ETH1"},
    {"ETHVCOM", "OFF,0.0.0.0,0,TCP1,5002,ETH2"},
    {"ETHVCOM", "OFF,0.0.0.0,0,TCP1,5003,ETH3"},
    {"ETHVCOM", "OFF,0.0.0.0,0,TCP1,5004,ETH4"},
    {"ETHVCOM", "OFF,0.0.0.0,0,TCP1,5005,ETH5"},
    {"ETHVCOM", "OFF,0.0.0.0,0,TCP1,5006,ETH6"},
    {"ETHVCOM", "OFF,0.0.0.0,0,TCP1,5007,ETH7"},
    {"ETHVCOM", "OFF,0.0.0.0,0,TCP1,5008,ETH8"},
};

// The misket receiver lists its antennas itself (misket_stateful_receiver.h),
// unframed after the list frame; the dalrek receiver one framed name a line,
// the rest behind the LAST200 keyword.
const seed_t dalrek_rows[] = {
    MISKET_LINE_ROWS,
    {"ANTLIST", "AG25 GNSS       NONE\n...Use keyword LAST200 for remaining antennas", ""},
    {"ANTLIST", "USER DEFINED TYPE  2", "LAST200"},
    {"PRODUCTINFO", "DR6500,DR6500-200317"},
    {"ANTENNAHEIGHT", "OFF,0,0,0"},
    {"ANTENNAINFO", "AG25,A0001,1"},
    {"RTKMODE", "ROVER,RTCMV3,0"},
    {"FSDRIVE", "A: 12 files, 7340032 KB free"},
    {"FSDRIVE", "B: no medium"},
    {"VERSION", "NAV,7.4.2\nBOOT1,3.0.8", ""},
    {"NAVMEASUSE", "L1,ON,L2,ON,L2C,ON,L5,OFF,GLONASS,ON"},
    {"3RDPARTYRTKX", "OFF"},
    {"L1FALLBACK", "OFF"},
    {"MPAUTOCONNECT", "OFF"},
    {"PRDGPSMODE", "SFRTG,ON"},
    {"PRDGPSTIMEOUT", "SFRTG,60"},
    {"SERIALMODE", "RS232"},
    {"STARFIREMODE", "GNSS"},
    {"ETHVCOM", "OFF,0.0.0.0,0,TCP1,5001,ETH1"},
    {"ETHVCOM", "OFF,0.0.0.0,0,TCP1,5002,ETH2"},
    {"ETHVCOM", "OFF,0.0.0.0,0,TCP1,5003,ETH3"},
    {"ETHVCOM", "OFF,0.0.0.0,0,TCP1,5004,ETH4"},
};

#undef MISKET_LINE_ROWS

// The pannix and torvel receivers' rows besides those their stateful
// receiver already has.
#define PANNIX_LINE_ROWS                                                                                        \
    {"ANTALIGN", "LAT"}, {"EXTRAPBASE", "OFF"}, {"FIXBASELINE", "OFF"}, {"INCLINECONSTR", "OFF"},                  \
        {"CONSTCTL", "GPS,ON,GLO,ON,GAL,ON,BEI,ON"}, {"LTEMODEM", "OFF"}, {"RTKMODE", "ROVER,RTCM,0"}

// The macro brings seven rows and ends without a comma, so the comma after its use is needed; with
// the two rows below the table has nine. A change to a macro row reaches the torvel receiver as
// well, so a row that should differ between the two belongs in the arrays instead.
const seed_t pannix_rows[] = {
    PANNIX_LINE_ROWS,
    {"PRODUCTINFO", "PX2000,PX2000-310554"},
    {"VERSION", "NAV,1.16.4\nBOOT1,1.2.0", ""},
};

// Differs from pannix_rows in PRODUCTINFO alone. The VERSION row is the same text written out in
// both arrays, so a new version meant for both has to be changed twice.
const seed_t torvel_rows[] = {
    PANNIX_LINE_ROWS,
    {"PRODUCTINFO", "TV2000,TV2000-410882"},
    {"VERSION", "NAV,1.16.4\nBOOT1,1.2.0", ""},
};

#undef PANNIX_LINE_ROWS

// The tables stand after the arrays they are built from, and arrays and tables alike last for the
// whole run, so a pointer to a table can be kept without owning it. A new row array needs a table
// here and a branch in family_seeds before its rows can be reached by name.
const seed_table_t maker_table = seed_table(maker_rows);
const seed_table_t misket_table = seed_table(misket_rows);
const seed_table_t dalrek_table = seed_table(dalrek_rows);
const seed_table_t pannix_table = seed_table(pannix_rows);
const seed_table_t torvel_table = seed_table(torvel_rows);

} // namespace family_seed_rows

// A family's answers are split over two tables: for misket, 1PPS is here and PRODUCTINFO is in
// misket_table. No command name stands both here and in a family's table, so neither overrides the
// other; a row moved into a family table because its answer differs there has to leave this one
// and go into all four.
const seed_table_t* maker_seeds() { return &family_seed_rows::maker_table; }

// Gives the rows particular to one family, without those of maker_seeds(). The result points at a
// table with static lifetime, which the caller must not delete. Names are compared exactly, so
// they have to be spelled as make_family_emulator spells them.
const seed_table_t* family_seeds(const std::string& family)
{
    if (family == "misket")
        return &family_seed_rows::misket_table;
    if (family == "dalrek")
        return &family_seed_rows::dalrek_table;
    if (family == "pannix")
        return &family_seed_rows::pannix_table;
    if (family == "torvel")
        return &family_seed_rows::torvel_table;
    // The names hemisphere, vector and v500 end here too, although make_family_emulator accepts
    // them: their wrapper loads no seeds. Null therefore means no table for this name, which is
    // not the same as an unknown receiver.
    return nullptr;
}

} // namespace hobrak_test
