// The port, output and solution-control handler: queries, replies and the
// application's requests.

#include "bramlet/jshow_handler.h"
#include "bramlet/bramlet.h"

#include "hemisphere/fixed_writers.h"
#include "hemisphere/jshow_msgs.h"
#include "hemisphere/msg_writer.h"
#include "hemisphere/output_writers.h"
#include "hemisphere/simple_replies.h"

#include "hemisphere_uimsg/messages.h"

#include "vorn/feedback.h"
#include "vorn/time.h"

#include <utility>

#include <cmath>
#include <map>

namespace vorn::hemisphere::device {

namespace {
// Stands for "no port known". It lies outside the ports 0 to 4 that have a baud query, and port
// values are compared with it before they are used.
constexpr port_t jshowNoPort = static_cast<port_t>(6);
// the checks of the own port's output: the period of the queries
constexpr unsigned ownOutputsPeriodMs = 2000;

struct altToken_t {
    const char* token;
    // Decides which operand decodeAltitude reads: 1 a PDOP threshold, 2 a satellite count, 3 and 4
    // a height, and 0 none.
    unsigned mode;
};
const altToken_t altTokens[] = {{"NEVER", 0}, {"SOMETIMES", 1}, {"SATS", 2}, {"ALWAYS", 3}, {"ALWAYS_G", 4}};

// An output entry the receiver can be given: a name that stands as one
// field and a finite rate of at least 0.
bool jshowSafeAscii(const std::string& name, double rate)
{
    return !name.empty() && ::hemisphere::msgWriter_t::isSafeField(name) && std::isfinite(rate) && rate >= 0.0;
}
} // namespace

jshowHandler_t::jshowHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    using namespace ::hemisphere;
    // The callback keeps a plain `this`, so the handler must live as long as the device can still
    // close a listing. It is what moves a finished report into `outputs`.
    d->askedOutputs().on_listing_close([this](bool whole) { reportClosed(whole); });
    d->setUiMsgHandler(MSG_ACTIVE_PORT, this);
    d->setCommandHandler(typeJshowThisPort, this);
    d->setQueryHandler(queryActive, this);
    d->setUiMsgHandler(MSG_ELEVATION_MASK, this);
    d->setCommandHandler(typeJshowMask, this);
    d->setUiMsgHandler(MSG_MAX_DIFF_AGE, this);
    d->setCommandHandler(typeJshowAge, this);
    d->setQueryHandler(queryConf, this);
    d->setCommandHandler(typeJshowConf, this);
    d->setUiMsgHandler(MSG_OUTPUT_ASCII, this);
    d->setCommandHandler(typeJshowAsc, this);
    d->setUiMsgHandler(MSG_OUTPUT_BINARY, this);
    d->setCommandHandler(typeJshowBin, this);
    d->setUiMsgHandler(MSG_OUTPUT_OFF, this);
    d->setQueryHandler(queryGeneral, this);
    d->setUiMsgHandler(MSG_SERIAL_PORT_CONFIG, this);
    d->setCommandHandler(typeJshowBaud, this);
    d->setCommandHandler(typeJbaud, this);
    // One baud query for each port, numbered port + 14: query 14 is port 0 and query 18 is port 4.
    // query() undoes the same offset.
    for (queryType_t q = 14; q <= 18; ++q)
        d->setQueryHandler(q, this);
    d->setUiMsgHandler(MSG_ALTITUDE_AIDING_CONFIG, this);
    d->setCommandHandler(typeJshowAlt, this);
    d->setQueryHandler(queryAltitude, this);
    d->setQueryHandler(queryOwnOutputs, this);
}

void jshowHandler_t::init(msg_list_t&)
{
    // Both output maps are emptied, so the lines of a report cut short by the restart cannot mix
    // with those of the next one. The mask, age and altitude values stay but lose their known
    // bits.
    known = 0;
    outputs.clear();
    comingOutputs.clear();
    outputsReported = false;
    outputsSeen = false;
    reportAsked.reset();
    bauds.clear();
}

void jshowHandler_t::queryGeneralReport(msg_list_t& out)
{
    device()->pushCommand(::hemisphere::jshowWriter_t(), out);
    // the lists are rebuilt from the report's lines: until a whole report
    // came, the last whole one's stay (in the store, and as what a user's
    // request of a list is held against)
    comingOutputs.clear();
    // Reset together with the coming lists, so that lines of an unfinished earlier report do not
    // count as seen in this one.
    outputsSeen = false;
    device()->askedOutputs().listing_asked(vorn::gettstamp_sys());
    out.push_back(new outputStartMsg_t);
}

// The listing is held against what was asked once it is whole (its lines
// come together, and the first input after them that is no line of the
// report closes it) and was asked for after every output (the set-up's
// later outputs follow the first listing: it is asked again); a listing
// none of whose lines came in a period is asked again. An output the driver
// asked its own port for and the listing lacks is asked again, once a
// listing, with the listing after it.
void jshowHandler_t::checkOwnOutputs(msg_list_t& out)
{
    bramlet_t& d = *device();
    devengine::asked_outputs_t& asked = d.askedOutputs();
    const port_t own = d.activePort();
    // With nothing asked for, or no known port to compare, the check has no work and takes itself
    // off the pending queries.
    if (asked.empty() || own == jshowNoPort) {
        d.disableQuery(queryOwnOutputs);
        return;
    }
    if (d.queryPending(queryGeneral))
        return;  // asked for until it answers
    // Converts milliseconds to the seconds that listing_step takes: 2000 ms becomes 2.0.
    const double period = d.periods().ms(ownOutputsPeriodMs) / 1000.0;
    switch (asked.listing_step(vorn::gettstamp_sys(), period)) {
    // Both `wait` and `ask` return with queryOwnOutputs still enabled, so a later call takes up
    // the check again.
    case devengine::asked_outputs_t::listing_step_t::wait:
        return;
    case devengine::asked_outputs_t::listing_step_t::ask:
        queryGeneralReport(out);
        return;
    case devengine::asked_outputs_t::listing_step_t::hold:
        break;
    }
    // Gathers the own port's ASCII and binary outputs in one map. The keys come from bramlet_t's
    // key functions and must have the same form as those held in askedOutputs, or every output
    // would look missing. A port absent from the report leaves the map empty.
    std::map<std::string, double> listed;
    if (const portOutputConfig_t* p = outputs.find(own)) {
        for (auto it = p->ascii.begin(); it != p->ascii.end(); ++it)
            listed[bramlet_t::asciiOutputKey(it.msgId())] = it.rate();
        for (auto it = p->binary.begin(); it != p->binary.end(); ++it)
            listed[bramlet_t::binaryOutputKey(it.msgId())] = it.rate();
    }
    const auto lacking = asked.missing([&listed](const std::string& key) {
        const auto it = listed.find(key);
        // An output that the listing does not name counts as listed with rate 0.
        return it == listed.end() ? 0.0 : it->second;
    });
    asked.checked(lacking, d.log());
    if (lacking.empty()) {
        d.disableQuery(queryOwnOutputs);
        return;
    }
    // The outputs are asked for before the report, because a listing counts only if it was asked
    // for after them. The query stays enabled so that the new listing gets checked as well.
    for (const auto& o : lacking)
        d.reaskOutput(o, out);
    queryGeneralReport(out);
}

void jshowHandler_t::query(queryType_t type, msg_list_t& out)
{
    bramlet_t& d = *device();
    switch (type) {
    case queryActive:
        d.queryActivePort(out);
        break;
    case queryConf: {
        ::hemisphere::jshowWriter_t w;
        w.setCommand("CONF");
        d.pushCommand(w, out);
        break;
    }
    // Altitude aiding has no request of its own here; its line comes with the general report.
    case queryGeneral:
    case queryAltitude:
        queryGeneralReport(out);
        break;
    case queryOwnOutputs:
        checkOwnOutputs(out);
        break;
    default:
        // The range test keeps the port within 0 to 4, for example 16 - 14 = 2. portName must have
        // a name for these, as its result is dereferenced directly.
        if (type >= 14 && type <= 18) {
            ::hemisphere::jbaudWriter_t w;
            w.setPortName(*portName(static_cast<port_t>(type - 14)));
            d.pushCommand(w, out);
        }
        break;
    }
}

void jshowHandler_t::queryUiMsg(msgType_t type, msg_list_t& out)
{
    switch (type) {
    case MSG_ACTIVE_PORT:
        query(queryActive, out);
        break;
    // The mask and age come from the short CONF request, which leaves the output lists alone; the
    // cases below need the whole report and so restart the coming lists.
    case MSG_ELEVATION_MASK:
    case MSG_MAX_DIFF_AGE:
        query(queryConf, out);
        break;
    case MSG_SERIAL_PORT_CONFIG:
    case MSG_OUTPUT_ASCII:
    case MSG_OUTPUT_BINARY:
    case MSG_ALTITUDE_AIDING_CONFIG:
        queryGeneralReport(out);
        break;
    default:
        break;
    }
}

void jshowHandler_t::queryAll(msg_list_t& out)
{
    queryGeneralReport(out);
    device()->enableQuery(queryGeneral);
    // checkOwnOutputs returns early while queryGeneral is pending, so this second query starts its
    // work after the first has been answered.
    device()->enableQuery(queryOwnOutputs);
}

// A reply that names no port is taken to be about the active one. That may itself be jshowNoPort,
// so callers must test the result before using it as a key.
port_t jshowHandler_t::replyPort(bool decoded, const std::string& field) const
{
    return decoded ? portFromName(field, device()->activePort()) : device()->activePort();
}

unsigned jshowHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    using namespace ::hemisphere;
    // Counts the lines that belong to the general report before any of them is decoded, so that
    // even a line whose contents are refused counts. The CONF, JBAUD and this-port replies answer
    // other requests and are left out.
    switch (msg.commandMsgType()) {
    case typeJshowMask:
    case typeJshowAge:
    case typeJshowAsc:
    case typeJshowBin:
    case typeJshowBaud:
    case typeJshowAlt:
        reportLine();
        break;
    default:
        break;
    }
    switch (msg.commandMsgType()) {
    case typeJshowThisPort: {
        std::string_view field;
        if (!static_cast<const jshowThisPortMsg_t&>(msg).portWord(field))
            break;
        const port_t p = portFromName(field, jshowNoPort);
        // An unrecognised port word changes nothing: the active port stays as it was and
        // queryActive remains enabled.
        if (p == jshowNoPort)
            break;
        device()->setActivePort(p, out);
        device()->disableQuery(queryActive);
        break;
    }
    case typeJshowMask:
    case typeJshowAge:
    case typeJshowConf:
        decodeReport(msg, out);
        break;
    case typeJshowAsc:
    case typeJshowBin:
        decodeOutputLine(msg, out);
        break;
    case typeJshowBaud:
    case typeJbaud:
        decodeBaud(msg, out);
        break;
    case typeJshowAlt:
        decodeAltitude(msg, out);
        break;
    default:
        break;
    }
    return inputOther;
}

void jshowHandler_t::reportMask(unsigned mask, msg_list_t& out)
{
    // the setting's field is one byte: a larger angle is refused, not wrapped
    if (mask > 255) {
        device()->log()(devengine::log_warning, "elevation mask " + std::to_string(mask) + " refused: above 255");
        return;
    }
    // The stored value changes when the receiver reports it, not when the application requests it.
    // Two messages go out: the byte-sized setting and a general feedback message holding the angle
    // as a float.
    elevationMask = mask;
    known |= knownMask;
    auto* m = new elevationMaskMsg_t;
    m->value = static_cast<std::uint8_t>(mask);
    out.push_back(m);
    out.push_back(new vorn::fb_elevation_mask_t(static_cast<float>(mask)));
}

void jshowHandler_t::reportAge(unsigned age, msg_list_t& out)
{
    maxDiffAge = age;
    known |= knownAge;
    auto* m = new maxDiffAgeMsg_t;
    m->value = age;
    out.push_back(m);
}

void jshowHandler_t::decodeReport(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    using namespace ::hemisphere;
    unsigned v = 0;
    switch (msg.commandMsgType()) {
    case typeJshowMask:
        if (static_cast<const jshowMaskMsg_t&>(msg).decodeElevationMask(v))
            reportMask(v, out);  // the report is answered once it closes
        break;
    case typeJshowAge:
        if (static_cast<const jshowAgeMsg_t&>(msg).decodeMaxDiffAge(v))
            reportAge(v, out);
        break;
    // Handles the CONF reply, the third type that decodeCommand passes in; a further type sent
    // here would be cast wrongly. The reply may hold either value or both, and one is enough to
    // end queryConf. The two report lines above do not end it.
    default: {
        const auto& conf = static_cast<const jshowConfMsg_t&>(msg);
        if (conf.decodeElevationMask(v)) {
            reportMask(v, out);
            device()->disableQuery(queryConf);
        }
        if (conf.decodeMaxDiffAge(v)) {
            reportAge(v, out);
            device()->disableQuery(queryConf);
        }
        break;
    }
    }
}

// Stores one output line in comingOutputs, where it waits for reportClosed, but queues the message
// for the application at once. A line without a message, a rate or a usable port is dropped.
void jshowHandler_t::decodeOutputLine(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    using namespace ::hemisphere;
    std::string field;
    double rate = 0.0;
    if (msg.commandMsgType() == typeJshowAsc) {
        const auto& r = static_cast<const jshowAscMsg_t&>(msg);
        std::string name;
        if (!r.decodeMessage(name) || !r.decodeRate(rate))
            return;
        const bool hasPort = r.decodePort(field);
        const port_t p = replyPort(hasPort, field);
        if (p == jshowNoPort)
            return;
        comingOutputs[p].ascii.setRate(name, rate);
        auto* m = new outputAsciiMsg_t;
        m->port = p;
        m->blocks.push_back({name, rate});
        out.push_back(m);
    } else {
        const auto& r = static_cast<const jshowBinMsg_t&>(msg);
        unsigned id = 0;
        if (!r.decodeMessage(id) || !r.decodeRate(rate))
            return;
        // The message's id field has 16 bits: 65536 would turn into 0 and name a different output.
        if (id > 0xFFFF) {
            device()->log()(devengine::log_warning, "binary output " + std::to_string(id) + " refused: above 65535");
            return;
        }
        const bool hasPort = r.decodePort(field);
        const port_t p = replyPort(hasPort, field);
        if (p == jshowNoPort)
            return;
        comingOutputs[p].binary.setRate(id, rate);
        auto* m = new outputBinaryMsg_t;
        m->port = p;
        m->blocks.push_back({static_cast<std::uint16_t>(id), rate});
        out.push_back(m);
    }
    // The early returns skip this, so it is set just for a line that was really stored.
    outputsSeen = true;
}

void jshowHandler_t::reportLine()
{
    // a line of the general report: of one asked for, the earliest question
    // its lines answer
    if (!device()->askedOutputs().listing_line())
        return;
    const std::optional<double> asked = device()->replyAsked();
    // Keeps the smallest time: lines answering questions asked at 12.0 and 10.0 leave 10.0. Lines
    // without a known question time do not change it.
    if (asked && (!reportAsked || *asked < *reportAsked))
        reportAsked = asked;
}

void jshowHandler_t::reportClosed(bool whole)
{
    // The time is taken and emptied for a broken report too, so it cannot leak into the next one.
    const std::optional<double> asked = std::exchange(reportAsked, std::nullopt);
    device()->generalReportClosed();
    // A partial report leaves the last whole lists in `outputs` and queryGeneral enabled, so the
    // report is still wanted.
    if (!whole)
        return;
    // Once true, outputsReported stays true until init. The exchange is then skipped, and
    // outputsSeen is reset by the next queryGeneralReport instead.
    outputsReported = outputsReported || std::exchange(outputsSeen, false);
    // The new lists replace the old ones as a whole, so an output that the receiver no longer
    // lists disappears. The clear() is needed because a moved-from map has no guaranteed contents.
    outputs = std::move(comingOutputs);
    comingOutputs.clear();
    // Passes on when the answered question was asked, so that the device can set it against the
    // query's own time.
    device()->disableQuery(queryGeneral, asked);
}

void jshowHandler_t::decodeBaud(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    using namespace ::hemisphere;
    unsigned rate = 0;
    std::string field;
    bool hasPort = false;
    if (msg.commandMsgType() == typeJbaud) {
        const auto& r = static_cast<const jbaudMsg_t&>(msg);
        if (!r.decodeBaudRate(rate))
            return;
        hasPort = r.decodePort(field);
    } else {
        const auto& r = static_cast<const jshowBaudMsg_t&>(msg);
        if (!r.decodeRate(rate))
            return;
        hasPort = r.decodePort(field);
    }
    const port_t p = replyPort(hasPort, field);
    if (p == jshowNoPort)
        return;
    bauds[p] = rate;
    auto* m = new serialPortConfigMsg_t;
    m->port = p;
    m->baudRate = rate;
    out.push_back(m);
    // A baud line of the general report updates the rate but does not answer the port's own query;
    // a JBAUD reply does. A result of 0 from portBaudQuery means that the port has no such query.
    if (msg.commandMsgType() == typeJbaud)
        if (const queryType_t q = portBaudQuery(p))
            device()->disableQuery(q);
}

void jshowHandler_t::decodeAltitude(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    const auto& r = static_cast<const ::hemisphere::jshowAltMsg_t&>(msg);
    std::string token;
    if (!r.decodeMode(token))
        return;
    const altToken_t* row = nullptr;
    for (const auto& t : altTokens)
        if (token == t.token)
            row = &t;
    // An unknown token leaves the earlier configuration and the pending query untouched.
    if (!row)
        return;
    altitudeAidingConfig_t c;
    c.mode = static_cast<altitudeAidingMode_t>(row->mode);
    // NEVER has no operand, so `ok` simply stays true for it. The other modes need theirs to
    // decode.
    bool ok = true;
    if (row->mode == 1)
        ok = r.decodePdopThreshold(c.pdopThreshold);
    else if (row->mode == 2) {
        unsigned n = 0;
        // The threshold is stored in one byte. A count of 256 would be cast to 0 below, but `ok`
        // is then false and the record is dropped.
        ok = r.decodeSatCount(n) && n <= 255;
        c.satCountThreshold = static_cast<std::uint8_t>(n);
    } else if (row->mode >= 3)
        ok = r.decodeFixedHeight(c.fixedHeight);
    if (!ok)
        return;
    // The configuration is built in a local record and stored when complete, so a line with a bad
    // operand cannot leave a half-changed one.
    altitude = c;
    known |= knownAltitude;
    auto* m = new altitudeAidingConfigMsg_t;
    m->record = c;
    out.push_back(m);
    device()->disableQuery(queryAltitude);
}

// Gives the port's name for a command, or nullptr when the request must be dropped. That is the
// case for the port the driver itself uses, where a new baud rate or an output-off could disturb
// its own connection, and while the active port is unknown, since the two could then be the same.
const std::string* jshowHandler_t::checkOutputPort(port_t port) const
{
    const port_t active = device()->activePort();
    if (active == jshowNoPort || active == port)
        return nullptr;
    return portName(port);
}

void jshowHandler_t::handleElevationMask(unsigned mask, msg_list_t& out)
{
    ::hemisphere::jmaskWriter_t w;
    w.setElevationMask(mask);
    device()->pushCommand(w, out);
    // The new mask is not stored here. Enabling queryConf has it read back, and reportMask then
    // records what the receiver really uses.
    device()->enableQuery(queryConf);
    device()->requireSave();
}

void jshowHandler_t::handleMaxDiffAge(unsigned age, msg_list_t& out)
{
    ::hemisphere::jageWriter_t w;
    w.setMaxDiffAge(age);
    device()->pushCommand(w, out);
    device()->enableQuery(queryConf);
    device()->requireSave();
}

void jshowHandler_t::handleSerialPortConfig(port_t port, unsigned baud, msg_list_t& out)
{
    const std::string* token = checkOutputPort(port);
    if (!token)
        return;
    ::hemisphere::jbaudWriter_t w;
    w.setBaudRate(baud);
    w.setPortName(*token);
    w.setSave(true);
    device()->pushCommand(w, out);
    // The rate is read back through the port's own query, because a line of the general report
    // would not end it.
    if (const queryType_t q = portBaudQuery(port))
        device()->enableQuery(q);
    device()->requireSave();
}

// Sends one command a block to the port's output; a block `accept` turns
// down is skipped with a warning. True when a command went out.
template <class Writer, class Blocks, class Accept, class Fill>
bool jshowHandler_t::pushOutputBlocks(const std::string& token, const Blocks& blocks, Accept accept, Fill fill,
                                      const char* rejected, msg_list_t& out)
{
    bool sent = false;
    for (const auto& b : blocks) {
        // A refused block costs just itself; the remaining ones are still sent. The rate is
        // written below without a further check, so `accept` has to cover it.
        if (!accept(b)) {
            device()->log()(devengine::log_warning, rejected);
            continue;
        }
        Writer w;
        w.setPortName(token);
        fill(w, b);
        w.setRate(b.rate);
        device()->pushCommand(w, out);
        sent = true;
    }
    return sent;
}

void jshowHandler_t::outputChanged(msg_list_t& out)
{
    // Must follow the output commands, so that the report describes the outputs after the change.
    // Enabling queryGeneral keeps it wanted until a whole report has closed.
    queryGeneralReport(out);
    device()->enableQuery(queryGeneral);
    device()->requireSave();
}

void jshowHandler_t::handleAsciiOutput(port_t port, const std::vector<asciiBlock_t>& blocks, msg_list_t& out)
{
    const std::string* token = checkOutputPort(port);
    if (blocks.empty() || !token)
        return;
    // a name from the application or the store could carry a second command
    const bool sent = pushOutputBlocks<::hemisphere::jascWriter_t>(
        *token, blocks, [](const asciiBlock_t& b) { return jshowSafeAscii(b.name, b.rate); },
        [](::hemisphere::jascWriter_t& w, const asciiBlock_t& b) { w.setMsgId(b.name); },
        "output entry skipped: unsafe name or rate", out);
    // When every block was refused the receiver is unchanged, so there is neither a new report nor
    // a save.
    if (sent)
        outputChanged(out);
}

void jshowHandler_t::handleBinaryOutput(port_t port, const std::vector<binaryBlock_t>& blocks, msg_list_t& out)
{
    const std::string* token = checkOutputPort(port);
    if (blocks.empty() || !token)
        return;
    // The id is a number and cannot carry other text, so the rate alone is tested; isfinite turns
    // down NaN and infinities.
    const bool sent = pushOutputBlocks<::hemisphere::jbinWriter_t>(
        *token, blocks, [](const binaryBlock_t& b) { return std::isfinite(b.rate) && b.rate >= 0.0; },
        [](::hemisphere::jbinWriter_t& w, const binaryBlock_t& b) { w.setMsgId(b.id); },
        "output entry skipped: rate not a finite number of at least 0", out);
    if (sent)
        outputChanged(out);
}

void jshowHandler_t::handleOutputOff(port_t port, msg_list_t& out)
{
    const std::string* token = checkOutputPort(port);
    if (!token)
        return;
    ::hemisphere::joffWriter_t w;
    w.setPort(*token);
    device()->pushCommand(w, out);
    // No test for sent blocks is needed here: one command covers the whole port and has always
    // gone out by this point.
    outputChanged(out);
}

void jshowHandler_t::handleAltitudeAidingConfig(const altitudeAidingConfig_t& c, msg_list_t& out)
{
    ::hemisphere::jaltWriter_t w;
    // The mode numbers are those of altTokens. A non-finite operand or an unlisted mode returns
    // before anything is pushed, so no query is enabled and no save is required for it.
    switch (static_cast<unsigned>(c.mode)) {
    case 0:
        w.setNever();
        break;
    case 1:
        if (!std::isfinite(c.pdopThreshold))
            return;
        w.setPdop(c.pdopThreshold);
        break;
    case 2:
        w.setSatCount(c.satCountThreshold);
        break;
    case 3:
    case 4:
        if (!std::isfinite(c.fixedHeight))
            return;
        if (c.mode == 3)
            w.setAlways(c.fixedHeight);
        else
            w.setAlwaysGeoidal(c.fixedHeight);
        break;
    default:
        return;
    }
    device()->pushCommand(w, out);
    // As with the mask, the stored configuration changes when decodeAltitude reads it back from
    // the receiver.
    device()->enableQuery(queryAltitude);
    device()->requireSave();
}

} // namespace vorn::hemisphere::device
