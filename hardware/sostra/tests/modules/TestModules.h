#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

// A test and the libraries that it has had loaded talk through properties of the application object.

namespace VqTolm::Testing {

inline void noteCall(const QString& call)
{
    qApp->setProperty("calls", qApp->property("calls").toStringList() << call);
}

/// What the libraries have noted since the last time, separated by ", ".
inline QString takeCalls()
{
    const QString calls = qApp->property("calls").toStringList().join(", ");
    qApp->setProperty("calls", QStringList());
    return calls;
}

/// The family that a layer created for this model number reports; without one, it makes no repository.
inline QByteArray familyProperty(int modelNumber)
{
    return "family" + QByteArray::number(modelNumber);
}

constexpr char pluginExportsNothing[] = "pluginExportsNothing";
constexpr char pluginThrowsAtEnd[] = "pluginThrowsAtEnd";

/// The application object outlives every test, so a fixture keeps one of these to take back, at its end, what the
/// test and the libraries have said through it.
class ModuleTalk
{
public:
    ModuleTalk() = default;
    ModuleTalk(const ModuleTalk&) = delete;
    ModuleTalk& operator=(const ModuleTalk&) = delete;

    ~ModuleTalk()
    {
        for (const QByteArray& name : qApp->dynamicPropertyNames()) {
            if (name == "calls" || name.startsWith("family") || name == pluginExportsNothing ||
                name == pluginThrowsAtEnd)
                qApp->setProperty(name.constData(), QVariant());
        }
    }
};

} // namespace VqTolm::Testing
