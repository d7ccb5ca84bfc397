// The Hemisphere device's send path: one command writer, one port write.

#include "bramlet/bramlet.h"

#include "devengine/command_out.h"
#include "devengine/driver_log.h"

#include "vorn-decode/text.h"
#include "vorn/text.h"

#include <sstream>
#include <string>

namespace vorn::hemisphere::device {

namespace {
// The last check of every line before the port: printable ASCII that a '$'
// starts, no checksum star, and no other '$' than a relayed sentence's. A
// writer that let outside text through unchecked cannot make the receiver
// see a second command.
bool isWholeCommand(const std::uint8_t* line, unsigned length, unsigned starts)
{
    if (length == 0 || line[0] != '$')
        return false;
    unsigned dollars = 0;
    for (unsigned i = 0; i < length; ++i) {
        if (line[i] < 0x20 || line[i] > 0x7E || line[i] == '*')
            return false;
        if (line[i] == '$' && ++dollars > starts)
            return false;
    }
    return true;
}

// Streams a writer and CR LF into a port write's buffer; build() gives the
// length, or 0 when the writer refused its contents or the line did not fit.
struct writerBuild_t {
    const ::hemisphere::msgWriter_t& writer;
    unsigned valid = 0;
    bool overflow = false;
    bool refused = false;
    std::string kept;
    // the line built, without its CR LF (in the command's own buffer)
    std::string_view line;

    unsigned build(std::uint8_t* buf, unsigned capacity)
    {
        vorn::bufferStream_t os(buf, capacity);
        ::operator<<(os, writer) << "\r\n";
        valid = os.bufferStreambuf().validLength();
        overflow = os.bufferStreambuf().overflowLength() != 0;
        refused = !overflow && (os.fail() || valid < 2 || !isWholeCommand(buf, valid - 2, writer.sentenceStarts()));
        if (!overflow && !refused) {
            line = std::string_view(reinterpret_cast<const char*>(buf), valid - 2);
            return valid;
        }
        kept.assign(reinterpret_cast<const char*>(buf), valid);  // for the log
        return 0;
    }
};
} // namespace

void bramlet_t::pushCommand(const ::hemisphere::msgWriter_t& writer, msg_list_t& out)
{
    writerBuild_t b{writer, 0, false, false, {}, {}};
    if (devengine::push_built(b, out)) {
        // a request of the user's is known by its first command
        if (userRequest && userRequestWords.empty())
            userRequestWords = writer.id();
        // every question, whoever asks it (the query timer, the link's
        // set-up, a handler reading back what it set): its answer may come
        // after a request of the user's
        // (and every setting: a receiver may answer one with itself); a
        // request of the user's on a link that is not up is not sent
        // (handleUserRequest)
        if (userRequest && !connected)
            return;
        if (writer.question())
            userValues.asks().asked(b.line, vorn::gettstamp_sys(), timing.input_silence_s);
        else
            userValues.asks().said(b.line, vorn::gettstamp_sys(), timing.input_silence_s);
        return;
    }
    std::ostringstream text;
    if (b.overflow)
        text << "buffer overflow while building message:\n";
    else
        text << "refused command " << writer.id() << " (text that could break the command, or a number that is not finite):\n";
    text << vorn::dump_t(b.kept.data(), b.kept.size(), 3, 32);
    driver_log(devengine::log_warning, text.str());
}

} // namespace vorn::hemisphere::device
