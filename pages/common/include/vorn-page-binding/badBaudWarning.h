#ifndef VORN_PAGE_BINDING_BADBAUDWARNING_H
#define VORN_PAGE_BINDING_BADBAUDWARNING_H

// The answer to a receiver that reports the server's link too slow for its
// output: the server's serial port moves to the family's minimum rate and
// a warning names the rate the link ran at. Each warning names its own
// rate; the box is made once and shown again.

#include "vorn-page-binding/proxyLifetime.h"

#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn_common_qt_gui/dialogPage.h"

#include <QMessageBox>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace vorn_common_qt_gui {

class badBaudWarning_t {
public:
    ~badBaudWarning_t() { page.reset(); }

    // title and text (with %1 the rate before, %2 the minimum) are the
    // family's; nothing happens when the server's port is not a serial port
    // with known settings.
    void handle(vorn_common_qt::remoteDevice_t* device, std::uint32_t minimum, const char* title, const char* text)
    {
        auto* port = qobject_cast<vorn_common_qt::remoteSerialPort_t*>(device->port());
        const vorn_common_qt::serialPortCfg_t* current = port ? port->serialPortConfig() : nullptr;
        if (!current)
            return;
        const std::uint32_t before = current->speed;
        vorn_common_qt::serialPortCfg_t cfg = *current;
        cfg.speed = minimum;
        port->configure(cfg, false);
        if (!box) {
            box = std::make_unique<QMessageBox>(QMessageBox::Warning, QWidget::tr(title), QString(), QMessageBox::Ok,
                                                nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
            box->setObjectName(QStringLiteral("badBaudBox"));
            page = std::make_unique<dialogPage_t>(box.get());
            // the box has no parent: it ends its work with the proxy on its own
            closeWithProxy(box.get(), device);
        }
        box->setText(QWidget::tr(text).arg(before).arg(minimum));
        page->show();
    }

private:
    std::unique_ptr<QMessageBox> box;
    std::unique_ptr<dialogPage_t> page;
};

} // namespace vorn_common_qt_gui

#endif
