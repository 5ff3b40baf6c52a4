#include <umbrix/UmbrixTestSaver.h>

#include "DaemonConnection.h"
#include "ProgressSlots.h"

namespace VqTolm {

struct UmbrixTestSaver::Copy
{
    Progress::Bookkeeping bookkeeping = Progress::bookkeeping();
    DaemonConnection::State connection = DaemonConnection::instance().state();
};

UmbrixTestSaver::UmbrixTestSaver() : m_copy(new Copy) {}

UmbrixTestSaver::~UmbrixTestSaver()
{
    DaemonConnection::instance().setState(m_copy->connection);
    Progress::setBookkeeping(m_copy->bookkeeping);
}

} // namespace VqTolm
