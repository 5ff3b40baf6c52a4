#include <pirrel/CPirrelSnapshot.h>

#include "CPirrelImpl.h"
#include "KeptFiles.h"

namespace VqTolm {

struct CPirrelSnapshot::Copy
{
    bool multiPath = false;
    std::optional<CPirrelImpl::State> manager; ///< none while there is no manager
    KeptFiles files;                           ///< noting from the moment the copy is made
};

CPirrelSnapshot::CPirrelSnapshot()
{
    auto copy = std::make_unique<Copy>();
    const std::lock_guard lock(CPirrel::instanceMutex());
    copy->multiPath = CPirrel::s_bMultiPath;
    if (CPirrel::s_Instance)
        copy->manager = CPirrel::s_Impl->state();
    if (copy->manager && copy->manager->log)
        KeptFiles::noteAll({copy->manager->log->file.path, copy->manager->log->file.backupPath});
    m_copy = std::move(copy);
}

CPirrelSnapshot::~CPirrelSnapshot()
{
    const std::lock_guard lock(CPirrel::instanceMutex());
    // The log closes its file before the file gets its bytes back, and opens it again after.
    if (CPirrel::s_Instance)
        CPirrel::s_Impl->closeLog();
    m_copy->files.putBack();
    if (!m_copy->manager) {
        delete std::exchange(CPirrel::s_Instance, nullptr);
    } else {
        if (!CPirrel::s_Instance)
            CPirrel::s_Instance = new CPirrel;
        CPirrel::s_Impl->setState(*m_copy->manager);
    }
    CPirrel::s_bMultiPath = m_copy->multiPath;
}

} // namespace VqTolm
