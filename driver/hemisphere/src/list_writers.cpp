#include "hemisphere/list_writers.h"

#include "hemisphere/command_msg.h"
#include "hemisphere/jdiffx_msgs.h"
#include "hemisphere/jflash_msgs.h"
#include "hemisphere/jrtcm3_msgs.h"
#include "hemisphere/simple_replies.h"

#include <iostream>

namespace hemisphere {

HEMISPHERE_WRITER_ID(jdiffxWriter_t, "$JDIFFX")
HEMISPHERE_WRITER_ID(jflashWriter_t, "$JFLASH")
HEMISPHERE_WRITER_ID(jrtcm3Writer_t, "$JRTCM3")
HEMISPHERE_WRITER_ID(jprnWriter_t, "$JPRN")
HEMISPHERE_WRITER_ID(jwaasprnWriter_t, "$JWAASPRN")
HEMISPHERE_WRITER_ID(jsignalWriter_t, "$JSIGNAL")

namespace {
const std::string& yesNo(bool flag)
{
    return flag ? commandMsg_t::tokenYES : commandMsg_t::tokenNO;
}
} // namespace

// ---------------------------------------------------------------------------

struct subcommandWriter_t::privateData_t {
    std::string subcommand;
    std::vector<std::string> arguments;
    bool refused = false;
    bool question = false;
};

subcommandWriter_t::subcommandWriter_t()
    : d(new privateData_t)
{
}

subcommandWriter_t::~subcommandWriter_t()
{
    delete d;
}

void subcommandWriter_t::set(const std::string& subcommand, const std::vector<std::string>& arguments)
{
    d->arguments.clear();
    d->subcommand = subcommand;
    d->arguments = arguments;
    d->refused = false;
    d->question = false;
}

void subcommandWriter_t::ask(const std::string& subcommand, const std::vector<std::string>& arguments)
{
    set(subcommand, arguments);
    d->question = true;
}

void subcommandWriter_t::setList(const std::string& subcommand, const std::vector<std::string>& items)
{
    items.empty() ? ask(subcommand) : set(subcommand, items);
}

bool subcommandWriter_t::question() const { return d->question; }

void subcommandWriter_t::setRefused()
{
    set(std::string());
    d->refused = true;
}

void subcommandWriter_t::writeContents(std::ostream& os) const
{
    if (d->refused)
        return refuse(os);
    if (d->subcommand.empty())
        return;
    os << ',' << d->subcommand;
    for (const std::string& argument : d->arguments)
        os << ',' << argument;
}

// ---------------------------------------------------------------------------

void jdiffxWriter_t::querySource() { ask(jdiffxMsg_t::cmdSOURCE); }
void jdiffxWriter_t::setSource(const std::string& source) { set(jdiffxMsg_t::cmdSOURCE, {source}); }
void jdiffxWriter_t::queryType() { ask(jdiffxMsg_t::cmdTYPE); }
void jdiffxWriter_t::queryTypesAvailable() { ask(jdiffxMsg_t::cmdAVAILABLE); }
void jdiffxWriter_t::queryTypesIncluded() { ask(jdiffxMsg_t::cmdINCLUDE); }
void jdiffxWriter_t::setTypesIncluded(const std::vector<std::string>& types)
{
    setList(jdiffxMsg_t::cmdINCLUDE, types);
}
void jdiffxWriter_t::queryTypesExcluded() { ask(jdiffxMsg_t::cmdEXCLUDE); }
void jdiffxWriter_t::setTypesExcluded(const std::vector<std::string>& types)
{
    setList(jdiffxMsg_t::cmdEXCLUDE, types);
}
void jdiffxWriter_t::queryConstellations() { ask(jdiffxMsg_t::cmdGNSSOUT); }

void jdiffxWriter_t::setConstellationEnabled(const std::string& constellation, bool enabled)
{
    set(jdiffxMsg_t::cmdGNSSOUT, {constellation, yesNo(enabled)});
}

// ---------------------------------------------------------------------------

void jflashWriter_t::listDirectory() { ask(jflashMsg_t::cmdDIR); }
void jflashWriter_t::queryFreeSpace() { ask(jflashMsg_t::cmdFREESPACE); }
void jflashWriter_t::queryConnected() { ask(jflashMsg_t::cmdQUERYCONNECT); }

void jflashWriter_t::setNotifyConnected(bool notify)
{
    set(jflashMsg_t::cmdNOTIFY, {jflashMsg_t::subcmdCONNECT, notify ? "1" : "0"});
}

void jflashWriter_t::queryOpenFile() { ask(jflashMsg_t::cmdFILE, {jflashMsg_t::subcmdNAME}); }

bool jflashWriter_t::openNamedFile(const std::string& name, bool append)
{
    static const std::string appendToken("APPEND");
    if (!isSafeField(name) || !jflashMsg_t::isValidFilename(name)) {
        setRefused();
        return false;
    }
    std::vector<std::string> arguments{jflashMsg_t::subcmdNAME, name};
    if (append)
        arguments.push_back(appendToken);
    set(jflashMsg_t::cmdFILE, arguments);
    return true;
}

void jflashWriter_t::openAutoFile() { set(jflashMsg_t::cmdFILE, {jflashMsg_t::subcmdOPEN}); }
void jflashWriter_t::closeFile() { set(jflashMsg_t::cmdFILE, {jflashMsg_t::subcmdCLOSE}); }

// ---------------------------------------------------------------------------

void jrtcm3Writer_t::queryAntennaName() { ask(jrtcm3Msg_t::cmdANTNAME); }

bool jrtcm3Writer_t::setAntennaName(const std::string& name)
{
    if (name.empty()) {
        set(jrtcm3Msg_t::cmdNULLANT);
        return true;
    }
    if (!isSafeField(name, antennaNameMaxLength)) {
        setRefused();
        return false;
    }
    set(jrtcm3Msg_t::cmdANTNAME, {name});
    return true;
}

void jrtcm3Writer_t::queryTypesIncluded() { ask(jrtcm3Msg_t::cmdINCLUDE); }
void jrtcm3Writer_t::setTypesIncluded(const std::vector<std::string>& types)
{
    setList(jrtcm3Msg_t::cmdINCLUDE, types);
}
void jrtcm3Writer_t::queryTypesExcluded() { ask(jrtcm3Msg_t::cmdEXCLUDE); }
void jrtcm3Writer_t::setTypesExcluded(const std::vector<std::string>& types)
{
    setList(jrtcm3Msg_t::cmdEXCLUDE, types);
}

// ---------------------------------------------------------------------------

struct jprnWriter_t::privateData_t {
    std::uint32_t present = 0;
    std::vector<std::uint8_t> gps;
    std::vector<std::uint8_t> glonass;
};

jprnWriter_t::jprnWriter_t() : d(new privateData_t) {}
jprnWriter_t::~jprnWriter_t() { delete d; }

void jprnWriter_t::setGpsExcluded(const std::vector<std::uint8_t>& prns)
{
    d->gps = prns;
    d->present |= 1;
}

void jprnWriter_t::setGlonassExcluded(const std::vector<std::uint8_t>& prns)
{
    d->glonass = prns;
    d->present |= 2;
}

bool jprnWriter_t::question() const { return d->present == 0; }

void jprnWriter_t::writeContents(std::ostream& os) const
{
    os << ',' << jprnMsg_t::tokenEXCLUDE;
    const struct { std::uint32_t bit; const std::string& name; const std::vector<std::uint8_t>& prns; } lists[] = {
        {1, jprnMsg_t::constelGPS, d->gps},
        {2, jprnMsg_t::constelGLO, d->glonass},
    };
    for (const auto& list : lists) {
        if (!(d->present & list.bit))
            continue;
        os << ',' << list.name;
        if (list.prns.empty())
            os << ',' << commandMsg_t::tokenNONE;
        for (std::uint8_t prn : list.prns)
            os << ',' << static_cast<unsigned>(prn);
    }
}

// ---------------------------------------------------------------------------

struct jwaasprnWriter_t::privateData_t {
    std::vector<std::uint32_t> prns;
    bool autoMode = false;
};

jwaasprnWriter_t::jwaasprnWriter_t() : d(new privateData_t) {}
jwaasprnWriter_t::~jwaasprnWriter_t() { delete d; }

void jwaasprnWriter_t::setQuery()
{
    d->prns.clear();
    d->autoMode = false;
}

void jwaasprnWriter_t::setAutoMode()
{
    d->prns.clear();
    d->autoMode = true;
}

void jwaasprnWriter_t::setPrns(const std::vector<std::uint32_t>& prns)
{
    d->prns = prns;
    d->autoMode = false;
}

bool jwaasprnWriter_t::question() const { return d->prns.empty() && !d->autoMode; }

void jwaasprnWriter_t::writeContents(std::ostream& os) const
{
    for (std::uint32_t prn : d->prns)
        os << ',' << prn;
    if (d->autoMode)
        os << ',' << commandMsg_t::tokenAUTO;
}

// ---------------------------------------------------------------------------

void jsignalWriter_t::writeSignals(std::ostream& os) const
{
    if (m_present & 1)
        os << m_filter;
    if (m_present & 2) {
        for (const std::string& signal : m_signals)
            os << ',' << signal;
    }
}

void jsignalWriter_t::writeContents(std::ostream& os) const
{
    if (m_present == 0)
        return;
    os << ',';
    writeSignals(os);
}

void jsignalWriter_t::debugContents() const
{
    if (m_present == 0)
        return;
    std::cerr << "*** JSIGNAL WRITER Content: ";
    writeSignals(std::cerr);
    std::cerr << std::endl;
}

} // namespace hemisphere
