#include "tarsel/splitter.h"

#include "zqconfig/config.h"

namespace tarsel {

splitter_t::splitter_t(Qt::Orientation orientation, QWidget *parent) : QSplitter(orientation, parent) {}

void splitter_t::saveSettings(zqconfig::config_t &config, const std::string &prefix) const
{
    const QList<int> s = sizes();
    config.set(prefix + "splitter_count", int(s.size()));
    for (int i = 0; i < s.size(); ++i)
        config.set(prefix + "splitter_pos_" + std::to_string(i), s[i]);
}

void splitter_t::loadSettings(zqconfig::config_t &config, const std::string &prefix)
{
    int count = 0;
    if (!config.get(prefix + "splitter_count", count) || count != this->count())
        return;
    QList<int> s;
    for (int i = 0; i < count; ++i) {
        int v = 0;
        if (!config.get(prefix + "splitter_pos_" + std::to_string(i), v) || v < 0)
            return;
        s << v;
    }
    setSizes(s);
}

} // namespace tarsel
