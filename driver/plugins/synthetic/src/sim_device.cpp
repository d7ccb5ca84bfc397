/*
 * Makes up the records of a receiver that does not exist. The constructor prepares satellites and
 * default settings; init starts a timer, and each tick runs generateData and passes the result to
 * the base class. An accepted configuration replaces the generator, which supplies the motion
 * records, while the device adds the correction, DOP, satellite, quality and range records.
 * Satellites and statistics live in members and drift a little per epoch. Order matters within an
 * epoch: ranges need the generator's position already in the list, and the CSV row is filled from
 * the finished list.
 */
#include "sim_device.h"
#include "sim_math.h"

#include "sim_csv.h"

#include "devengine/dropped_settings.h"

#include "vorn/feedback.h"

#include "vorn/device_info_sim.h"
#include "vorn/geodesy.h"
#include "vorn/random.h"
#include "vorn/time.h"

#include <algorithm>
#include <cmath>

namespace {

using synthetic::deg2rad;
using synthetic::pi;
using synthetic::trunc32;

double clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Moves v by up to 0.01 and keeps it within [lo, hi].
float varyValue(float v, double lo, double hi)
{
    // A value outside the range jumps straight to the nearer bound instead of stepping towards it:
    // 0 with limits 0.1 and 0.5 becomes 0.1 in one call.
    double x = v + 0.01 * vorn::random_double();
    if (x < lo)
        x = lo;
    else if (x > hi)
        x = hi;
    return static_cast<float>(x);
}

// The seven statistics of a pseudorange or quality summary, in their
// order: range RMS, semi-major, semi-minor (within 0.1..0.9 of the
// semi-major), orientation (0..2 pi), latitude, longitude, height error.
template <typename R>
void varyStatistics(R& r, double lo, double hi)
{
    r.range_rms = varyValue(r.range_rms, lo, hi);
    r.semi_major = varyValue(r.semi_major, lo, hi);
    // Uses the semi_major just updated, so the two axes of one epoch fit together: at 0.3 the
    // semi-minor axis is held to 0.03..0.27. In the other order it would be bounded by the
    // previous epoch's value.
    r.semi_minor = varyValue(r.semi_minor, 0.1 * r.semi_major, 0.9 * r.semi_major);
    r.orientation = varyValue(r.orientation, 0.0, 2.0 * pi);
    r.lat_error = varyValue(r.lat_error, lo, hi);
    r.lon_error = varyValue(r.lon_error, lo, hi);
    r.alt_error = varyValue(r.alt_error, lo, hi);
}

// The members go on drifting after an epoch is sent, so the list gets its own heap copy; only the
// copy receives the time.
template <typename R>
R* stampedCopy(const R& r, double t)
{
    R* c = new R(r);
    c->set_time(t);
    return c;
}

} // namespace

sim_device_t::sim_device_t(vorn::dev_controller_t* controller, clock_fn clk)
    : vorn::data_logger_t(controller), clock(std::move(clk)),
      log("simulator: ", [controller](unsigned level, const std::string& text) {
          if (controller)
              controller->log(level, text);
      })
{
    timer.connect(this, &sim_device_t::handleTimer);
    // its records are logged as CSV rows, as those of any receiver
    add_log_channel(1, ".csv", 0);
    input_device = true;
    output_device = false;

    // Eight GPS satellites from id 1 and eight GLONASS from id 65, ids
    // stepping by one or two.
    const int first_ids[2] = {1, 65};
    // Fills two of the four constellation slots; the ids reach at most 1 + 7 * 2 = 15 and 79. The
    // other slots stay empty and generateSatellites skips them.
    for (int c = 0; c < 2; ++c) {
        int id = first_ids[c];
        for (int i = 0; i < 8; ++i) {
            vorn::data_sat_track_t::sat_info_t sat;
            sat.id = static_cast<std::uint8_t>(id);
            fakeSatTrack(sat);
            satellites[c].push_back(sat);
            id = id + 1 + (vorn::random_int() % 2);
        }
    }

    // Set once: varyStatistics changes only the values, so each stamped copy inherits these flags.
    prStats.range_rms_valid = prStats.semi_major_valid = prStats.semi_minor_valid = true;
    prStats.orientation_valid = prStats.lat_error_valid = prStats.lon_error_valid = true;
    prStats.alt_error_valid = true;
    prStats.multi_system = false;
    prStats.system = 0;

    // Creates the first generator through setConfig. That also raises needsSave, so the flag is
    // cleared afterwards; otherwise a new device would ask to be saved before anything had
    // changed.
    settings_reset();
    needsSave = false;
}

// The timer calls back into this object, so it is stopped before the members it would use are
// destroyed.
sim_device_t::~sim_device_t() { timer.stop(); }

const vorn::deviceInfo_t& sim_device_t::deviceInfo() const { return vorn::deviceInfoSim_t::instance(); }

double sim_device_t::now() const { return clock ? clock() : vorn::gettstamp_data(); }

void sim_device_t::fakeSatTrack(vorn::data_sat_track_t::sat_info_t& sat) const
{
    sat.azimuth = static_cast<float>(deg2rad(std::fmod(vorn::random_int(), 360)));
    sat.elevation = static_cast<float>(deg2rad(std::fmod(vorn::random_int(), 90)));
    // Signal strength grows with elevation, by up to 40 at the zenith, plus a random whole number
    // below 30: at 45 degrees with a remainder of 15 it is 20 + 15 = 35.
    sat.snr = static_cast<float>(40.0 * sat.elevation / (pi / 2) + std::fmod(vorn::random_int(), 30));
    sat.snr2 = static_cast<float>(40.0 * sat.elevation / (pi / 2) + std::fmod(vorn::random_int(), 30));
}

// The first data set goes back through out at once; later ones come from the timer. The CSV row is
// cleared and the log started before generateData, because that call fills the first row.
void sim_device_t::init(vorn::msg_list_t& out)
{
    device_alarm_flag(0, true);
    timer.start(1000);
    connected = true;
    csv_builder().clear();
    start_csv_log();
    generateData(out);
}

void sim_device_t::handleTimer()
{
    vorn::msg_list_t out;
    generateData(out);
    handle_dev_msgs(out);
}

void sim_device_t::query(vorn::msg_list_t& out)
{
    auto* cfg = new vorn::sim_config_t;
    getConfig(*cfg);
    cfg->set_reserved(get_port_id());
    out.push_back(cfg);
}

// A configuration gets one answer, either the settings now in force or the reason for the refusal.
// Control messages go to the current generator, which can append replies of its own, and a message
// type without a case is ignored.
void sim_device_t::handle_ui_msg(vorn::msg_decoder_t& dec, vorn::msg_list_t& out)
{
    switch (dec.type()) {
    case vorn::SIM_CONFIG: {
        vorn::sim_config_t cfg(dec);
        std::string why;
        if (setConfig(cfg, &why))
            query(out);
        else
            out.push_back(new vorn::fb_error_t(vorn::SIM_CONFIG, "Simulator configuration refused: " + why));
        break;
    }
    case vorn::SIM_CONTROL:
        if (generator) {
            const double t = now();
            vorn::sim_control_t control(dec);
            generator->handleControl(control, t, out);
        }
        break;
    case vorn::SIM_QUERY: {
        vorn::sim_query_t q(dec);
        if (q.type == vorn::SIM_CONFIG)
            query(out);
        break;
    }
    default:
        break;
    }
}

// Reports all len bytes as consumed without reading them, since the records are made on the timer
// and not from port input.
unsigned sim_device_t::decode(double, unsigned len, const unsigned char*, vorn::msg_list_t&) { return len; }

// Validation comes before the first assignment, so a refusal leaves the members and the generator
// as they were. An accepted configuration builds a new generator even when only a target changed,
// so a vessel under way starts again from the configured position.
bool sim_device_t::setConfig(const vorn::sim_config_t& cfg, std::string* refusal)
{
    const std::string why = cfg.validate();
    if (!why.empty()) {
        if (get_parent())
            get_parent()->log(2, "simulator: configuration refused: " + why);
        if (refusal)
            *refusal = why;
        return false;
    }
    latitude = cfg.latitude;
    longitude = cfg.longitude;
    mode = cfg.mode;
    vesselMode = cfg.vesselMode;
    prStatsMin = cfg.prStatsMin;
    prStatsMax = cfg.prStatsMax;
    targets = cfg.targets;

    if (mode == vorn::SIM_MODE_VESSEL) {
        auto vessel = std::make_unique<vesselGenerator_t>();
        vessel->setConfig(vesselMode);
        generator = std::move(vessel);
    } else {
        generator = std::make_unique<randomGenerator_t>();
    }
    generator->setPosition(latitude, longitude);
    needsSave = true;
    return true;
}

void sim_device_t::getConfig(vorn::sim_config_t& cfg) const
{
    cfg.latitude = latitude;
    cfg.longitude = longitude;
    cfg.mode = mode;
    cfg.vesselMode = vesselMode;
    cfg.prStatsMin = prStatsMin;
    cfg.prStatsMax = prStatsMax;
    cfg.targets = targets;
}

void sim_device_t::settings_reset()
{
    vorn::data_logger_t::settings_reset();
    setConfig(vorn::sim_config_t());
}

bool sim_device_t::require_save() { return needsSave; }

bool sim_device_t::settings_save(ZQConfig& cfg)
{
    vorn::sim_config_t c;
    getConfig(c);
    c.save(cfg, "");
    // Saved: the server need not save again until the next change.
    needsSave = false;
    return true;
}

bool sim_device_t::settings_load(ZQConfig& cfg, vorn::msg_list_t& out)
{
    loadConfig(cfg, "");
    query(out);
    return true;
}

void sim_device_t::loadConfig(ZQConfig& cfg, const std::string& prefix)
{
    // a stored value that does not read keeps the setting the simulator has
    const std::size_t from = cfg.dropped().size();
    vorn::sim_config_t c;
    getConfig(c);
    c.load(cfg, prefix);
    // The position in from was taken before the load, so entries dropped by an earlier load are
    // not logged a second time.
    devengine::log_dropped_settings(cfg, log, from);
    // The merged settings still have to pass validate(); if they fail, setConfig logs the reason
    // and the current configuration stays whole.
    setConfig(c);
}

bool sim_device_t::settings_save_general(ZQConfig& cfg, const std::string& prefix)
{
    vorn::sim_config_t c;
    getConfig(c);
    c.save(cfg, prefix);
    vorn::data_logger_t::settings_save_general(cfg, prefix);
    needsSave = false;
    return true;
}

bool sim_device_t::settings_load_general(ZQConfig& cfg, const std::string& prefix)
{
    loadConfig(cfg, prefix);
    vorn::data_logger_t::settings_load_general(cfg, prefix);
    // Applying the loaded configuration has raised the flag, so it has to be cleared after the
    // load.
    needsSave = false;
    return true;
}

void sim_device_t::generateData(vorn::msg_list_t& out)
{
    input_times[0] = vorn::gettstamp_sys();
    const double t = now();
    const std::int32_t whole = trunc32(t);

    if (generator)
        generator->generateAll(t, out);

    auto* diff = new vorn::data_diff_t;
    diff->set_time(t);
    diff->age_valid = true;
    // Cycles through 1 to 20 with whole seconds: 100 gives 100 % 20 + 1 = 1, 119 gives 20 and 120
    // gives 1 again.
    diff->age = static_cast<float>(whole % maxDiffAge + 1);
    diff->station_id = 0;
    out.push_back(diff);

    // HDOP and VDOP wander between their floors and scales; PDOP is their
    // root sum of squares, as a real receiver's, so it is never below either.
    const float h = static_cast<float>(dopFloor + (hdopScale - dopFloor) * std::fabs(std::sin(t / 10)));
    // The pi / 4 shift keeps the two dilutions from reaching their floors together. At t = 0 HDOP
    // is at its floor of 0.6 while VDOP is 0.6 + 4.9 * 0.707 = 4.06, giving a PDOP of about 4.11.
    const float v = static_cast<float>(dopFloor + (vdopScale - dopFloor) * std::fabs(std::cos(t / 10 + pi / 4)));
    auto* hdop = new vorn::data_h_dop_t;
    hdop->set_time(t);
    hdop->valid = true;
    hdop->hdop = h;
    out.push_back(hdop);

    auto* pv = new vorn::data_pv_dop_t;
    pv->set_time(t);
    pv->pdop_valid = pv->vdop_valid = true;
    pv->pdop = std::sqrt(h * h + v * v);
    pv->vdop = v;
    out.push_back(pv);

    auto* dual = new vorn::data_dual_freq_t;
    dual->set_time(t);
    dual->dual_freq = true;
    out.push_back(dual);

    auto* detail = new vorn::data_diff_detail_t;
    detail->set_time(t);
    detail->diff_type = (whole % 10 == 0) ? 4 : 5;
    detail->diff_type_name = deviceInfo().navModeName(detail->diff_type);
    out.push_back(detail);

    auto* fix = new vorn::data_fix_mode_t;
    fix->set_time(t);
    fix->mode = 8;
    out.push_back(fix);

    auto* type = new vorn::data_fix_type_t;
    type->set_time(t);
    type->automatic = type->fix_3d = type->fix_valid = true;
    out.push_back(type);

    generateSatellites(t, out);
    generateStatistics(t, out);
    generateRanges(t, out);
    simFillCsvRow(csv_builder(), out, t);
}

void sim_device_t::generateSatellites(double t, vorn::msg_list_t& out)
{
    auto* use = new vorn::data_sat_use_t;
    use->set_time(t);
    use->multi_system = true;
    use->system = 0;
    for (std::uint32_t c = 0; c < 4; ++c) {
        if (satellites[c].empty())
            continue;
        auto* track = new vorn::data_sat_track_t(c);
        track->set_time(t);
        for (auto& sat : satellites[c]) {
            // Works on the member by reference, so the drift adds up over the epochs. Azimuth
            // stops at 0 and 2 pi instead of wrapping round.
            sat.azimuth = static_cast<float>(clamp(sat.azimuth + 0.1 * deg2rad(vorn::random_double()), 0.0, 2 * pi));
            sat.elevation =
                static_cast<float>(clamp(sat.elevation + 0.1 * deg2rad(vorn::random_double()), 0.0, pi / 2));
            // A satellite on the horizon is left out of the track and keeps its signal values, but
            // it stays in the member list and can rise again at a later epoch.
            if (!(sat.elevation > 0.0f))
                continue;
            const double step = sat.elevation / (pi / 2) * 0.1;
            sat.snr = static_cast<float>(clamp(sat.snr + vorn::random_double() * step, 0.0, 99.0));
            sat.snr_valid = sat.snr > 30.0f;
            sat.snr2 = static_cast<float>(clamp(sat.snr2 + vorn::random_double() * step, 0.0, 99.0));
            sat.snr2_valid = sat.snr2 > 30.0f;
            track->sats.push_back(sat);
            // The first signal alone decides use: exactly 30.0 is not valid, and a strong snr2
            // cannot make up for a weak snr.
            if (sat.snr_valid && sat.snr >= 30.0f) {
                vorn::data_sat_use_t::sat_info_t used;
                used.id = sat.id;
                use->sats.push_back(used);
            }
        }
        out.push_back(track);
    }
    // The count is narrowed to eight bits, so the size is capped first; 256 would otherwise become
    // 0.
    const auto used = static_cast<std::uint8_t>(std::min<std::size_t>(use->sats.size(), 255));
    out.push_back(use);
    auto* count = new vorn::data_sat_count_t;
    count->set_time(t);
    count->count = used;
    out.push_back(count);
}

void sim_device_t::generateStatistics(double t, vorn::msg_list_t& out)
{
    varyStatistics(prStats, prStatsMin, prStatsMax);
    out.push_back(stampedCopy(prStats, t));
    auto* fom = new vorn::data_fom_t;
    fom->set_time(t);
    fom->valid = true;
    // Derived from the latitude and longitude errors just sent, so the two records agree: 0.3 and
    // 0.4 give 0.5.
    fom->fom = static_cast<float>(std::hypot(prStats.lat_error, prStats.lon_error));
    out.push_back(fom);

    varyStatistics(qcSummary, prStatsMin, prStatsMax);
    qcSummary.f_test_passed = vorn::random_double() > -0.95;
    out.push_back(stampedCopy(qcSummary, t));

    qcMde.prn = static_cast<std::uint8_t>(1 + vorn::random_int() % 32);
    qcMde.meas_type = 0;
    qcMde.noncentrality = 0.0f;
    qcMde.mde = 0.0f;
    // These three carry over from the last epoch and drift within 0..2, whatever limits are
    // configured for the other statistics.
    for (float* v : {&qcMde.lat_error, &qcMde.lon_error, &qcMde.alt_error})
        *v = static_cast<float>(clamp(*v + 0.1 * vorn::random_double(), 0.0, 2.0));
    out.push_back(stampedCopy(qcMde, t));

    qcGbs.failed_sat = static_cast<std::uint8_t>(1 + vorn::random_int() % 32);
    qcGbs.lat_error = qcGbs.lon_error = qcGbs.alt_error = 0.0f;
    // Drawn separately from the F-test result, so the two need not agree within an epoch; the
    // probability is either 0 or 1.
    qcGbs.failed_probability = vorn::random_double() <= -0.95 ? 0.0f : 1.0f;
    qcGbs.failed_bias = qcGbs.bias_std_dev = 0.0f;
    out.push_back(stampedCopy(qcGbs, t));
}

void sim_device_t::generateRanges(double t, vorn::msg_list_t& out)
{
    if (targets.empty())
        return;
    const vorn::data_pos_t* pos = nullptr;
    // Searches from the end so that the newest position with both coordinates valid wins, should
    // the caller's list already hold older ones. The static_cast relies on category and type
    // having both been compared first.
    for (auto it = out.rbegin(); it != out.rend(); ++it) {
        if ((*it)->category() == vorn::msg_t::CATEGORY_DATA && (*it)->type() == vorn::DATA_TYPE_POS) {
            const auto* p = static_cast<const vorn::data_pos_t*>(*it);
            if (p->lat_valid && p->lon_valid) {
                pos = p;
                break;
            }
        }
    }
    if (!pos)
        return;
    const double lat = pos->lat, lon = pos->lon;
    for (const auto& target : targets) {
        auto* r = new vorn::data_range_bearing_t;
        r->set_time(t);
        r->target_id = std::to_string(target.targetNumber);
        r->range = vorn::calcRange(lat, lon, target.latitude, target.longitude);
        r->bearing = vorn::calcBearing(lat, lon, target.latitude, target.longitude);
        out.push_back(r);
    }
}
