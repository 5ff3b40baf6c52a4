#include <pirrel/PirrelTestSaver.h>

#include "CPirrelImpl.h"

namespace VqTolm {

struct PirrelTestSaver::Copy
{
    bool multiPath = false;
    /// The manager that was there, with its log and the file that the log holds open; none while there was none.
    mutable std::unique_ptr<CPirrelImpl> manager;
};

PirrelTestSaver::PirrelTestSaver()
{
    auto copy = std::make_unique<Copy>();
    const std::lock_guard lock(CPirrel::instanceMutex());
    copy->multiPath = CPirrel::s_bMultiPath;
    if (CPirrel::s_Instance) {
        // The test goes on with a manager that holds the same in memory but has no log: the log stays aside untouched,
        // so that neither its file is reopened afterwards nor the test writes into it.
        auto forTest = std::make_unique<CPirrelImpl>();
        CPirrelImpl& live = *CPirrel::s_Impl;
        const CPirrelImpl::Lock liveLock(live.m_mutex);
        forTest->m_registry = live.m_registry;
        forTest->m_pending = live.m_pending;
        forTest->m_deferredSignals = live.m_deferredSignals;
        forTest->m_absorbedCodes = live.m_absorbedCodes;
        forTest->m_infoTexts = live.m_infoTexts;
        forTest->m_batchDepth = live.m_batchDepth;
        forTest->m_flushDeferred = live.m_flushDeferred;
        forTest->m_absorbAll = live.m_absorbAll;
        forTest->m_hasBuiltInErrors = live.m_hasBuiltInErrors;
        forTest->m_anchor = live.m_anchor.load();
        copy->manager.reset(std::exchange(CPirrel::s_Impl, forTest.release()));
    }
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
        // The test's manager goes, and with it any log that the test opened.
        delete std::exchange(CPirrel::s_Impl, m_copy->manager.release());
    }
    CPirrel::s_bMultiPath = m_copy->multiPath;
}

} // namespace VqTolm
