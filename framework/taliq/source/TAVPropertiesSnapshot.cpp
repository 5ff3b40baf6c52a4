/*
 * Copies the property store's state when made and puts that copy back when destroyed, so changes
 * in between are undone.
 */
#include <taliq/TAVPropertiesSnapshot.h>

#include "PropertyStore.h"

namespace VqTolm {

struct TAVPropertiesSnapshot::Copy
{
    PropertyStore::State state;
};

TAVPropertiesSnapshot::TAVPropertiesSnapshot() : m_copy(new Copy{PropertyStore::instance().state()}) {}

TAVPropertiesSnapshot::~TAVPropertiesSnapshot()
{
    PropertyStore::instance().setState(m_copy->state);
}

} // namespace VqTolm
