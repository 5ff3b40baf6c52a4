#pragma once

#include <sostra/CMessageInterface.h>

#include <string>
#include <vector>

namespace VqTolm {

/// Writes the messages of the loader and the plug-ins to the trace module "ZAR", and hands their errors to the error
/// manager. For the thread that drives the loader.
class CMessageZar : public CMessageInterface
{
public:
    /// Registers the codes that the plug-ins' errors are reported under, unless that has been done.
    static void registerErrors();

    CMessageZar();
    ~CMessageZar() override;
    CMessageZar(const CMessageZar&) = delete;
    CMessageZar& operator=(const CMessageZar&) = delete;

    void println(int messageClass, const char* text, int level, int code, const char* file, int line) override;
    bool isActive(int level, int messageClass) override;
    [[gnu::format(printf, 8, 9)]] int message(int messageClass, int level, int mode, int code, const char* file,
                                              int lineAndPath, const char* format, ...) override;
    int registerClass(const char* name) override;

private:
    /// Gives the trace core the class names, filled up with blanks to at least `width`.
    void describeClasses(std::size_t width);

    unsigned int m_moduleId = 0;
    std::vector<std::string> m_classNames{"ZAR "};
};

} // namespace VqTolm
