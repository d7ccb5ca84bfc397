/*
 * Wraps torvelRtkConfigurationCore_t in a QWidget: the core builds the form on the page and
 * carries out the three slots.
 */
#include "vorn-gui-torvel/torvelUiRtkConfiguration.h"

#include "torvelRtkConfigurationCore.h"
#include "pxPageFamily.h"
#include "ui_torvelUiRtkConfiguration.h"

namespace vorn_common_qt_gui {

using rtkConfigurationPage_t = torvelUiRtkConfiguration_t;

struct rtkConfigurationPage_t::private_t : torvelRtkConfigurationCore_t<pxPageFamily_t, Ui_torvelUiRtkConfiguration> {
    using torvelRtkConfigurationCore_t::torvelRtkConfigurationCore_t;
};

rtkConfigurationPage_t::torvelUiRtkConfiguration_t(vorn_common_qt::remoteTorvelDevice_t* proxy) : QWidget(nullptr)
{
    // Set before the core runs setupUi, which names the widget only while its name is empty.
    setObjectName(QStringLiteral("torvelUiRtkConfiguration"));
    d = new private_t(this, proxy);
}

// The core and its connections end here, before QWidget deletes the form's child widgets.
rtkConfigurationPage_t::~torvelUiRtkConfiguration_t() { delete d; }

void rtkConfigurationPage_t::submit() { d->submit(); }

void rtkConfigurationPage_t::reset() { d->reset(); }

void rtkConfigurationPage_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
