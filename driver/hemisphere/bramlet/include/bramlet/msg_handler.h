#ifndef BRAMLET_MSG_HANDLER_H
#define BRAMLET_MSG_HANDLER_H

// Base of the Hemisphere device's message handlers. A handler owns one area
// of the receiver: it registers its keys with the device in its
// constructor, asks the receiver for its settings, decodes the replies,
// turns the application's requests into commands and keeps its settings.
// The device calls it only through the operations below.

#include "bramlet/kinds.h"

#include "hemisphere/command_msg.h"
#include "hemisphere/device_msg.h"

#include "hemisphere_uimsg/enums.h"
#include "hemisphere_uimsg/msg_types.h"

#include "vorn/msg.h"
#include "vorn/msg_codec.h"
#include "vorn/str_consts.h"

#include <ZQConfig.h>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::hemisphere::device {

class bramlet_t;

class msgHandler_t {
public:
    explicit msgHandler_t(bramlet_t* device) : dev(device) {}
    msgHandler_t(const msgHandler_t&) = delete;
    msgHandler_t& operator=(const msgHandler_t&) = delete;
    virtual ~msgHandler_t();

    // Forgets the cached values (the link starts again).
    virtual void init(msg_list_t& out);
    // Sends the query behind a pending query type once.
    virtual void query(queryType_t type, msg_list_t& out);
    // The application asks for the message of a type registered here.
    virtual void queryUiMsg(msgType_t type, msg_list_t& out);
    // Asks for the handler's whole state.
    virtual void queryAll(msg_list_t& out);
    // A reply of a kind registered here; returns the input kind.
    virtual unsigned decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out);
    // The start of a reply cut short by a byte that ends a sentence (the
    // text up to that byte, "$>" first): the rest of the reply can never
    // be read. Most handlers have no reply that can be cut so.
    virtual void decodeCutReply(std::string_view text, msg_list_t& out);
    // A binary block of an id registered here; returns the input kind.
    virtual unsigned decodeBinary(const ::hemisphere::deviceBinaryMsg_t& msg, msg_list_t& out);
    // An application request of a type registered here.
    virtual void handleUiMsg(msg_decoder_t& dec, msg_list_t& out);
    virtual void takeSnapshot(std::ostream& os, bool html);
    // A new position (radians) with its UTC time stamp.
    virtual void handlePosition(double latitude, double longitude, double timestamp, msg_list_t& out);
    virtual void saveSettings(ZQConfig& cfg);
    virtual void loadSettings(ZQConfig& cfg, msg_list_t& out);

    bramlet_t* device() const { return dev; }
    const std::string& msgPrefix() const;

protected:
    // An application request of a stored setting went out: once the
    // receiver's answer to `readBack` reports it, the store holds `values`
    // as the user's (bramlet/user_values.h). Not for the load's replay.
    void expectUserValues(queryType_t readBack, const ZQConfig& values) const;
    // An application request went out whose stored form is what the
    // answer to `readBack` changes in the store: those keys are then the
    // user's (bramlet/user_values.h). Not for the load's replay.
    void expectUserChange(queryType_t readBack) const;
    // The same for a setting stored as one value under `key`; gives the
    // value back, for the request's command.
    template <class T>
    T requestedByUser(queryType_t readBack, const std::string& key, T value) const
    {
        ZQConfig values;
        values.set(key, value);
        expectUserValues(readBack, values);
        return value;
    }

private:
    bramlet_t* dev;
};

// The overrides a handler declares (as public members): the receiver's side
// with the snapshot, the application's requests, the stored settings; a
// handler with all three uses BRAMLET_HANDLER_OVERRIDES.
#define BRAMLET_HANDLER_RECEIVER_OVERRIDES                                                         \
    void init(msg_list_t& out) override;                                                           \
    void query(queryType_t type, msg_list_t& out) override;                                        \
    void queryUiMsg(msgType_t type, msg_list_t& out) override;                                     \
    void queryAll(msg_list_t& out) override;                                                       \
    unsigned decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out) override;       \
    void takeSnapshot(std::ostream& os, bool html) override;
#define BRAMLET_HANDLER_REQUEST_OVERRIDES void handleUiMsg(msg_decoder_t& dec, msg_list_t& out) override;
#define BRAMLET_HANDLER_SETTINGS_OVERRIDES                                                         \
    void saveSettings(ZQConfig& cfg) override;                                                     \
    void loadSettings(ZQConfig& cfg, msg_list_t& out) override;
#define BRAMLET_HANDLER_OVERRIDES                                                                  \
    BRAMLET_HANDLER_RECEIVER_OVERRIDES                                                             \
    BRAMLET_HANDLER_REQUEST_OVERRIDES                                                              \
    BRAMLET_HANDLER_SETTINGS_OVERRIDES

// Sends a list of items switched on and off as two commands of one writer:
// the items switched on (setTypesIncluded), then those switched off
// (setTypesExcluded); an item without a receiver name is skipped, an empty
// side sends nothing.
template <class Writer, class Device, class Entries, class ToRaw>
void pushIncludedExcluded(Device* device, const Entries& entries, ToRaw toRaw, msg_list_t& out)
{
    std::vector<std::string> on, off;
    for (const auto& e : entries)
        if (const std::string* raw = toRaw(e.item))
            (e.enabled ? on : off).push_back(*raw);
    if (!on.empty()) {
        Writer w;
        w.setTypesIncluded(on);
        device->pushCommand(w, out);
    }
    if (!off.empty()) {
        Writer w;
        w.setTypesExcluded(off);
        device->pushCommand(w, out);
    }
}

// The port named by a reply's port token; "OTHER" is relative to `current`
// (A and B swap, any other port gives none). Unknown tokens give none (6).
port_t portFromName(std::string_view name, port_t current);
// The port's token, or null.
const std::string* portName(port_t port);
// The query type asking for the port's baud rate, 0 for none.
queryType_t portBaudQuery(port_t port);
// The receiver's token of a differential type, or null.
const std::string* diffTypeToRaw(diffType_t type);
// The differential type of a receiver token; 13 for an unknown one.
diffType_t diffTypeFromRaw(const std::string& raw);
double rad2deg(double angle);
double deg2rad(double angle);

// A snapshot's text of a list of enumerated values: "None" for an empty
// list, else each value's display text, joined by "," without spaces.
template <typename T>
std::string objectList(const std::vector<T>& values)
{
    if (values.empty())
        return None_str;
    std::string out;
    for (const T& v : values) {
        if (!out.empty())
            out += ',';
        out += toString(v);
    }
    return out;
}

} // namespace vorn::hemisphere::device

#endif
