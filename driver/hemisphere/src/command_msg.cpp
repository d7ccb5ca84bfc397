#include "hemisphere/command_msg.h"

#include "hemisphere/jatt_msgs.h"
#include "hemisphere/jdiffx_msgs.h"
#include "hemisphere/jflash_msgs.h"
#include "hemisphere/jlbeam_msgs.h"
#include "hemisphere/jnmea_msgs.h"
#include "hemisphere/jrtcm3_msgs.h"
#include "hemisphere/jrtk_msgs.h"
#include "hemisphere/jshow_msgs.h"
#include "hemisphere/psat_msgs.h"
#include "hemisphere/simple_replies.h"

namespace hemisphere {

const std::string commandMsg_t::tokenYES("YES");
const std::string commandMsg_t::tokenNO("NO");
const std::string commandMsg_t::tokenOTHER("OTHER");
const std::string commandMsg_t::tokenAUTO("AUTO");
const std::string commandMsg_t::tokenNONE("NONE");
const std::string commandMsg_t::tokenALL("ALL");
const std::string commandMsg_t::tokenPORTA("PORTA");
const std::string commandMsg_t::tokenPORTB("PORTB");
const std::string commandMsg_t::tokenPORTC("PORTC");
const std::string commandMsg_t::tokenPORTD("PORTD");
const std::string commandMsg_t::tokenPORTU("PORTU");
const std::string commandMsg_t::tokenFILE("FILE");
const std::string commandMsg_t::tokenSAVE("SAVE");

commandMsg_t::commandMsg_t(commandMsgType_t type, const vorn::nmeaFormat_t& format)
    : vorn::nmeaMsg_t(vorn::nmeaTypeUnknown, format)
    , m_commandMsgType(type)
{
}

commandMsg_t::~commandMsg_t() = default;

bool commandMsg_t::decodeYesNo(const vorn::nmeaField_t& field, bool& out) const
{
    if (field == tokenYES)
        out = true;
    else if (field == tokenNO)
        out = false;
    else
        return false;
    return true;
}

bool commandMsg_t::decodeOneZero(const vorn::nmeaField_t& field, bool& out) const
{
    unsigned value = 0;
    if (!field.decode(value, 10) || value > 1)
        return false;
    out = value == 1;
    return true;
}

bool commandMsg_t::fieldHex(unsigned index, unsigned& out) const
{
    const vorn::nmeaField_t* f = field(index);
    return f && f->decode(out, 16);
}

bool commandMsg_t::fieldFloat(unsigned index, float& out) const
{
    const vorn::nmeaField_t* f = field(index);
    return f && f->decode(out);
}

bool commandMsg_t::fieldYesNo(unsigned index, bool& out) const
{
    const vorn::nmeaField_t* f = field(index);
    return f && decodeYesNo(*f, out);
}

bool commandMsg_t::fieldOneZero(unsigned index, bool& out) const
{
    const vorn::nmeaField_t* f = field(index);
    return f && decodeOneZero(*f, out);
}

bool commandMsg_t::fieldWord(unsigned index, std::string_view& out) const
{
    const vorn::nmeaField_t* f = field(index);
    if (!f)
        return false;
    out = std::string_view(f->data(), f->size());
    return true;
}

bool commandMsg_t::anyFieldFrom(unsigned start, const std::string& text) const
{
    return findField(text, start) != 0xFFFFFFFFu;
}

// ---------------------------------------------------------------------------

namespace {

template <typename M>
commandMsg_t* createCommandMsg(const vorn::nmeaFormat_t& format)
{
    return new M(format);
}

// The family's generic reply lives only while its factory picks the class;
// the reply it returns refers to the same sentence.
template <typename M, typename F>
commandMsg_t* createFromFactory(const vorn::nmeaFormat_t& format)
{
    const M generic(format);
    return F::instance()->createMsg(generic);
}

} // namespace

commandMsgFactory_t* commandMsgFactory_t::instance()
{
    static commandMsgFactory_t factory;
    return &factory;
}

commandMsgFactory_t::commandMsgFactory_t()
{
    m_table.add(jairMsg_t::id, createCommandMsg<jairMsg_t>);
    m_table.add(jbaudMsg_t::id, createCommandMsg<jbaudMsg_t>);
    m_table.add(jdiffMsg_t::id, createCommandMsg<jdiffMsg_t>);
    m_table.add(jgeoMsg_t::id, createCommandMsg<jgeoMsg_t>);
    m_table.add(jiMsg_t::id, createCommandMsg<jiMsg_t>);
    m_table.add(jmodeMsg_t::id, createCommandMsg<jmodeMsg_t>);
    m_table.add(jphoenixMsg_t::id, createCommandMsg<jphoenixMsg_t>);
    m_table.add(jprnMsg_t::id, createCommandMsg<jprnMsg_t>);
    m_table.add(jqueryMsg_t::id, createCommandMsg<jqueryMsg_t>);
    m_table.add(jraimMsg_t::id, createCommandMsg<jraimMsg_t>);
    m_table.add(jsignalMsg_t::id, createCommandMsg<jsignalMsg_t>);
    m_table.add(jsmoothMsg_t::id, createCommandMsg<jsmoothMsg_t>);
    m_table.add(jsysverMsg_t::id, createCommandMsg<jsysverMsg_t>);
    m_table.add(jtMsg_t::id, createCommandMsg<jtMsg_t>);
    m_table.add(jtauMsg_t::id, createCommandMsg<jtauMsg_t>);
    m_table.add(jversionMsg_t::id, createCommandMsg<jversionMsg_t>);
    m_table.add(jwaasprnMsg_t::id, createCommandMsg<jwaasprnMsg_t>);
    m_table.add(rd1Msg_t::id, createCommandMsg<rd1Msg_t>);
    m_table.add(jattMsg_t::id, createFromFactory<jattMsg_t, jattMsgFactory_t>);
    m_table.add(jdiffxMsg_t::id, createFromFactory<jdiffxMsg_t, jdiffxMsgFactory_t>);
    m_table.add(jflashMsg_t::id, createFromFactory<jflashMsg_t, jflashMsgFactory_t>);
    m_table.add(jlbeamMsg_t::id, createFromFactory<jlbeamMsg_t, jlbeamMsgFactory_t>);
    m_table.add(jnmeaMsg_t::id, createFromFactory<jnmeaMsg_t, jnmeaMsgFactory_t>);
    m_table.add(jrtcm3Msg_t::id, createFromFactory<jrtcm3Msg_t, jrtcm3MsgFactory_t>);
    m_table.add(jrtkMsg_t::id, createFromFactory<jrtkMsg_t, jrtkMsgFactory_t>);
    m_table.add(jshowMsg_t::id, createFromFactory<jshowMsg_t, jshowMsgFactory_t>);
    m_table.add(psatMsg_t::id, createFromFactory<psatMsg_t, psatMsgFactory_t>);
}

commandMsgFactory_t::~commandMsgFactory_t() = default;

commandMsg_t* commandMsgFactory_t::createMsg(const vorn::nmeaFormat_t& format) const
{
    if (!format.isValid())
        return nullptr;
    const vorn::nmeaField_t* address = format.field(0);
    if (!address)
        return nullptr;
    const creator_t make = m_table.get(address->data(), address->size());
    return make ? make(format) : nullptr;
}

} // namespace hemisphere
