/*
 * Registers the live KeptFiles objects in one process-wide list, so that a single static call can
 * have them all save a file's bytes before it changes.
 */
#include "KeptFiles.h"

#include <fennox/Log.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace VqTolm {

namespace {

struct Keepers
{
    // Guards the list, and is also held while noteAll fills the maps of its members.
    std::mutex mutex;
    std::vector<KeptFiles*> alive;
};

Keepers& keepers()
{
    // Never destroyed, like the manager whose log files it watches.
    static Keepers& instance = *new Keepers;
    return instance;
}

} // namespace

KeptFiles::KeptFiles()
{
    const std::lock_guard lock(keepers().mutex);
    keepers().alive.push_back(this);
}

KeptFiles::~KeptFiles()
{
    const std::lock_guard lock(keepers().mutex);
    auto& alive = keepers().alive;
    alive.erase(std::remove(alive.begin(), alive.end(), this), alive.end());
}

void KeptFiles::noteAll(const QStringList& paths)
{
    const std::lock_guard lock(keepers().mutex);
    for (KeptFiles* keeper : keepers().alive) {
        for (const QString& path : paths)
            keeper->note(path);
    }
}

void KeptFiles::note(const QString& path)
{
    // An entry that exists stays as it is, so the bytes noted first win over later ones.
    m_files.try_emplace(path, path);
}

void KeptFiles::putBack() const
{
    for (const auto& [path, file] : m_files) {
        if (!file.putBack())
            driLog(nullptr, 0, "Cannot restore %s", qPrintable(path));
    }
}

} // namespace VqTolm
