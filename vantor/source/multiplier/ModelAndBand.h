#pragma once

#include <hal/IHwOrvIfc.h>

#include <QString>

namespace VqTolm {

constexpr double hertzPerGigahertz = 1e9;

/// The EEPROM of such a multiplier holds no calibration yet, so it is driven by DAC codes.
bool isUnprogrammed(const SOlOrvInfo& info);

/// The digits of the model text: 110 for "ORV-110E".
int modelNumber(const SOlOrvInfo& info);
/// "75 - 110 GHz"; empty for a model that is not one of the family's four.
QString bandText(const SOlOrvInfo& info);

/// The ends of the band, GHz.
double lowestOutputFrequency(const SOlOrvInfo& info);
double highestOutputFrequency(const SOlOrvInfo& info);

} // namespace VqTolm
