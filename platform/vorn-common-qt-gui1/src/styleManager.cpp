/*
 * Chooses a style sheet for each registered widget by matching tags, and sets it again when the
 * tags or the sheets change. A sheet is stored under a set of tags; it fits a widget when the
 * global tags joined with the widget's own contain that set, and the fitting sheet with the
 * largest set wins. Changes of global tags or sheets go through applyAll, a change of one widget's
 * tags goes straight to apply.
 */
#include "vorn_common_qt_gui/styleManager.h"

#include <QWidget>

namespace vorn_common_qt_gui {

const QString widgetQuality_t::goodString = QStringLiteral("good");
const QString widgetQuality_t::warnString = QStringLiteral("warn");
const QString widgetQuality_t::badString = QStringLiteral("bad");

styleManager_t::styleManager_t() = default;

styleManager_t *styleManager_t::get()
{
    static styleManager_t *instance = new styleManager_t;
    return instance;
}

styleTags_t styleManager_t::globalTags() const
{
    return m_globalTags;
}

void styleManager_t::setGlobalTags(const styleTags_t &tags)
{
    if (tags == m_globalTags)
        return;
    m_globalTags = tags;
    applyAll();
    emit globalTagsChanged(tags);
}

void styleManager_t::setSheet(const styleTags_t &tags, const QString &sheet)
{
    for (auto &entry : m_sheets) {
        if (entry.first == tags) {
            entry.second = sheet;
            applyAll();
            return;
        }
    }
    m_sheets.append({tags, sheet});
    applyAll();
}

QString styleManager_t::sheetFor(const styleTags_t &widgetTags) const
{
    const styleTags_t all = m_globalTags + widgetTags;
    // With sheets for {a} and {a, b}, a widget whose joined tags are {a, b, c} gets the second.
    // The strict comparison leaves a tie to the sheet stored first.
    const QPair<styleTags_t, QString> *best = nullptr;
    for (const auto &entry : m_sheets) {
        if (all.contains(entry.first) && (!best || entry.first.size() > best->first.size()))
            best = &entry;
    }
    return best ? best->second : QString();
}

void styleManager_t::setWidgetTags(QWidget *widget, const styleTags_t &tags)
{
    if (!widget)
        return;
    // Connected once per widget: setting tags again must not stack up more handlers.
    if (!m_widgets.contains(widget))
        connect(widget, &QObject::destroyed, this,
                [this, widget] { m_widgets.remove(widget); });
    m_widgets.insert(widget, {QPointer<QWidget>(widget), tags});
    apply(widget, tags);
}

void styleManager_t::removeWidget(QWidget *widget)
{
    if (m_widgets.remove(widget))
        disconnect(widget, &QObject::destroyed, this, nullptr);
}

void styleManager_t::apply(QWidget *widget, const styleTags_t &tags) const
{
    const QString sheet = sheetFor(tags);
    // Setting a style sheet makes Qt style the widget anew, so an equal one is skipped.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void styleManager_t::applyAll()
{
    for (const auto &entry : std::as_const(m_widgets)) {
        if (entry.first)
            apply(entry.first.data(), entry.second);
    }
}

} // namespace vorn_common_qt_gui
