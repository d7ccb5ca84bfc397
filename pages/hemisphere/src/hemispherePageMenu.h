#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREPAGEMENU_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREPAGEMENU_H

// The Hemisphere receiver pages that the two device-GUI roots offer, with
// their titles in each host, in the order of each host's menu.

#include <QString>
#include <QWidget>

#include <vector>

namespace vorn_common_qt {
class remoteBramlet_t;
}

namespace vorn_common_qt_gui {

struct hemispherePageEntry_t {
    const char* title;     // without the monitoring application's "..."
    const char* helpPage;  // relative to the second host's help
    QWidget* (*make)(vorn_common_qt::remoteBramlet_t* proxy);
    bool vectorOnly;       // offered only for the Vector receiver type
};

// The monitoring application's menu; a null make is a separator.
const std::vector<hemispherePageEntry_t>& hemisphereTarselMenu();
// The second host's pages.
const std::vector<hemispherePageEntry_t>& hemispherePelkoPages();

} // namespace vorn_common_qt_gui

#endif
