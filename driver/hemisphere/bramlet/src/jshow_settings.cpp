// The port, output and solution-control handler: the application's
// requests, the stored settings and the snapshot tables.

#include "bramlet/jshow_handler.h"
#include "bramlet/bramlet.h"

#include "devengine/keyed_settings.h"
#include "devengine/snapshot.h"

#include "hemisphere_uimsg/messages.h"

#include "vorn/str_consts.h"

#include <ZQConfig.h>

#include <cmath>
#include <limits>

namespace vorn::hemisphere::device {

namespace {
// Moves the same port, output and solution-control settings between three forms: application
// messages, the stored configuration and the snapshot tables. Requests from the application and
// values read back from the store end in the same handle methods, which get the outgoing message
// list. Saving and the snapshot read the handler's state instead: the bits in known, the bauds and
// outputs containers and outputsReported decide what counts as known. Values the receiver has not
// reported are therefore not stored as if they were its own.
const std::string jshowElevMaskKey("elev_mask");
const std::string jshowMaxAgeKey("max_diff_age");
const std::string jshowAltitudePrefix("altitude_aiding_");
const std::string jshowBaudKey("port_cfg_baud_");
const std::string jshowOutputKey("output_cfg_");

// saveSettings and loadSettings must both build the prefix here, or a stored output list would not
// be found again.
std::string jshowOutputPrefix(port_t p) { return jshowOutputKey + toConfigString(p) + "_"; }
} // namespace

// The application's requests; those of a stored setting are the user's
// values once the receiver's report reads them back.
void jshowHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    switch (dec.type()) {
    case MSG_ELEVATION_MASK:
        // requestedByUser runs first, as the argument, and its result is what the handler gets.
        // The mask and the correction age are filed under the same queryConf, so only the key
        // tells them apart.
        handleElevationMask(requestedByUser<unsigned>(queryConf, jshowElevMaskKey, elevationMaskMsg_t(dec).value), out);
        break;
    case MSG_MAX_DIFF_AGE:
        handleMaxDiffAge(requestedByUser<unsigned>(queryConf, jshowMaxAgeKey, maxDiffAgeMsg_t(dec).value), out);
        break;
    case MSG_SERIAL_PORT_CONFIG: {
        const serialPortConfigMsg_t m(dec);
        // A port without a baud query yields a false q. Its request is then not registered for a
        // read-back, but still goes to handleSerialPortConfig.
        if (const queryType_t q = portBaudQuery(m.port))
            requestedByUser<unsigned>(q, jshowBaudKey + toConfigString(m.port), m.baudRate);
        handleSerialPortConfig(m.port, m.baudRate, out);
        break;
    }
    case MSG_OUTPUT_ASCII: {
        const outputAsciiMsg_t m(dec);
        std::vector<asciiBlock_t> blocks;
        for (const auto& b : m.blocks)
            blocks.push_back({b.name, b.rate});
        handleAsciiOutput(m.port, blocks, out);
        break;
    }
    case MSG_OUTPUT_BINARY: {
        const outputBinaryMsg_t m(dec);
        std::vector<binaryBlock_t> blocks;
        for (const auto& b : m.blocks)
            blocks.push_back({b.id, b.rate});
        handleBinaryOutput(m.port, blocks, out);
        break;
    }
    case MSG_OUTPUT_OFF:
        handleOutputOff(outputOffMsg_t(dec).value, out);
        break;
    case MSG_ALTITUDE_AIDING_CONFIG: {
        const altitudeAidingConfig_t c = altitudeAidingConfigMsg_t(dec).record;
        // The record is spread into a temporary configuration with the prefix saveSettings uses,
        // so the expected values carry the same keys as the stored ones.
        ZQConfig user;
        c.setCfg(user, jshowAltitudePrefix);
        expectUserValues(queryAltitude, user);
        handleAltitudeAidingConfig(c, out);
        break;
    }
    default:
        break;
    }
}

void jshowHandler_t::saveSettings(ZQConfig& cfg)
{
    // A value whose bit is clear is not written, so the store keeps what it held under that key.
    if (known & knownMask)
        cfg.set(jshowElevMaskKey, elevationMask);
    if (known & knownAge)
        cfg.set(jshowMaxAgeKey, maxDiffAge);
    // a fresh device does not know the receiver's altitude aiding: storing
    // the default would replay "never" over the receiver's own setting
    if (known & knownAltitude)
        altitude.setCfg(cfg, jshowAltitudePrefix);
    // Casting the index relies on port_t numbering the ports 0 to 5. loadSettings and takeSnapshot
    // walk the same range, so the three loops must change together.
    for (unsigned i = 0; i <= 5; ++i) {
        const auto p = static_cast<port_t>(i);
        const auto b = bauds.find(p);
        if (portBaudQuery(p) && b != bauds.end())
            cfg.set(jshowBaudKey + toConfigString(p), b->second);
        const std::string prefix = jshowOutputPrefix(p);
        // the store keeps keys no longer written: once the receiver told
        // its lists, the stored list is replaced, not overwritten in part;
        // before that it stays as it was
        if (!outputsReported)
            continue;
        // Dropping has to come before setCfg, or the new list would be removed too. A port with no
        // entry in outputs just loses its old list.
        devengine::drop_numbered(cfg, {prefix.c_str()});
        if (const portOutputConfig_t* c = outputs.find(p))
            c->setCfg(cfg, prefix);
    }
}

void jshowHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    // a text that is no number leaves the NaN and is skipped like one
    double mask = std::numeric_limits<double>::quiet_NaN();
    // The range is checked before the cast because converting a double outside the range of
    // unsigned is undefined. The cast cuts off the fraction: 12.7 is sent as 12, while -0.5 and
    // 255.5 are skipped.
    if (cfg.read(jshowElevMaskKey, mask) && std::isfinite(mask) && mask >= 0.0 && mask <= 255.0)
        handleElevationMask(static_cast<unsigned>(mask), out);
    double age = std::numeric_limits<double>::quiet_NaN();
    if (cfg.read(jshowMaxAgeKey, age) && std::isfinite(age) && age >= 0.0 && age <= 4294967295.0)
        handleMaxDiffAge(static_cast<unsigned>(age), out);
    altitudeAidingConfig_t alt;
    if (alt.loadCfg(cfg, jshowAltitudePrefix))
        handleAltitudeAidingConfig(alt, out);
    // Neither the baud rate nor the output list of the active port is replayed, although
    // saveSettings may have stored both.
    const port_t active = device()->activePort();
    for (unsigned i = 0; i <= 5; ++i) {
        const auto p = static_cast<port_t>(i);
        if (p == active)
            continue;
        // a stored rate that is no positive number would set the port to nothing
        double baud = std::numeric_limits<double>::quiet_NaN();
        // The lower limit is 1, not merely above 0, because the cast truncates: 0.5 would become a
        // rate of 0.
        if (portBaudQuery(p) && cfg.read(jshowBaudKey + toConfigString(p), baud) && std::isfinite(baud) && baud >= 1.0
            && baud <= 4294967295.0)
            handleSerialPortConfig(p, static_cast<unsigned>(baud), out);
        portOutputConfig_t c;
        if (!c.loadCfg(cfg, jshowOutputPrefix(p)))
            continue;
        // Switching the output off comes before the two lists, since doing it afterwards would
        // cancel what they just asked for. Ports without a stored list never get here and keep
        // their output.
        handleOutputOff(p, out);
        std::vector<asciiBlock_t> ascii;
        for (auto it = c.ascii.begin(); it != c.ascii.end(); ++it)
            ascii.push_back({it.msgId(), it.rate()});
        handleAsciiOutput(p, ascii, out);
        std::vector<binaryBlock_t> binary;
        for (auto it = c.binary.begin(); it != c.binary.end(); ++it)
            binary.push_back({it.msgId(), it.rate()});
        handleBinaryOutput(p, binary, out);
    }
}

void jshowHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    {
        // The inner block destroys this table before the next one is opened on the same stream.
        snap::table_t t(os, html, "Solution Control");
        t << snap::row("Elevation Mask (deg)", known & knownMask, elevationMask)
          << snap::row("Max Differential Corrections Age (sec)", known & knownAge, maxDiffAge);
    }
    {
        snap::table_t t(os, html, "Serial Port Configuration");
        for (unsigned i = 0; i <= 5; ++i) {
            const auto p = static_cast<port_t>(i);
            if (!portBaudQuery(p))
                continue;
            const auto b = bauds.find(p);
            // A port whose rate is unknown still gets a row, marked as not present. The second
            // test keeps b from being dereferenced when it equals end().
            t << snap::row(*portName(p), b != bauds.end(), b != bauds.end() ? b->second : 0u);
        }
    }
    {
        snap::table_t t(os, html, "Output Configuration");
        for (unsigned i = 0; i <= 5; ++i) {
            const auto p = static_cast<port_t>(i);
            t << snap::subheader(toString(p));
            if (const portOutputConfig_t* c = outputs.find(p))
                c->takeSnapshot(t.stream(), html);
            else
                t << vorn::snapshot_none_row_t(vorn::None_str, 2);
        }
    }
    snap::table_t t(os, html, "Altitude Aiding Configuration");
    // The table is already open here, so an unknown altitude setting leaves it without rows.
    if (!(known & knownAltitude))
        return;
    t << snap::row("Altitude Aiding Mode", true, toString(altitude.mode));
    // Only the parameter the current mode uses is shown. A mode that none of these tests matches
    // gets the mode row alone.
    if (altitude.mode == ALT_AID_PDOP)
        t << snap::row("PDOP Threshold", true, altitude.pdopThreshold, 1);
    else if (altitude.mode == ALT_AID_SAT_COUNT)
        t << snap::row("Sat Count Threshold", true, static_cast<unsigned>(altitude.satCountThreshold));
    else if (altitude.mode == ALT_AID_ELLIPSOIDAL || altitude.mode == ALT_AID_GEOIDAL)
        t << snap::row("Fixed Height (m)", true, altitude.fixedHeight, 1);
}

} // namespace vorn::hemisphere::device
