#include "hemisphere/jflash_msgs.h"

#include "vorn-decode/text.h"

#include <cstring>

namespace hemisphere {

namespace {
const std::string tokenConnected("CONNECTED");
const std::string tokenDisconnected("DISCONNECTED");
const std::string tokenFreeSpace("FREESPACE");
const std::string tokenClosed("CLOSE mass_storage:");
const std::string tokenOpened("OPEN mass_storage:");
const std::string tokenNoFileOpen("NO FILE OPEN");
const std::string tokenMassStorage("mass_storage:");
const std::string tokenBytes("bytes");

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
} // namespace

const std::string jflashMsg_t::id("$>JFLASH");
const std::string jflashMsg_t::cmdDIR("DIR");
const std::string jflashMsg_t::cmdFILE("FILE");
const std::string jflashMsg_t::subcmdCLOSE("CLOSE");
const std::string jflashMsg_t::subcmdNAME("NAME");
const std::string jflashMsg_t::subcmdOPEN("OPEN");
const std::string jflashMsg_t::cmdFREESPACE("FREESPACE");
const std::string jflashMsg_t::cmdNOTIFY("NOTIFY");
const std::string jflashMsg_t::subcmdCONNECT("CONNECT");
const std::string jflashMsg_t::cmdQUERYCONNECT("QUERYCONNECT");

bool jflashMsg_t::isValidFilename(const std::string& name)
{
    static const std::string bad(" []<>:;\",+=?/\\");
    if (name.find_first_of(bad) != std::string::npos)
        return false;
    // printable ASCII only: no tab, escape, DEL or byte over 0x7f
    for (unsigned char c : name)
        if (c < 0x21 || c > 0x7e)
            return false;
    const std::size_t n = name.size();
    const std::size_t dot = name.rfind('.');
    const std::size_t d = dot == std::string::npos ? n : dot;
    const std::size_t e = dot == std::string::npos ? 0 : n - d - 1;
    return d >= 1 && d <= 8 && e <= 3;
}

jflashMsg_t::subtype_t jflashMsg_t::subtype() const
{
    const vorn::nmeaField_t* f = field(1);
    if (!f)
        return subtypeUnknown;
    const std::string& t = f->toString();
    if (t == tokenConnected)
        return subtypeConnected;
    if (t == tokenDisconnected)
        return subtypeDisconnected;
    if (t == tokenFreeSpace)
        return subtypeFreeSpace;
    const struct { const std::string& marker; subtype_t subtype; } markers[] = {
        {tokenClosed, subtypeFileClosed},
        {tokenOpened, subtypeFileOpened},
        {tokenNoFileOpen, subtypeNoFileOpen},
        {tokenMassStorage, subtypeOpenFilename},
    };
    for (const auto& m : markers) {
        if (t.find(m.marker) != std::string::npos)
            return m.subtype;
    }
    return isValidFilename(t) ? subtypeDirFilename : subtypeUnknown;
}

bool jflashFilenameMsg_t::decodeOpenFilename(std::string& out) const
{
    const vorn::nmeaField_t* f = field(1);
    if (!f)
        return false;
    const std::size_t slash = f->toString().rfind('\\');
    if (slash == std::string::npos)
        return false;
    out = f->toString().substr(slash + 1);
    return true;
}

bool jflashFreeSpaceMsg_t::decodeFreeSpace(unsigned long long& out) const
{
    const vorn::nmeaField_t* f = field(2);
    if (!f)
        return false;
    // The number: leading blanks, then an optional '+' and digits, read by
    // the sentence library's unsigned rule (a '-' is not a number here).
    const char* p = f->data();
    const char* end = p + f->size();
    while (p != end && isBlank(*p))
        ++p;
    const char* digits = p;
    if (p != end && *p == '+')
        ++p;
    while (p != end && *p >= '0' && *p <= '9')
        ++p;
    if (p == digits || !vorn::decodeChars(digits, static_cast<std::size_t>(p - digits), out, 10))
        return false;
    // The unit word, up to the next blank; anything after it is ignored.
    while (p != end && isBlank(*p))
        ++p;
    const char* word = p;
    while (p != end && !isBlank(*p))
        ++p;
    return std::string(word, p) == tokenBytes;
}

jflashMsgFactory_t::jflashMsgFactory_t()
{
    add<jflashDirFilenameMsg_t>(jflashMsg_t::subtypeDirFilename);
    add<jflashFileClosedMsg_t>(jflashMsg_t::subtypeFileClosed);
    add<jflashFileOpenedMsg_t>(jflashMsg_t::subtypeFileOpened);
    add<jflashOpenFilenameMsg_t>(jflashMsg_t::subtypeOpenFilename);
    add<jflashNoFileOpenMsg_t>(jflashMsg_t::subtypeNoFileOpen);
    add<jflashFreeSpaceMsg_t>(jflashMsg_t::subtypeFreeSpace);
    add<jflashConnectedMsg_t>(jflashMsg_t::subtypeConnected);
    add<jflashDisconnectedMsg_t>(jflashMsg_t::subtypeDisconnected);
}

commandMsg_t* jflashMsgFactory_t::createMsg(const jflashMsg_t& msg) const
{
    return create(msg.subtype(), msg);
}

} // namespace hemisphere
