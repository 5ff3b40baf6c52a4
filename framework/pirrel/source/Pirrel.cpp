/*
 * Gives the program one manager object, created on first access, and passes its calls on to a
 * CPirrelImpl. Constructing the CPirrel creates the implementation and destroying it deletes that,
 * so s_Impl can be used while s_Instance exists. The instance mutex covers lookup, creation and
 * deletion here, but not the forwarded calls, which run after getInstance has released it. The
 * shorter overloads of set, unset and signal fill in TavPathNone or an empty text and end in the
 * overload that reaches the implementation.
 */
#include <pirrel/Pirrel.h>

#include "CPirrelImpl.h"

namespace VqTolm {

CPirrel* CPirrel::s_Instance = nullptr;
CPirrelImpl* CPirrel::s_Impl = nullptr;
// Atomic because the path helpers read it without taking the instance mutex.
std::atomic<bool> CPirrel::s_bMultiPath{false};

std::mutex& CPirrel::instanceMutex()
{
    // Never destroyed, like the manager.
    static std::mutex& mutex = *new std::mutex;
    return mutex;
}

CPirrel& Pirrel()
{
    return CPirrel::getInstance();
}

// The manager is not destroyed at the end of the process, because the destructors of other statics may report errors.
CPirrel& CPirrel::getInstance()
{
    const std::lock_guard lock(instanceMutex());
    // The mutex is not recursive and stays locked while the constructors run, so neither CPirrel
    // nor CPirrelImpl may call Pirrel() while it is being constructed.
    if (!s_Instance)
        s_Instance = new CPirrel;
    return *s_Instance;
}

void CPirrel::deleteInstance()
{
    const std::lock_guard lock(instanceMutex());
    // The pointer is cleared before the destructor runs, and a later getInstance builds a fresh
    // manager. References handed out earlier dangle from here on.
    delete std::exchange(s_Instance, nullptr);
}

CPirrel::CPirrel()
{
    s_Impl = new CPirrelImpl;
}

CPirrel::~CPirrel()
{
    delete std::exchange(s_Impl, nullptr);
}

// With multi-path on, TavPathA gives "(A)" and a path outside A to H gives "(*)"; otherwise the
// prefix is empty.
QString CPirrel::getScpiPathPrefix(TavPath path)
{
    return s_bMultiPath ? QString("(%1)").arg(pathToString(path, "*")) : QString();
}

const char* CPirrel::pathToString(TavPath path, const char* text)
{
    static constexpr const char* letters[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    if (!s_bMultiPath)
        return "";
    // The path itself is the index, so TavPathA to TavPathH must stay 0 to 7 in the order of the
    // letters.
    return path >= TavPathA && path <= TavPathH ? letters[path] : text;
}

// The flag is static and outlives deleteInstance, so a new manager starts with the prefixes still
// on.
void CPirrel::setMultiPath() const
{
    s_bMultiPath = true;
}

// The unnamed second argument is ignored: the table is passed on without a length.
void CPirrel::registerErrors(const SErrorDefinition* table, int) const
{
    s_Impl->registerErrors(table, false);
}

void CPirrel::registerErrorsOnce(const SErrorDefinition* table, int) const
{
    s_Impl->registerErrors(table, true);
}

bool CPirrel::errorAlreadyRegistered(int code, int) const
{
    return s_Impl->isRegistered(code);
}

QString CPirrel::getErrorText(int code) const
{
    return s_Impl->getErrorText(code);
}

void CPirrel::set(int code) const
{
    set(code, TavPathNone, QString());
}

void CPirrel::set(int code, const QString& text) const
{
    set(code, TavPathNone, text);
}

void CPirrel::set(int code, const char* text) const
{
    set(code, TavPathNone, QString::fromLatin1(text));
}

void CPirrel::set(int code, int path) const
{
    set(code, path, QString());
}

void CPirrel::set(int code, int path, const QString& text) const
{
    s_Impl->set(code, path, text);
}

void CPirrel::set(bool on, int code, int path) const
{
    set(on, code, path, QString());
}

// Switching off ignores the text, because an error is unset by its code and path alone.
void CPirrel::set(bool on, int code, int path, const QString& text) const
{
    if (on)
        set(code, path, text);
    else
        unset(code, path);
}

void CPirrel::unset(int code) const
{
    unset(code, TavPathNone);
}

void CPirrel::unset(int code, int path) const
{
    s_Impl->unset(code, path);
}

void CPirrel::flush() const
{
    s_Impl->flush(true);
}

void CPirrel::flushWithoutFileFlush() const
{
    s_Impl->flush(false);
}

bool CPirrel::getErrorState(int code) const
{
    return s_Impl->getErrorState(code);
}

void CPirrel::invalidateCache() const
{
    s_Impl->invalidateCache();
}

// Calling this has no effect.
void CPirrel::updateDbErrState() const {}

void CPirrel::signal(int code) const
{
    signal(code, TavPathNone, QString());
}

void CPirrel::signal(int code, const QString& text) const
{
    signal(code, TavPathNone, text);
}

void CPirrel::signal(int code, const char* text) const
{
    signal(code, TavPathNone, QString::fromLatin1(text));
}

void CPirrel::signal(int code, int path) const
{
    signal(code, path, QString());
}

void CPirrel::signal(int code, int path, const QString& text) const
{
    s_Impl->signal(code, path, text);
}

void CPirrel::signalScpiError(int scpiErrNo, const char* text, const char* param) const
{
    s_Impl->signalScpiError(scpiErrNo, QString::fromLatin1(text), QString::fromLatin1(param));
}

void CPirrel::openQueue() const
{
    s_Impl->openQueue();
}

void CPirrel::closeQueue() const
{
    s_Impl->closeQueue();
}

void CPirrel::setAbsorbError(int code, bool on) const
{
    s_Impl->setAbsorbError(code, on);
}

void CPirrel::setAbsorbErrors(bool on) const
{
    s_Impl->setAbsorbErrors(on);
}

void CPirrel::initialize() const
{
    s_Impl->initialize();
}

QString CPirrel::getErrorGlobalNext() const
{
    return s_Impl->getErrorGlobalNext();
}

QString CPirrel::getErrorListForScpi(bool active) const
{
    return s_Impl->getErrorListForScpi(active);
}

QString CPirrel::getNextInfoText() const
{
    return s_Impl->getNextInfoText();
}

void CPirrel::destroyAllAnnouncements() const
{
    s_Impl->destroyAllAnnouncements();
}

void CPirrel::postGuiMessage(int code, const QString& text)
{
    s_Impl->postGuiMessage(code, text);
}

bool CPirrel::registerDeviceDependentErrors() const
{
    return s_Impl->registerDeviceDependentErrors();
}

void CPirrel::setPassInfoToScpi(bool pass) const
{
    s_Impl->setPassInfoToScpi(pass);
}

void CPirrel::setTavAnchorInterface(TAVAnchorInterface* anchor) const
{
    s_Impl->setTavAnchorInterface(anchor);
}

} // namespace VqTolm
