/*
 * Holds the last reported state of one log channel and turns calls for that channel into messages.
 * Reports come in through the update methods, which store the value and then emit its signal.
 * Commands go the other way: the channel is written into a message, which leaves through
 * messageGenerated(). Sending a command changes no stored value; that happens when a report comes
 * in.
 */
#include "vorn-message-dalrek/remoteDalrekLogDevice.h"

#include "vorn-message-dalrek/dalrekMessages.h"

#include "vorn-proxy-common/cachedItem.h"

namespace vorn_common_qt {

// Each item has a valid bit of its own, so a channel can have a known state while its drive
// information is still unknown.
struct remoteDalrekLogDevice_t::private_t {
    // State and text arrive in one message and are stored as one item, so they are replaced
    // together. The braces make the state zero before the first report.
    struct state_t {
        dalrekLogState_t state{};
        std::string desc;
    };
    dalrekLogDevice_t type;
    cachedItem_t<state_t> state;
    cachedItem_t<std::string> driveInfo;
    cachedItem_t<std::string> formatDesc;
};

remoteDalrekLogDevice_t::remoteDalrekLogDevice_t(dalrekLogDevice_t type, QObject* parent)
    : QObject(parent), d_(new private_t{type, {}, {}, {}})
{
}

remoteDalrekLogDevice_t::~remoteDalrekLogDevice_t() { delete d_; }

dalrekLogDevice_t remoteDalrekLogDevice_t::type() const { return d_->type; }
bool remoteDalrekLogDevice_t::logStateValid() const { return d_->state.valid(); }
// Zero before the first report, so ask logStateValid() to tell that from a reported state.
dalrekLogState_t remoteDalrekLogDevice_t::logState() const { return d_->state.value().state; }
const std::string& remoteDalrekLogDevice_t::logStateDesc() const { return d_->state.value().desc; }
bool remoteDalrekLogDevice_t::driveInfoValid() const { return d_->driveInfo.valid(); }
const std::string& remoteDalrekLogDevice_t::driveInfo() const { return d_->driveInfo.value(); }
bool remoteDalrekLogDevice_t::formatDescValid() const { return d_->formatDesc.valid(); }
const std::string& remoteDalrekLogDevice_t::formatDesc() const { return d_->formatDesc.value(); }

void remoteDalrekLogDevice_t::startNewLogFile() { sendCommand(dalrekLogCommand_t::start); }
void remoteDalrekLogDevice_t::closeLogFile() { sendCommand(dalrekLogCommand_t::stop); }
void remoteDalrekLogDevice_t::pauseLogging() { sendCommand(dalrekLogCommand_t::pause); }
void remoteDalrekLogDevice_t::resumeLogging() { sendCommand(dalrekLogCommand_t::resume); }
void remoteDalrekLogDevice_t::forceStartLogging() { sendCommand(dalrekLogCommand_t::force_start); }
void remoteDalrekLogDevice_t::createLoggingSignature() { sendCommand(dalrekLogCommand_t::signature); }

void remoteDalrekLogDevice_t::format(dalrekFilesystem_t filesystem)
{
    dalrekLogDriveFormatMsg_t m;
    m.device = d_->type;
    m.filesystem = filesystem;
    sendMessage(&m);
}

void remoteDalrekLogDevice_t::sendCommand(dalrekLogCommand_t command)
{
    dalrekLogCommandMsg_t m;
    m.device = d_->type;
    m.command = static_cast<std::uint8_t>(command);
    sendMessage(&m);
}

// The pointer refers to a local variable of the caller and is good only while the emit runs. A
// receiver has to use or copy the message inside its slot.
void remoteDalrekLogDevice_t::sendMessage(msg_t* msg) { emit messageGenerated(msg); }

void remoteDalrekLogDevice_t::updateLogState(dalrekLogState_t state, const std::string& desc)
{
    // Stored before the signal, so a slot that calls logState() gets the new state.
    d_->state.store({state, desc});
    emit logStateUpdated(state, desc);
}

void remoteDalrekLogDevice_t::updateDriveInfo(const std::string& info)
{
    d_->driveInfo.store(info);
    emit driveInfoUpdated(info);
}

void remoteDalrekLogDevice_t::updateFormatDesc(const std::string& desc)
{
    d_->formatDesc.store(desc);
    emit formatDescUpdated(desc);
}

} // namespace vorn_common_qt
