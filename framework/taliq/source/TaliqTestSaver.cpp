#include <taliq/TaliqTestSaver.h>

#include "PropertyStore.h"

namespace VqTolm {

struct TaliqTestSaver::Copy
{
    PropertyStore::State state;
};

TaliqTestSaver::TaliqTestSaver() : m_copy(new Copy{PropertyStore::instance().state()}) {}

TaliqTestSaver::~TaliqTestSaver()
{
    PropertyStore::instance().setState(m_copy->state);
}

} // namespace VqTolm
