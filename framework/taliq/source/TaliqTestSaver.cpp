/*
 * Saves the property store's fields in memory and writes them back on destruction, holding the
 * store's mutex for each whole pass. Files written in between stay as they are.
 */
#include <taliq/TaliqTestSaver.h>

#include "PropertyStore.h"

namespace VqTolm {

struct TaliqTestSaver::Copy
{
    FolderLayout layout;
    IniValues presets;
    std::optional<IniValues> values;
    bool initialised = false;
    QString preferredMasterKey;
    QString defaultMasterKey;
};

TaliqTestSaver::TaliqTestSaver()
{
    const PropertyStore& store = PropertyStore::instance();
    const std::lock_guard lock(store.m_mutex);
    // The values follow the order of Copy's members. The two master keys have the same type, so
    // swapping them would still compile.
    m_copy.reset(new Copy{store.m_layout, store.m_presets, store.m_values, store.m_initialised,
                          store.m_preferredMasterKey, store.m_defaultMasterKey});
}

TaliqTestSaver::~TaliqTestSaver()
{
    PropertyStore& store = PropertyStore::instance();
    const std::lock_guard lock(store.m_mutex);
    store.m_layout = m_copy->layout;
    store.m_presets = m_copy->presets;
    // May put back an empty optional, which returns the store to having no values loaded.
    store.m_values = m_copy->values;
    store.m_initialised = m_copy->initialised;
    store.m_preferredMasterKey = m_copy->preferredMasterKey;
    store.m_defaultMasterKey = m_copy->defaultMasterKey;
}

} // namespace VqTolm
