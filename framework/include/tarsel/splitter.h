#pragma once
// A splitter that keeps its sizes in the settings file.

#include <QSplitter>

#include <string>

namespace zqconfig {
class config_t;
}

namespace tarsel {

class splitter_t : public QSplitter
{
    Q_OBJECT
public:
    explicit splitter_t(Qt::Orientation orientation, QWidget *parent = nullptr);
    void saveSettings(zqconfig::config_t &config, const std::string &prefix) const;
    void loadSettings(zqconfig::config_t &config, const std::string &prefix);
};

} // namespace tarsel
