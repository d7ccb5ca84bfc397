/*
 * Builds a page group from the table of Hemisphere pages, leaving out vector-only entries for
 * other receiver types, and adds a quality panel. All of it happens in the constructor; without a
 * proxy the group exists but stays empty.
 */
#include "vorn-gui-hemisphere/pelkoHemisphereGui.h"

#include "hemispherePageMenu.h"

#include "vorn-message-hemisphere/remoteBramlet.h"

#include <vorn_common_qt_gui/qualityWidgets.h>

#include <QDebug>

namespace vorn_common_qt_gui {

struct pelkoHemisphereGui_t::private_t {
    // Created with the private data, so pageGroup() has a group to return even when the
    // constructor stops early. It has no parent, and the destructor deletes it.
    pelkoPageGroup_t* pageGroup = new pelkoPageGroup_t(nullptr);
    vorn_common_qt::hemisphereType_t type;
};

pelkoHemisphereGui_t::pelkoHemisphereGui_t(vorn_common_qt::hemisphereType_t type,
                                           vorn_common_qt::remoteBramlet_t* proxy, QObject* parent)
    : pelkoDeviceGui_t(proxy, nullptr, parent), d(new private_t)
{
    d->type = type;
    if (!proxy) {
        qWarning("pelkoHemisphereGui: no Hemisphere receiver; no pages");
        return;
    }
    for (const hemispherePageEntry_t& e : hemispherePelkoPages()) {
        if (e.vectorOnly && type != vorn_common_qt::hemisphereTypeVector)
            continue;
        d->pageGroup->addPage(new pelkoPage_t(QString::fromLatin1(e.title), e.make(proxy),
                                              QString::fromLatin1(e.helpPage), nullptr));
    }
    addQualityDisplayWidget(new qualityPanel_t(nullptr));
}

pelkoHemisphereGui_t::~pelkoHemisphereGui_t()
{
    delete d->pageGroup;
    delete d;
}

pelkoPageGroup_t* pelkoHemisphereGui_t::pageGroup()
{
    return d->pageGroup;
}

} // namespace vorn_common_qt_gui
