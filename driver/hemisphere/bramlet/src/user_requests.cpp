// The Hemisphere device: the application's requests of settings, kept
// open as they came until their read-back decides them (user_values.h).

#include "bramlet/bramlet.h"
#include "bramlet/msg_handler.h"

#include "devengine/command_out.h"
#include "devengine/request_text.h"

#include "hemisphere_uimsg/messages.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace vorn::hemisphere::device {

namespace {
// A request as it came: its key and contents, unread.
struct wireRequest_t : vorn::msg_t {
    wireRequest_t(const vorn_wire::msg_key_t& key, const std::vector<std::uint8_t>& bytes)
        : vorn::msg_t(key.category, key.type, key.reserved), contents(bytes)
    {
    }
    void encodeContents(vorn::msg_encoder_t& enc) const override { enc.encodeBytes(contents.data(), contents.size()); }
    const std::vector<std::uint8_t>& contents;
};

// The requests the device handles itself: never kept.
bool deviceRequest(std::uint32_t type)
{
    return type == MSG_QUERY || type == MSG_REBOOT || type == MSG_RESET || type == MSG_SAVE_SETTINGS;
}
} // namespace

void bramlet_t::expectUserChange(queryType_t readBack)
{
    if (userRequest)
        userRequestQueries.insert(readBack);
}

void bramlet_t::runUserRequest(msgHandler_t* h, msg_decoder_t& dec, double now, msg_list_t& out)
{
    struct scope_t {
        bool& on;
        ~scope_t() { on = false; }
    } scope{userRequest};
    userRequest = true;
    userRequestTime = now;
    userRequestNamed = false;
    userRequestQueries.clear();
    userRequestWords.clear();
    h->handleUiMsg(dec, out);
}

// On a link that is not up a request is not sent (the receiver, away,
// silent or at another speed, may not hear it, and no reply of it could be
// counted on): it waits for the link's replay, in the store. One its
// handler opened waits as it is; one that opened nothing (what it sets
// depends on the port the link is on, unknown until the link is up) waits
// in its wire form, and the replay hands it to its handler.
void bramlet_t::handleUserRequest(msgHandler_t* h, msg_decoder_t& dec, msg_list_t& out)
{
    // the handler reads a copy; the request's wire text is what the store keeps
    std::vector<std::uint8_t> contents(dec.remaining());
    if (!contents.empty())
        dec.decodeBytes(contents.data(), contents.size());
    const std::string text = devengine::request_wire_text(wireRequest_t(dec.key(), contents));
    msg_decoder_t copy(dec.key(), contents.data(), contents.size());
    const std::uint64_t last = userValues.lastRequest();
    msg_list_t made;
    openUserRequest(h, copy, text, made);
    if (!connected) {
        devengine::drop_receiver_writes(made);
        if (userValues.lastRequest() != last)
            userValues.overtakenSince(last);
        else if (std::vector<std::uint8_t> wire; devengine::request_wire_bytes(text, wire) && storedRequestValid(wire))
            userValues.waitForLink(text, "request " + std::to_string(dec.type()));
        userValueDue = true;
    }
    out.append(made);
}

void bramlet_t::openUserRequest(msgHandler_t* h, msg_decoder_t& dec, const std::string& text, msg_list_t& out)
{
    ZQConfig before;
    saveReported(before);
    // stamped before any of its commands
    const double sent = userValues.asks().stamp(vorn::gettstamp_sys());
    runUserRequest(h, dec, sent, out);
    if (userRequestQueries.empty() || userRequestNamed)
        return;
    std::vector<std::uint8_t> wire;
    if (!devengine::request_wire_bytes(text, wire) || !storedRequestValid(wire)) {
        driver_log(devengine::log_warning, "the request of " + userRequestWords
                                               + " is not kept for a relink: it does not read back as one");
        return;
    }
    if (userValues.expectChanges(text, userRequestWords, userRequestQueries, before, sent))
        userValueDue = true;
}

void bramlet_t::replayUserChanges(const ZQConfig& before, msg_list_t& out)
{
    // a load of settings without a link: they wait for the link's replay
    if (!connected)
        return;
    for (const auto& [id, text] : userValues.changesToReplay()) {
        const double sent = userValues.asks().stamp(vorn::gettstamp_sys());
        std::vector<std::uint8_t> wire;
        userRequestQueries.clear();
        userRequestWords.clear();
        try {
            if (devengine::request_wire_bytes(text, wire)) {
                msg_decoder_t dec(wire.data(), wire.size());
                if (msgHandler_t* h = uiMsgHandler(static_cast<msgType_t>(dec.type())))
                    runUserRequest(h, dec, sent, out);
            }
        } catch (const std::exception& e) {
            driver_log(devengine::log_warning, std::string("an open request of the user's not sent again: ") + e.what());
            userRequestQueries.clear();
        }
        // one that sends nothing now, or now names its values (kept in
        // that form from here), is closed
        if (userRequestNamed)
            userRequestQueries.clear();
        userValues.resending(id, userRequestWords, userRequestQueries, before, sent);
        userValueDue = true;
    }
}

bool bramlet_t::storedRequestValid(const std::vector<std::uint8_t>& wire) const
{
    try {
        msg_decoder_t dec(wire.data(), wire.size());
        if (dec.category() != vorn::msg_t::CATEGORY_DEVICE || deviceRequest(dec.type())
            || !uiMsgHandler(static_cast<msgType_t>(dec.type())))
            return false;
        return makeMsg(dec.type(), dec) != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vorn::hemisphere::device
