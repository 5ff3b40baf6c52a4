/*
 * Maps three bar graph names to indices and posts values to the object registered under an index,
 * which receives them through its thread's event loop.
 */
#include <umbrix/CBarGraphObjPool.h>

#include <QCoreApplication>
#include <QStringList>

namespace VqTolm {

std::array<QPointer<QObject>, 3> CBarGraphObjPool::s_arpBarGraphObjPool;

int CBarGraphObjPool::getBarGraphId(const QString& name)
{
    // The position in this list is the index into the pool, so both need the same length and
    // order.
    const QStringList names{"IdBarGraphRfPowSensMeasRespFreqProgress", "IdBarGraphRfPowSensMeasRespPowProgress",
                            "IdBarGraphRfPowSensMeasRespTimeProgress"};
    return names.indexOf(name);
}

void CBarGraphObjPool::setBarGraph(int index, QObject* object)
{
    // The cast turns -1, the result for an unknown name, into a huge number, so one comparison
    // rejects both ends.
    if (static_cast<std::size_t>(index) < s_arpBarGraphObjPool.size())
        s_arpBarGraphObjPool[index] = object;
}

void CBarGraphObjPool::setBarGraphVal(int index, double value)
{
    // The QPointer turns null when its object is destroyed, and values for it are then dropped. Qt
    // deletes the posted event.
    if (static_cast<std::size_t>(index) < s_arpBarGraphObjPool.size() && s_arpBarGraphObjPool[index])
        QCoreApplication::postEvent(s_arpBarGraphObjPool[index], new CBarGraphEvent(index, value));
}

} // namespace VqTolm
