#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUIOUTPUTMESSAGES_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUIOUTPUTMESSAGES_H

#include "vorn-message-hemisphere/hemisphereEnums.h"
#include "vorn-message-hemisphere/hemisphereTypes.h"

#include <QTreeWidgetItem>
#include <QWidget>

#include <string>

namespace vorn_common_qt {
class remoteBramlet_t;
}

namespace vorn_common_qt_gui {

// The messages a Hemisphere receiver outputs on one port at a time, with
// their rates: one message switched on at a rate or interval or off, or
// every message of the port off. A second page of the widget holds the
// settings of all ports.
class Q_DECL_EXPORT hemisphereUiOutputMessages_t : public QWidget {
    Q_OBJECT
public:
    // A row of the list: the message name as the proxy reports it and
    // whether it is a text message.
    class item_t : public QTreeWidgetItem {
    public:
        item_t(const std::string& name, bool ascii);
        ~item_t() override;
        void showDisabled();
        void showOutput(double rate);
        const std::string& name() const { return name_; }
        bool ascii() const { return ascii_; }

    private:
        std::string name_;
        bool ascii_;
    };

    explicit hemisphereUiOutputMessages_t(vorn_common_qt::remoteBramlet_t* proxy);
    ~hemisphereUiOutputMessages_t() override;

public slots:
    void showMessagesPage();
    void showSettingsPage();

private slots:
    void queryMessageSettings();
    void submitMessageSettings();
    void resetMessageSettings();
    void confirmDisableSelected();
    void confirmDisableResult(int result);
    void disableSelected();
    void confirmDisableAll();
    void confirmDisableAllResult(int result);
    void disableAll();
    void updateSelectedPort();
    void updateSelectedMessage();
    void updateOutputMethod();
    void updateOutputInterval();
    void clearAllItems();
    void updateItem(vorn_common_qt::hemispherePort_t port, const vorn_common_qt::hemisphereMessageId_t& id,
                    double rate);
    // The general settings page.
    void submitGeneralSettings();
    void resetGeneralSettings();
    void queryGeneralSettings();
    void handleHprDistanceEditUnitChanged();

private:
    void updateItem(const vorn_common_qt::hemisphereMessageId_t& id, double rate);
    item_t* findItem(const std::string& name) const;
    item_t* selectedItem() const;

    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
