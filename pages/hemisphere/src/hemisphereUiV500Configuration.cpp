/*
 * Wraps a generated form in a page whose submit, reset and query calls are all passed on to a
 * headingConfigurationCore_t.
 */
#include "vorn-gui-hemisphere/hemisphereUiV500Configuration.h"

#include "ui_hemisphereUiV500Configuration.h"

#include "headingConfigurationCore.h"

#include <memory>

namespace vorn_common_qt_gui {

struct hemisphereUiV500Configuration_t::private_t {
    Ui_hemisphereUiV500Configuration form;
    std::unique_ptr<headingConfigurationCore_t> core;
};

hemisphereUiV500Configuration_t::hemisphereUiV500Configuration_t(vorn_common_qt::remoteBramlet_t* proxy)
    : QWidget(nullptr), d(new private_t)
{
    d->form.setupUi(this);
    // Built after setupUi, so the page already has its widgets when the core receives it. The core
    // is freed with d, before QWidget destroys those widgets.
    d->core = std::make_unique<headingConfigurationCore_t>(this, proxy);
}

hemisphereUiV500Configuration_t::~hemisphereUiV500Configuration_t() { delete d; }

void hemisphereUiV500Configuration_t::submit() { d->core->submit(); }

void hemisphereUiV500Configuration_t::reset() { d->core->reset(); }

void hemisphereUiV500Configuration_t::query() { d->core->query(); }

} // namespace vorn_common_qt_gui
