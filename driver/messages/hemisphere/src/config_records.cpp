// Codecs and settings of the Hemisphere configuration records.

#include "hemisphere_uimsg/config_records.h"

#include "masked_codec.h"

#include <vorn/msg_codec.h>

#include <ZQConfig.h>

namespace vorn {
namespace hemisphere {

namespace {

// Each configuration record here is converted in two independent ways: to and from the message
// stream by the shift operators, and to and from named settings by setCfg and loadCfg, whose keys
// all start with the caller's prefix. Streams carry fields by position, so each reader must take
// them in exactly the order its writer sends them, while settings are matched by key, so both
// sides must spell it alike. Records with optional fields describe them once in a field list that
// writer and reader share. A false result from loadCfg means a setting was missing or refused, and
// the record may then be partly updated.
constexpr double cfg_pi = 3.14159265358979323846;

// Whether lo <= v <= hi; false for NaN.
bool cfg_within(double v, double lo, double hi) { return v >= lo && v <= hi; }

// A mode stored as its settings word; a word that names no mode is dropped
// (noted in the store), not read as a default mode.
template <typename E>
bool readConfigWord(ZQConfig& cfg, const std::string& key, E& mode)
{
    // The lambda lets the compiler pick the fromConfigString for E, and passes its verdict on the
    // word back to the store.
    return cfg.readWith(key, mode, [](const std::string& word, E& m) { return fromConfigString(word, m); });
}

} // namespace

// ---- altitude aiding -----------------------------------------------------

msg_encoder_t& operator<<(msg_encoder_t& e, const altitudeAidingConfig_t& r)
{
    // The mode goes first because it alone tells the reader which parameter follows, if any. At
    // most one parameter is sent: ALT_AID_PDOP is followed by pdopThreshold and nothing else.
    e << r.mode;
    switch (r.mode) {
    case ALT_AID_PDOP:
        e << r.pdopThreshold;
        break;
    case ALT_AID_SAT_COUNT:
        e << r.satCountThreshold;
        break;
    case ALT_AID_ELLIPSOIDAL:
    case ALT_AID_GEOIDAL:
        e << r.fixedHeight;
        break;
    default:
        break;
    }
    return e;
}

// Mirrors the writer case by case; a mode added to one switch with a parameter must be added to
// the other, or every later field in the message is read from the wrong place. Parameters of the
// other modes keep their earlier values.
msg_decoder_t& operator>>(msg_decoder_t& d, altitudeAidingConfig_t& r)
{
    d >> r.mode;
    switch (r.mode) {
    case ALT_AID_PDOP:
        d >> r.pdopThreshold;
        break;
    case ALT_AID_SAT_COUNT:
        d >> r.satCountThreshold;
        break;
    case ALT_AID_ELLIPSOIDAL:
    case ALT_AID_GEOIDAL:
        d >> r.fixedHeight;
        break;
    default:
        break;
    }
    return d;
}

void altitudeAidingConfig_t::setCfg(ZQConfig& cfg, const std::string& prefix) const
{
    cfg.set(prefix + "mode", toConfigString(mode));
    switch (mode) {
    case ALT_AID_PDOP:
        cfg.set(prefix + "pdop", pdopThreshold);
        break;
    case ALT_AID_SAT_COUNT:
        // Widened to the 32-bit type that loadCfg reads back.
        cfg.set(prefix + "sat_count", static_cast<std::uint32_t>(satCountThreshold));
        break;
    case ALT_AID_ELLIPSOIDAL:
    case ALT_AID_GEOIDAL:
        cfg.set(prefix + "fixed_height", fixedHeight);
        break;
    default:
        break;
    }
}

// Succeeds only when the mode and the one parameter it needs are both read. The mode is replaced
// before its parameter is looked up, so after a false return the new mode can stand beside an old
// parameter.
bool altitudeAidingConfig_t::loadCfg(ZQConfig& cfg, const std::string& prefix)
{
    if (!readConfigWord(cfg, prefix + "mode", mode))
        return false;
    switch (mode) {
    case ALT_AID_NEVER:
        return true;
    case ALT_AID_PDOP:
        return cfg.read(prefix + "pdop", pdopThreshold);
    case ALT_AID_SAT_COUNT: {
        // Stored as a 32-bit number; a count that does not fit the
        // one-byte field is not taken.
        std::uint32_t n = satCountThreshold;
        // The range is tested before narrowing: a stored 300 is refused here, whereas the cast
        // alone would turn it into 44.
        if (!cfg.read(prefix + "sat_count", n) || n > 0xFF)
            return false;
        satCountThreshold = static_cast<std::uint8_t>(n);
        return true;
    }
    case ALT_AID_ELLIPSOIDAL:
    case ALT_AID_GEOIDAL:
        return cfg.read(prefix + "fixed_height", fixedHeight);
    // A mode without a case above is refused here, although the stream operators let it through
    // with no parameter.
    default:
        return false;
    }
}

// ---- dynamic mode --------------------------------------------------------

msg_encoder_t& operator<<(msg_encoder_t& e, const dynamicModeConfig_t& r) { return e << r.mode << r.isVector; }
msg_decoder_t& operator>>(msg_decoder_t& d, dynamicModeConfig_t& r) { return d >> r.mode >> r.isVector; }

void dynamicModeConfig_t::setCfg(ZQConfig& cfg, const std::string& prefix) const
{
    // These keys contain capitals and spaces, unlike those of the other records, and loadCfg looks
    // up the same spelling.
    cfg.set(prefix + "Mode", toConfigString(mode));
    cfg.set(prefix + "Is Vector Device", isVector);
}

bool dynamicModeConfig_t::loadCfg(ZQConfig& cfg, const std::string& prefix)
{
    if (!readConfigWord(cfg, prefix + "Mode", mode))
        return false;
    return cfg.read(prefix + "Is Vector Device", isVector);
}

// ---- RAIM ----------------------------------------------------------------

// The fields in wire order.
const auto raimFields = [](auto& r, auto&& v) {
    using R = raimSettings_t;
    // The order of these calls fixes the message layout, so moving one changes what the other end
    // reads. The generic r lets one list serve both a constant record being written and a mutable
    // one being read.
    v(R::HPR, r.hpr);
    v(R::OUTSIDE_HPR, r.outsideHprProbability);
    v(R::FALSE_ALARM, r.falseAlarmProbability);
};

HEMI_MASKED_CODEC(raimSettings_t, raimFields)

// The stored fields.
const auto raimCfgFields = [](auto& r, auto&& v) {
    using R = raimSettings_t;
    v(R::HPR, "hpr", r.hpr);
    v(R::OUTSIDE_HPR, "outside_hpr", r.outsideHprProbability);
    v(R::FALSE_ALARM, "false_alarm", r.falseAlarmProbability);
};

void raimSettings_t::setCfg(ZQConfig& cfg, const std::string& prefix) const
{
    detail::setMaskedCfg(cfg, prefix, *this, raimCfgFields);
}

// Returns true whatever the store holds, so callers cannot learn from the result that a field was
// absent.
bool raimSettings_t::loadCfg(ZQConfig& cfg, const std::string& prefix)
{
    detail::loadMaskedCfg(cfg, prefix, *this, raimCfgFields);
    return true;
}

// ---- SmartLink -----------------------------------------------------------

msg_encoder_t& operator<<(msg_encoder_t& e, const smartLinkConfig_t& r) { return e << r.fom; }
msg_decoder_t& operator>>(msg_decoder_t& d, smartLinkConfig_t& r) { return d >> r.fom; }

void smartLinkConfig_t::setCfg(ZQConfig& cfg, const std::string& prefix) const { cfg.set(prefix + "fom", fom); }
bool smartLinkConfig_t::loadCfg(ZQConfig& cfg, const std::string& prefix)
{
    return cfg.read(prefix + "fom", fom);
}

// ---- L-band selection ----------------------------------------------------

// The fields in wire order.
const auto lbandSelectedFields = [](auto& r, auto&& v) {
    using R = lbandSelectedSatInfo_t;
    v(R::REQUESTED_FREQUENCY, r.requestedFrequency);
    v(R::FREQUENCY, r.frequency);
    v(R::BAUD_RATE, r.baudRate);
    v(R::LONGITUDE, r.longitude);
    v(R::AUTO_MODE, r.autoMode);
    v(R::SAT_ID, r.satId);
};

HEMI_MASKED_CODEC(lbandSelectedSatInfo_t, lbandSelectedFields)

// The stored fields.
const auto lbandSelectedCfgFields = [](auto& r, auto&& v) {
    using R = lbandSelectedSatInfo_t;
    // Only the requested side of the selection is stored; frequency, longitude and satId travel in
    // messages but are never saved.
    v(R::REQUESTED_FREQUENCY, "freq", r.requestedFrequency);
    v(R::BAUD_RATE, "baud_rate", r.baudRate);
    v(R::AUTO_MODE, "auto_mode", r.autoMode);
};

void lbandSelectedSatInfo_t::setCfg(ZQConfig& cfg, const std::string& prefix) const
{
    detail::setMaskedCfg(cfg, prefix, *this, lbandSelectedCfgFields);
}

bool lbandSelectedSatInfo_t::loadCfg(ZQConfig& cfg, const std::string& prefix)
{
    detail::loadMaskedCfg(cfg, prefix, *this, lbandSelectedCfgFields);
    return true;
}

// ---- RTK position --------------------------------------------------------

msg_encoder_t& operator<<(msg_encoder_t& e, const rtkPosition_t& r)
{
    // Three fields with no mask, so all of them are sent every time.
    return e << r.latitude << r.longitude << r.height;
}

msg_decoder_t& operator>>(msg_decoder_t& d, rtkPosition_t& r)
{
    return d >> r.latitude >> r.longitude >> r.height;
}

void rtkPosition_t::setCfg(ZQConfig& cfg, const std::string& prefix) const
{
    cfg.set(prefix + "latitude", latitude);
    cfg.set(prefix + "longitude", longitude);
    cfg.set(prefix + "height", height);
}

bool rtkPosition_t::loadCfg(ZQConfig& cfg, const std::string& prefix)
{
    // The limits are in radians: a latitude of 51.0 written in degrees exceeds pi and fails here,
    // before longitude or height is looked up. The value is tested after it is read into the
    // member.
    if (!cfg.read(prefix + "latitude", latitude) || !cfg_within(latitude, -cfg_pi, cfg_pi))
        return false;
    if (!cfg.read(prefix + "longitude", longitude) || !cfg_within(longitude, -2 * cfg_pi, 2 * cfg_pi))
        return false;
    // Height has no range test; any number the store can read is taken.
    return cfg.read(prefix + "height", height);
}

} // namespace hemisphere
} // namespace vorn
