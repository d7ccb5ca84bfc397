#include "tarsel/splitter.h"

#include "zqconfig/config.h"

#include <QApplication>
#include <QEnterEvent>

namespace tarsel {

splitterHandle_t::splitterHandle_t(Qt::Orientation orientation, QSplitter *parent) : QSplitterHandle(orientation, parent)
{
}

void splitterHandle_t::enterEvent(QEnterEvent *event)
{
    QApplication::setOverrideCursor(orientation() == Qt::Vertical ? Qt::SplitVCursor : Qt::SplitHCursor);
    event->accept();
}

void splitterHandle_t::leaveEvent(QEvent *event)
{
    QApplication::restoreOverrideCursor();
    event->accept();
}

splitter_t::splitter_t(QWidget *parent) : QSplitter(parent) { setHandleWidth(5); }

splitter_t::splitter_t(Qt::Orientation orientation, QWidget *parent) : QSplitter(orientation, parent)
{
    setHandleWidth(5);
}

QSplitterHandle *splitter_t::createHandle() { return new splitterHandle_t(orientation(), this); }

void splitter_t::saveSettings(zqconfig::config_t &config, std::string prefix) const
{
    const QList<int> s = sizes();
    if (s.isEmpty())
        return;
    for (int i = 0; i < s.size(); ++i)
        config.set(prefix + "splitter_pos_" + std::to_string(i), s[i]);
    config.set(prefix + "splitter_count", int(s.size()));
}

void splitter_t::loadSettings(zqconfig::config_t &config, std::string prefix)
{
    int n = count();
    config.get(prefix + "splitter_count", n);
    // A count beyond the panes there are is not this splitter's, and the
    // loop below stays as short as the splitter.
    if (n > count())
        return;
    QList<int> s;
    for (int i = 0; i < n; ++i) {
        int v = 0;
        if (config.get(prefix + "splitter_pos_" + std::to_string(i), v))
            s << v;
    }
    if (n > 0 && s.size() == n)
        setSizes(s);
}

} // namespace tarsel
