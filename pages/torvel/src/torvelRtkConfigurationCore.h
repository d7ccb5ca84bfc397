#ifndef VORN_GUI_TORVEL_TORVELRTKCONFIGURATIONCORE_H
#define VORN_GUI_TORVEL_TORVELRTKCONFIGURATIONCORE_H

// The torvel RTK page: the antenna alignment of its moving-base solution,
// alone, in a group titled as the other families' moving-base RTK group, so
// the page the "RTK Configuration..." entry opens says what it is. Family
// and Form as for antennaAlignmentPart_t, the form with the alignment group
// on the stacked widget's page mbrtkPage.

#include "vorn-page-binding/antennaAlignmentPart.h"
#include "vorn-page-binding/pageFrame.h"

#include <QStackedWidget>
#include <QTimer>

#include <memory>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class torvelRtkConfigurationCore_t {
public:
    using device_t = typename Family::device_t;

    torvelRtkConfigurationCore_t(QWidget* page_, device_t* proxy_) : page(page_), proxy(proxy_)
    {
        auto& f = form;
        f.setupUi(page);
        connectFrameButtons(page, f.buttonBox);
        alignment = std::make_unique<antennaAlignmentPart_t<Family>>(binding, proxy, f.alignmentLabel,
                                                                     f.userAngleLabel, f.alignmentCombo,
                                                                     f.userAngleLineEdit, &context);
        alignment->update();
        QTimer::singleShot(0, &context, [this] { form.stackedWidget->setCurrentWidget(form.mbrtkPage); });
    }

    void submit()
    {
        errorText_t errors;
        alignment->submit(errors);
        errors.report(page);
    }
    void reset() { binding.resetAll(); }
    void query() { proxy->queryAntennaAlignment(); }

private:
    QWidget* page;
    device_t* proxy;
    Form form;
    pageBinding_t binding;
    std::unique_ptr<antennaAlignmentPart_t<Family>> alignment;
    // Connections made for the core end with it.
    QObject context;
};

} // namespace vorn_common_qt_gui

#endif
