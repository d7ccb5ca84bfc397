#pragma once

// Device-GUI bases of the maker's second host application: pages with a
// help page each, kept by a page group, and the device GUI that holds the
// device, its graph set and its quality display widgets.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

#include "vorn_common_qt_gui/qualityDisplayWidget.h"

namespace zqconfig {
class config_t;
}
namespace vorn_common_qt {
class remoteDevice_t;
}

namespace vorn_common_qt_gui {

class deviceGraphSet_t;
class qcConfigWidgetBase_t;
class qcGraphsView_t;
class qualityConfigWidget_t;

class pelkoPage_t : public QObject
{
    Q_OBJECT

public:
    // A parentless widget belongs to the page.
    pelkoPage_t(const QString &title, QWidget *widget, const QString &helpPage,
                QObject *parent = nullptr);
    ~pelkoPage_t() override;

    QString title() const;
    QWidget *widget() const;
    // Relative path of the page's help page ("hemisphere/solution.html").
    QString helpPage() const;

private:
    QString m_title;
    QPointer<QWidget> m_widget;
    QString m_helpPage;
    bool m_ownsWidget;
};

class pelkoPageGroup_t : public QObject
{
    Q_OBJECT

public:
    explicit pelkoPageGroup_t(QObject *parent = nullptr);
    ~pelkoPageGroup_t() override;

    // Keeps the page (null is ignored).
    void addPage(pelkoPage_t *page);
    QList<pelkoPage_t *> pages() const;
    pelkoPage_t *page(const QString &title) const;

private:
    QList<pelkoPage_t *> m_pages;
};

class pelkoDeviceGui_t : public QObject
{
    Q_OBJECT

public:
    // Takes over the graph set (may be null).
    pelkoDeviceGui_t(vorn_common_qt::remoteDevice_t *device, deviceGraphSet_t *graphSet,
                     QObject *parent = nullptr);
    ~pelkoDeviceGui_t() override;

    // The pages of the device; the base has none (null).
    virtual pelkoPageGroup_t *pageGroup();
    // The base keeps no settings of its own: the three do nothing.
    virtual void saveUiSettings(zqconfig::config_t *config, const std::string &prefix) const;
    virtual void loadUiSettings(zqconfig::config_t *config, const std::string &prefix);
    virtual void useDefaultUiSettings();
    // Caller owns the result; the base offers none (null).
    virtual qualityConfigWidget_t *createQualityConfigWidget();
    virtual qcGraphsView_t *createQcGraphsView();
    virtual qcConfigWidgetBase_t *createQcConfigWidget();

    vorn_common_qt::remoteDevice_t *device() const;
    deviceGraphSet_t *graphSet() const;
    // Takes over the widget; null is ignored.
    void addQualityDisplayWidget(qualityDisplayWidget_t *widget);
    QList<qualityDisplayWidget_t *> qualityDisplayWidgets() const;

private:
    QPointer<QObject> m_deviceGuard;
    vorn_common_qt::remoteDevice_t *m_device;
    deviceGraphSet_t *m_graphSet;
    qualityWidgetList_t m_qualityWidgets;
};

} // namespace vorn_common_qt_gui
