#ifndef SYNTHETIC_SIM_DEVICE_H
#define SYNTHETIC_SIM_DEVICE_H

// The simulated receiver: needs no receiver, makes up a complete set of
// navigation records once a second and hands them to the server as a real
// driver would; its records are logged as CSV rows.

#include "data_generator.h"

#include "devengine/driver_log.h"
#include "gtimer.h"
#include "vorn/data_records.h"
#include "vorn/device.h"
#include "vorn/sim_msgs.h"

#include <functional>
#include <memory>
#include <vector>

class sim_device_t : public vorn::data_logger_t {
public:
    // The data clock (seconds); tests inject their own.
    using clock_fn = std::function<double()>;

    explicit sim_device_t(vorn::dev_controller_t* controller, clock_fn clock = clock_fn());
    ~sim_device_t() override;

    const vorn::deviceInfo_t& deviceInfo() const override;
    void init(vorn::msg_list_t& out) override;
    void query(vorn::msg_list_t& out) override;
    void handle_ui_msg(vorn::msg_decoder_t& dec, vorn::msg_list_t& out) override;
    unsigned decode(double tstamp, unsigned len, const unsigned char* data, vorn::msg_list_t& out) override;
    void settings_reset() override;
    bool require_save() override;
    bool settings_save(ZQConfig& cfg) override;
    bool settings_load(ZQConfig& cfg, vorn::msg_list_t& out) override;
    bool settings_save_general(ZQConfig& cfg, const std::string& prefix) override;
    bool settings_load_general(ZQConfig& cfg, const std::string& prefix) override;

    // Applies a configuration; false (and nothing changes) when it is not
    // valid, with the reason logged and put in `refusal` when given.
    bool setConfig(const vorn::sim_config_t& cfg, std::string* refusal = nullptr);
    void getConfig(vorn::sim_config_t& cfg) const;
    // One full data set, as made every second.
    void generateData(vorn::msg_list_t& out);

    const dataGenerator_t* currentGenerator() const { return generator.get(); }
    bool timerActive() const { return timer.is_active(); }

private:
    void handleTimer();
    void generateSatellites(double t, vorn::msg_list_t& out);
    void generateStatistics(double t, vorn::msg_list_t& out);
    void generateRanges(double t, vorn::msg_list_t& out);
    void fakeSatTrack(vorn::data_sat_track_t::sat_info_t& sat) const;
    double now() const;
    // The stored configuration over the current one, then applied; what
    // does not read is logged.
    void loadConfig(ZQConfig& cfg, const std::string& prefix);

    gtimer_t<sim_device_t> timer;
    bool needsSave = false;
    vorn::simMode_t mode = vorn::SIM_MODE_RANDOM;
    double latitude = 0.0;
    double longitude = 0.0;
    vorn::simVesselModeConfig_t vesselMode;
    std::unique_ptr<dataGenerator_t> generator;
    int maxDiffAge = 20;
    double hdopScale = 5.0;
    double dopFloor = 0.6;
    double vdopScale = 5.5;
    vorn::data_pr_stats_t prStats;
    vorn::data_qc_t qcSummary;
    vorn::data_qc_mde_t qcMde;
    vorn::data_qc_gbs_t qcGbs;
    std::vector<vorn::data_sat_track_t::sat_info_t> satellites[4];
    double prStatsMin = 0.1;
    double prStatsMax = 0.5;
    std::vector<vorn::simRangeBearingTargetConfig_t> targets;
    clock_fn clock;
    devengine::driver_log_t log;
};

#endif
