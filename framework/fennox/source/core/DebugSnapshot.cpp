#include <fennox/DebugSnapshot.h>

#include "core/AnalyzerState.h"
#include "core/LogHistory.h"
#include "core/Settings.h"
#include "core/TraceState.h"
#include "window/WindowBridge.h"

#include <fennox/Log.h>

#include <optional>

namespace VqTolm {

namespace {

std::optional<QByteArray> contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

void restore(const QString& path, const std::optional<QByteArray>& bytes)
{
    QFile file(path);
    if (!bytes)
        file.remove();
    else if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(*bytes) < 0)
        driLog(nullptr, 0, "Cannot restore %s", qPrintable(path));
}

} // namespace

struct DebugSnapshot::Copy
{
    TraceState::Values values = traceState().values();
    IUtilityInterface* utility = TraceSettings::utilityInterface();
    bool hasWindow = WindowBridge::hasWindow();
    AnalyzerState::Values analyzer = AnalyzerState::values();
    QStringList logHistory = getLogHistory();
    std::optional<QByteArray> file = values.fileName.isEmpty() ? std::nullopt : contentOf(values.fileName);
    std::optional<QByteArray> oldFile = values.fileName.isEmpty() ? std::nullopt : contentOf(values.fileName + ".old");
};

DebugSnapshot::DebugSnapshot() : m_copy(new Copy) {}

DebugSnapshot::~DebugSnapshot()
{
    if (!m_copy->hasWindow)
        WindowBridge::closeWindow();
    // Setting the name closes the file, which can then get its bytes back.
    traceState().setValues(m_copy->values);
    if (!m_copy->values.fileName.isEmpty()) {
        restore(m_copy->values.fileName, m_copy->file);
        restore(m_copy->values.fileName + ".old", m_copy->oldFile);
    }
    TraceSettings::setUtilityInterface(m_copy->utility);
    AnalyzerState::setValues(m_copy->analyzer);
    setLogHistory(m_copy->logHistory);
}

} // namespace VqTolm
