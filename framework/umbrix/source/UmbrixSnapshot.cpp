/*
 * Copies the progress bookkeeping and the connection's state on construction and puts both back on
 * destruction, the connection's first, so that a scope can undo its changes.
 */
#include <umbrix/UmbrixSnapshot.h>

#include "DaemonConnection.h"
#include "ProgressSlots.h"

namespace VqTolm {

struct UmbrixSnapshot::Copy
{
    Progress::Bookkeeping bookkeeping = Progress::bookkeeping();
    DaemonConnection::State connection = DaemonConnection::instance().state();
};

UmbrixSnapshot::UmbrixSnapshot() : m_copy(new Copy) {}

UmbrixSnapshot::~UmbrixSnapshot()
{
    DaemonConnection::instance().setState(m_copy->connection);
    Progress::setBookkeeping(m_copy->bookkeeping);
}

} // namespace VqTolm
