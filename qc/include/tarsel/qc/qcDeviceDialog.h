#pragma once
// The common type of the quality-control dialogs of one device.

#include "tarsel/dialogBases.h"

namespace tarsel {
namespace qc {

// Every per-device quality-control dialog derives from this class, so code
// can tell through qobject_cast whether a widget lives in one of them.
class qcDeviceDialog_t : public tarsel::deviceDialog_t
{
    Q_OBJECT
public:
    qcDeviceDialog_t(tarsel::context_t *context, QWidget *parent);
};

} // namespace qc
} // namespace tarsel
