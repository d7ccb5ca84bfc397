/*
 * Mirrors one device behind a port: the deliver methods store what the server reports and then
 * emit a signal, while setters and file requests go out as frames through the port's controller.
 * Log settings make the full round trip: setLogCfg only sends, and the cached state changes when
 * the server's report arrives. Without a port, requests are dropped. Derived classes can take
 * device messages, whose exceptions are caught here.
 */
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/qualitySettings.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/satelliteUse.h"
#include "vorn-common-qt/strings.h"

#include "vorn-wire/server_protocol.h"

#include <exception>

namespace vorn_common_qt {

using namespace vorn_wire;

namespace {
// A device name made a file name: no folder separators or control bytes.
std::string logFileBaseName(const std::string& name)
{
    std::string out;
    // "a/b" becomes "a_b". The cast matters for bytes of 0x80 and up, as in UTF-8 names: as a
    // signed char they would be negative and be replaced as control bytes.
    for (char c : name)
        out += (c == '/' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
    if (out.empty() || out == "." || out == "..")
        out = "log";
    return out;
}
} // namespace

const dataItem_t<remoteNavSat_t::freq_t>* remoteNavSat_t::freq(int n) const
{
    // constFind does not create an entry, unlike the index operator in setFreq. The returned
    // pointer leads into freqs_ and holds only until that container changes.
    auto it = freqs_.constFind(n);
    return it == freqs_.constEnd() ? nullptr : &it.value();
}

void remoteNavSat_t::setFreq(int n, float snr, double time)
{
    freqs_[n].set({snr}, time);
}

// Only the address of info is kept, so the caller's object must outlive this device.
remoteDevice_t::remoteDevice_t(const deviceInfo_t& info, remotePort_t* port, QObject* parent)
    : QObject(parent), info_(&info), port_(port)
{
    qRegisterMetaType<logChannelType_t>();
    qRegisterMetaType<firmwareUpdateState_t>();
    qRegisterMetaType<std::string>();
}

remoteDevice_t::~remoteDevice_t() = default;

void remoteDevice_t::setName(const std::string& name)
{
    if (name == name_)
        return;
    name_ = name;
    emit customNameChanged(name_);
}

QString remoteDevice_t::description(int maxLength) const
{
    // A custom name takes the place of the type's description. A maxLength of 0 or less means no
    // limit.
    QString d = name_.empty() ? info_->desc() : QString::fromStdString(name_);
    if (maxLength > 0 && d.size() > maxLength)
        d = d.left(maxLength);
    return d;
}

void remoteDevice_t::sendMessage(const msg_t* msg)
{
    if (!msg || !port_)
        return;
    std::vector<std::uint8_t> contents;
    try {
        // Encoding can throw. It runs before anything is sent, so a message that fails is dropped
        // whole and the caller sees no exception.
        contents = msg->encoded();
    } catch (const std::exception& e) {
        qWarning("device message (%u,%u) not sent: %s", msg->category(), msg->type(), e.what());
        return;
    }
    port_->controller()->sendFrame(port_->id(), msg->key(), contents);
}

void remoteDevice_t::setSerialNumber(const std::string& serial)
{
    if (serial == serialNumber_)
        return;
    serialNumber_ = serial;
    emit serialNumberUpdated(serialNumber_);
}

const logCfg_t* remoteDevice_t::logCfg(logChannelType_t channel) const
{
    // The channel is used as an array index, so the range tests must come first. The result stays
    // null until the server has reported the channel.
    if (channel < logChannelRaw || channel > logChannelCsv || !logCfgValid_[channel])
        return nullptr;
    return &logCfgs_[channel];
}

void remoteDevice_t::setLogCfg(logChannelType_t channel, const logCfg_t& cfg)
{
    if (!port_ || channel < logChannelRaw || channel > logChannelCsv)
        return;
    // The server answers with the state the channel is in afterwards; that
    // answer is what the channel then reports. Modes 0 to 2 log into the
    // folder `path` under the base name; the fixed mode logs into the file
    // `path` itself.
    const std::uint8_t mode = std::uint8_t(cfg.fileMode >= 0 && cfg.fileMode <= 3 ? cfg.fileMode : 3);
    if (channel == logChannelRaw) {
        log_config_t req;
        req.enabled = cfg.active;
        req.diagnostic = cfg.diagnostic;
        req.new_file_mode = mode;
        req.delete_age = cfg.ageSeconds;
        // A mode outside 0 to 3 has become 3 by now, so it takes this branch as well.
        if (req.new_file_mode == 3) {
            const auto slash = cfg.path.rfind('/');
            // "/data/a.log" splits into "/data" and "a.log". For "/a.log" the slash is at 0, and
            // keeping 1 character preserves the root folder, which would otherwise turn into an
            // empty name.
            req.directory = slash == std::string::npos ? std::string() : cfg.path.substr(0, slash == 0 ? 1 : slash);
            req.base_name = slash == std::string::npos ? cfg.path : cfg.path.substr(slash + 1);
        } else {
            req.directory = cfg.path;
            // The cleaning applies to the base name alone; a folder path needs its separators.
            req.base_name = logFileBaseName(cfg.baseName);
        }
        port_->controller()->sendFrame(port_->id(), {cat_command, req_log_config, reserved_default},
                                       payload_bytes(req));
        return;
    }
    csv_output_config_t req;
    req.enabled = cfg.active;
    req.path = cfg.path;
    req.new_file_mode = mode;
    req.delete_age = cfg.ageSeconds;
    req.base_name = logFileBaseName(cfg.baseName);
    // The field choice is sent only once it is known, from setCsvOutputCfg or from a server
    // report; otherwise the request keeps its default fields.
    if (csvOutputCfgValid_)
        req.fields = csvOutputCfg_;
    port_->controller()->sendFrame(port_->id(), {cat_command, req_csv_output_config, reserved_default},
                                   payload_bytes(req));
}

void remoteDevice_t::setCsvOutputCfg(const csvOutputCfg_t& cfg)
{
    // Nothing is sent here. The choice travels with the next setLogCfg for the CSV channel, and a
    // server report that arrives earlier replaces it.
    csvOutputCfg_ = cfg;
    csvOutputCfgValid_ = true;
}

void remoteDevice_t::queryLogCfg()
{
    // The server reports the log state as it changes; the cached state is
    // reported again so a new listener catches up.
    for (int c = logChannelRaw; c <= logChannelCsv; ++c)
        if (logCfgValid_[c])
            emit logCfgUpdated(logChannelType_t(c), &logCfgs_[c]);
}

void remoteDevice_t::deliverLogConfig(const log_config_t& ev)
{
    logCfg_t& kept = logCfgs_[logChannelRaw];
    kept.active = ev.enabled;
    kept.diagnostic = ev.diagnostic;
    kept.fileMode = ev.new_file_mode;
    kept.ageSeconds = ev.delete_age;
    kept.error = ev.error;
    // a report of a channel never set up keeps the path the user typed
    if (ev.new_file_mode == 3 && !ev.base_name.empty()) {
        // Joins folder and name into one path again. The root is a case of its own, since "/" and
        // "a.log" would otherwise give "//a.log".
        kept.path = ev.directory == "/" ? "/" + ev.base_name : ev.directory + "/" + ev.base_name;
    } else if (ev.new_file_mode != 3) {
        kept.path = ev.directory;
        kept.baseName = ev.base_name;
    }
    // Set before the signal, so a listener that calls logCfg gets this state and not null.
    logCfgValid_[logChannelRaw] = true;
    emit logCfgUpdated(logChannelRaw, &kept);
}

void remoteDevice_t::deliverCsvOutputConfig(const csv_output_config_t& ev)
{
    logCfg_t& kept = logCfgs_[logChannelCsv];
    kept.active = ev.enabled;
    kept.fileMode = ev.new_file_mode;
    kept.ageSeconds = ev.delete_age;
    // Unlike the raw channel, the path is taken over in every mode, even when it is empty.
    kept.path = ev.path;
    kept.baseName = ev.base_name;
    kept.error = ev.error;
    csvOutputCfg_ = ev.fields;
    csvOutputCfgValid_ = true;
    logCfgValid_[logChannelCsv] = true;
    emit logCfgUpdated(logChannelCsv, &kept);
}

void remoteDevice_t::deliverDataReceived(const std::vector<bool>& kinds)
{
    QBitArray bits(int(kinds.size()));
    for (std::size_t i = 0; i < kinds.size(); ++i)
        bits.setBit(int(i), kinds[i]);
    emit deviceDataReceivedUpdated(bits);
}

void remoteDevice_t::deliverAlarms(const std::vector<bool>& general, const std::vector<bool>& device)
{
    // Both lists are replaced before the one signal, so a listener never sees a new list beside an
    // old one.
    generalAlarms_ = QVector<bool>(general.begin(), general.end());
    alarms_ = QVector<bool>(device.begin(), device.end());
    emit alarmsUpdated();
}

void remoteDevice_t::saveSettings(const QString& path)
{
    // The path itself is sent, not the file's contents; nothing is opened on this side.
    if (port_)
        port_->controller()->sendFrame(port_->id(), {cat_command, req_save_device_settings, reserved_default},
                                       payload_bytes(settings_file_req_t{path.toStdString()}));
}

void remoteDevice_t::loadSettings(const QString& path)
{
    if (port_)
        port_->controller()->sendFrame(port_->id(), {cat_command, req_load_device_settings, reserved_default},
                                       payload_bytes(settings_file_req_t{path.toStdString()}));
}

bool remoteDevice_t::inputDeviceOffsets(deviceOffsets_t&) const
{
    return false;
}

void remoteDevice_t::setWindStatusConfig(const windStatusConfig_t&)
{
}

qualitySettings_t* remoteDevice_t::createQualitySettings()
{
    // The caller receives a new object on each call and must delete it.
    return new qualitySettings_t;
}

qcSettingsBase_t* remoteDevice_t::createQcSettings()
{
    return new qcSettings_t;
}

qcSettingsBase_t* remoteDevice_t::qcSettings()
{
    // Created on the first call and the same object afterwards. The device keeps ownership, so
    // callers must not delete it.
    if (!qcSettings_)
        qcSettings_.reset(createQcSettings());
    return qcSettings_.get();
}

bool remoteDevice_t::vornReceiver() const
{
    const std::string& t = info_->type();
    return t == deviceNameMisket || t == deviceNameDalrek || t == deviceNamePannix || t == deviceNameTorvel;
}

bool countsInUse(const remoteDevice_t& device, const remoteNavSat_t& sat, double now)
{
    // An item counts only if it was set and is recent at the given time, so an old in-use flag
    // does not keep a satellite in the count.
    const auto current = [now](const auto& item) { return item.valid && isSatDataRecent(item.time, now); };
    if (!current(sat.inUse) || !sat.inUse.value || !current(sat.azimuth) || !current(sat.elevation))
        return false;
    // a satellite without a place in the sky (both angles exactly 0) is not drawn, nor counted
    if (sat.azimuth.value == 0 && sat.elevation.value == 0)
        return false;
    // The first frequency must have a current signal value. freq gives null if none was ever
    // stored, and a value on the second frequency alone is not enough.
    const auto* first = sat.freq(0);
    if (!first || !current(*first))
        return false;
    // the mask in degrees, the elevation in radians; a tenth of a
    // thousandth of a degree for the float's rounding
    constexpr double degreesPerRadian = 57.29577951308232;
    // An elevation of 10 degrees held as float radians may come back as 9.9999997; the margin
    // still counts it against a mask of 10, while 9.9998 is refused.
    return double(sat.elevation.value) * degreesPerRadian + 1e-4 >= double(device.elevationMask());
}

bool remoteDevice_t::isInput() const
{
    return info_->hasCapability(0x2000);
}

void remoteDevice_t::handleDeviceMessage(msgDecoder_t*) {}

void remoteDevice_t::deliverDeviceMessage(const msgKey_t& key, const std::vector<std::uint8_t>& contents)
{
    msgDecoder_t decoder(key, contents.data(), contents.size());
    // A handler that throws costs just this message, but whatever it changed before the throw
    // stays changed.
    try {
        handleDeviceMessage(&decoder);
    } catch (const std::exception& e) {
        qWarning("malformed device message %u from port %u dropped: %s", key.type,
                 port_ ? port_->id() : 0u, e.what());
    } catch (...) {
        qWarning("device message %u from port %u dropped: unknown error", key.type,
                 port_ ? port_->id() : 0u);
    }
}

void remoteDevice_t::updateCorrSatId(int id, double time)
{
    corrSatId_.set(id, time);
    emit corrStatusUpdated();
}

void remoteDevice_t::updateCorrSatSnr(float snr, double time)
{
    corrSatSnr_.set(snr, time);
    emit corrStatusUpdated();
}

void remoteDevice_t::updateCorrNetNumber(int net, double time)
{
    corrNetNumber_.set(net, time);
    emit corrStatusUpdated();
}

void remoteDevice_t::setDisplayPosition(const position_t& input, double time)
{
    inputPosition_.set(input, time);
    position_t display;
    coordConverter_t* conv = port_ ? port_->controller()->coordConverter() : nullptr;
    // Without a converter, or when it refuses the position, the input is shown unconverted. The
    // input is stored separately above in either case.
    if (!conv || !conv->displayPosition(input, display))
        display = input;
    displayPosition_.set(display, time);
    history_.append(display);
    // Drops the oldest entries from the front, so the newest maxPositionHistory positions remain.
    if (history_.size() > maxPositionHistory)
        history_.remove(0, history_.size() - maxPositionHistory);
}

} // namespace vorn_common_qt
