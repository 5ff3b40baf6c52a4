/*
 * Holds the process-wide switches and the trace file, and lends the property calls to Debug while
 * somebody uses the utility layer. initUtility and exitUtility count their users under a mutex:
 * the first one connects Debug to the properties and the last one disconnects it. The other shared
 * values are separate atomics, so they can be read without that mutex and regardless of the count.
 */
#include <taliq/TAVUtility.h>

#include <fennox/Debug.h>
#include <fennox/IUtilityInterface.h>
#include <fennox/LogFile.h>
#include <platform/Clock.h>
#include <taliq/TAVProperties.h>

#include <QDateTime>
#include <QFileInfo>

#include <atomic>
#include <mutex>

namespace VqTolm {

namespace {

// Hands Debug's requests on to TAVProperties. Debug keeps a bare pointer to this object, which
// therefore lives in Utility and is not destroyed.
class TraceSettingsAccess : public IUtilityInterface
{
public:
    int getIntegerProperty(const QString& section, const QString& key, int defaultValue) override
    {
        return TAVProperties::getIntegerProperty(section, key, defaultValue);
    }

    QString getStringProperty(const QString& section, const QString& key, const QString& defaultValue) override
    {
        return TAVProperties::getStringProperty(section, key, defaultValue);
    }

    void setIntegerProperty(const QString& section, const QString& key, int value) override
    {
        TAVProperties::setIntegerProperty(section, key, value);
    }

    void setStringProperty(const QString& section, const QString& key, const QString& value) override
    {
        TAVProperties::setStringProperty(section, key, value);
    }

    double getProcessorClock() override { return Platform::Clock::ticksPerSecond; }
};

struct Utility
{
    std::mutex usesMutex;
    int uses = 0;
    TraceSettingsAccess traceSettings;
    LogFile traceFile{logFolder() + "/Utility.log"};
    std::atomic_bool simulated{false};
    std::atomic_uint family{0};
    std::atomic<TAVAnchorInterface*> anchor{nullptr};
};

Utility& utility()
{
    // Never destroyed: destructors of other statics still end their use.
    static Utility& instance = *new Utility;
    return instance;
}

/// Takes the file's first line and its modification time. Both stay as they are when there is no such file.
void readVersionFile(const QString& name, QString& firstLine, QString& date)
{
    // The name is tried relative to the current folder first and then in the library folder. The
    // first file that opens ends the search, even if it is empty.
    for (const QString& path : {name, QString(TAVProperties::getLibraryPath() + '/' + name)}) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            firstLine = QString::fromLatin1(file.readLine()).trimmed();
            date = QFileInfo(file).lastModified().toString("yyyy-MM-dd; hh:mm:ss");
            return;
        }
    }
}

} // namespace

void TAVUtility::initUtility()
{
    const std::lock_guard lock(utility().usesMutex);
    if (utility().uses++ == 0) {
        // The interface is set before initDebug and withdrawn after exitDebug, so it is in place
        // during both calls.
        Debug::setUtilityInterface(&utility().traceSettings);
        Debug::initDebug();
    }
}

void TAVUtility::exitUtility()
{
    const std::lock_guard lock(utility().usesMutex);
    // A surplus call leaves the count at 0. If it fell to -1, the next initUtility would not see
    // itself as the first user.
    if (utility().uses > 0 && --utility().uses == 0) {
        Debug::exitDebug();
        Debug::setUtilityInterface(nullptr);
    }
}

void TAVUtility::setTargetConfiguration(bool simulated)
{
    utility().simulated = simulated;
}

bool TAVUtility::isSimulated()
{
    return utility().simulated;
}

unsigned int TAVUtility::getPravelFamily()
{
    return utility().family;
}

void TAVUtility::setPravelFamily(unsigned int family)
{
    utility().family = family;
}

void TAVUtility::getVersionInfo(QString& version, QString& date, QString* servicePack, QString* patchVersion)
{
    version = "unknown";
    date = "--.--.----; --:--:--";
    readVersionFile("VersionInfo.txt", version, date);

    // The split is at the last "SP": "2.1SP1SP2" gives version "2.1SP1" and service pack "SP2".
    // Without one the start is the text's end, which leaves the version whole and the service pack
    // empty.
    const int servicePackStart = version.contains("SP") ? version.lastIndexOf("SP") : version.size();
    if (servicePack)
        *servicePack = version.mid(servicePackStart);
    version.truncate(servicePackStart);

    // Clearing first keeps an old text of the caller from passing for a patch version. If the
    // patch file exists, its date replaces that of the version file.
    if (patchVersion) {
        patchVersion->clear();
        readVersionFile("PatchVersionInfo.txt", *patchVersion, date);
    }
}

TAVAnchorInterface* TAVUtility::getAnchorInterface()
{
    return utility().anchor;
}

void TAVUtility::setAnchorInterface(TAVAnchorInterface* anchor)
{
    utility().anchor = anchor;
}

void TAVUtility::traceMessage(const char* text)
{
    traceMessageQ(QString::fromLatin1(text));
}

void TAVUtility::traceMessageQ(const QString& text)
{
    // One trailing newline is taken off, as the text goes out as a line of its own.
    utility().traceFile.writeLine(logTimeStamp() + ' ' + (text.endsWith('\n') ? text.chopped(1) : text));
}

} // namespace VqTolm
