// The receiver information handler.

#include "bramlet/info_handler.h"
#include "bramlet/bramlet.h"

#include "devengine/snapshot.h"

#include "hemisphere/fixed_writers.h"
#include "hemisphere/simple_replies.h"

#include "hemisphere_uimsg/messages.h"

#include <map>

namespace vorn::hemisphere::device {

namespace {
// Bits of `received`, one for each value that arrives outside the information record. The fields
// of that record have their own bits in info.mask.
enum : unsigned { infoTypeBit = 1, infoBootBit = 2, infoModelBit = 4, infoMenuBit = 8 };

struct infoTypeRow_t {
    const char* code;
    // Engine and mode are plain numbers here; typeInfo casts them to gpsEngine_t and
    // receiverMode_t, so they must match the values of those enums.
    unsigned engine;
    unsigned mode;
};

const infoTypeRow_t infoTypeRows[] = {
    {"DF2b", 0, 0}, {"DF2g", 0, 1}, {"DF2r", 0, 2}, {"DF3g", 1, 0}, {"DF3i", 1, 3}, {"DF3a", 5, 8},
    {"DF3r", 1, 2}, {"DF4r", 0, 8}, {"MF3g", 2, 0}, {"MF3i", 2, 3}, {"MF3r", 2, 2}, {"SX2a", 4, 4},
    {"SX2b", 3, 5}, {"SX2g", 3, 6}, {"SX2i", 3, 3}, {"SX2r", 3, 7},
};

// Compares the whole code, case included. The result points into the static table and stays valid;
// nullptr means the code is not listed, and callers have to test for it.
const infoTypeRow_t* infoTypeRow(const std::string& code)
{
    for (const auto& r : infoTypeRows)
        if (code == r.code)
            return &r;
    return nullptr;
}

// "MMDDYYYY" shown as "DD/MM/YYYY"; a shorter code is kept as it came.
std::string productionDate(const std::string& c)
{
    if (c.size() < 8)
        return c;
    // For example "03152009" becomes "15/03/2009": characters 2-3, then 0-1, then 4-7. The length
    // test above keeps substr within the string, and characters after the eighth are dropped.
    return c.substr(2, 2) + "/" + c.substr(0, 2) + "/" + c.substr(4, 4);
}
} // namespace

infoHandler_t::infoHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    d->setUiMsgHandler(MSG_RECEIVER_TYPE, this);
    d->setQueryHandler(queryType, this);
    d->setCommandHandler(::hemisphere::typeJt, this);
    d->setUiMsgHandler(MSG_RECEIVER_INFO, this);
    d->setQueryHandler(queryInfo, this);
    d->setCommandHandler(::hemisphere::typeJi, this);
    d->setUiMsgHandler(MSG_BOOT_LOADER_VERSION, this);
    d->setQueryHandler(queryBootLoader, this);
    d->setCommandHandler(::hemisphere::typeJsysver, this);
    d->setUiMsgHandler(MSG_MODEL_NAME, this);
    // The model name and the menu version share one query and one reply type, so asking for either
    // asks for both.
    d->setUiMsgHandler(MSG_MENU_VERSION, this);
    d->setQueryHandler(queryVersion, this);
    d->setCommandHandler(::hemisphere::typeJversion, this);
}

receiverTypeInfo_t infoHandler_t::typeInfo(const std::string& code)
{
    receiverTypeInfo_t t;
    t.typeCode = code;
    const infoTypeRow_t* r = infoTypeRow(code);
    // An unlisted code still gives a record, with engine 6 and mode 8. Engine 6 appears in no row,
    // while mode 8 does (DF3a, DF4r), so mode 8 alone does not mean that the code is unknown.
    t.engine = static_cast<gpsEngine_t>(r ? r->engine : 6);
    t.mode = static_cast<receiverMode_t>(r ? r->mode : 8);
    return t;
}

void infoHandler_t::init(msg_list_t&)
{
    // The texts and numbers keep their old contents; without their bits the snapshot treats them
    // as not received.
    received = 0;
    info.mask = 0;
}

void infoHandler_t::sendQuery(queryType_t type, msg_list_t& out)
{
    bramlet_t& d = *device();
    switch (type) {
    case queryType:
        d.pushCommand(::hemisphere::jtWriter_t(), out);
        break;
    case queryInfo:
        d.pushCommand(::hemisphere::jiWriter_t(), out);
        break;
    case queryBootLoader:
        d.pushCommand(::hemisphere::jsysverWriter_t(), out);
        break;
    case queryVersion: {
        // Indexed by the active port's number: port 1 gives "$MENUREPLY,B". The elements are
        // single bytes, so sizeof is the count, 5, and a port of 5 or more sends nothing. The
        // query stays enabled in that case and can succeed once the active port is known.
        static const char letters[] = {'A', 'B', 'C', 'D', 'U'};
        const unsigned p = static_cast<unsigned>(d.activePort());
        if (p >= sizeof letters)
            break;
        ::hemisphere::jrelayWriter_t menu;
        menu.setPortName("PORTC");
        // Two relayed commands go to PORTC, the one with the active port's letter first and the
        // version request after it.
        menu.setText(std::string("$MENUREPLY,") + letters[p]);
        d.pushCommand(menu, out);
        ::hemisphere::jrelayWriter_t version;
        version.setPortName("PORTC");
        version.setText("$JVERSION");
        d.pushCommand(version, out);
        break;
    }
    default:
        break;
    }
}

void infoHandler_t::query(queryType_t type, msg_list_t& out) { sendQuery(type, out); }

void infoHandler_t::queryUiMsg(msgType_t type, msg_list_t& out)
{
    switch (type) {
    case MSG_RECEIVER_TYPE:
        sendQuery(queryType, out);
        break;
    case MSG_RECEIVER_INFO:
        sendQuery(queryInfo, out);
        break;
    case MSG_BOOT_LOADER_VERSION:
        sendQuery(queryBootLoader, out);
        break;
    case MSG_MODEL_NAME:
    case MSG_MENU_VERSION:
        sendQuery(queryVersion, out);
        break;
    default:
        break;
    }
}

void infoHandler_t::queryAll(msg_list_t& out)
{
    // A question is sent first and then enabled, so it stays pending until decodeCommand sees a
    // usable reply and disables it.
    for (queryType_t q : {queryType, queryInfo, queryBootLoader, queryVersion}) {
        sendQuery(q, out);
        device()->enableQuery(q);
    }
}

// Decodes the reply, stores the value with its bit, queues a message for the application and ends
// the query. A type code or boot loader version that cannot be decoded leaves its query enabled.
// The casts rely on the command type matching the message class.
unsigned infoHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    bramlet_t& d = *device();
    switch (msg.commandMsgType()) {
    case ::hemisphere::typeJt: {
        std::string code;
        if (!static_cast<const ::hemisphere::jtMsg_t&>(msg).decodeTypeCode(code))
            break;
        typeCode = code;
        received |= infoTypeBit;
        auto* m = new receiverTypeMsg_t;
        m->record = typeInfo(code);
        out.push_back(m);
        d.disableQuery(queryType);
        break;
    }
    case ::hemisphere::typeJi: {
        const auto& r = static_cast<const ::hemisphere::jiMsg_t&>(msg);
        // The mask is rebuilt for this reply, so a field that is now missing does not pass for
        // current. Its old value may still be in the record, which is why readers of the record
        // must look at the mask first.
        info.mask = 0;
        std::string date;
        // an empty field is no serial number
        if (r.decodeSerialNumber(info.serialNumber) && !info.serialNumber.empty())
            info.mask |= 0x01;
        // The fields are decoded independently: one that is missing costs its own bit and leaves
        // the others usable.
        if (r.decodeFleetNumber(info.fleetNumber))
            info.mask |= 0x02;
        if (r.decodeHardwareVersion(info.hardwareVersion))
            info.mask |= 0x04;
        if (r.decodeProductionDateCode(date)) {
            info.productionDate = productionDate(date);
            info.mask |= 0x08;
        }
        if (r.decodeAppSoftwareVersion(info.appVersion))
            info.mask |= 0x10;
        if (r.decodeDspVersion(info.dspVersion))
            info.mask |= 0x20;
        auto* m = new receiverInfoMsg_t;
        m->record = info;
        out.push_back(m);
        // Reached even when no field was decoded, so any reply of this type ends the query. The
        // device gets the same record as the application, mask included.
        d.disableQuery(queryInfo);
        d.setReceiverInfo(info);
        break;
    }
    case ::hemisphere::typeJsysver: {
        unsigned v = 0;
        if (!static_cast<const ::hemisphere::jsysverMsg_t&>(msg).decodeVersion(v))
            break;
        bootLoaderVersion = v;
        received |= infoBootBit;
        auto* m = new bootLoaderVersionMsg_t;
        m->value = v;
        out.push_back(m);
        d.disableQuery(queryBootLoader);
        break;
    }
    case ::hemisphere::typeJversion: {
        const auto& r = static_cast<const ::hemisphere::jversionMsg_t&>(msg);
        std::string text;
        // A reply may hold the model name, the menu version or both. Whatever decodes is
        // published, and either one is enough to end queryVersion.
        if (r.decodeModelName(text)) {
            modelName = text;
            received |= infoModelBit;
            auto* m = new modelNameMsg_t;
            m->value = text;
            out.push_back(m);
            d.disableQuery(queryVersion);
        }
        if (r.decodeMenuVersion(text)) {
            menuVersion = text;
            received |= infoMenuBit;
            auto* m = new menuVersionMsg_t;
            m->value = text;
            out.push_back(m);
            d.disableQuery(queryVersion);
        }
        break;
    }
    default:
        break;
    }
    return inputOther;
}

void infoHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    // The row is looked up again from the stored code. An unlisted code leaves it null, so the
    // snapshot shows the type code but marks the engine as unknown, where typeInfo would report
    // engine 6.
    const infoTypeRow_t* row = (received & infoTypeBit) ? infoTypeRow(typeCode) : nullptr;
    snap::table_t t(os, html, "Receiver Information");
    t << snap::row("Receiver Type Code", received & infoTypeBit, typeCode)
      << snap::row("GPS Engine", row != nullptr, row ? toString(static_cast<gpsEngine_t>(row->engine)) : std::string())
      << snap::row("Serial Number", info.mask & 0x01, info.serialNumber)
      << snap::row("Fleet Number", info.mask & 0x02, static_cast<unsigned>(info.fleetNumber))
      << snap::row("Hardware Version", info.mask & 0x04, static_cast<unsigned>(info.hardwareVersion))
      << snap::row("Production Date Code", info.mask & 0x08, info.productionDate)
      << snap::row("Application Software Version", info.mask & 0x10, info.appVersion)
      << snap::row("DSP Version", info.mask & 0x20, static_cast<unsigned>(info.dspVersion))
      << snap::row("Boot Loader Version", received & infoBootBit, static_cast<unsigned>(bootLoaderVersion))
      << snap::row("Model Name", received & infoModelBit, modelName)
      << snap::row("Menu Version", received & infoMenuBit, menuVersion);
}

} // namespace vorn::hemisphere::device
