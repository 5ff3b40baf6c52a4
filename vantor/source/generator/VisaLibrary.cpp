#include "generator/VisaLibrary.h"

#include <type_traits>

namespace VqTolm {

void VisaLibrary::load()
{
    const auto bind = [this](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(m_library.symbol(name));
        return function != nullptr;
    };
    const bool complete = Platform::Visa::openLibrary(m_library) &&
                          bind(m_functions.viOpenDefaultRM, "viOpenDefaultRM") && bind(m_functions.viOpen, "viOpen") &&
                          bind(m_functions.viClose, "viClose") && bind(m_functions.viWrite, "viWrite") &&
                          bind(m_functions.viRead, "viRead") && bind(m_functions.viSetAttribute, "viSetAttribute");
    if (!complete)
        unload();
}

void VisaLibrary::unload()
{
    m_functions = {};
    m_library.close();
}

} // namespace VqTolm
