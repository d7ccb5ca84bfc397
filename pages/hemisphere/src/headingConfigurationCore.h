#ifndef VORN_GUI_HEMISPHERE_HEADINGCONFIGURATIONCORE_H
#define VORN_GUI_HEMISPHERE_HEADINGCONFIGURATIONCORE_H

// The behaviour shared by the Vector and V500 heading-configuration pages:
// their forms hold the same widgets under the same names, so the core finds
// them on the page.

#include "vorn-page-binding/pageBinding.h"

#include <vector>

class QWidget;

namespace vorn_common_qt {
class remoteBramlet_t;
}

namespace vorn_common_qt_gui {

class headingConfigurationCore_t {
public:
    headingConfigurationCore_t(QWidget* page, vorn_common_qt::remoteBramlet_t* proxy);
    headingConfigurationCore_t(const headingConfigurationCore_t&) = delete;
    headingConfigurationCore_t& operator=(const headingConfigurationCore_t&) = delete;

    // Sends every group in group order, reported or not; the input errors
    // are shown once.
    void submit();
    void reset();
    void query();

private:
    void bindModes();
    void bindNumbers();

    QWidget* page_;
    vorn_common_qt::remoteBramlet_t* proxy_;
    pageBinding_t binding_;
    std::vector<bindingGroup_t*> modes_;    // groups 1 to 7
    std::vector<bindingGroup_t*> numbers_;  // separation, biases, smoothing
};

} // namespace vorn_common_qt_gui

#endif
