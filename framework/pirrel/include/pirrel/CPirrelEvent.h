#pragma once

#include <QEvent>
#include <QString>

#include <cstdint>
#include <limits>

namespace VqTolm {

/// Tells the GUI to show or to remove an entry of the history or of the active errors.
class CPirrelEvent : public QEvent
{
public:
    static constexpr Type showEntry = static_cast<Type>(1001);
    static constexpr Type removeEntry = static_cast<Type>(1002);
    /// The index of a repeat of the newest history entry.
    static constexpr std::int32_t repeatIndex = std::numeric_limits<std::int32_t>::max();

    CPirrelEvent(Type type, std::int32_t position) : QEvent(type), index(position) {}

    std::int32_t index;
    std::int32_t code = 0;
    std::int32_t scpiErrNo = 0;
    std::int32_t userValue = 0;
    bool inHistory = false; ///< The list that a removal concerns.
    QString timeText;
    QString levelWord;
    QString pathLetter;
    QString text;
    QString devDep;
    QString helpText;
};

} // namespace VqTolm
