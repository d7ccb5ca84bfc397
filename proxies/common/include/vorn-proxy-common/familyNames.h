#ifndef VORN_PROXY_COMMON_FAMILYNAMES_H
#define VORN_PROXY_COMMON_FAMILYNAMES_H

// Display names that the families of the misket line give the same values
// of their enumerations; a value outside a table is UnknownString. A family
// exports its own named functions over these.

#include "vorn-common-qt/strings.h"

#include "devmsg/shared_setting_values.h"

#include <QString>

#include <cstddef>

namespace vorn_common_qt {
namespace family_names {

// The name of value v in a table, UnknownString outside it.
template <std::size_t N>
QString tableName(const char* const (&table)[N], unsigned v)
{
    return v < N ? QString::fromUtf8(table[v]) : UnknownString;
}

inline QString firmwareComponent(unsigned v) { return tableName(devmsg::quintar_firmware_component_names, v); }
inline QString firmwareUpdateStatus(unsigned v)
{
    static const char* const names[] = {"Not started", "In progress", "Success", "Failure"};
    return tableName(names, v);
}
inline QString antenna(unsigned v)
{
    static const char* const names[] = {"Antenna 1", "Antenna 2"};
    return tableName(names, v);
}
inline QString ethernetSource(unsigned v)
{
    static const char* const names[] = {"COM1 Cable", "WiFi"};
    return tableName(names, v);
}
inline QString wiFiRole(unsigned v)
{
    static const char* const names[] = {"Client", "Access Point"};
    return tableName(names, v);
}
inline QString wiFiSecurity(unsigned v)
{
    static const char* const names[] = {"OPEN", "WPA1", "WPA2"};
    return tableName(names, v);
}

// The first key (ascending) of exactly this name in a map of names; none
// when no entry matches.
template <typename M, typename K>
K keyOfName(const M& names, const QString& name, K none)
{
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value() == name)
            return it.key();
    return none;
}

} // namespace family_names
} // namespace vorn_common_qt

#endif
