// A Hemisphere heading-receiver plug-in: the core device with the model's
// device information and message prefix, and the attitude handler last in
// every walk over the handlers. Built once per model; the build names the
// device class, the prefix and the device information.

#include "bramlet/bramlet.h"

#include "heading/attitude_handler.h"

#include "devengine/plugin_entry.h"

#include "hemisphere_uimsg/device_info.h"

#include <memory>

#if !defined(HEADING_DEVICE) || !defined(HEADING_PREFIX) || !defined(HEADING_INFO) || !defined(HEADING_FACTORY)
#error "the build names the heading receiver model"
#endif

namespace vorn::hemisphere::device {

class HEADING_DEVICE : public bramlet_t {
public:
    explicit HEADING_DEVICE(vorn::dev_controller_t* controller) : bramlet_t(controller, HEADING_PREFIX)
    {
        // added after the core's handlers: the device owns it from here on
        std::unique_ptr<attitudeHandler_t> attitude(new attitudeHandler_t(this));
        addMsgHandler(attitude.get());
        attitude.release();
    }
    ~HEADING_DEVICE() override = default;
    const vorn::deviceInfo_t& deviceInfo() const override { return vorn::HEADING_INFO::instance(); }
    void deviceInit(msg_list_t&) override {}
};

} // namespace vorn::hemisphere::device

DEVENGINE_PLUGIN_ENTRY(HEADING_FACTORY, vorn::hemisphere::device::HEADING_DEVICE, vorn::HEADING_INFO)
