#ifndef BRAMLET_BRAMLET_H
#define BRAMLET_BRAMLET_H

// The Hemisphere receiver device: splits the receiver's byte stream into
// "$BIN" blocks, sentences, replies and TSS1 records and routes each to the
// message handler registered for it; routes the application's device
// messages the same way; sends the handlers' commands; repeats unanswered
// queries every 2 s and saves the receiver's settings 2 s after a change;
// asks the server to write its settings store soon after what it would
// store changed, and at once when the receiver took a value the user set
// (kept over its later answers, `bramlet/user_values.h`); sets the link up again when every stream stopped, with
// "No communication" raised until one flows again.
// Abstract: a heading-receiver plug-in supplies the device information.

#include "bramlet/kinds.h"
#include "bramlet/user_values.h"

#include "devengine/asked_outputs.h"
#include "devengine/driver_log.h"
#include "devengine/input_watchdog.h"
#include "devengine/link_backoff.h"
#include "devengine/outstanding_asks.h"
#include "devengine/raw_log_mask.h"
#include "devengine/store_watch.h"
#include "devengine/test_access.h"
#include "devengine/timing.h"

#include "hemisphere/command_msg.h"
#include "hemisphere/device_msg.h"
#include "hemisphere/msg_writer.h"

#include "hemisphere_uimsg/enums.h"
#include "hemisphere_uimsg/status_records.h"
#include "hemisphere_uimsg/msg_types.h"

#include "nmea_parse/nmea_parser.h"

#include "vorn/data_nav.h"
#include "vorn/device.h"
#include "vorn/glib_timer.h"
#include "vorn/serial_cycler.h"
#include "vorn/time.h"

#include <sigc++/sigc++.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vorn::hemisphere::device {

class msgHandler_t;

class bramlet_t : public vorn::data_logger_t, public sigc::trackable {
public:
    bramlet_t(vorn::dev_controller_t* controller, const std::string& msgPrefix);
    ~bramlet_t() override;

    // vorn::device_t
    bool get_serial_number(std::string& out) override;
    bool get_firmware_version(std::string& out) override;
    void init(msg_list_t& out) override;
    void handle_port_cfg(cmd_port_cfg_t& cfg, msg_list_t& out) override;
    void handle_auto_comms(bool enable, msg_list_t& out) override;
    void query(msg_list_t& out) override;
    void handle_ui_msg(msg_decoder_t& dec, msg_list_t& out) override;
    unsigned decode(double tstamp, unsigned len, const unsigned char* data, msg_list_t& out) override;
    bool settings_save(ZQConfig& cfg) override;
    bool settings_load(ZQConfig& cfg, msg_list_t& out) override;
    bool require_save() override;
    bool require_save_now() override;
    bool settings_load_general(ZQConfig& cfg, const std::string& prefix) override;
    void save_snapshot(const std::string& name, const std::string& second, std::ostream& os, bool html) override;
    void setRotSampleSize(unsigned n) override;
    // Called last in init, for derived devices.
    virtual void deviceInit(msg_list_t& out);

    // Handlers and their routing.
    void addMsgHandler(msgHandler_t* handler);
    void setUiMsgHandler(msgType_t type, msgHandler_t* handler);
    void setCommandHandler(::hemisphere::commandMsgType_t kind, msgHandler_t* handler);
    void setBinaryHandler(unsigned id, msgHandler_t* handler);
    void setQueryHandler(queryType_t type, msgHandler_t* handler);
    msgHandler_t* uiMsgHandler(msgType_t type) const;
    std::vector<msgHandler_t*> commandHandler(::hemisphere::commandMsgType_t kind) const;
    msgHandler_t* binaryHandler(unsigned id) const;
    msgHandler_t* queryHandler(queryType_t type) const;

    // Services for the handlers.
    // One receiver command with CR LF; dropped (and logged) when the writer
    // refuses its contents or the command does not fit a port write.
    void pushCommand(const ::hemisphere::msgWriter_t& writer, msg_list_t& out);
    void enableQuery(queryType_t type);
    // `type` was answered by the reply in hand.
    void disableQuery(queryType_t type) { disableQuery(type, userValues.replyAsked()); }
    // ... by an answer of the question that went out at `asked` (a listing,
    // whose lines close after their replies).
    void disableQuery(queryType_t type, std::optional<double> asked);
    // When the question the reply in hand answers went out (none: it
    // answers no question counted).
    std::optional<double> replyAsked() const { return userValues.replyAsked(); }
    // The lines of the general report closed (the first input after them
    // that is no line of them came).
    void generalReportClosed() { userValues.asks().listingClosed("JSHOW"); }
    bool queryPending(queryType_t type) const { return pendingQueries.count(type) != 0; }
    // A query kept to one ask at a time (devengine/outstanding_asks.h): true
    // when `type` may be sent now, the ask then awaiting its answer; false
    // while an earlier ask awaits it and the receiver's silence limit has
    // not passed since. Its answer (disableQuery), forgetAsk or a link
    // coming up ends the wait.
    bool takeAsk(queryType_t type);
    // A command changed what the receiver would answer: the next ask goes
    // whatever an earlier one still awaits.
    void forgetAsk(queryType_t type) { outstandingAsks.answered(type); }
    void requireSave();
    // An application request of a stored setting went out, read back by
    // query `readBack`: `values` are the keys and values the store holds
    // once the receiver took it (they are then the user's, user_values.h).
    // The request is open until then, in the store at once.
    void expectUserValue(queryType_t readBack, const ZQConfig& values)
    {
        userRequestNamed = userRequestNamed || userRequest;
        const double sent = userRequest ? userRequestTime : vorn::gettstamp_sys();
        userValueDue = userValues.expect(readBack, values, sent) || userValueDue;
    }
    // A query that an application request asks again (while it is
    // handled): unless the request named its values for it, its answer's
    // changes decide the request (user_values.h).
    void expectUserChange(queryType_t readBack);
    // A query that stays asked was answered (disableQuery says it too).
    void readBack(queryType_t type) { userValues.answered(type); }
    void issueBoot(bool omni, msg_list_t& out);
    void issueReset(resetType_t type, msg_list_t& out);
    void issueSaveSettings(msg_list_t& out);
    void setupOutput(msg_list_t& out);
    // An output of the device's own port ("$JASC" or "$JBIN" without a
    // port): sent, and kept to be held against the receiver's "$JSHOW"
    // listing, which has it asked again while it lacks it.
    void askAsciiOutput(const std::string& msgId, double rate, msg_list_t& out);
    void askBinaryOutput(unsigned id, double rate, msg_list_t& out);
    // The keys of the outputs: "ASC," and the name, "BIN," and the number.
    static constexpr char asciiKeyPrefix[] = "ASC,";
    static constexpr char binaryKeyPrefix[] = "BIN,";
    static std::string asciiOutputKey(const std::string& msgId) { return asciiKeyPrefix + msgId; }
    static std::string binaryOutputKey(unsigned id) { return binaryKeyPrefix + std::to_string(id); }
    // Sends again an output the listing lacked.
    void reaskOutput(const devengine::asked_outputs_t::output_t& output, msg_list_t& out);
    devengine::asked_outputs_t& askedOutputs() { return ownOutputs; }
    void setActivePort(port_t port, msg_list_t& out);
    void queryActivePort(msg_list_t& out);
    void setDiffType(const diffType_t& type) { currentDiffType = type; }
    void setFixMode(const rtkFixMode_t& mode) { currentFixMode = mode; }
    void setReceiverInfo(const receiverInfo_t& info) { receiverInformation = info; }
    void setGps2utc(const vorn::gps2utc_t& p);
    double utcTimestamp(unsigned week, double seconds) const;
    void handlePosition(double latitude, double longitude, double timestamp, msg_list_t& out);
    // ggaQuality: the GGA's fix quality, negative when it has none.
    void updateDiffDetail(int ggaQuality);
    void generateDiffDetail(msg_list_t& out, int ggaQuality);

    const std::string& msgPrefix() const { return prefix; }
    port_t activePort() const { return currentPort; }
    vorn::nmeaParser_t& nmeaParser() { return parser; }
    bool communicating() const { return connected; }
    // The driver's levelled log (the diagnostics of the device and handlers).
    devengine::driver_log_t& log() { return driver_log; }
    const devengine::timing_t& periods() const { return timing; }

protected:
    void handleTrash(const ::hemisphere::deviceMsg_t& msg, msg_list_t& out);
    unsigned handleBinaryMsg(const ::hemisphere::deviceBinaryMsg_t& msg, msg_list_t& out);
    unsigned handleNmeaMsg(const ::hemisphere::deviceNmeaMsg_t& msg, msg_list_t& out);
    unsigned handleTssMsg(const ::hemisphere::deviceTssMsg_t& msg, msg_list_t& out);
    unsigned handleReply(const vorn::nmeaFormat_t& format, msg_list_t& out);
    void handleQueryTimer();
    void handleSaveTimer();
    void handleStoreTimer();
    void handleInputTimer();
    // What the handlers store: the receiver's answers.
    void saveReported(ZQConfig& cfg);
    // After the replies of a receive call: the user's requests they read back.
    // The settings of the handlers of `queries` written over `cfg`.
    void saveArea(const std::set<queryType_t>& queries, ZQConfig& cfg);
    void settleUserValues();
    // An application request of a setting to handler `h`: one that names
    // only the queries that read it back is kept open as it came
    // (src/user_requests.cpp).
    void handleUserRequest(msgHandler_t* h, msg_decoder_t& dec, msg_list_t& out);
    void openUserRequest(msgHandler_t* h, msg_decoder_t& dec, const std::string& text, msg_list_t& out);
    // Hands request `dec` to `h` as the user's: the queries it asks again
    // and the command words it sends are gathered.
    // the request goes out at `now` (seconds; a stamp before its commands)
    void runUserRequest(msgHandler_t* h, msg_decoder_t& dec, double now, msg_list_t& out);
    // After the replay of the stored settings `before`: the user's open
    // requests that name only their queries, sent again in order.
    void replayUserChanges(const ZQConfig& before, msg_list_t& out);
    // Whether the wire bytes of a stored request are a request of a
    // setting this device takes.
    bool storedRequestValid(const std::vector<std::uint8_t>& wire) const;
    // The receiver reports another value of the user's while nothing of
    // the user's is open or asked (a power cycle): the user's values are
    // set again, once per link, and the device window told.
    void setAgainIfLost(msg_list_t& out);
    // While the user's values are set and nothing is open, their queries
    // are asked again once a period.
    void recheckUserValues(double now);

private:
    friend struct devengine::test_access_t;

    // Whether the query timer asks for the port on a link not set up.
    bool portQueryDue();

    std::string prefix;
    devengine::timing_t timing;
    devengine::driver_log_t driver_log;
    vorn::serialConfigCycler_t cycler;
    vorn::nmeaParser_t parser;
    port_t currentPort;
    vorn::glibTimer_t query_timer;
    vorn::glibTimer_t save_timer;
    vorn::glibTimer_t store_timer;
    vorn::glibTimer_t input_timer;
    // When the link last came up: the streams get the silence limit from then.
    double linkUpTime = 0.0;
    // A watched stream flowed since the link came up.
    bool streamSinceLinkUp = false;
    // The set-ups of a receiver that streams nothing: paced, the link down
    // while one waits its turn.
    devengine::link_backoff_t backoff;
    bool setupPaused = false;
    // The port queries left unanswered while the streams flow: paced.
    devengine::ping_pace_t pingPace;
    // The query timer's next step is a quick one (a query just made due).
    bool querySoon = false;
    // the queries made due since the query timer's last step, and when
    // its next round of every unanswered query is due
    std::set<queryType_t> freshQueries;
    double nextQueryRound = 0.0;
    devengine::silence_t silence;
    devengine::store_watch_t storeWatch;
    // What the driver asked its own port to output since the link's set-up.
    devengine::asked_outputs_t ownOutputs;
    userValues_t userValues;
    // the receiver took a value the user set, or a request of the user's
    // opened or closed: the store is due at once
    bool userValueDue = false;
    // the user's values were set again on this link
    bool setAgainDone = false;
    // the user's requests the receiver refused, for the device window
    std::vector<std::string> refusedNotices;
    double nextRecheck = 0.0;
    // an application request is being handled: the queries it asks again
    // read back the user's values (those named by no value request of the
    // user's), and the words of its commands tell the user of it
    bool userRequest = false;
    // the request in hand named the values it sets (its read-back compares
    // with them, whatever queries it asks again)
    bool userRequestNamed = false;
    // when the request in hand went out: its own questions are asked after
    double userRequestTime = 0.0;
    std::set<queryType_t> userRequestQueries;
    std::string userRequestWords;
    // the reply in hand, its fields joined when they do not lie in place
    // (kept: no allocation a reply)
    std::string replyText;
    std::string_view wholeReply(const vorn::nmeaFormat_t& format);
    std::set<queryType_t> pendingQueries;
    devengine::outstanding_asks_t<queryType_t> outstandingAsks;
    std::vector<msgHandler_t*> handlers;
    std::map<unsigned, msgHandler_t*> uiRoutes;
    // by reply kind
    std::vector<std::vector<msgHandler_t*>> replyRoutes;
    // the replies' factory, taken once
    const ::hemisphere::commandMsgFactory_t& replyFactory = *::hemisphere::commandMsgFactory_t::instance();
    std::map<unsigned, msgHandler_t*> binaryRoutes;
    std::map<queryType_t, msgHandler_t*> queryRoutes;
    vorn::data_diff_detail_t diffDetail;
    vorn::data_fix_mode_t fixMode;
    vorn::gps2utc_t gps2utc;
    bool gps2utcValid = false;
    diffType_t currentDiffType;
    rtkFixMode_t currentFixMode;
    receiverInfo_t receiverInformation;
    // reset for each receive buffer: the receive path allocates no frames
    ::hemisphere::deviceMsgScanner_t scanner{nullptr, 0};
    // The raw log's mask: credential-shaped text from the port (the frames
    // of the maker's receivers that carry one) is not written in clear.
    devengine::raw_log_mask_t<std::size(rxp::secret_fields)> raw_mask{rxp::secret_fields};
};

} // namespace vorn::hemisphere::device

#endif
