#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>

namespace VqTolm {

class CBarGraphEvent : public QEvent
{
public:
    static constexpr Type eventType = User;

    CBarGraphEvent(std::uint32_t id, double value) : QEvent(eventType), m_id(id), m_value(value) {}

    std::uint32_t getId() const { return m_id; }
    double getVal() const { return m_value; }

private:
    std::uint32_t m_id;
    double m_value;
};

/// Posts the values of bar graphs to the objects that draw them, inside the process. Unknown indices are ignored.
class CBarGraphObjPool
{
public:
    /// -1 for an unknown name.
    static int getBarGraphId(const QString& name);
    static void setBarGraph(int index, QObject* object);
    static void setBarGraphVal(int index, double value);

private:
    static std::array<QPointer<QObject>, 3> s_arpBarGraphObjPool;
};

} // namespace VqTolm
