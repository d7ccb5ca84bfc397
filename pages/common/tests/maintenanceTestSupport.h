#ifndef PAGES_COMMON_TESTS_MAINTENANCETESTSUPPORT_H
#define PAGES_COMMON_TESTS_MAINTENANCETESTSUPPORT_H

// Test support for the maintenance pages: the server's port events (lock
// state, upload result, firmware-update feedback) injected on the seam and
// the port requests (lock, upload block) read back, plus firmware packages
// written into a temporary folder.

#include "pageTestSupport.h"

#include "firmware_package_maker.h"

#include "vorn-common-qt/strings.h"
#include "vorn-wire/server_protocol.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>

namespace page_test {

inline void injectLock(proxyFixture_t& f, unsigned lock)
{
    f.seam.injectEvent(proxyFixture_t::portId, vorn_wire::ev_lock_state,
                       vorn_wire::payload_bytes(vorn_wire::lock_t{std::uint8_t(lock)}));
}

// The server's report of a network port's link: UDP, TCP Listen or TCP
// Connect (vorn_wire::net_protocol_t).
inline void injectNetLink(vorn_common_qt::testSeam_t& seam, unsigned portId, vorn_wire::net_protocol_t protocol)
{
    vorn_wire::net_config_ev_t ev;
    ev.desc = "receiver link";
    ev.cfg.enabled = true;
    ev.cfg.protocol = protocol;
    seam.injectEvent(portId, vorn_wire::ev_net_config, vorn_wire::payload_bytes(ev));
}

inline void injectUploadResult(proxyFixture_t& f, unsigned status)
{
    vorn_wire::upload_result_ev_t ev;
    ev.status = std::uint8_t(status);
    f.seam.injectEvent(proxyFixture_t::portId, vorn_wire::ev_upload_result, vorn_wire::payload_bytes(ev));
}

// Driver feedback as the server forwards it: the port, then the values.
inline void injectFwuState(proxyFixture_t& f, unsigned wireState, const std::string& text)
{
    vorn_common_qt::msgEncoder_t e;
    e << unsigned(proxyFixture_t::portId) << static_cast<unsigned char>(wireState) << text;
    f.seam.injectEvent(proxyFixture_t::portId, vorn_wire::ev_fwu_state, e.bytes());
}

inline void injectFwuFraction(proxyFixture_t& f, double fraction)
{
    vorn_common_qt::msgEncoder_t e;
    e << unsigned(proxyFixture_t::portId) << fraction;
    f.seam.injectEvent(proxyFixture_t::portId, vorn_wire::ev_fwu_percent, e.bytes());
}

// The lock states asked of the port since the last clear (not cleared).
inline QList<unsigned> lockRequests(proxyFixture_t& f)
{
    QList<unsigned> out;
    for (const auto& s : f.seam.sent())
        if (s.route == proxyFixture_t::portId && s.key.category == vorn_wire::cat_command &&
            s.key.type == vorn_wire::req_lock)
            out << vorn_wire::payload_from<vorn_wire::lock_t>(s.contents).lock;
    return out;
}

// The upload blocks handed to the port since the last clear (not cleared).
inline QList<QByteArray> uploadBlocks(proxyFixture_t& f)
{
    QList<QByteArray> out;
    for (const auto& s : f.seam.sent())
        if (s.route == proxyFixture_t::portId && s.key.category == vorn_wire::cat_command &&
            s.key.type == vorn_wire::req_upload_block) {
            const auto req = vorn_wire::payload_from<vorn_wire::upload_block_req_t>(s.contents);
            out << QByteArray(req.data.data(), qsizetype(req.data.size()));
        }
    return out;
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QByteArray component(std::uint8_t type, int records = 4)
{
    return QByteArray::fromStdString(hobrak_test::fw_component(type, 0x1000u * (type + 1u), records));
}

// A visible top-level widget of that class and object name, or null.
template <typename W>
W* shownTopLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            if (auto* t = qobject_cast<W*>(w))
                return t;
    return nullptr;
}

} // namespace page_test

#endif
