/*
 * Reads the model text and the input band from a multiplier's SOlOrvInfo and derives from them
 * whether it is programmed, which band text fits and where its output band begins and ends.
 */
#include "multiplier/ModelAndBand.h"

#include <common/Latin1.h>

#include <cmath>

namespace VqTolm {

namespace {

// Whole hertz: dividing by the factor and multiplying again must not put the band's own edge out of range.
double outputGigahertz(const SOlOrvInfo& info, double inputFrequency)
{
    return std::round(info.multiplier * inputFrequency) / hertzPerGigahertz;
}

} // namespace

bool isUnprogrammed(const SOlOrvInfo& info)
{
    return latin1Field(info.model).contains(QLatin1String("xxx"), Qt::CaseInsensitive);
}

int modelNumber(const SOlOrvInfo& info)
{
    // All digits are joined, wherever they stand. A text without digits, or a number too large for
    // an int, gives 0, for which bandText() is empty.
    QString digits;
    for (const QChar character : latin1Field(info.model)) {
        if (character.isDigit())
            digits += character;
    }
    return digits.toInt();
}

QString bandText(const SOlOrvInfo& info)
{
    switch (modelNumber(info)) {
    case 75: return "50 - 75 GHz";
    case 90: return "60 - 90 GHz";
    case 110: return "75 - 110 GHz";
    case 170: return "110 - 170 GHz";
    default: return {};
    }
}

double lowestOutputFrequency(const SOlOrvInfo& info)
{
    return outputGigahertz(info, info.minInputFrequency);
}

double highestOutputFrequency(const SOlOrvInfo& info)
{
    return outputGigahertz(info, info.maxInputFrequency);
}

} // namespace VqTolm
