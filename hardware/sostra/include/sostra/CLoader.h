#pragma once

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace VqTolm {

class CLoaderInterface;
class CLoaderInterfaceImp;
class CMessageInterface;
class IClass;
class IExportInterface;
struct PluginLibrary;

/// Loads a plug-in library when one of its classes is first asked for. Beside each library lies a list file (*.lst)
/// of the same base name with its class ids, one to a line. For one thread.
class CLoader
{
public:
    /// The libraries of `defaultDir` serve everybody; those of a folder in `pluginDir` serve the interfaces of that
    /// name. A null folder is the working directory. The sink may be null.
    CLoader(CMessageInterface* sink, const char* defaultDir, const char* pluginDir);
    ~CLoader();

    /// The default interface for a null or empty name, else a new one. The loader owns both kinds. Null when the folder
    /// cannot be read or a limit is reached.
    CLoaderInterface* getLoaderInterface(const char* name);
    /// Makes the object known to all interfaces. 0 when done, 1 when refused.
    int registerObject(IClass* object);

private:
    friend class CLoaderInterfaceImp;

    // Both by class id.
    using ProviderTable = std::array<IExportInterface*, 1000>;
    using ObjectTable = std::array<IClass*, 30>;

    bool readListFiles(const QString& name);
    void loadPlugin(PluginLibrary& library);
    void findProviders(int classId, const QString& name, ProviderTable& providers);
    void releaseLoaderInterface(CLoaderInterface* loaderInterface);
    QString directoryOf(const QString& name) const;
    void report(const QString& text) const;

    CMessageInterface* m_sink;
    QString m_defaultDir;
    QString m_pluginDir;
    std::vector<std::unique_ptr<PluginLibrary>> m_libraries;
    std::unique_ptr<CLoaderInterfaceImp> m_defaultInterface;
    std::vector<std::unique_ptr<CLoaderInterfaceImp>> m_namedInterfaces;
    ObjectTable m_classTable{};
};

} // namespace VqTolm
