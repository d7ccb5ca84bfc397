// The L-band handler.

#include "bramlet/lband_handler.h"
#include "bramlet/bramlet.h"

#include "devengine/snapshot.h"

#include "hemisphere/fixed_writers.h"
#include "hemisphere/jlbeam_msgs.h"
#include "hemisphere/output_writers.h"
#include "hemisphere/simple_replies.h"

#include "hemisphere_uimsg/messages.h"

#include "vorn/data_sat.h"
#include "vorn/geometry.h"
#include "vorn/snapshot.h"

#include <ZQConfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace vorn::hemisphere::device {

namespace {
// Tracks the L-band side of the receiver: the selected satellite, the list of known satellites and
// the signal statistics. Queries go out as commands, and decodeCommand sends each reply to a
// decoder that updates selected, satellites or stats and passes a copy on as a message. The mask
// in each record says which fields hold a value, and the snapshot relies on it. A satellite
// choice, whether from the application or the store, passes through handleLbandSatSelect, and
// selected changes only when the receiver answers. handlePosition combines the satellite list with
// a position to give directions in the sky.
const std::string selectedSatInfoPrefix("lband_sat_");

// Takes radians and names the satellite by whole degrees and hemisphere: -98 degrees gives "98W"
// and 142.7 degrees gives "143E". Zero counts as east.
std::string lbandSatName(double longitude)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f%s", std::fabs(rad2deg(longitude)), longitude < 0 ? "W" : "E");
    return text;
}

std::string lbandSatTitle(unsigned n) { return "L-Band Satellite " + std::to_string(n); }
} // namespace

// Derives an id from the longitude in radians, rounded to a whole degree and shifted by 500 so
// that western values stay positive: -98 degrees gives 402, and the limits of -360 and 360 give
// 140 and 860. The finite and range test must precede lround and the narrowing cast. On false, id
// is left untouched.
bool lbandHandler_t::satId(double longitude, std::uint16_t& id)
{
    const double deg = rad2deg(longitude);
    if (!std::isfinite(deg) || std::fabs(deg) > 360.0)
        return false;
    id = static_cast<std::uint16_t>(static_cast<int>(std::lround(deg)) + 500);
    return true;
}

lbandHandler_t::lbandHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    d->setUiMsgHandler(MSG_LBAND_SELECTED_SAT, this);
    d->setQueryHandler(querySelected, this);
    d->setCommandHandler(::hemisphere::typeJlbeamSelectedSat, this);
    d->setUiMsgHandler(MSG_LBAND_SAT_INFO, this);
    d->setQueryHandler(querySatInfo, this);
    d->setCommandHandler(::hemisphere::typeJlbeamSatInfo, this);
    // A selection is only received and status reports only decoded, so neither type has a query
    // handler here.
    d->setUiMsgHandler(MSG_LBAND_SAT_SELECT, this);
    d->setCommandHandler(::hemisphere::typeRd1, this);
}

void lbandHandler_t::init(msg_list_t&)
{
    // Clearing the mask is enough to make a record unknown; the old field values stay but are no
    // longer read as valid.
    selected.mask = 0;
    satellites.clear();
    stats.mask = 0;
}

// The writer is sent without setAuto or setManual, which makes it the question instead of a new
// selection.
void lbandHandler_t::queryLbandSelectedSat(msg_list_t& out) { device()->pushCommand(::hemisphere::jfreqWriter_t(), out); }

void lbandHandler_t::queryLbandSatInfo(msg_list_t& out)
{
    // The list is emptied so that the replies to this command rebuild it and satellites no longer
    // reported disappear. The start message enters out before the satellite messages that
    // decodeSatInfo adds later.
    device()->pushCommand(::hemisphere::jlbeamWriter_t(), out);
    satellites.clear();
    out.push_back(new lbandSatInfoStartMsg_t);
}

void lbandHandler_t::query(queryType_t type, msg_list_t& out)
{
    if (type == querySelected)
        queryLbandSelectedSat(out);
    else if (type == querySatInfo)
        queryLbandSatInfo(out);
}

void lbandHandler_t::queryUiMsg(msgType_t type, msg_list_t& out)
{
    if (type == MSG_LBAND_SELECTED_SAT)
        queryLbandSelectedSat(out);
    else if (type == MSG_LBAND_SAT_INFO)
        queryLbandSatInfo(out);
}

void lbandHandler_t::queryAll(msg_list_t& out)
{
    // Status is requested as a repeating output instead of being queried. The satellite list is
    // asked for at once, while the selection is only enabled as a query.
    device()->askAsciiOutput(::hemisphere::jascWriter_t::msgIdD1, 1.0, out);
    queryLbandSatInfo(out);
    device()->enableQuery(querySatInfo);
    device()->enableQuery(querySelected);
}

void lbandHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    if (dec.type() != MSG_LBAND_SAT_SELECT)
        return;
    const lbandSatSelectMsg_t m(dec);
    handleLbandSatSelect(m.automatic, m.frequency, m.baudRate, out);
}

void lbandHandler_t::handleLbandSatSelect(bool automatic, double frequency, unsigned baudRate, msg_list_t& out)
{
    ::hemisphere::jfreqWriter_t w;
    // Automatic mode ignores frequency and baudRate, which is why loadSettings can pass zeros for
    // them.
    if (automatic) {
        w.setAuto();
    } else {
        // a frequency that is no number never reaches the receiver
        if (!std::isfinite(frequency))
            return;
        w.setManual(frequency, baudRate);
    }
    // The selection goes out before the query so that the answer reflects it. A refused frequency
    // has returned by now, so it triggers neither a query nor a save. Stored settings also take
    // this path and ask for a save as well.
    device()->pushCommand(w, out);
    queryLbandSelectedSat(out);
    device()->enableQuery(querySelected);
    device()->requireSave();
}

unsigned lbandHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    // The result classifies the input by its type alone; it is the same when the decoder drops the
    // message for lack of usable fields.
    switch (msg.commandMsgType()) {
    case ::hemisphere::typeJlbeamSelectedSat:
        decodeSelected(msg, out);
        return inputOther;
    case ::hemisphere::typeJlbeamSatInfo:
        decodeSatInfo(msg, out);
        return inputOther;
    case ::hemisphere::typeRd1:
        decodeStatus(msg, out);
        return inputRd1;
    default:
        return inputOther;
    }
}

void lbandHandler_t::decodeSelected(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    // The cast holds only because decodeCommand has already chosen this method by message type;
    // the same goes for the other two decoders.
    const auto& r = static_cast<const ::hemisphere::jlbeamSelectedSatMsg_t&>(msg);
    using s = lbandSelectedSatInfo_t;
    // Starting from an empty mask keeps a field missing from this reply from passing as known on
    // the strength of an earlier one.
    selected.mask = 0;
    if (r.decodeFreqRequested(selected.requestedFrequency))
        selected.mask |= s::REQUESTED_FREQUENCY;
    if (r.decodeFreqUsed(selected.frequency))
        selected.mask |= s::FREQUENCY;
    if (r.decodeBaudRate(selected.baudRate))
        selected.mask |= s::BAUD_RATE;
    // The longitude goes through a local variable, so the record takes it only if satId accepts it
    // too. Longitude and id are therefore marked known together or not at all.
    double lon = 0.0;
    if (r.decodeLongitude(lon) && satId(lon, selected.satId)) {
        selected.longitude = lon;
        selected.mask |= s::LONGITUDE | s::SAT_ID;
    }
    selected.autoMode = r.decodeAutoMode();
    selected.mask |= s::AUTO_MODE;
    // asked for good (the selection changes by itself), but answered: the
    // read-back of a request of the user's
    device()->readBack(querySelected);
    auto* m = new lbandSelectedSatMsg_t;
    m->record = selected;
    out.push_back(m);
}

void lbandHandler_t::decodeSatInfo(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    const auto& r = static_cast<const ::hemisphere::jlbeamSatInfoMsg_t&>(msg);
    lbandSatInfo_t sat;
    if (r.decodeFreq(sat.frequency))
        sat.mask |= lbandSatInfo_t::FREQUENCY;
    double lon = 0.0;
    if (r.decodeLongitude(lon) && satId(lon, sat.satId)) {
        sat.longitude = lon;
        sat.mask |= lbandSatInfo_t::LONGITUDE | lbandSatInfo_t::SAT_ID;
    }
    if (r.decodeBaudRate(sat.baudRate))
        sat.mask |= lbandSatInfo_t::BAUD_RATE;
    // A reply without any usable field returns before disableQuery, so the satellite query stays
    // enabled.
    if (sat.mask == 0)
        return;
    // Repeated reports are dropped by comparing whole records, so a satellite reported again with
    // different data becomes a further entry.
    if (std::find(satellites.begin(), satellites.end(), sat) == satellites.end()) {
        satellites.push_back(sat);
        auto* m = new lbandSatInfoMsg_t;
        m->record = sat;
        out.push_back(m);
    }
    // One usable reply ends the repeated asking, even if it was a duplicate.
    device()->disableQuery(querySatInfo);
}

void lbandHandler_t::decodeStatus(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    const auto& r = static_cast<const ::hemisphere::rd1Msg_t&>(msg);
    unsigned week = 0;
    double seconds = 0.0;
    if (!r.decodeGpsWeek(week) || !r.decodeGpsWeekSeconds(seconds) || !std::isfinite(seconds))
        return;
    const double t = device()->utcTimestamp(week, seconds);
    // A timestamp of 0.0 stands for no usable time. Returning before stats.mask is cleared keeps
    // the last statistics for the snapshot.
    if (t == 0.0)
        return;
    stats.mask = 0;
    unsigned v = 0;
    if (r.decodeAgc(v)) {
        stats.agc = v;
        stats.mask |= lbandStats_t::AGC;
        // The gain value also goes out as a signal record of its own, and only if this report
        // contains it.
        auto* q = new vorn::data_rxq_t;
        q->set_time(t);
        q->signal_valid = true;
        q->signal = static_cast<float>(v);
        out.push_back(q);
    }
    const auto bers = r.decodeBers();
    if (bers.ber1(v)) {
        stats.ber1 = v;
        stats.mask |= lbandStats_t::BER1;
    }
    if (bers.ber2(v)) {
        stats.ber2 = v;
        stats.mask |= lbandStats_t::BER2;
    }
    // The statistics message is sent even if none of the three values could be decoded; its mask
    // then is empty.
    auto* m = new lbandStatsMsg_t;
    m->record = stats;
    m->timeStamp = t;
    out.push_back(m);
}

void lbandHandler_t::handlePosition(double latitude, double longitude, double timestamp, msg_list_t& out)
{
    // The record belongs to the unique_ptr until release, so the early return for an empty list
    // frees it.
    auto rec = std::make_unique<vorn::data_csv_ea_t>();
    for (const lbandSatInfo_t& s : satellites) {
        if (!(s.mask & lbandSatInfo_t::LONGITUDE))
            continue;
        const double el = vorn::satelliteElevation(s.longitude, latitude, longitude);
        // Written as a negated comparison so that a NaN elevation is skipped along with satellites
        // below the horizon. Exactly 0 is kept.
        if (!(el >= 0.0))
            continue;
        vorn::data_csv_ea_t::sat_info_t e;
        e.name = lbandSatName(s.longitude);
        e.id = s.satId;
        e.azimuth = static_cast<float>(vorn::satelliteAzimuth(s.longitude, latitude, longitude));
        e.elevation = static_cast<float>(el);
        rec->sats.push_back(e);
    }
    if (rec->sats.empty())
        return;
    rec->set_time(timestamp);
    out.push_back(rec.release());
}

void lbandHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    using s = lbandSelectedSatInfo_t;
    {
        snap::table_t t(os, html, "L-Band Satellite Info");
        vorn::snapshot_longitude_t lon;
        // lon is written to the table whether or not it was set, so an unknown longitude is left
        // for its own type to show.
        if (selected.mask & s::LONGITUDE)
            lon.set(selected.longitude);
        t << snap::row("Requested Frequency (MHz)", selected.mask & s::REQUESTED_FREQUENCY, selected.requestedFrequency, 4)
          << snap::row("Used Frequency (MHz)", selected.mask & s::FREQUENCY, selected.frequency, 4)
          << snap::row("Baud Rate", selected.mask & s::BAUD_RATE, static_cast<unsigned>(selected.baudRate)) << lon;
        for (std::size_t i = 0; i < satellites.size(); ++i) {
            const lbandSatInfo_t& sat = satellites[i];
            vorn::snapshot_longitude_t satLon;
            if (sat.mask & lbandSatInfo_t::LONGITUDE)
                satLon.set(sat.longitude);
            // The number is just the place in the list, counted from 1, so it can change after a
            // new satellite query.
            t << snap::subheader(lbandSatTitle(static_cast<unsigned>(i + 1)))
              << snap::row("Frequency (MHz)", sat.mask & lbandSatInfo_t::FREQUENCY, sat.frequency, 4)
              << snap::row("Baud Rate", sat.mask & lbandSatInfo_t::BAUD_RATE, static_cast<unsigned>(sat.baudRate))
              << satLon;
        }
    }
    snap::table_t t(os, html, "L-Band Statistics");
    t << snap::row("AGC", stats.mask & lbandStats_t::AGC, static_cast<unsigned>(stats.agc))
      << snap::row("BER1", stats.mask & lbandStats_t::BER1, static_cast<unsigned>(stats.ber1))
      << snap::row("BER2", stats.mask & lbandStats_t::BER2, static_cast<unsigned>(stats.ber2));
}

// Stores what the receiver last reported, not what was last requested, because only decodeSelected
// fills the record.
void lbandHandler_t::saveSettings(ZQConfig& cfg) { selected.setCfg(cfg, selectedSatInfoPrefix); }

void lbandHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    // Loading into a local record leaves selected alone until the receiver confirms the choice.
    lbandSelectedSatInfo_t stored;
    stored.loadCfg(cfg, selectedSatInfoPrefix);
    using s = lbandSelectedSatInfo_t;
    // only what was stored is sent: automatic needs its flag, manual the
    // flag, the frequency and the baud rate
    if (!(stored.mask & s::AUTO_MODE))
        return;
    if (stored.autoMode)
        handleLbandSatSelect(true, 0.0, 0, out);
    else if ((stored.mask & s::REQUESTED_FREQUENCY) && (stored.mask & s::BAUD_RATE))
        handleLbandSatSelect(false, stored.requestedFrequency, stored.baudRate, out);
}

} // namespace vorn::hemisphere::device
