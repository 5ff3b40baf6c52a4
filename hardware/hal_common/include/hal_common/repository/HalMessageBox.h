#pragma once

#include <fennox/Debug.h>

// The layer's modal pages. Each function gives whether the user pressed OK.

namespace VqTolm {

namespace MessageBoxCode {

constexpr int informationIcon = 1;
constexpr int criticalIcon = 3;
constexpr int ok = 1;
constexpr int cancel = 2;
constexpr int okAlone = 17;

} // namespace MessageBoxCode

inline bool showInformationPage(const QString& title, const QString& page)
{
    using namespace MessageBoxCode;
    return Debug::debugMessageBox(title, page, true, informationIcon, okAlone, 0, 0) == ok;
}

inline bool showCriticalPage(const QString& title, const QString& page, int button0 = MessageBoxCode::okAlone,
                             int button1 = 0)
{
    using namespace MessageBoxCode;
    return Debug::debugMessageBox(title, page, true, criticalIcon, button0, button1, 0) == ok;
}

} // namespace VqTolm
