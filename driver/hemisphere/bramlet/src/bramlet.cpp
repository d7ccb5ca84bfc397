// The Hemisphere device: construction, start-up, routing tables and the
// server's entry points other than the receive path.

#include "bramlet/bramlet.h"
#include "bramlet/handlers.h"
#include "bramlet/msg_handler.h"

#include "devengine/dropped_settings.h"

#include "hemisphere/fixed_writers.h"
#include "hemisphere/output_writers.h"

#include "hemisphere_uimsg/messages.h"

#include "vorn/commands.h"
#include "vorn/data_type.h"
#include "vorn/feedback.h"

#include <ZQConfig.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace vorn::hemisphere::device {

namespace {
constexpr unsigned bramletSavePeriodMs = 2000;
constexpr unsigned bramletQueryPeriodMs = 2000;
constexpr port_t bramletNoPort = static_cast<port_t>(6);
} // namespace

bramlet_t::bramlet_t(vorn::dev_controller_t* controller, const std::string& msgPrefix)
    : vorn::data_logger_t(controller), prefix(msgPrefix), timing(devengine::timing_t::from_environment()),
      driver_log(msgPrefix, [controller](unsigned level, const std::string& text) {
          if (controller)
              controller->log(level, text);
      }),
      cycler(this), currentPort(bramletNoPort), currentDiffType(static_cast<diffType_t>(0)),
      currentFixMode(static_cast<rtkFixMode_t>(0))
{
    cycler.setTimeout(3.0);
    input_device = true;
    output_device = false;
    connected = false;
    parser.setGeneratesType(vorn::DATA_TYPE_DIFF_DETAIL, false);
    parser.setGeneratesType(vorn::DATA_TYPE_FIX_MODE, false);
    parser.setGeneratesType(vorn::DATA_TYPE_POS, false);
    parser.ggaDecoder().decodeExtendedNavMode(true);
    setRotSampleSize(controller ? controller->rot_sample_size() : 0);
    add_log_channel(0, ".hemisphere", 0);
    set_log_filter(0, [this](std::string& bytes) { raw_mask.filter(bytes); });
    query_timer.timeoutSignal.connect(sigc::mem_fun(*this, &bramlet_t::handleQueryTimer));
    save_timer.setSingleShot(true);
    save_timer.timeoutSignal.connect(sigc::mem_fun(*this, &bramlet_t::handleSaveTimer));
    store_timer.timeoutSignal.connect(sigc::mem_fun(*this, &bramlet_t::handleStoreTimer));
    input_timer.timeoutSignal.connect(sigc::mem_fun(*this, &bramlet_t::handleInputTimer));
    addCoreHandlers(this);
}

bramlet_t::~bramlet_t()
{
    query_timer.stop();
    save_timer.stop();
    store_timer.stop();
    input_timer.stop();
    for (msgHandler_t* h : handlers)
        delete h;
}

bool bramlet_t::get_serial_number(std::string& out)
{
    if (!(receiverInformation.mask & 0x01))
        return false;
    out = receiverInformation.serialNumber;
    return true;
}

bool bramlet_t::get_firmware_version(std::string& out)
{
    if (!(receiverInformation.mask & 0x10))
        return false;
    out = receiverInformation.appVersion;
    return true;
}

void bramlet_t::init(msg_list_t& out)
{
    connected = false;
    setupPaused = false;
    pendingQueries.clear();
    outstandingAsks.clear();
    userValues.newLink();
    query_timer.stop();
    querySoon = false;
    freshQueries.clear();
    nextQueryRound = 0.0;
    save_timer.stop();
    general_alarm_flag(0, true);
    diffDetail.timestamp = 0.0;
    fixMode.timestamp = 0.0;
    gps2utcValid = false;
    receiverInformation.mask = 0;
    driver_log.reset_limits();
    cycler.trySettings(out);
    pushCommand(::hemisphere::joffWriter_t(), out);
    // the port's output is off: nothing is expected of it until asked again
    ownOutputs.clear();
    setActivePort(bramletNoPort, out);
    queryActivePort(out);
    // asked again every period until answered: a receiver rebooting after a
    // reset hears nothing for a while
    query_timer.start(timing.ms(bramletQueryPeriodMs), true);
    for (unsigned i = 0; i < deviceInfo().alarms.size(); ++i)
        device_alarm_flag(i, false);
    for (msgHandler_t* h : handlers)
        h->init(out);
    ::hemisphere::jnmeaWriter_t bds;
    bds.setBdsOffset(0);
    pushCommand(bds, out);
    deviceInit(out);
    // what a new link starts with is nothing to write yet
    storeWatch.rebase([this](ZQConfig& cfg) { settings_save(cfg); });
    store_timer.start(timing.ms(devengine::store_check_ms), true);
    input_timer.start(timing.input_ms, true);
}

void bramlet_t::deviceInit(msg_list_t&) {}

void bramlet_t::handle_port_cfg(cmd_port_cfg_t& cfg, msg_list_t& out)
{
    if (!connected)
        return;
    ::hemisphere::jbaudWriter_t w;
    w.setBaudRate(cfg.cfg.baud);
    w.setSave(true);
    pushCommand(w, out);
}

void bramlet_t::handle_auto_comms(bool enable, msg_list_t&) { cycler.setEnabled(enable); }

void bramlet_t::query(msg_list_t& out)
{
    if (!connected) {
        queryActivePort(out);
        return;
    }
    for (msgHandler_t* h : handlers)
        h->queryAll(out);
}

void bramlet_t::handle_ui_msg(msg_decoder_t& dec, msg_list_t& out)
{
    switch (dec.type()) {
    case MSG_QUERY: {
        const queryMsg_t m(dec);
        if (msgHandler_t* h = uiMsgHandler(static_cast<msgType_t>(m.id)))
            h->queryUiMsg(static_cast<msgType_t>(m.id), out);
        return;
    }
    case MSG_REBOOT: {
        const rebootMsg_t m(dec);
        issueBoot(m.value, out);
        return;
    }
    case MSG_RESET: {
        const resetMsg_t m(dec);
        issueReset(m.value, out);
        return;
    }
    case MSG_SAVE_SETTINGS:
        issueSaveSettings(out);
        return;
    default:
        if (msgHandler_t* h = uiMsgHandler(static_cast<msgType_t>(dec.type())))
            handleUserRequest(h, dec, out);
    }
}

void bramlet_t::saveReported(ZQConfig& cfg)
{
    for (msgHandler_t* h : handlers)
        h->saveSettings(cfg);
}

// What the receiver reported, with the values the user set over it (a
// receiver's later answer, after a restart to its own settings, never
// replaces the user's value in the store), each marked.
bool bramlet_t::settings_save(ZQConfig& cfg)
{
    saveReported(cfg);
    userValues.settings().overlay(cfg);
    userValues.save(cfg);
    return true;
}

// The store's marks of the user's values load with the device's settings.
bool bramlet_t::settings_load_general(ZQConfig& cfg, const std::string& prefix)
{
    userValues.settings().load(cfg);
    std::vector<std::string> dropped;
    userValues.load(cfg, dropped, [this](const std::vector<std::uint8_t>& wire) { return storedRequestValid(wire); });
    for (const std::string& key : dropped)
        driver_log(devengine::log_warning, "stored setting " + key + " dropped: it does not read as one of the user's requests");
    return vorn::data_logger_t::settings_load_general(cfg, prefix);
}

bool bramlet_t::settings_load(ZQConfig& cfg, msg_list_t& out)
{
    // the user's open requests go in place of the stored values of their keys
    ZQConfig replayed = cfg;
    userValues.replay(replayed);
    for (msgHandler_t* h : handlers)
        h->loadSettings(replayed, out);
    devengine::log_dropped_settings(replayed, driver_log);
    replayUserChanges(replayed, out);
    return true;
}

bool bramlet_t::require_save() { return storeWatch.take_due(); }

bool bramlet_t::require_save_now() { return std::exchange(userValueDue, false); }

void bramlet_t::saveArea(const std::set<queryType_t>& queries, ZQConfig& cfg)
{
    std::set<msgHandler_t*> area;
    for (const queryType_t q : queries)
        area.insert(queryHandler(q));
    for (msgHandler_t* h : handlers)
        if (area.count(h))
            h->saveSettings(cfg);
}

void bramlet_t::settleUserValues()
{
    if (!userValues.anyAnswered())
        return;
    ZQConfig reported;
    saveReported(reported);
    std::vector<queryType_t> again;
    const auto areaSave = [this](const std::set<queryType_t>& queries, ZQConfig& cfg) { saveArea(queries, cfg); };
    if (userValues.settle(reported, areaSave, again))
        userValueDue = true;
    for (queryType_t q : again)
        enableQuery(q);
    for (const std::string& text : userValues.takeRefused()) {
        // the device window hears it at the next call that sends
        refusedNotices.push_back(text);
        driver_log(devengine::log_warning, refusedNotices.back());
    }
}

void bramlet_t::recheckUserValues(double now)
{
    if (now < nextRecheck && now > nextRecheck - 2 * timing.ms(devengine::user_recheck_ms) / 1000.0)
        return;
    nextRecheck = now + timing.ms(devengine::user_recheck_ms) / 1000.0;
    if (!connected || !userValues.idle() || userValues.settings().empty())
        return;
    for (queryType_t q : userValues.userQueries())
        enableQuery(q);
}

void bramlet_t::setAgainIfLost(msg_list_t& out)
{
    if (setAgainDone || !connected || !userValues.idle() || userValues.settings().empty())
        return;
    for (queryType_t q : userValues.userQueries())
        if (pendingQueries.count(q))
            return;
    ZQConfig reported;
    saveReported(reported);
    const std::vector<std::string> lost = userValues.lostValues(reported);
    if (lost.empty())
        return;
    setAgainDone = true;
    const std::string text = devengine::lost_values_notice(lost);
    driver_log(devengine::log_warning, text);
    out.push_back(new vorn::fb_error_t(0, text));
    ZQConfig mine;
    userValues.settings().overlay(mine);
    for (msgHandler_t* h : handlers)
        h->loadSettings(mine, out);
}

void bramlet_t::handleStoreTimer()
{
    msg_list_t out;
    const std::vector<std::string> unanswered = userValues.expireChanges(vorn::gettstamp_sys());
    for (const std::string& label : unanswered)
        driver_log(devengine::log_warning,
                   "the read-back of the request sent as " + label + " did not come: the request is not kept");
    userValueDue = userValueDue || !unanswered.empty();
    for (const std::string& text : std::exchange(refusedNotices, {}))
        out.push_back(new vorn::fb_error_t(0, text));
    setAgainIfLost(out);
    recheckUserValues(vorn::gettstamp_sys());
    if (storeWatch.check([this](ZQConfig& cfg) { settings_save(cfg); }) || !out.empty())
        handle_dev_msgs(out);
}

// The streams are the user's to choose, so the link counts as silent only
// when all of them (every input but the replies) stopped; the next check is
// due just after the moment they would pass the limit, so a silence is seen
// when it does. Until the receiver names its port the query timer asks for
// it. A receiver that answers but streams nothing after a few set-ups is
// set up again less and less often, the link down meanwhile.
void bramlet_t::handleInputTimer()
{
    const double now = vorn::gettstamp_sys();
    msg_list_t out;
    if (!connected) {
        if (setupPaused && backoff.may_set_up(now)) {
            setupPaused = false;
            init(out);
            handle_dev_msgs(out);
        }
        return;
    }
    const double deadline = devengine::streams_deadline(input_times, linkUpTime, inputOther, timing.input_silence_s);
    if (!(now > deadline)) {
        input_timer.start(devengine::next_check_ms(true, deadline, now, timing.input_ms), true);
        return;
    }
    silence.begin(driver_log, timing.input_silence_s);
    if (!streamSinceLinkUp && backoff.failed(now, driver_log, timing.scaler()) > now) {
        connected = false;
        setupPaused = true;
        pendingQueries.clear();
        query_timer.stop();
        general_alarm_flag(0, true);
        input_timer.start(timing.input_ms, true);
        return;
    }
    init(out);
    handle_dev_msgs(out);
}

void bramlet_t::setRotSampleSize(unsigned n)
{
    parser.setDecodesType(vorn::nmeaTypeROT, n == 0);
    parser.hdtDecoder().setGeneratesRot(n);
    parser.thsDecoder().setGeneratesRot(n);
}

void bramlet_t::addMsgHandler(msgHandler_t* handler) { handlers.push_back(handler); }

void bramlet_t::setUiMsgHandler(msgType_t type, msgHandler_t* handler) { uiRoutes[type] = handler; }

void bramlet_t::setCommandHandler(::hemisphere::commandMsgType_t kind, msgHandler_t* handler)
{
    const auto k = static_cast<std::size_t>(kind);
    if (k >= replyRoutes.size())
        replyRoutes.resize(k + 1);
    replyRoutes[k].push_back(handler);
}

void bramlet_t::setBinaryHandler(unsigned id, msgHandler_t* handler) { binaryRoutes[id] = handler; }

void bramlet_t::setQueryHandler(queryType_t type, msgHandler_t* handler) { queryRoutes[type] = handler; }

msgHandler_t* bramlet_t::uiMsgHandler(msgType_t type) const
{
    const auto it = uiRoutes.find(type);
    return it == uiRoutes.end() ? nullptr : it->second;
}

std::vector<msgHandler_t*> bramlet_t::commandHandler(::hemisphere::commandMsgType_t kind) const
{
    const auto k = static_cast<std::size_t>(kind);
    return k < replyRoutes.size() ? replyRoutes[k] : std::vector<msgHandler_t*>();
}

msgHandler_t* bramlet_t::binaryHandler(unsigned id) const
{
    const auto it = binaryRoutes.find(id);
    return it == binaryRoutes.end() ? nullptr : it->second;
}

msgHandler_t* bramlet_t::queryHandler(queryType_t type) const
{
    const auto it = queryRoutes.find(type);
    return it == queryRoutes.end() ? nullptr : it->second;
}

// A query made due (most often right after a setting's command) goes at
// the next quick step, so the receiver's answer follows its acknowledgement
// and the store has the new value within moments; unanswered, it is asked
// again every period.
void bramlet_t::enableQuery(queryType_t type)
{
    if (userRequest)
        expectUserChange(type);
    const bool fresh = pendingQueries.insert(type).second;
    if (fresh)
        freshQueries.insert(type);
    if (!query_timer.isActive() || (fresh && !querySoon)) {
        querySoon = true;
        query_timer.start(timing.query_ms, true);
    }
}

// An ask unanswered for as long as the receiver may be silent is taken
// as lost.
bool bramlet_t::takeAsk(queryType_t type)
{
    return outstandingAsks.take(type, vorn::gettstamp_sys(), timing.input_silence_s);
}

void bramlet_t::disableQuery(queryType_t type, std::optional<double> asked)
{
    pendingQueries.erase(type);
    outstandingAsks.answered(type);
    const bool again = userValues.answered(type, asked);
    // until the receiver has told its port, the same period asks for it
    if (pendingQueries.empty() && connected)
        query_timer.stop();
    if (again)
        enableQuery(type);
}

// A quick step sends the queries just made due; every query still
// unanswered goes out again once a period, whatever quick steps came
// between (an unanswered one is never asked faster).
void bramlet_t::handleQueryTimer()
{
    const double now = vorn::gettstamp_sys();
    const unsigned period = timing.ms(bramletQueryPeriodMs);
    const bool round = !querySoon || !(now < nextQueryRound);
    querySoon = false;
    std::set<queryType_t> due;
    if (round) {
        due = pendingQueries;
        nextQueryRound = now + period / 1000.0;
        query_timer.start(period, true);
    } else {
        for (queryType_t q : freshQueries)
            if (pendingQueries.count(q))
                due.insert(q);
        const double left_ms = (nextQueryRound - now) * 1000.0;
        query_timer.start(static_cast<unsigned>(std::min<double>(period, left_ms)) + 1, true);
    }
    freshQueries.clear();
    msg_list_t out;
    if (!connected && portQueryDue())
        queryActivePort(out);
    // a handler may add a type while the set is walked: walk a copy
    for (queryType_t q : due)
        if (msgHandler_t* h = queryHandler(q))
            h->query(q, out);
    if (connected && pendingQueries.empty())
        query_timer.stop();
    handle_dev_msgs(out);
}

// Until the receiver names its port it is asked once a query period. When
// its streams flow all the same, the question never reached it (the line to
// the receiver may be cut): after a few it is asked less often, as the
// engine's drivers ping.
bool bramlet_t::portQueryDue()
{
    const double now = vorn::gettstamp_sys();
    if (devengine::streams_lost(input_times, now, 0.0, inputOther, timing.input_silence_s))
        return true;
    return pingPace.may_ping(now, driver_log, timing.scaler());
}

void bramlet_t::requireSave() { save_timer.start(timing.ms(bramletSavePeriodMs), false); }

void bramlet_t::handleSaveTimer()
{
    msg_list_t out;
    issueSaveSettings(out);
    handle_dev_msgs(out);
}

void bramlet_t::issueBoot(bool omni, msg_list_t& out)
{
    ::hemisphere::jbootWriter_t w;
    w.setOmni(omni);
    pushCommand(w, out);
}

void bramlet_t::issueReset(resetType_t type, msg_list_t& out)
{
    ::hemisphere::jresetWriter_t w;
    switch (static_cast<unsigned>(type)) {
    case 0:
        break;
    case 1:
        w.setAll();
        break;
    case 2:
        w.setBoot();
        break;
    default:
        return;
    }
    pushCommand(w, out);
    // the receiver's settings go back to its defaults (a boot keeps them):
    // no value is the user's any more, and the store says so at once
    if (type != RESET_BOOT) {
        userValues.clear();
        userValueDue = true;
    }
    init(out);
}

void bramlet_t::issueSaveSettings(msg_list_t& out) { pushCommand(::hemisphere::jsaveWriter_t(), out); }

void bramlet_t::setupOutput(msg_list_t& out)
{
    static const char* const sentences[] = {"GAGSV", "GBGSV", "GLGSV", "GNGGA", "GNGSA",
                                            "GPGST", "GPGSV", "GPVTG", "GPZDA"};
    for (const char* s : sentences)
        askAsciiOutput(s, 1.0, out);
    for (msgHandler_t* h : handlers)
        h->queryAll(out);
}

void bramlet_t::setActivePort(port_t port, msg_list_t& out)
{
    if (port != currentPort) {
        currentPort = port;
        auto* m = new activePortMsg_t;
        m->value = port;
        out.push_back(m);
    }
    if (currentPort == bramletNoPort || connected)
        return;
    connected = true;
    setAgainDone = false;
    linkUpTime = vorn::gettstamp_sys();
    streamSinceLinkUp = false;
    // the streams have the silence limit from now: checked when it ends
    input_timer.start(devengine::next_check_ms(true, linkUpTime + timing.input_silence_s, linkUpTime, timing.input_ms),
                      true);
    pingPace.answered();
    // asked before the link was set up, perhaps at a speed the receiver
    // does not use: asked again with the set-up
    outstandingAsks.clear();
    // a receiver that answers but streams nothing stays in alarm
    if (!silence.silent())
        general_alarm_flag(0, false);
    cycler.succeed(out);
    setupOutput(out);
}

void bramlet_t::queryActivePort(msg_list_t& out)
{
    ::hemisphere::jshowWriter_t w;
    w.setCommand("THISPORT");
    pushCommand(w, out);
}

void bramlet_t::setGps2utc(const vorn::gps2utc_t& p)
{
    gps2utc = p;
    gps2utcValid = true;
}

double bramlet_t::utcTimestamp(unsigned week, double seconds) const
{
    // a time of week that is no number gives no time, as missing parameters do
    return gps2utcValid && std::isfinite(seconds) ? vorn::gpsTimeToUnix(week, seconds, gps2utc) : 0.0;
}

void bramlet_t::handlePosition(double latitude, double longitude, double timestamp, msg_list_t& out)
{
    for (msgHandler_t* h : handlers)
        h->handlePosition(latitude, longitude, timestamp, out);
}

} // namespace vorn::hemisphere::device
