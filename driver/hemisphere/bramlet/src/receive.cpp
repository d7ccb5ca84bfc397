// The Hemisphere device's receive path: frames to handlers, sentences to
// the NMEA parser, replies to every handler of their kind, and the
// differential detail made at each GGA.

#include "bramlet/bramlet.h"
#include "bramlet/msg_handler.h"

#include "vorn-decode/nmea_msg.h"
#include "vorn-decode/nmea_sentences.h"
#include "vorn/data_marine.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>

namespace vorn::hemisphere::device {

namespace {
// A TSS1 step that found no record: the frame is trash, no input recorded.
constexpr unsigned receiveNoInput = ~0u;

struct diffRow_t {
    std::uint16_t source;
    std::uint32_t diffClass;
    std::uint32_t fixCode;
};

diffRow_t diffRowOf(unsigned type, unsigned fixMode)
{
    const bool fixed = fixMode == 4;
    switch (type) {
    case 0:
        return {1, 0, 0};
    case 1:
        return fixed ? diffRow_t{6, 2, 4} : diffRow_t{5, 2, 5};
    case 3:
    case 5:
    case 6:
        return {2, 4, 2};
    case 4:
    case 7:
    case 10:
        return fixed ? diffRow_t{8, 3, 4} : diffRow_t{7, 3, 5};
    case 8:
    case 9:
        return {3, 1, 2};
    case 11:
        return {4, 4, 2};
    default:
        return {0, 0, 0};
    }
}

// What the GGA's fix quality says when the differential type does not
// (none, automatic, or a type without a row): the fix-mode code is the
// quality itself, the source the family's name for that kind of fix.
diffRow_t ggaRowOf(unsigned quality)
{
    switch (quality) {
    case 1:
        return {1, 0, 1};
    case 2:
        return {3, 1, 2};
    case 4:
        return {8, 3, 4};
    case 5:
        return {7, 3, 5};
    default:
        return {0, 0, quality};
    }
}
} // namespace

unsigned bramlet_t::decode(double tstamp, unsigned len, const unsigned char* data, msg_list_t& out)
{
    raw_mask.begin(data, len);
    scanner.reset(data, len);
    msg_list_t local;
    // the kinds of input seen, their times set once at the end
    devengine::input_seen_t seen;
    while (::hemisphere::deviceMsg_t* msg = scanner.nextMessage()) {
        if (msg->state() == ::hemisphere::deviceMsgIncomplete) {
            scanner.backUp(msg->size());
            break;
        }
        if (msg->state() == ::hemisphere::deviceMsgInvalid) {
            handleTrash(*msg, local);
            continue;
        }
        unsigned kind = receiveNoInput;
        switch (msg->type()) {
        case ::hemisphere::deviceMsgBinary:
            kind = handleBinaryMsg(static_cast<const ::hemisphere::deviceBinaryMsg_t&>(*msg), local);
            break;
        case ::hemisphere::deviceMsgNmea:
            kind = handleNmeaMsg(static_cast<const ::hemisphere::deviceNmeaMsg_t&>(*msg), local);
            break;
        case ::hemisphere::deviceMsgTss:
            kind = handleTssMsg(static_cast<const ::hemisphere::deviceTssMsg_t&>(*msg), local);
            break;
        default:
            handleTrash(*msg, local);
            break;
        }
        ownOutputs.input_end();  // a line of the listing, or what closes it
        if (kind == receiveNoInput)
            continue;
        seen.add(kind, input_times, tstamp);
        if (kind == inputOther)
            continue;
        streamSinceLinkUp = true;
        backoff.succeeded();
        // the first stream after a silence ends the alarm
        if (silence.end() && connected)
            general_alarm_flag(0, false);
    }
    seen.stamp(input_times, tstamp);
    settleUserValues();
    data_cache.add(local);
    out.splice(out.end(), local);
    const unsigned used = scanner.bytesUsed();
    log_data(0, data, used, out);
    raw_mask.end(data, len, used);
    return used;
}

// Bytes that make no frame. A reply's start ended by a byte that ends a
// sentence (a '$' inside a reply's text) goes to the handlers, which may
// have asked for it.
void bramlet_t::handleTrash(const ::hemisphere::deviceMsg_t& msg, msg_list_t& out)
{
    if (msg.size() < 3 || !msg.data())
        return;
    const std::string_view text(reinterpret_cast<const char*>(msg.data()), msg.size());
    if (text.substr(0, 2) != "$>")
        return;
    for (msgHandler_t* h : handlers)
        h->decodeCutReply(text, out);
}

unsigned bramlet_t::handleBinaryMsg(const ::hemisphere::deviceBinaryMsg_t& msg, msg_list_t& out)
{
    msgHandler_t* h = binaryHandler(msg.id());
    return h ? h->decodeBinary(msg, out) : inputOther;
}

unsigned bramlet_t::handleNmeaMsg(const ::hemisphere::deviceNmeaMsg_t& msg, msg_list_t& out)
{
    std::unique_ptr<vorn::nmeaMsg_t> nmea(vorn::nmeaMsg_t::create(msg.format()));
    switch (nmea ? nmea->type() : vorn::nmeaTypeUnknown) {
    case vorn::nmeaTypeGGA: {
        msg_list_t gga;
        parser.decode(*nmea, gga);
        unsigned quality = 0;
        const auto* fix = dynamic_cast<const vorn::ggaMsgBase_t*>(nmea.get());
        generateDiffDetail(gga, fix && fix->decodeQuality(quality) ? static_cast<int>(quality) : -1);
        out.splice(out.end(), gga);
        return inputGga;
    }
    case vorn::nmeaTypeGSA:
        parser.decode(*nmea, out);
        return inputGsa;
    case vorn::nmeaTypeGST:
        parser.decode(*nmea, out);
        return inputGst;
    case vorn::nmeaTypeGSV:
        parser.decode(*nmea, out);
        return inputGsv;
    case vorn::nmeaTypeVTG:
        parser.decode(*nmea, out);
        return inputVtg;
    case vorn::nmeaTypeZDA:
        parser.decode(*nmea, out);
        return inputZda;
    case vorn::nmeaTypeHDT:
        parser.setTimestamp(dataTimestamp());
        parser.decode(*nmea, out);
        return inputHdt;
    case vorn::nmeaTypeROT:
        parser.setTimestamp(dataTimestamp());
        parser.decode(*nmea, out);
        return inputRot;
    default:
        return handleReply(msg.format(), out);
    }
}

// A reply's fields with their commas: the sentence's own text where its
// fields lie one after the other in it, else joined here.
std::string_view bramlet_t::wholeReply(const vorn::nmeaFormat_t& format)
{
    const std::size_t n = format.fieldCount();
    if (n == 0)
        return {};
    const char* first = format.field(0)->data();
    std::size_t length = 0;
    bool inPlace = true;
    for (std::size_t i = 0; i < n && inPlace; ++i) {
        inPlace = format.field(i)->data() == first + length + (i ? 1 : 0);
        length += (i ? 1 : 0) + format.field(i)->size();
    }
    if (inPlace)
        return std::string_view(first, length);
    replyText.clear();
    for (std::size_t i = 0; i < n; ++i)
        replyText.append(i ? "," : "").append(format.field(i)->data(), format.field(i)->size());
    return replyText;
}

unsigned bramlet_t::handleReply(const vorn::nmeaFormat_t& format, msg_list_t& out)
{
    std::unique_ptr<::hemisphere::commandMsg_t> reply(replyFactory.createMsg(format));
    if (!reply)
        return inputOther;
    const auto route = static_cast<std::size_t>(reply->commandMsgType());
    if (route >= replyRoutes.size() || replyRoutes[route].empty())
        return inputOther;
    unsigned kind = inputOther;
    bool first = true;
    // the receiver's answers to questions start "$>"; the rest stream
    const vorn::nmeaField_t* address = format.field(0);
    bool answer = address && address->size() > 2 && address->data()[0] == '$' && address->data()[1] == '>';
    // most replies answer nothing counted: told by their command word before
    // their fields are taken, else by their leading fields before the clock
    // is read
    answer = answer && userValues.asks().mayAnswerWord(std::string_view(address->data(), address->size()));
    if (answer) {
        asksOut_t::replyFields_t fields;
        std::size_t count = 0;
        for (; count < fields.size() && count < format.fieldCount(); ++count)
            fields[count] = std::string_view(format.field(count)->data(), format.field(count)->size());
        answer = userValues.asks().mayAnswer(fields, count);
        if (answer)
            userValues.replyCame(fields, count, wholeReply(format), vorn::gettstamp_sys());
    }
    for (msgHandler_t* h : replyRoutes[route]) {
        const unsigned k = h->decodeCommand(*reply, out);
        if (first)
            kind = k;
        first = false;
    }
    if (answer)
        userValues.replyDone();
    return kind;
}

unsigned bramlet_t::handleTssMsg(const ::hemisphere::deviceTssMsg_t& msg, msg_list_t& out)
{
    // Only a record of TSS1's own characters counts; any other line that
    // happens to carry a ':' at the right place is trash.
    if (!vorn::decodeTss(msg.charData(), msg.size(), dataTimestamp(), out)) {
        handleTrash(msg, out);
        return receiveNoInput;
    }
    return inputTss;
}

void bramlet_t::updateDiffDetail(int ggaQuality)
{
    diffRow_t row = diffRowOf(static_cast<unsigned>(currentDiffType), static_cast<unsigned>(currentFixMode));
    // A type that names no fix (none, automatic) must not contradict the
    // receiver's own GGA: a position with quality 2 is not "No Fix".
    if (ggaQuality > 0 && row.fixCode == 0) {
        const diffRow_t gga = ggaRowOf(static_cast<unsigned>(ggaQuality));
        row.fixCode = gga.fixCode;
        if (row.source == 0 || gga.source != 1) {
            row.source = gga.source;
            row.diffClass = gga.diffClass;
        }
    }
    const auto& names = deviceInfo().nav_modes;
    diffDetail.diff_type = row.source;
    diffDetail.diff_type_name = row.source < names.size() ? names[row.source] : std::string();
    diffDetail.diff_class = row.diffClass;
    fixMode.mode = row.fixCode;
    diffDetail.set_time(dataTimestamp());
    fixMode.set_time(dataTimestamp());
}

void bramlet_t::generateDiffDetail(msg_list_t& out, int ggaQuality)
{
    double t = 0.0;
    for (const vorn::msg_t* m : out)
        if (m->category() == vorn::msg_t::CATEGORY_DATA) {
            t = static_cast<const vorn::data_msg_t*>(m)->timestamp;
            break;
        }
    if (t == 0.0)
        return;
    updateDiffDetail(ggaQuality);
    if (std::fabs(t - diffDetail.timestamp) <= 2.0) {
        auto* d = static_cast<vorn::data_diff_detail_t*>(diffDetail.clone());
        d->set_time(t);
        out.push_back(d);
    }
    if (std::fabs(t - fixMode.timestamp) <= 2.0) {
        auto* f = static_cast<vorn::data_fix_mode_t*>(fixMode.clone());
        f->set_time(t);
        out.push_back(f);
    }
}

} // namespace vorn::hemisphere::device
