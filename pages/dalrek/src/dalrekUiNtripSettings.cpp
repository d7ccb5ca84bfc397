/*
 * Presents the shared NTRIP settings core as a dalrek page with its own generated form. Submit,
 * reset and query are carried out by the core.
 */
#include "vorn-gui-dalrek/dalrekUiNtripSettings.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiNtripSettings.h"

#include "vorn-page-binding/ntripSettingsCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiNtripSettings_t::private_t : ntripSettingsCore_t<dalrekPageFamily_t, Ui_dalrekUiNtripSettings> {
    using ntripSettingsCore_t::ntripSettingsCore_t;
};

// The core gets the page to work on and the proxy to talk through.
dalrekUiNtripSettings_t::dalrekUiNtripSettings_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

dalrekUiNtripSettings_t::~dalrekUiNtripSettings_t() { delete d; }

void dalrekUiNtripSettings_t::submit() { d->submit(); }

void dalrekUiNtripSettings_t::reset() { d->reset(); }

void dalrekUiNtripSettings_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
