#include <sostra/CLoader.h>

#include "CLoaderInterfaceImp.h"

#include <platform/DynamicLibrary.h>
#include <sostra/CMessageInterface.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace VqTolm {

struct PluginLibrary
{
    QString fileName;
    QString folderName; ///< Empty for the default directory.
    std::vector<int> classIds;
    Platform::DynamicLibrary module;
    IExportInterface* exports = nullptr;
    void (*deleteExports)(IExportInterface*) = nullptr;
};

namespace {

constexpr std::size_t maxLibraries = 100;
constexpr std::size_t maxNamedInterfaces = 199;
constexpr std::size_t maxListedIds = 1000;
constexpr int maxClassId = 999;
constexpr int maxListLineLength = 49;

QString folderOrCurrent(const char* folder)
{
    return folder ? QFile::decodeName(folder) : ".";
}

/// A line that reads as 0, as every text does, ends the list.
std::vector<int> readClassIds(const QString& path)
{
    std::vector<int> classIds;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return classIds;
    while (!file.atEnd() && classIds.size() < maxListedIds) {
        const QByteArray line = file.readLine(maxListLineLength + 1);
        if (line == "#")
            continue;
        const int value = line.trimmed().toInt();
        if (value == 0)
            break;
        if (value > 0 && value <= maxClassId)
            classIds.push_back(value);
    }
    return classIds;
}

/// Keeps an object until the process ends.
void abandon(std::shared_ptr<void> object)
{
    static auto* const abandoned = new std::vector<std::shared_ptr<void>>;
    abandoned->push_back(std::move(object));
}

} // namespace

CLoader::CLoader(CMessageInterface* sink, const char* defaultDir, const char* pluginDir)
    : m_sink(sink && sink->getVersion() == CMessageInterface::interfaceVersion ? sink : nullptr),
      m_defaultDir(folderOrCurrent(defaultDir)), m_pluginDir(folderOrCurrent(pluginDir))
{}

CLoader::~CLoader()
{
    try {
        for (const auto& library : m_libraries) {
            if (library->deleteExports)
                library->deleteExports(std::exchange(library->exports, nullptr));
            library->classIds.clear();
            library->module.close();
        }
    } catch (const char* text) {
        // A plug-in that could not shut down may still be running, so nothing more is taken away from under it.
        std::fprintf(stderr, "%s\n", text ? text : "");
        for (auto& library : m_libraries)
            abandon(std::move(library));
        abandon(std::move(m_defaultInterface));
        for (auto& named : m_namedInterfaces)
            abandon(std::move(named));
    }
}

CLoaderInterface* CLoader::getLoaderInterface(const char* name)
{
    const QString folderName = QFile::decodeName(name);
    if (folderName.isEmpty()) {
        if (!m_defaultInterface && readListFiles(folderName))
            m_defaultInterface = std::make_unique<CLoaderInterfaceImp>(*this, folderName);
        return m_defaultInterface.get();
    }

    if (m_namedInterfaces.size() >= maxNamedInterfaces)
        return nullptr;
    const bool isKnown = std::any_of(m_namedInterfaces.begin(), m_namedInterfaces.end(),
                                     [&](const auto& named) { return named->name() == folderName; });
    if (!isKnown && !readListFiles(folderName))
        return nullptr;
    return m_namedInterfaces.emplace_back(std::make_unique<CLoaderInterfaceImp>(*this, folderName)).get();
}

int CLoader::registerObject(IClass* object)
{
    const int classId = object ? object->getClassId() : -1;
    if (!isIndexOf(m_classTable, classId) || m_classTable[classId])
        return 1;
    m_classTable[classId] = object;
    return 0;
}

bool CLoader::readListFiles(const QString& name)
{
    if (!name.isEmpty()) {
        const auto isFromFolder = [&](const auto& library) { return library->folderName == name; };
        if (std::any_of(m_libraries.begin(), m_libraries.end(), isFromFolder))
            return true;
        if (m_libraries.size() >= maxLibraries)
            return false;
    }

    const QString path = directoryOf(name) + '/';
    const QDir directory(path);
    if (!directory.exists()) {
        report(QString("CLoader: Error reading directory %1.").arg(path));
        return false;
    }
    for (const QFileInfo& listFile : directory.entryInfoList({"*.lst"}, QDir::Files, QDir::Name)) {
        if (m_libraries.size() >= maxLibraries)
            break;
        PluginLibrary& library = *m_libraries.emplace_back(std::make_unique<PluginLibrary>());
        library.fileName = listFile.completeBaseName() + ".dll";
        library.folderName = name;
        library.classIds = readClassIds(listFile.filePath());
    }
    return true;
}

void CLoader::loadPlugin(PluginLibrary& library)
{
    const QString path = directoryOf(library.folderName) + '/' + library.fileName;
    report("CLoader: Attempting to load " + path);
    if (!library.module.isOpen() && !library.module.open(QFile::encodeName(path).toStdString())) {
        report("CLoader: Failed to load " + path +
               ". Possible causes: dll/so missing, x-bit missing, dependent libraries missing/wrong version.");
        return;
    }
    const auto create =
        reinterpret_cast<IExportInterface* (*)()>(library.module.symbol("CreateExportInterfaceInstance"));
    if (!create) {
        report("CLoader: Failed to aquire function CreateExportInterfaceInstance()");
        return;
    }
    library.exports = create();
    if (!library.exports) {
        report("CLoader: Failed to obtain export interface.");
        return;
    }
    library.deleteExports =
        reinterpret_cast<void (*)(IExportInterface*)>(library.module.symbol("DeleteExportInterfaceInstance"));
    report("CLoader: " + path + " successfully loaded.");
}

// Of several libraries that list a class, the last one provides it.
void CLoader::findProviders(int classId, const QString& name, ProviderTable& providers)
{
    // By index, because a plug-in that is starting up may ask for an interface, which adds libraries.
    for (std::size_t index = 0; index < m_libraries.size(); ++index) {
        PluginLibrary& library = *m_libraries[index];
        const bool isVisible = library.folderName.isEmpty() || library.folderName == name;
        if (!isVisible || std::count(library.classIds.begin(), library.classIds.end(), classId) == 0)
            continue;
        if (!library.exports)
            loadPlugin(library);
        for (const int providedId : library.classIds)
            providers[providedId] = library.exports;
    }
}

void CLoader::releaseLoaderInterface(CLoaderInterface* loaderInterface)
{
    const auto found = std::find_if(m_namedInterfaces.begin(), m_namedInterfaces.end(),
                                    [&](const auto& named) { return named.get() == loaderInterface; });
    if (found != m_namedInterfaces.end())
        m_namedInterfaces.erase(found);
}

QString CLoader::directoryOf(const QString& name) const
{
    return name.isEmpty() ? m_defaultDir : m_pluginDir + '/' + name;
}

void CLoader::report(const QString& text) const
{
    if (m_sink)
        m_sink->println(0, text.toLatin1().constData(), CMessageInterface::LevelTrace, 0, "", 0);
}

} // namespace VqTolm
