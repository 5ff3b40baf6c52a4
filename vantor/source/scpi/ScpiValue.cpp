/*
 * Splits an argument at blanks and turns it into a verdict, a number and a note whether a unit was
 * given. An empty text is a command error in all three readers, while a first word that cannot be
 * read gives the verdict `ignored`. Words are compared exactly, which is why the text must already
 * be in upper case.
 */
#include "scpi/ScpiValue.h"

#include "multiplier/ModelAndBand.h"
#include "multiplier/NumberText.h"

#include <QStringList>

namespace VqTolm {

namespace {

constexpr std::pair<const char*, double> unitsPerGigahertz[] = {{"GHZ", 1.0}, {"MHZ", 1e3}, {"KHZ", 1e6}, {"HZ", 1e9}};

QStringList wordsOf(const QString& text)
{
    return text.split(' ', Qt::SkipEmptyParts);
}

} // namespace

ScpiValue readOutputState(const QString& text)
{
    const QStringList words = wordsOf(text);
    if (words.isEmpty())
        return {ScpiValue::commandError};
    if (words[0] == "ON" || words[0] == "1")
        return {ScpiValue::accepted, 1.0};
    if (words[0] == "OFF" || words[0] == "0")
        return {ScpiValue::accepted, 0.0};
    return {};
}

ScpiValue readFrequency(const QString& text)
{
    const QStringList words = wordsOf(text);
    if (words.isEmpty() || words.size() > 2)
        return {ScpiValue::commandError};
    const auto number = finiteNumber(words[0]);
    if (!number)
        return {};
    if (words.size() == 1)
        return *number > 0.0 ? ScpiValue{ScpiValue::accepted, *number / hertzPerGigahertz} : ScpiValue{};

    // The divisor is how many of the unit make one GHz: "500 MHZ" gives 500 / 1000 = 0.5.
    for (const auto& [unit, divisor] : unitsPerGigahertz) {
        if (words[1] == unit)
            return {ScpiValue::accepted, *number / divisor, true};
    }
    return {};
}

ScpiValue readLevel(const QString& text)
{
    const QStringList words = wordsOf(text);
    if (words.isEmpty())
        return {ScpiValue::commandError};
    const auto number = finiteNumber(words[0]);
    if (!number || words.size() > 2)
        return {};

    const bool hasUnit = words.size() == 2;
    // A wrong unit is a command error here, whereas readFrequency() ignores it.
    if (hasUnit && words[1] != "DBM")
        return {ScpiValue::commandError};
    return {ScpiValue::accepted, *number, hasUnit};
}

} // namespace VqTolm
