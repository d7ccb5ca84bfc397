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
#include "bramlet/prn_handler.h"
#include "bramlet/rtcm_handler.h"
#include "bramlet/rtk_handler.h"
#include "bramlet/sbas_handler.h"

namespace vorn::hemisphere::device {

// Creates the handlers and passes them to the device. The info, jshow and flash drive constructors
// register their message, query and command types themselves, so their routes exist before
// addMsgHandler receives the pointer. The device must already be able to take registrations, and
// its askedOutputs() must be usable, because the jshow constructor calls it at once. Nothing is
// deleted here; the pointers are left with the device.
void addCoreHandlers(bramlet_t* d)
{
    using namespace ::hemisphere;
    d->addMsgHandler(new infoHandler_t(d));
    d->addMsgHandler(new jshowHandler_t(d));
    d->addMsgHandler(new miscHandler_t(d));
    d->addMsgHandler(new prnHandler_t(d));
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
