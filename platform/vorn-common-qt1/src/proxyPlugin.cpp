/*
 * Maps device type words to the factories that serve them. Factories come from in-process calls to
 * add and from plug-in libraries on disk, which the first find or all loads. An in-process factory
 * wins over a plug-in for the same word, whichever comes first.
 */
#include "vorn-common-qt/proxyPlugin.h"
#include "vorn-common-qt/strings.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace vorn_common_qt {

proxyFactories_t& proxyFactories_t::instance()
{
    static proxyFactories_t factories;
    return factories;
}

void proxyFactories_t::add(remoteDeviceFactory_t* factory)
{
    if (!factory)
        return;
    for (const std::string& t : factory->typeWords())
        byType_.insert(t, factory);
}

void proxyFactories_t::remove(remoteDeviceFactory_t* factory)
{
    // erase returns the next entry, so the loop steps on by itself only when the entry stays.
    for (auto it = byType_.begin(); it != byType_.end();)
        it = it.value() == factory ? byType_.erase(it) : std::next(it);
}

void proxyFactories_t::loadPluginFiles()
{
    if (loaded_)
        return;
    // Set before the scan, so a failed scan is not repeated.
    loaded_ = true;
    const QFileInfo probe(pluginPathname("vorn-proxy-"));
    const QDir dir = probe.absoluteDir();
    for (const QString& file : dir.entryList({"libvorn-proxy-*.so"}, QDir::Files, QDir::Name)) {
        QPluginLoader loader(dir.filePath(file));
        QObject* instance = loader.instance();
        auto* factory = qobject_cast<remoteDeviceFactory_t*>(instance);
        if (!factory) {
            const QString error = instance ? QString("%1: not a proxy plug-in").arg(file)
                                           : loader.errorString();
            qWarning("proxy plug-in not loaded: %s", qPrintable(error));
            // The prefix has 14 characters and ".so" has 3: "libvorn-proxy-abc.so" has 20, which
            // leaves 3, "abc". find looks the error up under that word.
            const QString word = file.mid(14, file.size() - 14 - 3);  // libvorn-proxy-<word>.so
            loadErrors_.insert(word.toStdString(), error);
            continue;
        }
        // Plug-in files do not replace factories registered in-process.
        for (const std::string& t : factory->typeWords())
            if (!byType_.contains(t))
                byType_.insert(t, factory);
    }
}

remoteDeviceFactory_t* proxyFactories_t::find(const std::string& type, QString* error)
{
    loadPluginFiles();
    remoteDeviceFactory_t* f = byType_.value(type, nullptr);
    if (!f && error)
        *error = loadErrors_.value(type);
    return f;
}

QList<remoteDeviceFactory_t*> proxyFactories_t::all()
{
    loadPluginFiles();
    QList<remoteDeviceFactory_t*> out;
    // A factory with several type words has several entries but is listed once.
    for (remoteDeviceFactory_t* f : byType_)
        if (!out.contains(f))
            out.append(f);
    return out;
}

} // namespace vorn_common_qt
