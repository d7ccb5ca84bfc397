#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class QWidget;

namespace vorn_common_qt_gui {

using styleTags_t = QSet<QString>;

// Quality levels as style tags.
struct widgetQuality_t
{
    static const QString goodString; // "good"
    static const QString warnString; // "warn"
    static const QString badString;  // "bad"
};

// Style sheets chosen by tags. A sheet is registered for a set of tags; a
// widget carries tags of its own (its quality, say) and the application has
// global tags (the display mode). A widget gets the sheet whose tags all
// stand among the global and its own tags; of several, the one with the
// most tags.
class styleManager_t : public QObject
{
    Q_OBJECT

public:
    static styleManager_t *get();

    styleTags_t globalTags() const;
    void setGlobalTags(const styleTags_t &tags);
    void setSheet(const styleTags_t &tags, const QString &sheet);
    // The sheet for these tags together with the global ones ("" if none).
    QString sheetFor(const styleTags_t &widgetTags) const;

    // Gives the widget its tags and its sheet, now and on every change.
    void setWidgetTags(QWidget *widget, const styleTags_t &tags);
    void removeWidget(QWidget *widget);

signals:
    void globalTagsChanged(const vorn_common_qt_gui::styleTags_t &tags);

private:
    styleManager_t();
    void apply(QWidget *widget, const styleTags_t &tags) const;
    void applyAll();

    styleTags_t m_globalTags;
    QList<QPair<styleTags_t, QString>> m_sheets;
    QHash<QWidget *, QPair<QPointer<QWidget>, styleTags_t>> m_widgets;
};

} // namespace vorn_common_qt_gui
