/*
 * Ties a menu title to a window and gathers such pages in a group that opens, hides, saves and
 * closes them. addPage makes the menu action that shows the page and connects the group's signals
 * to it; a page around a tarselDialog_t also gets clock ticks and reports its configuration
 * changes back. The group remembers the sub-window name, so pages added later get it too.
 */
#include "vorn_common_qt_gui/tarselPage.h"

#include "vorn_common_qt_gui/tarselDialog.h"

#include <QAction>

namespace vorn_common_qt_gui {

namespace {

// "Solution Control..." -> "Solution Control"
QString windowTitleOf(const QString &title)
{
    QString text = title;
    // The ampersand marks a menu shortcut and has no use in a window title; a doubled one
    // disappears as well.
    text.remove(QLatin1Char('&'));
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.trimmed();
}

} // namespace

// Ownership is settled here once: a widget without a parent belongs to the page from now on, even
// if it gets a parent later.
tarselPage_t::tarselPage_t(const QString &title, QWidget *widget, QObject *parent)
    : QObject(parent), m_title(title), m_widget(widget),
      m_ownsWidget(widget && !widget->parent())
{
    // the menu entry names the window, whatever title the form came with
    if (widget)
        widget->setWindowTitle(windowTitleOf(title));
}

tarselPage_t::~tarselPage_t()
{
    if (m_ownsWidget && m_widget)
        delete m_widget.data();
}

QString tarselPage_t::title() const
{
    return m_title;
}

QWidget *tarselPage_t::widget() const
{
    return m_widget.data();
}

tarselDialog_t *tarselPage_t::dialog() const
{
    return qobject_cast<tarselDialog_t *>(m_widget.data());
}

void tarselPage_t::setSubWindowName(const QString &name)
{
    // Pages around a tarselDialog_t keep their title, as that class has its own updateWindowTitle.
    // For others, "Sky Plot" with the name "A" becomes "Sky Plot - [A]", and an empty name brings
    // back "Sky Plot".
    if (!m_widget || dialog())
        return;
    const QString own = windowTitleOf(m_title);
    m_widget->setWindowTitle(name.isEmpty() ? own : QStringLiteral("%1 - [%2]").arg(own, name));
}

void tarselPage_t::show()
{
    if (!m_widget)
        return;
    // A widget inside a parent is made a window of its own first. The call goes through QWidget,
    // so it is Qt's test and not tarselDialog_t::isWindow.
    if (!m_widget->isWindow())
        m_widget->setWindowFlags(m_widget->windowFlags() | Qt::Window);
    m_widget->show();
    // show does nothing for a window that is already open behind others, so it is also raised and
    // activated.
    m_widget->raise();
    m_widget->activateWindow();
}

void tarselPage_t::hide()
{
    if (m_widget)
        m_widget->hide();
}

void tarselPage_t::close()
{
    if (m_widget)
        m_widget->close();
}

tarselPageGroup_t::tarselPageGroup_t(QObject *parent) : QObject(parent)
{
    connect(this, &tarselPageGroup_t::newSubWindowName, this, &tarselPageGroup_t::setSubWindowName);
}

void tarselPageGroup_t::setSubWindowName(const QString &name)
{
    m_subWindowName = name;
    for (const entry_t &e : m_entries)
        e.page->setSubWindowName(name);
}

tarselPageGroup_t::~tarselPageGroup_t()
{
    closeAll();
}

QAction *tarselPageGroup_t::addPage(tarselPage_t *page)
{
    if (!page)
        return nullptr;
    // The group takes over a page without a parent; closeAll uses the parent to tell which pages
    // to delete.
    if (!page->parent())
        page->setParent(this);
    auto *action = new QAction(page->title(), this);
    connect(action, &QAction::triggered, page, &tarselPage_t::show);
    connect(this, &tarselPageGroup_t::hideAllSubWindows, page, &tarselPage_t::hide);
    if (tarselDialog_t *dlg = page->dialog()) {
        connect(this, &tarselPageGroup_t::clockTimeout, dlg, &tarselDialog_t::clockTick);
        connect(dlg, &tarselDialog_t::configurationModified, this,
                &tarselPageGroup_t::configurationModified);
    }
    m_entries.append({page, action});
    if (!m_subWindowName.isEmpty())
        page->setSubWindowName(m_subWindowName);
    return action;
}

QList<tarselPage_t *> tarselPageGroup_t::pages() const
{
    QList<tarselPage_t *> out;
    for (const entry_t &e : m_entries)
        out.append(e.page);
    return out;
}

QAction *tarselPageGroup_t::action(const tarselPage_t *page) const
{
    for (const entry_t &e : m_entries) {
        if (e.page == page)
            return e.action;
    }
    return nullptr;
}

void tarselPageGroup_t::saveSettings(zqconfig::config_t &config, int index)
{
    for (const entry_t &e : m_entries) {
        if (tarselDialog_t *dlg = e.page->dialog())
            dlg->saveSettings(config, index);
    }
}

void tarselPageGroup_t::loadSettings(zqconfig::config_t &config, int index)
{
    for (const entry_t &e : m_entries) {
        if (tarselDialog_t *dlg = e.page->dialog())
            dlg->loadSettings(config, index);
    }
}

void tarselPageGroup_t::useDefaults()
{
    for (const entry_t &e : m_entries) {
        if (tarselDialog_t *dlg = e.page->dialog())
            dlg->useDefaults();
    }
}

void tarselPageGroup_t::closeAll()
{
    // The list is emptied before any page closes, so code that runs during close or delete finds
    // no half-deleted entries, and a second call does nothing. Pages with another parent are
    // closed but not deleted.
    const QList<entry_t> entries = m_entries;
    m_entries.clear();
    for (const entry_t &e : entries) {
        e.page->close();
        delete e.action;
        if (e.page->parent() == this)
            delete e.page;
    }
}

void tarselPageGroup_t::hideAll()
{
    emit hideAllSubWindows();
}

} // namespace vorn_common_qt_gui
