// Fuzz target: the Hemisphere reply parsers on single sentences. The first
// byte may put a known reply address in front of the rest (so every reply
// family is reached) and a valid checksum behind it; the sentence is framed
// and every reply the factories build reads whatever fields it offers.

#include "fuzz_input.h"

#include "hemisphere_fuzz.h"

#include "hemisphere/command_msg.h"

#include "vorn-decode/nmea_format.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {

const char* const reply_addresses[] = {
    "$>JATT,", "$>JDIFFX,", "$>JFLASH,", "$>JLBEAM,", "$>JNMEA,", "$>JRTCM3,", "$>JRTK,", "$>JSHOW,", "$PSAT,",
    "$RD1,", "$>JGEO,", "$>JPRN,", "$>JWAASPRN,", "$>JSIGNAL,", "$>JMODE,", "$JQUERY,", "$>JAIR,", "$>JBAUD,",
    "$>JDIFF,", "$>JI,", "$>JPHOENIX,", "$>JRAIM,", "$>JSMOOTH,", "$>JSYSVER,", "$>JT,", "$>JTAU,", "$>JVERSION,",
};
constexpr unsigned reply_address_count = sizeof reply_addresses / sizeof *reply_addresses;

std::string with_checksum(const std::string& body)
{
    unsigned x = 0;
    for (std::size_t i = 1; i < body.size(); ++i)
        x ^= static_cast<unsigned char>(body[i]);
    char cs[8];
    std::snprintf(cs, sizeof cs, "*%02X", x & 0xffu);
    return body + cs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::input_t in(data, size);
    const std::uint8_t how = in.byte();
    std::string sentence = in.rest();
    if (how % 64 < reply_address_count)
        sentence = reply_addresses[how % 64] + sentence;
    if (how & 64)
        sentence = with_checksum(sentence);
    sentence += "\r\n";
    // an exact-size heap copy, so a read past the sentence is caught
    const std::unique_ptr<char[]> copy(new char[sentence.size()]);
    sentence.copy(copy.get(), sentence.size());
    vorn::nmeaFormat_t format;
    if (!format.init(copy.get(), static_cast<unsigned>(sentence.size())))
        return 0;
    std::unique_ptr<hemisphere::commandMsg_t> reply(hemisphere::commandMsgFactory_t::instance()->createMsg(format));
    if (reply)
        fuzz::read_hemisphere_reply(*reply);
    return 0;
}
