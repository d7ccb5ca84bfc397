// The handler base's defaults and the functions the handlers share.

#include "bramlet/msg_handler.h"
#include "bramlet/bramlet.h"

#include <ZQConfig.h>

#include <cstddef>
#include <iterator>

namespace vorn::hemisphere::device {

// Gives handlers empty defaults, so each overrides only the kinds of traffic it registers for, and
// supplies the port, differential type and angle conversions they share. The decode defaults
// return inputOther, which the receive loop does not count as streaming data. The name tables are
// indexed by the enum values, so conversion in one direction is a bounds check and in the other a
// linear search.
msgHandler_t::~msgHandler_t() = default;
void msgHandler_t::init(msg_list_t&) {}
void msgHandler_t::query(queryType_t, msg_list_t&) {}
void msgHandler_t::queryUiMsg(msgType_t, msg_list_t&) {}
void msgHandler_t::queryAll(msg_list_t&) {}
unsigned msgHandler_t::decodeCommand(const ::hemisphere::commandMsg_t&, msg_list_t&) { return inputOther; }
// The receive path offers cut replies to every handler, whether or not it asked for one, so
// ignoring them is the default.
void msgHandler_t::decodeCutReply(std::string_view, msg_list_t&) {}

unsigned msgHandler_t::decodeBinary(const ::hemisphere::deviceBinaryMsg_t&, msg_list_t&) { return inputOther; }
void msgHandler_t::handleUiMsg(msg_decoder_t&, msg_list_t&) {}
void msgHandler_t::takeSnapshot(std::ostream&, bool) {}
void msgHandler_t::handlePosition(double, double, double, msg_list_t&) {}
void msgHandler_t::saveSettings(ZQConfig&) {}
void msgHandler_t::loadSettings(ZQConfig&, msg_list_t&) {}

const std::string& msgHandler_t::msgPrefix() const { return dev->msgPrefix(); }

void msgHandler_t::expectUserValues(queryType_t readBack, const ZQConfig& values) const
{
    dev->expectUserValue(readBack, values);
}

void msgHandler_t::expectUserChange(queryType_t readBack) const { dev->expectUserChange(readBack); }

namespace {
// One past the last of the six rows in portRows, so portName gives nullptr for it and
// portBaudQuery gives 0. It has to move if a row is added.
constexpr port_t handlerNoPort = static_cast<port_t>(6);

struct portRow_t {
    const std::string* token;
    // Zero means the port has no baud query, as for FILE.
    queryType_t baudQuery;
};

const portRow_t portRows[] = {
    {&::hemisphere::commandMsg_t::tokenPORTA, 14}, {&::hemisphere::commandMsg_t::tokenPORTB, 15},
    {&::hemisphere::commandMsg_t::tokenPORTC, 16}, {&::hemisphere::commandMsg_t::tokenPORTD, 17},
    {&::hemisphere::commandMsg_t::tokenPORTU, 18}, {&::hemisphere::commandMsg_t::tokenFILE, 0},
};

// The order is that of diffType_t, and diffRowOf in the receive path switches on the same numbers:
// SBAS is 11 in both.
const std::string diffTokens[] = {"NONE", "ATLAS", "AUTO",   "BEIDOU", "CMR",  "DFX",   "EDIF",
                                  "ROX",  "RTCM2", "RTCM23", "RTCM3",  "SBAS", "UNUSED"};
} // namespace

port_t portFromName(std::string_view name, port_t current)
{
    // OTHER is relative to the current port: 0 gives 1, 1 gives 0, and from port 2 there is no
    // answer.
    if (name == ::hemisphere::commandMsg_t::tokenOTHER) {
        if (current == static_cast<port_t>(0))
            return static_cast<port_t>(1);
        if (current == static_cast<port_t>(1))
            return static_cast<port_t>(0);
        return handlerNoPort;
    }
    for (std::size_t i = 0; i < std::size(portRows); ++i)
        if (*portRows[i].token == name)
            return static_cast<port_t>(i);
    return handlerNoPort;
}

const std::string* portName(port_t port)
{
    const auto i = static_cast<std::size_t>(port);
    return i < std::size(portRows) ? portRows[i].token : nullptr;
}

queryType_t portBaudQuery(port_t port)
{
    const auto i = static_cast<std::size_t>(port);
    return i < std::size(portRows) ? portRows[i].baudQuery : 0;
}

const std::string* diffTypeToRaw(diffType_t type)
{
    const auto i = static_cast<std::size_t>(type);
    return i < std::size(diffTokens) ? &diffTokens[i] : nullptr;
}

diffType_t diffTypeFromRaw(const std::string& raw)
{
    for (std::size_t i = 0; i < std::size(diffTokens); ++i)
        if (diffTokens[i] == raw)
            return static_cast<diffType_t>(i);
    // An unknown name gives 13, one past the table, which diffTypeToRaw turns into nullptr.
    return static_cast<diffType_t>(std::size(diffTokens));
}

double rad2deg(double angle) { return angle * 180.0 / 3.141592653589793; }
double deg2rad(double angle) { return angle * 3.141592653589793 / 180.0; }

} // namespace vorn::hemisphere::device
