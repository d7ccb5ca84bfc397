// Fuzz target: NMEA framing and the decoder. Lines of the input are framed
// (in exact-size heap copies), half of them with a valid checksum put on so
// that the decoders see the damage, and decoded by parsers set up as the
// drivers set them up. Some formats then take more fields through the
// splitter: one of their own fields and the line again, each appended with
// one field more than its commas.

#include "fuzz_input.h"

#include "nmea_parse/gnss_decoders.h"
#include "nmea_parse/marine_decoders.h"
#include "nmea_parse/nmea_parser.h"
#include "vorn-decode/nmea_format.h"
#include "vorn-decode/nmea_msg.h"
#include "sentence_helper.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace vorn;

namespace {

void setup(nmeaParser_t& parser, std::uint8_t how)
{
    if (how & 1) {
        parser.setGeneratesAllTypes(false);
        for (data_type_t t : {DATA_TYPE_QC, DATA_TYPE_QC_GBS, DATA_TYPE_QC_MDE, DATA_TYPE_DIFF,
                              DATA_TYPE_EXT_NAV_MODE, DATA_TYPE_DATUM})
            parser.setGeneratesType(t, true);
    }
    if (how & 2) {
        parser.hdtDecoder().setGeneratesRot(3);
        parser.thsDecoder().setGeneratesRot(1);
        parser.ggaDecoder().decodeExtendedNavMode(true);
    }
    if (how & 4)
        parser.setTimestamp(1.7e9);
}

// Appends text's fields and checks them against its commas, byte by byte.
void appendAndCheck(nmeaFormat_t& format, const std::string& text)
{
    const unsigned before = format.fieldCount();
    format.splitFields(text.data(), static_cast<unsigned>(text.size()));
    const auto commas = static_cast<unsigned>(std::count(text.begin(), text.end(), ','));
    if (format.fieldCount() != before + commas + 1)
        std::abort();
    std::string joined;
    for (unsigned i = before; i < format.fieldCount(); ++i)
        joined += (i == before ? "" : ",") + format.field(i)->toString();
    if (joined != text)
        std::abort();
}

void splitMore(nmeaFormat_t& format, const std::string& line)
{
    if (format.fieldCount() == 0)
        return;
    // a field of the format's own, then the line from a copy of its own
    const nmeaField_t* last = format.field(format.fieldCount() - 1);
    const std::string own(last->data(), last->size());
    format.splitFields(last->data(), last->size());
    if (format.field(format.fieldCount() - 1)->toString() != own)
        std::abort();
    appendAndCheck(format, line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::input_t in(data, size);
    const std::uint8_t how = in.byte();
    nmeaParser_t parser;
    setup(parser, how);
    const std::string text = in.rest();
    std::size_t start = 0;
    unsigned line_no = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl + 1 - start);
        start = nl == std::string::npos ? text.size() : nl + 1;
        if ((how & 8) == 0 || (line_no++ % 2) == 0) {
            const std::string body = line.substr(0, line.find_first_of("\r\n"));
            line = vorn_test::withChecksum(body.substr(0, body.find('*')));
        }
        std::unique_ptr<char[]> copy(new char[line.size()]);
        std::copy(line.begin(), line.end(), copy.get());
        nmeaFormat_t format(copy.get(), static_cast<unsigned>(line.size()));
        std::unique_ptr<nmeaMsg_t> msg(nmeaMsg_t::create(format));
        if (!msg)
            continue;
        msg_list_t out;
        parser.decode(*msg, out);
        out.clear_and_delete();
        if (how & 16)
            splitMore(format, line);
    }
    return 0;
}
