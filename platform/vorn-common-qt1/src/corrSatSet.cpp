#include "vorn-common-qt/corrSatSet.h"

#include <QFile>

namespace vorn_common_qt {

namespace {
// Definition files are a few kilobytes; anything far larger is not one.
constexpr qint64 maxFileSize = 1024 * 1024;

const corrSatDef_t* findById(const std::vector<corrSatDef_t>& list, unsigned id)
{
    for (const auto& s : list)
        if (s.id == id)
            return &s;
    return nullptr;
}
} // namespace

corrSatSet_t& corrSatSet_t::instance()
{
    static corrSatSet_t set;
    return set;
}

bool corrSatSet_t::load(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly) || f.size() > maxFileSize)
        return false;
    vorn_wire::satdefs_t defs;
    std::string error;
    if (!vorn_wire::parse_satdefs(f.readAll().toStdString(), defs, &error)) {
        qWarning("satellite definitions %s not loaded: %s", path.c_str(), error.c_str());
        return false;
    }
    defs_ = std::move(defs);
    emit corrSatsUpdated();
    return true;
}

const corrSatDef_t* corrSatSet_t::findSbasSatById(unsigned prn) const
{
    return findById(defs_.sbas, prn);
}

const corrSatDef_t* corrSatSet_t::findWqlSatById(unsigned id) const
{
    return findById(defs_.wql, id);
}

} // namespace vorn_common_qt
