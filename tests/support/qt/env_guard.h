// Environment variables a test changes, put back as they were (set or not)
// when the guard goes.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace hobrak_test {

class env_guard_t {
public:
    explicit env_guard_t(const QStringList& names) : names_(names)
    {
        for (const QString& n : names_)
            if (qEnvironmentVariableIsSet(n.toUtf8()))
                saved_[n] = qgetenv(n.toUtf8());
    }
    ~env_guard_t()
    {
        for (const QString& n : names_)
            saved_.contains(n) ? qputenv(n.toUtf8(), saved_[n]) : qunsetenv(n.toUtf8());
    }
    env_guard_t(const env_guard_t&) = delete;
    env_guard_t& operator=(const env_guard_t&) = delete;

private:
    QStringList names_;
    QHash<QString, QByteArray> saved_;
};

} // namespace hobrak_test
