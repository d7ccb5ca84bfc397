#ifndef DALREK_PAGE_TESTS_PROXYFIXTURE_H
#define DALREK_PAGE_TESTS_PROXYFIXTURE_H

// Test support: a dalrek proxy on a seam port, built through the family's
// proxy plug-in as the controller does for a dalrek port.

#include "vorn-message-dalrek/dalrekMessages.h"
#include "vorn-message-dalrek/remoteDalrekDevice.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/testSeam.h"

#include <QtTest>

struct proxyFixture_t {
    static constexpr unsigned portId = 3;
    vorn_common_qt::remoteController_t controller;
    vorn_common_qt::testSeam_t seam{&controller};
    vorn_common_qt::remotePort_t* port = seam.addPort(portId, "ttyS3");
    vorn_common_qt::remoteDalrekDevice_t* dev =
        qobject_cast<vorn_common_qt::remoteDalrekDevice_t*>(seam.loadDevice(portId, "dalrek"));

    void inject(const vorn_common_qt::msg_t& m) { seam.injectDeviceMessage(portId, m); }
};

#endif
