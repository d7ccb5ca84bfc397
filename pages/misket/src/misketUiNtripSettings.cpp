/*
 * Relays submit, reset and query to ntripSettingsCore_t, which gets the Misket family and this
 * page's form as types and the widget and proxy at run time.
 */
#include "vorn-gui-misket/misketUiNtripSettings.h"

#include "misketPageFamily.h"
#include "ui_misketUiNtripSettings.h"

#include "vorn-page-binding/ntripSettingsCore.h"

namespace vorn_common_qt_gui {

struct misketUiNtripSettings_t::private_t : ntripSettingsCore_t<misketPageFamily_t, Ui_misketUiNtripSettings> {
    using ntripSettingsCore_t::ntripSettingsCore_t;
};

misketUiNtripSettings_t::misketUiNtripSettings_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiNtripSettings_t::~misketUiNtripSettings_t() { delete d; }

void misketUiNtripSettings_t::submit() { d->submit(); }

void misketUiNtripSettings_t::reset() { d->reset(); }

// Sets up no repetition itself; the 1000 ms of ntripStateQueryMs are not applied here.
void misketUiNtripSettings_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
