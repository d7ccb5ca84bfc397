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
#include "bramlet/prn_handler.h"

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
    d->addMsgHandler(new prnHandler_t(d));
    // SBAS, differential, RTK, RTCM 3
    d->addMsgHandler(new keysOnlyHandler_t(d, {6, 84, 85, 86}, {typeJwaasprn, typeJgeo}, {4, 76, 77}));
    d->addMsgHandler(new keysOnlyHandler_t(d, {8, 9, 10, 11},
                                           {typeJdiff, typeJdiffxAvailable, typeJdiffxInclude, typeJdiffxExclude,
                                            typeJdiffxGnssOut},
                                           {5, 6, 7, 8, 9}));
    d->addMsgHandler(new keysOnlyHandler_t(d, {29, 30, 31, 32, 34, 33, 35, 96},
                                           {typeJrtk1, typeJrtk5, typeJrtk6, typeJrtk17, typeJrtk18, typeJrtk28,
                                            typePsatGbs, typePsatRtkProg, typePsatRtkStat, typePsatSmartBase,
                                            typeJphoenix},
                                           {25, 26, 27, 28, 29, 30, 31, 81}));
    d->addMsgHandler(new keysOnlyHandler_t(d, {36, 37}, {typeJrtcm3AntName, typeJrtcm3Include, typeJrtcm3Exclude},
                                           {32, 33, 34}));
    d->addMsgHandler(new flashDriveHandler_t(d));
    d->addMsgHandler(new modeHandler_t(d));
    d->addMsgHandler(new lbandHandler_t(d));
    d->addMsgHandler(new signalHandler_t(d));
    d->addMsgHandler(new dynamicModeConfigHandler_t(d));
}

} // namespace vorn::hemisphere::device
