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
// Streams a writer and CR LF into a port write's buffer; build() gives the
// length, or 0 when the writer refused its contents or the line did not fit.
struct writerBuild_t {
    const ::hemisphere::msgWriter_t& writer;
    unsigned valid = 0;
    bool overflow = false;
    bool refused = false;
    std::string kept;

    unsigned build(std::uint8_t* buf, unsigned capacity)
    {
        vorn::bufferStream_t os(buf, capacity);
        ::operator<<(os, writer) << "\r\n";
        valid = os.bufferStreambuf().validLength();
        overflow = os.bufferStreambuf().overflowLength() != 0;
        refused = os.fail() && !overflow;
        if (!overflow && !refused)
            return valid;
        kept.assign(reinterpret_cast<const char*>(buf), valid);  // for the log
        return 0;
    }
};
} // namespace

void bramlet_t::pushCommand(const ::hemisphere::msgWriter_t& writer, msg_list_t& out)
{
    writerBuild_t b{writer, 0, false, false, {}};
    if (devengine::push_built(b, out))
        return;
    std::ostringstream text;
    if (b.overflow)
        text << "buffer overflow while building message:\n";
    else
        text << "refused command " << writer.id() << " (unsafe text or a number that is not finite):\n";
    text << vorn::dump_t(b.kept.data(), b.kept.size(), 3, 32);
    driver_log(devengine::log_warning, text.str());
}

} // namespace vorn::hemisphere::device
