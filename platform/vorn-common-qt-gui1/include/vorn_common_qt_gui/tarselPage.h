#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;

namespace zqconfig {
class config_t;
}

namespace vorn_common_qt_gui {

class tarselDialog_t;

// One menu page: a title and the widget (a dialog or a plain page widget) that
// the page's action shows. The widget's window is titled by the menu entry
// ("Solution Control..." -> "Solution Control"). A widget given without a Qt
// parent belongs to the page and goes with it.
class tarselPage_t : public QObject
{
    Q_OBJECT

public:
    tarselPage_t(const QString &title, QWidget *widget, QObject *parent = nullptr);
    ~tarselPage_t() override;

    QString title() const;
    QWidget *widget() const;
    // The page's widget when it is a tarselDialog_t, else null.
    tarselDialog_t *dialog() const;
    // Names the window the page belongs to ("Misket - Misket Base") in the
    // title of a plain page widget: "Solution Control - [Misket - Misket
    // Base]". A dialog titles itself.
    void setSubWindowName(const QString &name);

public slots:
    // Shows the widget as a window of its own, raised and active.
    void show();
    void hide();
    void close();

private:
    QString m_title;
    QPointer<QWidget> m_widget;
    bool m_ownsWidget;
};

// The pages of one window, in the order added. Saves, loads and resets the
// dialogs of its pages in that order and relays the window's clock and
// hide requests to them.
class tarselPageGroup_t : public QObject
{
    Q_OBJECT

public:
    explicit tarselPageGroup_t(QObject *parent = nullptr);
    ~tarselPageGroup_t() override;

    // Keeps the page and returns the action (text: the page title) that
    // shows it. A null page gives a null action.
    QAction *addPage(tarselPage_t *page);
    QList<tarselPage_t *> pages() const;
    // The action that shows the given page, or null.
    QAction *action(const tarselPage_t *page) const;

    void saveSettings(zqconfig::config_t &config, int index);
    void loadSettings(zqconfig::config_t &config, int index);
    void useDefaults();

public slots:
    // Closes and drops every page (and its action).
    void closeAll();
    void hideAll();
    // The window's name for every page, those added later too; the group's
    // newSubWindowName signal comes here as well.
    void setSubWindowName(const QString &name);

signals:
    void clockTimeout();
    void hideAllSubWindows();
    void configurationModified();
    void newSubWindowName(const QString &name);

private:
    struct entry_t
    {
        tarselPage_t *page;
        QAction *action;
    };
    QList<entry_t> m_entries;
    QString m_subWindowName;
};

} // namespace vorn_common_qt_gui
