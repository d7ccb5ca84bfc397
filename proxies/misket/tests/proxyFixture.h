#ifndef MISKET_TESTS_PROXYFIXTURE_H
#define MISKET_TESTS_PROXYFIXTURE_H

// Test support: a misket proxy on a seam port, built through the family's
// proxy plug-in file as the controller does for a misket port.

#include "misketDump.h"

#include "vorn-message-misket/remoteMisketDevice.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/testSeam.h"

#include <QtTest>

struct proxyFixture_t {
    static constexpr unsigned portId = 3;
    vorn_common_qt::remoteController_t controller;
    vorn_common_qt::testSeam_t seam{&controller};
    vorn_common_qt::remotePort_t* port = seam.addPort(portId, "ttyS3");
    vorn_common_qt::remoteMisketDevice_t* dev =
        qobject_cast<vorn_common_qt::remoteMisketDevice_t*>(seam.loadDevice(portId, "misket"));

    void inject(std::uint32_t type, const std::vector<std::uint8_t>& contents)
    {
        seam.injectDeviceMessage(portId, type, contents);
    }
    void inject(const vorn_common_qt::msg_t& m) { seam.injectDeviceMessage(portId, m); }
};

// The one message sent since the last clear, compared field by field with
// the expected one; empty when they match, else what differs.
template <typename M>
QString sentMismatch(vorn_common_qt::testSeam_t& seam, const M& expected)
{
    const auto sent = seam.sentDeviceMessages(proxyFixture_t::portId);
    seam.clearSent();
    if (sent.size() != 1)
        return QString("%1 messages sent").arg(sent.size());
    if (sent[0].key.type != M::messageId || sent[0].key.category != 4 || sent[0].key.reserved != 255)
        return QString("sent type %1").arg(sent[0].key.type);
    M got;
    try {
        got = sent[0].template decode<M>();
    } catch (const std::exception& e) {
        return QString("undecodable: ") + e.what();
    }
    if (got.encoded() != sent[0].contents)
        return "bytes left over";
    const auto a = dumpFields(got);
    const auto b = dumpFields(expected);
    if (!(a == b))
        return QString::fromStdString("sent " + describe(a) + " expected " + describe(b));
    return QString();
}

#endif
