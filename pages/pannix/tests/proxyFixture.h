#ifndef PX_PAGE_TESTS_PROXYFIXTURE_H
#define PX_PAGE_TESTS_PROXYFIXTURE_H

// Test support: the family's proxy (pannix, or torvel in the torvel build
// of the tests) on a seam port, built through the family's proxy plug-in
// as the controller does for a port of that type.

#include "vorn-gui-pannix/pxPageNames.h"
#include "vorn-message-pannix/pannixMessages.h"
#include "vorn-message-pannix/remotePannixDevice.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/testSeam.h"

#include <QtTest>

struct proxyFixture_t {
    static constexpr unsigned portId = 3;
    vorn_common_qt::remoteController_t controller;
    vorn_common_qt::testSeam_t seam{&controller};
    vorn_common_qt::remotePort_t* port = seam.addPort(portId, "ttyS3");
    vorn_common_qt::PXQ_PROXY* dev =
        qobject_cast<vorn_common_qt::PXQ_PROXY*>(seam.loadDevice(portId, PXG_STR(PXQ_WORD)));

    void inject(const vorn_common_qt::msg_t& m) { seam.injectDeviceMessage(portId, m); }
};

// The family's message and record names: M(ElevationMaskMsg_t) is
// pannixElevationMaskMsg_t or torvelElevationMaskMsg_t.
#define M(x) vorn_common_qt::PXQ_N(x)

#endif
