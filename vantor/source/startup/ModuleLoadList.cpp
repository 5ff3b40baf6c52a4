/*
 * Reads the module load list with an XML event handler that looks up a method for each known
 * element. Levels record the nesting, so a RegKey counts only inside a Startup element; its type
 * then selects the property to set in TAVProperties. Failures, exceptions included, reach the
 * caller as a plain false.
 */
#include "startup/ModuleLoadList.h"

#include <galdo/CUtilXmlEvntHdlr.h>
#include <taliq/TAVProperties.h>

#include <QFile>
#include <QLoggingCategory>

namespace VqTolm {

namespace {

// Silent unless QT_LOGGING_RULES has "vantor.startup.debug=true".
Q_LOGGING_CATEGORY(startup, "vantor.startup", QtInfoMsg)

void applyRegKey(const QString& type, const QString& value)
{
    // The two names are set only while they are empty, so an earlier name wins over the list. The
    // keys and the memory size overwrite what is there, and an unknown type is skipped.
    if (type == "instrumentName" && TAVProperties::getInstrumentName().isEmpty())
        TAVProperties::setInstrumentName(value);
    else if (type == "subsystemName" && TAVProperties::getSubsystemName().isEmpty())
        TAVProperties::setSubsystemName(value);
    else if (type == "defaultMaster")
        TAVProperties::setDefaultMasterKey(value);
    else if (type == "preferedMaster")
        TAVProperties::setPreferedMasterKey(value);
    else if (type == "requiredMemoryMB")
        TAVProperties::setRequiredMemoryMb(value);
}

class CXmlParseMasterRegKeys : public CUtilXmlEvntHdlr
{
public:
    CXmlParseMasterRegKeys()
    {
        static const Row elements[] = {
            {"Instrument", &CUtilXmlEvntHdlr::elemRclInstrument},
            {"Module", &CUtilXmlEvntHdlr::elemRclModule},
            {"Path", &CUtilXmlEvntHdlr::elemRclPath},
            {"RegKey", asHandler(&CXmlParseMasterRegKeys::elemRclRegKey)},
            {"Root", &CUtilXmlEvntHdlr::elemRclRoot},
            {"Startup", asHandler(&CXmlParseMasterRegKeys::elemRclStartup)},
        };
        setElemTbl(static_cast<int>(std::size(elements)), elements);
        setModuleName("MainStartup");
    }

private:
    int elemRclStartup(const QString&, const QXmlAttributes&, bool start)
    {
        if (start)
            incrLevel("Startup");
        else
            decrLevel();
        return 0;
    }

    int elemRclRegKey(const QString&, const QXmlAttributes& attributes, bool start)
    {
        if (!start) {
            decrLevel();
            return 0;
        }
        const int type = attributes.index(QLatin1String("type"));
        const int value = attributes.index(QLatin1String("value"));
        // incrLevel() stands first so that it runs even for an element that is then rejected: the
        // end tag calls decrLevel() in either case, and the levels would get out of step.
        if (incrLevel("RegKey") && attributes.count() <= maxAttributes && type >= 0 && value >= 0 &&
            isLevel(-1, "Startup"))
            applyRegKey(attributes.value(type), attributes.value(value));
        return 0;
    }
};

void logPaths()
{
    const std::pair<const char*, QString> paths[] = {
        {"getUserRwPath   ", TAVProperties::getUserRwPath()},  {"getSystemRwPath ", TAVProperties::getSystemRwPath()},
        {"getAppRwPath    ", TAVProperties::getAppRwPath()},   {"getDataRoPath   ", TAVProperties::getDataRoPath()},
        {"getLibraryPath  ", TAVProperties::getLibraryPath()},
    };
    // qCDebug() does not evaluate its arguments while the category is silent, though the paths
    // above have been fetched by then.
    for (const auto& [name, path] : paths)
        qCDebug(startup, "%s%s", name, qPrintable(path));
}

} // namespace

bool readModuleLoadList(const char* path)
{
    bool parsed = false;
    try {
        // An exception in the parser leaves `parsed` false. One in logPaths() comes after the
        // assignment, so a list that was read still counts as read.
        parsed = CXmlParseMasterRegKeys().parse(QFile::decodeName(path), true);
        if (parsed)
            logPaths();
    } catch (...) {
        // The result says how far it got.
    }
    return parsed;
}

} // namespace VqTolm
