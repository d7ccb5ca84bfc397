#ifndef VORN_DEVICE_H
#define VORN_DEVICE_H

// The device framework: one device object per port, driven by the server
// from its single main-loop thread through the virtual slots below (in this
// order; the comment gives the default of the core).

#include "vorn/commands.h"
#include "vorn/csv_builder.h"
#include "vorn/data_cache.h"
#include "vorn/data_misc.h"
#include "vorn/dev_controller.h"
#include "vorn/log_files.h"
#include "vorn/device_info.h"
#include "vorn/msg.h"
#include "vorn/msg_codec.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class ZQConfig;

namespace vorn {

class data_msg_t;

// Logging set-up that the application gives a device.
struct log_cfg_t {
    bool enabled = false;     // logging on
    bool diagnostic = false;  // diagnostic logging (raw streams)
    std::string directory;    // where the files go
    std::string base_name;    // file name without extension
    int new_file_mode = 3;    // log_new_file_mode_t; 3: one fixed file
    unsigned delete_age = 0;  // seconds; older log files are deleted (0: never)
};

// CSV output set-up: the rows of the device's CSV channel, with the chosen
// columns, into files named as the log files are.
struct csv_output_cfg_t {
    bool enabled = false;
    std::string path;          // the folder (modes 0 to 2) or the file (mode 3)
    std::string base_name;     // file name without extension (folder modes)
    int new_file_mode = 3;     // log_new_file_mode_t
    unsigned delete_age = 0;   // seconds; older CSV files are deleted (0: never)
    std::uint32_t fields = 0xffffffffu;  // column i written when bit min(i, 27) is set
};

class device_t {
public:
    explicit device_t(dev_controller_t* parent);
    device_t(const device_t&) = delete;
    device_t& operator=(const device_t&) = delete;

    // 1, 2: destructor, deleting destructor.
    virtual ~device_t();
    // 3: the device type's description.
    virtual const deviceInfo_t& deviceInfo() const = 0;
    // 4, 5: false (unknown).
    virtual bool get_serial_number(std::string& out);
    virtual bool get_firmware_version(std::string& out);
    // 6: the port has opened (or the link is to be restarted).
    virtual void init(msg_list_t& out) = 0;
    // 7: true.
    virtual bool want_open_port();
    // 8: nothing.
    virtual void shutdown(msg_list_t& out);
    // 9: nothing.
    virtual void handle_port_cfg(cmd_port_cfg_t& cfg, msg_list_t& out);
    // 10: nothing.
    virtual void handle_dev_type(device_t* other, msg_list_t& out);
    // 11: nothing.
    virtual void handle_port_delete(unsigned port_id, msg_list_t& out);
    // 12: nothing.
    virtual void handle_auto_comms(bool enable, msg_list_t& out);
    // 13: nothing.
    virtual void query(msg_list_t& out);
    // 14: a device message from the application; nothing.
    virtual void handle_ui_msg(msg_decoder_t& dec, msg_list_t& out);
    // 15-19: logging, CSV output, USB drives; nothing here (the data logger
    // implements them).
    virtual void handle_logging_cfg(const log_cfg_t& cfg, msg_list_t& out);
    virtual void handle_csv_output_cfg(const csv_output_cfg_t& cfg, msg_list_t& out);
    virtual void usb_dev_new(const std::string& path, msg_list_t& out);
    virtual void usb_dev_changed(const std::string& path, msg_list_t& out);
    virtual void usb_dev_gone(const std::string& path, msg_list_t& out);
    // 20: received bytes and their arrival time; returns how many were used.
    // The server offers the rest again with the next bytes. Default: all.
    virtual unsigned decode(double tstamp, unsigned len, const unsigned char* data, msg_list_t& out);
    // 21: a record from another device; nothing.
    virtual void handle_data_msg(const data_msg_t* rec, msg_list_t& out);
    // 22: 10240 bytes.
    virtual unsigned output_buffer_size();
    // 23: 1.0 s.
    virtual double output_timeout();
    // 24-27: settings; nothing, true, true, false. save/load return true
    // when they did their work.
    virtual void settings_reset();
    virtual bool settings_save(ZQConfig& cfg);
    virtual bool settings_load(ZQConfig& cfg, msg_list_t& out);
    virtual bool require_save();
    // 28, 29: settings of the device window; save true, load false (found
    // nothing).
    virtual bool settings_save_general(ZQConfig& cfg, const std::string& prefix);
    virtual bool settings_load_general(ZQConfig& cfg, const std::string& prefix);
    // 30: snapshot (path, title, stream, html); nothing.
    virtual void save_snapshot(const std::string& path, const std::string& title, std::ostream& os,
                               bool html);
    // 31, 32: raw feedback set, rate-of-turn sample size; nothing.
    virtual void setRawFbSet(const rawMsgSet_t& set);
    virtual void setRotSampleSize(unsigned n);
    // 33, 34: log-file hooks; nothing.
    virtual void on_new_log_files(bool diagnostic, msg_list_t& out);
    virtual void on_diag_mode_off(msg_list_t& out);
    // 35, 36: the logging and the CSV output as they are after the last
    // set-up (enabled only while a file is open), and why that set-up failed
    // ("" when it did not); false when the device has no such output.
    virtual bool log_state(log_cfg_t& cfg, std::string& error) const;
    virtual bool csv_output_state(csv_output_cfg_t& cfg, std::string& error) const;
    // 37: a setting the user made was accepted: the store is due at once,
    // not after the server's short delay that gathers other changes; false.
    virtual bool require_save_now();

    dev_controller_t* get_parent() const { return parent_; }
    unsigned get_port_id() const;
    // Serial settings of the device's port; false for a network port.
    bool get_port_cfg(port_cfg_t& cfg) const;
    // Hands a list to the controller at once (the list is empty after).
    void handle_dev_msgs(msg_list_t& list);

    void general_alarm_flag(unsigned index, bool on);
    void device_alarm_flag(unsigned index, bool on);
    // Clears the device alarms first to last, as device_alarm_flag(i, false)
    // for each would.
    void device_alarms_off(unsigned first, unsigned last);
    bool general_alarm(unsigned index) const;
    bool device_alarm(unsigned index) const;
    const std::vector<bool>& general_alarms() const { return general_alarms_; }
    const std::vector<bool>& device_alarms() const { return device_alarms_; }
    // True once after any alarm changed (the server then reports them).
    bool take_alarms_changed();

    // Time stamp of the data being decoded (the server sets it before each
    // decode call).
    double dataTimestamp() const { return data_timestamp_; }
    void set_data_timestamp(double t) { data_timestamp_ = t; }

    bool input_device = false;
    bool output_device = false;
    bool connected = false;
    // Last receive time per input kind.
    std::map<unsigned, double> input_times;
    // Latest records, for snapshots.
    data_cache_t data_cache;

private:
    static void set_flag(std::vector<bool>& v, unsigned i, bool on, bool& changed);
    dev_controller_t* parent_;
    std::vector<bool> general_alarms_;
    std::vector<bool> device_alarms_;
    bool alarms_changed_ = false;
    double data_timestamp_ = 0.0;
};

// A device with log channels and the quality-control CSV row.
class data_logger_t : public device_t {
public:
    explicit data_logger_t(dev_controller_t* parent);
    ~data_logger_t() override;

    // Registers log channel `kind` whose file gets extension `ext`. Option
    // bit 0: the receiver's own byte stream. The log writes every channel
    // but the CSV one (extension ".csv") of a device that has such a
    // stream: its rows go to the CSV output alone, so that the log is one
    // file of the receiver's bytes. Diagnostic logging only makes the
    // driver ask the receiver for more (into that stream).
    void add_log_channel(unsigned kind, const std::string& ext, unsigned option);
    // Writes raw bytes to a channel's file when it is open. A write error
    // closes the channel's file and is reported once on standard error.
    void log_data(unsigned kind, const void* data, std::size_t n, msg_list_t& out);
    // A filter the bytes of a channel pass before they are written (the
    // driver masks the secrets its receiver reports). The files themselves
    // are created readable by their owner only.
    using log_filter_t = std::function<void(std::string& bytes)>;
    void set_log_filter(unsigned kind, log_filter_t filter);
    csv_builder_t& csv_builder() { return csv_; }
    // CSV rows go to the CSV channel (or the CSV output file) while started.
    void start_csv_log();
    void stop_csv_log();
    bool csv_log_active() const { return csv_active_; }
    bool channel_open(unsigned kind) const;
    std::string channel_path(unsigned kind) const;

    void handle_logging_cfg(const log_cfg_t& cfg, msg_list_t& out) override;
    void handle_csv_output_cfg(const csv_output_cfg_t& cfg, msg_list_t& out) override;
    void settings_reset() override;
    bool settings_save_general(ZQConfig& cfg, const std::string& prefix) override;
    bool settings_load_general(ZQConfig& cfg, const std::string& prefix) override;

    const log_cfg_t& log_cfg() const { return log_cfg_; }
    bool log_state(log_cfg_t& cfg, std::string& error) const override;
    bool csv_output_state(csv_output_cfg_t& cfg, std::string& error) const override;

private:
    struct channel_t {
        std::string ext;
        unsigned option = 0;
        std::FILE* file = nullptr;
        std::string path;
        log_filter_t filter;
    };
    static bool is_csv_channel(const channel_t& c) { return c.ext == ".csv"; }
    void close_channels();
    void open_channels(msg_list_t& out);
    void open_csv_output();
    void open_csv_file();
    void close_csv_output();
    // Starts new files when the period of the new-file mode turned.
    void roll_channels(msg_list_t& out);
    std::string ledger_path(const std::string& suffix) const;
    void write_csv_line(const std::string& line);
    // A CSV log channel or the CSV output file is open to take rows.
    bool csv_taken() const;
    std::map<unsigned, channel_t> channels_;
    log_cfg_t log_cfg_;
    log_files_t files_;
    std::string log_error_;
    csv_output_cfg_t csv_cfg_;
    log_files_t csv_files_;
    std::FILE* csv_file_ = nullptr;
    std::string csv_error_;
    bool csv_active_ = false;
    csv_builder_t csv_;
};

} // namespace vorn

#endif
