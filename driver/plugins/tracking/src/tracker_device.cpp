/*
 * Turns the data records of configured source devices into NMEA sentences, limited in rate by a
 * timer. A record is matched by its source id, cached for that source, and marks the builders that
 * watch its type; a marked builder runs only if a tick has enabled its block since its last
 * output. Sentences are therefore written when a record arrives, never by the tick itself.
 * Configuration changes go through setConfig, which restarts the timer and rebuilds the blocks,
 * dropping cached records.
 */
#include "tracker_device.h"

#include "devengine/dropped_settings.h"
#include "vorn/commands.h"
#include "vorn/device_info_tracker.h"
#include "vorn/feedback.h"

namespace vorn {

namespace {
constexpr unsigned OUTPUT_CHANNEL = 0;
}

void tracker_device_t::inputBlock_t::handleDataMsg(const data_msg_t& rec)
{
    // Cached before any block is marked, and even if no builder watches the type, because a
    // builder is handed the whole cache of its source when it runs.
    cache.add(rec);
    for (auto& block : msgBlocks)
        if (block->builder->watchesMessageType(rec.type()))
            block->cacheUpdated = true;
}

tracker_device_t::tracker_device_t(dev_controller_t* controller)
    : data_logger_t(controller), log("tracker: ", [controller](unsigned level, const std::string& text) {
          if (controller)
              controller->log(level, text);
      })
{
    connected = false;
    input_device = false;
    output_device = true;
    add_log_channel(OUTPUT_CHANNEL, ".output", 0);
    // Goes through setConfig, so config, blocks and timer agree from the start. needsSave is
    // cleared afterwards because defaults are not a change to store.
    settings_reset();
    needsSave = false;
    timer.timeoutSignal.connect(sigc::mem_fun(*this, &tracker_device_t::handleTimerEvent));
}

tracker_device_t::~tracker_device_t() { timer.stop(); }

const deviceInfo_t& tracker_device_t::deviceInfo() const { return deviceInfoTracker_t::instance(); }

void tracker_device_t::init(msg_list_t& out)
{
    connected = true;
    needsSave = false;
    reportIdle(out);
}

// Reasons are joined with "; ": without devices and with interval 0 the result is "no source
// device is set; the output interval is 0". The sentence check is skipped when there are no
// devices.
std::string tracker_device_t::idleReason() const
{
    std::string why;
    const auto add = [&why](const char* text) { why += (why.empty() ? "" : "; ") + std::string(text); };
    if (config.devices.empty()) {
        add("no source device is set");
    } else {
        bool sentence = false;
        // One sentence on one device is enough; other devices may have none.
        for (const auto& d : config.devices)
            sentence = sentence || d.outputGga || d.outputHdt;
        if (!sentence)
            add("no sentence (GGA or HDT) is chosen for its source devices");
    }
    if (config.interval == 0)
        add("the output interval is 0");
    return why;
}

// Judges the stored config, so callers must run it after setConfig.
void tracker_device_t::reportIdle(msg_list_t& out)
{
    const std::string why = idleReason();
    if (why.empty())
        return;
    const std::string text = "Tracker writes nothing: " + why
                             + ". It writes the position and heading of other devices of this server, as its "
                               "configuration names them, once per output interval.";
    // the server logs what a driver reports, once
    out.push_back(new fb_error_t(tracker_config_t::TYPE, text));
}

void tracker_device_t::query(msg_list_t& out) { configFeedback(out); }

void tracker_device_t::configFeedback(msg_list_t& out) { out.push_back(new tracker_config_t(config)); }

void tracker_device_t::handle_ui_msg(msg_decoder_t& dec, msg_list_t& out)
{
    if (dec.type() != tracker_config_t::TYPE)
        return;
    tracker_config_t cfg(dec);
    setConfig(cfg);
    configFeedback(out);
    needsSave = true;
    reportIdle(out);
}

// Returns the full length without looking at the bytes: input on the tracker's own port yields no
// messages.
unsigned tracker_device_t::decode(double, unsigned len, const unsigned char*, msg_list_t&) { return len; }

// The copy must come first, since restart reads config. needsSave is left to the callers, as a
// loaded configuration needs no save but an edited one does.
void tracker_device_t::setConfig(const tracker_config_t& cfg)
{
    config = cfg;
    restart();
}

void tracker_device_t::restart()
{
    timer.stop();
    resetBlocks();
    // The interval is in seconds and the timer takes milliseconds, so 2 becomes 2000. With
    // interval 0 or no devices the timer stays stopped and no block gets enabled.
    if (config.interval != 0 && !config.devices.empty())
        timer.start(config.interval * 1000u, true);
}

void tracker_device_t::resetBlocks()
{
    // New blocks start with outputEnabled false, so after any configuration change the first
    // sentence waits for a tick.
    inputs.clear();
    for (const auto& d : config.devices) {
        inputBlock_t& in = inputs[d.device];
        if (d.outputGga) {
            auto b = std::make_shared<msgBlock_t>();
            b->builder = std::make_unique<ggaBuilder_t>();
            in.msgBlocks.push_back(b);
        }
        if (d.outputHdt) {
            auto b = std::make_shared<msgBlock_t>();
            b->builder = std::make_unique<hdtBuilder_t>();
            in.msgBlocks.push_back(b);
        }
        for (auto& b : in.msgBlocks)
            b->builder->setNmeaVersion(config.nmeaVersion);
    }
}

const tracker_config_t::device_info_t* tracker_device_t::findDevice(int id) const
{
    for (const auto& d : config.devices)
        if (d.device == id)
            return &d;
    return nullptr;
}

void tracker_device_t::handle_data_msg(const data_msg_t* rec, msg_list_t& out)
{
    if (!rec)
        return;
    // The server puts the source device's port id into the key's third word.
    const int source = static_cast<int>(rec->reserved());
    if (!findDevice(source))
        return;
    auto it = inputs.find(static_cast<std::int8_t>(source));
    if (it == inputs.end())
        return;
    inputBlock_t& in = it->second;
    in.handleDataMsg(*rec);
    for (auto& block : in.msgBlocks) {
        if (!block->ready())
            continue;
        msg_list_t commands;
        const unsigned n = block->builder->build(in.cache, commands);
        // Cleared even if nothing was built, so the builder is not run again until another watched
        // record arrives. outputEnabled is cleared only on n > 0, so a build that lacks data does
        // not use up the tick.
        block->cacheUpdated = false;
        if (n > 0)
            block->outputEnabled = false;
        output(commands, block->builder->rawType(), out);
    }
}

void tracker_device_t::output(msg_list_t& commands, rawMsgType_t raw_type, msg_list_t& out)
{
    // Each pointer leaves commands before it enters out, so it sits in one list at a time. The raw
    // echo copies the bytes and precedes the write command it mirrors.
    while (!commands.empty()) {
        msg_t* m = commands.front();
        commands.pop_front();
        auto* w = dynamic_cast<cmd_device_write_t*>(m);
        if (w) {
            log_data(OUTPUT_CHANNEL, w->data(), w->size(), out);
            if (rawFbSet.has(raw_type))
                out.push_back(new fb_raw_ascii_t(raw_type,
                                                 std::string(reinterpret_cast<const char*>(w->data()), w->size())));
        }
        out.push_back(m);
    }
}

void tracker_device_t::handleTimerEvent()
{
    for (auto& [id, in] : inputs)
        for (auto& block : in.msgBlocks)
            block->outputEnabled = true;
}

void tracker_device_t::handle_port_delete(unsigned port_id, msg_list_t& out)
{
    tracker_config_t copy(config);
    for (auto it = copy.devices.begin(); it != copy.devices.end(); ++it) {
        if (static_cast<long>(it->device) == static_cast<long>(port_id)) {
            // Erasing invalidates the iterator, so the function returns without continuing the
            // loop.
            copy.devices.erase(it);
            setConfig(copy);
            configFeedback(out);
            needsSave = true;
            reportIdle(out);
            return;
        }
    }
}

void tracker_device_t::setRawFbSet(const rawMsgSet_t& set) { rawFbSet = set; }

void tracker_device_t::settings_reset()
{
    setConfig(tracker_config_t());
    data_logger_t::settings_reset();
}

bool tracker_device_t::require_save() { return needsSave; }

bool tracker_device_t::settings_save_general(ZQConfig& cfg, const std::string& prefix)
{
    config.set_cfg(cfg, prefix);
    data_logger_t::settings_save_general(cfg, prefix);
    needsSave = false;
    return true;
}

bool tracker_device_t::settings_load_general(ZQConfig& cfg, const std::string& prefix)
{
    // Starting from the current configuration lets a stored value that cannot be read leave the
    // present one in place.
    tracker_config_t copy(config);
    // Remembers how many dropped entries already exist, so only those added by this load are
    // logged; with 2 present, logging starts at index 2.
    const std::size_t from = cfg.dropped().size();
    copy.load_cfg(cfg, prefix);
    devengine::log_dropped_settings(cfg, log, from);
    setConfig(copy);
    data_logger_t::settings_load_general(cfg, prefix);
    needsSave = false;
    return true;
}

} // namespace vorn
