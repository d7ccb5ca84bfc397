// The output of the device's own port: what the driver asked for, kept to
// be held against the receiver's "$JSHOW" listing, and asked again.

#include "bramlet/bramlet.h"

#include "hemisphere/output_writers.h"

#include <cstdlib>

namespace vorn::hemisphere::device {

void bramlet_t::askAsciiOutput(const std::string& msgId, double rate, msg_list_t& out)
{
    ::hemisphere::jascWriter_t w;
    w.setMsgId(msgId);
    w.setRate(rate);
    pushCommand(w, out);
    ownOutputs.ask(asciiOutputKey(msgId), rate);
}

void bramlet_t::askBinaryOutput(unsigned id, double rate, msg_list_t& out)
{
    ::hemisphere::jbinWriter_t w;
    w.setMsgId(id);
    w.setRate(rate);
    pushCommand(w, out);
    ownOutputs.ask(binaryOutputKey(id), rate);
}

void bramlet_t::reaskOutput(const devengine::asked_outputs_t::output_t& o, msg_list_t& out)
{
    constexpr std::size_t n = sizeof asciiKeyPrefix - 1;
    static_assert(sizeof binaryKeyPrefix - 1 == n, "the prefixes are of one length");
    if (o.key.compare(0, n, asciiKeyPrefix) == 0)
        askAsciiOutput(o.key.substr(n), o.rate, out);
    else if (o.key.compare(0, n, binaryKeyPrefix) == 0)
        askBinaryOutput(static_cast<unsigned>(std::strtoul(o.key.c_str() + n, nullptr, 10)), o.rate, out);
}

} // namespace vorn::hemisphere::device
