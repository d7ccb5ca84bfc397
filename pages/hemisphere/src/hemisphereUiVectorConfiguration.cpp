/*
 * Puts its own generated form on a page and leaves submit, reset and query entirely to a
 * headingConfigurationCore_t working with the given proxy.
 */
#include "vorn-gui-hemisphere/hemisphereUiVectorConfiguration.h"

#include "ui_hemisphereUiVectorConfiguration.h"

#include "headingConfigurationCore.h"

#include <memory>

namespace vorn_common_qt_gui {

struct hemisphereUiVectorConfiguration_t::private_t {
    Ui_hemisphereUiVectorConfiguration form;
    std::unique_ptr<headingConfigurationCore_t> core;
};

hemisphereUiVectorConfiguration_t::hemisphereUiVectorConfiguration_t(vorn_common_qt::remoteBramlet_t* proxy)
    : QWidget(nullptr), d(new private_t)
{
    d->form.setupUi(this);
    // The form has to be set up before the core is given this page. Deleting d ends the core while
    // the child widgets still exist.
    d->core = std::make_unique<headingConfigurationCore_t>(this, proxy);
}

hemisphereUiVectorConfiguration_t::~hemisphereUiVectorConfiguration_t() { delete d; }

void hemisphereUiVectorConfiguration_t::submit() { d->core->submit(); }

void hemisphereUiVectorConfiguration_t::reset() { d->core->reset(); }

void hemisphereUiVectorConfiguration_t::query() { d->core->query(); }

} // namespace vorn_common_qt_gui
