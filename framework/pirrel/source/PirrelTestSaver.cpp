#include <pirrel/PirrelTestSaver.h>

#include "CPirrelImpl.h"

namespace VqTolm {

struct PirrelTestSaver::Copy
{
    bool multiPath = false;
    std::optional<CPirrelImpl::State> manager; ///< none while there is no manager
};

PirrelTestSaver::PirrelTestSaver()
{
    auto copy = std::make_unique<Copy>();
    const std::lock_guard lock(CPirrel::instanceMutex());
    copy->multiPath = CPirrel::s_bMultiPath;
    if (CPirrel::s_Instance)
        copy->manager = CPirrel::s_Impl->state();
    m_copy = std::move(copy);
}

PirrelTestSaver::~PirrelTestSaver()
{
    const std::lock_guard lock(CPirrel::instanceMutex());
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
