#ifndef HEADING_SUB_HANDLER_H
#define HEADING_SUB_HANDLER_H

// One heading setting of the attitude handler: what it answers to (a
// constant record per class) and the steps every setting shares. A change
// is written, read back at once, kept asking for until the receiver
// answers, and saved later; only the receiver's answer is shown and stored.

#include "bramlet/kinds.h"

#include "hemisphere/command_msg.h"
#include "hemisphere/jatt_jrtk_writers.h"

#include "hemisphere_uimsg/msg_types.h"

#include "vorn/msg.h"
#include "vorn/msg_codec.h"

#include <iosfwd>
#include <string>

class ZQConfig;

namespace vorn::hemisphere::device {

class attitudeHandler_t;
class bramlet_t;

struct subHandlerInfo_t {
    msgType_t uiMsgType;
    queryType_t queryType;
    ::hemisphere::commandMsgType_t commandMsgType;
    const std::string& configKey;
    const std::string& snapshotTitle;
    // the "$JATT" word
    const std::string& commandText;
};

// The overrides a setting declares: the application's request and the
// store, and with them the receiver's reply and the snapshot row.
#define HEADING_SUB_REQUEST_OVERRIDES                                                              \
    void handleUiMsg(msg_decoder_t& dec, msg_list_t& out) override;                                \
    void saveSettings(ZQConfig& cfg) override;                                                     \
    void loadSettings(ZQConfig& cfg, msg_list_t& out) override;
#define HEADING_SUB_OVERRIDES                                                                      \
    void decode(const ::hemisphere::commandMsg_t& msg, msg_list_t& out) override;                  \
    void takeSnapshot(std::ostream& os) override;                                                  \
    HEADING_SUB_REQUEST_OVERRIDES

class subHandler_t {
public:
    subHandler_t(attitudeHandler_t* handler, const subHandlerInfo_t* info) : owner(handler), record(info) {}
    subHandler_t(const subHandler_t&) = delete;
    subHandler_t& operator=(const subHandler_t&) = delete;
    virtual ~subHandler_t();

    // The settings key the value is stored under.
    virtual std::string configKey() const;
    // A "$>JATT" reply of the setting's kind.
    virtual void decode(const ::hemisphere::commandMsg_t& msg, msg_list_t& out) = 0;
    // The application's message of the setting's identifier.
    virtual void handleUiMsg(msg_decoder_t& dec, msg_list_t& out) = 0;
    // The setting's snapshot row.
    virtual void takeSnapshot(std::ostream& os) = 0;
    virtual void saveSettings(ZQConfig& cfg) = 0;
    virtual void loadSettings(ZQConfig& cfg, msg_list_t& out) = 0;

    msgType_t uiMsgType() const { return record->uiMsgType; }
    queryType_t queryType() const { return record->queryType; }
    ::hemisphere::commandMsgType_t commandMsgType() const { return record->commandMsgType; }
    const std::string& snapshotTitle() const { return record->snapshotTitle; }
    const std::string& commandText() const { return record->commandText; }
    bramlet_t* device() const;

    bool isCacheValid() const { return cacheValid; }
    void setCacheValid(bool valid) { cacheValid = valid; }
    void clearCache() { cacheValid = false; }

    // Asks the receiver for the setting ("$JATT,word").
    void query(msg_list_t& out);

protected:
    // Sends the setting command, asks for the setting back, keeps asking
    // until it is answered and saves the receiver's settings later.
    void writeSetting(const ::hemisphere::jattWriter_t& command, msg_list_t& out);
    // The receiver reported the setting: the application's message out,
    // the cache valid and the question answered.
    void reported(vorn::msg_t* msg, msg_list_t& out);

private:
    attitudeHandler_t* owner;
    const subHandlerInfo_t* record;
    bool cacheValid = false;
};

} // namespace vorn::hemisphere::device

#endif
