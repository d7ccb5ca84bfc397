#ifndef TRACKING_TRACKER_DEVICE_H
#define TRACKING_TRACKER_DEVICE_H

// The tracker output device: listens to the data records of other devices
// and writes GGA and HDT sentences to its own port, at most one of each kind
// per configured interval and source.

#include "devengine/driver_log.h"
#include "vorn/device.h"
#include "vorn/glib_timer.h"
#include "vorn/nmea_builder.h"
#include "vorn/tracker_config.h"

#include <map>
#include <memory>
#include <sigc++/sigc++.h>
#include <string>
#include <vector>

namespace vorn {

class tracker_device_t : public data_logger_t, public sigc::trackable {
public:
    struct msgBlock_t {
        std::unique_ptr<nmeaBuilder_t> builder;
        bool outputEnabled = false;
        bool cacheUpdated = false;
        bool ready() const { return outputEnabled && cacheUpdated; }
    };
    struct inputBlock_t {
        outputDataCache_t cache;
        std::vector<std::shared_ptr<msgBlock_t>> msgBlocks;
        // Caches the record and marks the blocks whose builder watches it.
        void handleDataMsg(const data_msg_t& rec);
    };

    explicit tracker_device_t(dev_controller_t* controller);
    ~tracker_device_t() override;

    const deviceInfo_t& deviceInfo() const override;
    void init(msg_list_t& out) override;
    void handle_port_delete(unsigned port_id, msg_list_t& out) override;
    void query(msg_list_t& out) override;
    void handle_ui_msg(msg_decoder_t& dec, msg_list_t& out) override;
    unsigned decode(double tstamp, unsigned len, const unsigned char* data, msg_list_t& out) override;
    void handle_data_msg(const data_msg_t* rec, msg_list_t& out) override;
    void settings_reset() override;
    bool require_save() override;
    bool settings_save_general(ZQConfig& cfg, const std::string& prefix) override;
    bool settings_load_general(ZQConfig& cfg, const std::string& prefix) override;
    void setRawFbSet(const rawMsgSet_t& set) override;

    void setConfig(const tracker_config_t& cfg);
    const tracker_config_t& currentConfig() const { return config; }
    const tracker_config_t::device_info_t* findDevice(int id) const;
    // What keeps the configuration from writing anything (no source
    // device, no sentence, interval 0); empty when it can write.
    std::string idleReason() const;
    // The interval timer's work, callable from tests.
    void handleTimerEvent();
    bool timerActive() const { return timer.isActive(); }

private:
    void configFeedback(msg_list_t& out);
    // Tells the application and the log why nothing will be written, when
    // nothing will.
    void reportIdle(msg_list_t& out);
    void restart();
    void resetBlocks();
    void output(msg_list_t& commands, rawMsgType_t raw_type, msg_list_t& out);

    tracker_config_t config;
    std::map<int, inputBlock_t> inputs;
    glibTimer_t timer;
    bool needsSave = false;
    rawMsgSet_t rawFbSet{false};
    devengine::driver_log_t log;
};

} // namespace vorn

#endif
