/*
 * Converts connection states to display texts and back through one table indexed by the state's
 * numeric value, so the table order must follow the enum.
 */
#include "tarsel/deviceStatus.h"

#include "vorn-common-qt/strings.h"

namespace tarsel {

namespace {
const QString statusTexts[] = {QStringLiteral("Disconnected"), QStringLiteral("Connecting"),
                               QStringLiteral("Connected")};
}

const QString &deviceStatusTypeString(const deviceStatusType_t &status)
{
    const int s = int(status);
    if (s < 0 || s > 2)
        return vorn_common_qt::UnknownString;
    return statusTexts[s];
}

deviceStatusType_t deviceStatusTypeFromString(const QString &text)
{
    for (int i = 0; i < 3; ++i)
        if (statusTexts[i] == text)
            return deviceStatusType_t(i);
    // Unknown text gives 3, which deviceStatusTypeString() turns into UnknownString.
    return deviceStatusType_t(3);
}

} // namespace tarsel
