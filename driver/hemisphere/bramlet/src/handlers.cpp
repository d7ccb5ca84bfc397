// The core device's handlers, created in the order of their registrations.

#include "bramlet/handlers.h"
#include "bramlet/bramlet.h"
#include "bramlet/info_handler.h"
#include "bramlet/jshow_handler.h"
#include "bramlet/misc_handler.h"
#include "bramlet/flash_drive_handler.h"
#include "bramlet/signal_handler.h"
#include "bramlet/lband_handler.h"
#include "bramlet/mode_handler.h"
#include "bramlet/dynamic_mode_handler.h"
#include "bramlet/diff_handler.h"
#include "bramlet/rtcm_handler.h"
#include "bramlet/rtk_handler.h"
#include "bramlet/sbas_handler.h"

namespace vorn::hemisphere::device {

keysOnlyHandler_t::keysOnlyHandler_t(bramlet_t* d, std::initializer_list<unsigned> uiTypes,
                                     std::initializer_list<int> replyKinds, std::initializer_list<queryType_t> queries,
                                     std::initializer_list<unsigned> binaryIds)
    : msgHandler_t(d)
{
    for (unsigned t : uiTypes)
        d->setUiMsgHandler(static_cast<msgType_t>(t), this);
    for (int k : replyKinds)
        d->setCommandHandler(static_cast<::hemisphere::commandMsgType_t>(k), this);
    for (queryType_t q : queries)
        d->setQueryHandler(q, this);
    for (unsigned id : binaryIds)
        d->setBinaryHandler(id, this);
}

void addCoreHandlers(bramlet_t* d)
{
    using namespace ::hemisphere;
    d->addMsgHandler(new infoHandler_t(d));
    d->addMsgHandler(new jshowHandler_t(d));
    d->addMsgHandler(new miscHandler_t(d));
    // satellites excluded
    d->addMsgHandler(new keysOnlyHandler_t(d, {27}, {typeJprn}, {24}));
    d->addMsgHandler(new sbasHandler_t(d));
    d->addMsgHandler(new diffHandler_t(d));
    d->addMsgHandler(new rtkHandler_t(d));
    d->addMsgHandler(new rtcmHandler_t(d));
    d->addMsgHandler(new flashDriveHandler_t(d));
    d->addMsgHandler(new modeHandler_t(d));
    d->addMsgHandler(new lbandHandler_t(d));
    d->addMsgHandler(new signalHandler_t(d));
    d->addMsgHandler(new dynamicModeConfigHandler_t(d));
}

} // namespace vorn::hemisphere::device
