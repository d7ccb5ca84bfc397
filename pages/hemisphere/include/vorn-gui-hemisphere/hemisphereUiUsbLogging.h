#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUIUSBLOGGING_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUIUSBLOGGING_H

#include <QTreeWidgetItem>
#include <QWidget>

#include <string>

namespace vorn_common_qt {
class remoteBramlet_t;
}

namespace vorn_common_qt_gui {

// The USB flash drive of a Hemisphere receiver: its state, free space,
// open log file and files; opening a new or listed file, closing it, and
// setting the drive's output up for RINEX logging. Every action is one
// proxy call; the proxy's reports refresh the page.
class Q_DECL_EXPORT hemisphereUiUsbLogging_t : public QWidget {
    Q_OBJECT
public:
    // A row of the file list, holding the file name as sent.
    class item_t : public QTreeWidgetItem {
    public:
        explicit item_t(const std::string& name);
        ~item_t() override;
        const std::string& name() const { return name_; }

    private:
        std::string name_;
    };

    explicit hemisphereUiUsbLogging_t(vorn_common_qt::remoteBramlet_t* proxy);
    ~hemisphereUiUsbLogging_t() override;

private slots:
    void query();
    void requestNewFile();
    void openNewFile();
    void closeFile();
    void overwriteConfirmed(int result);
    void appendSelected();
    void confirmOverwrite();
    void updateSelection();
    void updateConnectedState();
    void updateOpenFile();
    void updateFreeSpace();
    void clearFiles();
    void addFile(const std::string& name);
    void configureRinex();

private:
    item_t* itemForFile(const std::string& name) const;
    item_t* selectedItem() const;

    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
