#pragma once

namespace VqTolm {

/// The settings of the down converter. A setter writes its whole table to the board's EEPROM and returns 0, or -1 when
/// the board has no store or the value did not reach the chip; the getters then go on delivering the old value. A table
/// that was not found becomes valid with its first write, so whoever repairs one sets all of its values.
class IHwDatablockPelDconData
{
public:
    // A to D all address the one table of trim values.
    virtual int getVtrimAValue(bool& found, int row, int column) = 0;
    virtual int setVtrimAValue(int value, int row, int column) = 0;
    virtual int getVtrimBValue(bool& found, int row, int column) = 0;
    virtual int setVtrimBValue(int value, int row, int column) = 0;
    virtual int getVtrimCValue(bool& found, int row, int column) = 0;
    virtual int setVtrimCValue(int value, int row, int column) = 0;
    virtual int getVtrimDValue(bool& found, int row, int column) = 0;
    virtual int setVtrimDValue(int value, int row, int column) = 0;

    virtual int getLevelPre2Value(bool& found, int row, int column) = 0;
    virtual int setLevelPre2Value(int value, int row, int column) = 0;
    virtual unsigned getNumberOfVtrimCalValue(bool& found) = 0;
    virtual unsigned getNumberOfDconLimiterFreq(bool& found) = 0;
    virtual double getDconLimiterFreqNodeValue(int row, bool& found, int column) = 0;
    virtual double getDconLimiterMaxVoltageValue(int row, bool& found, int column) = 0;
    virtual double getDconLimiterMaxVoltagePumOnValue(int row, bool& found, int column) = 0;

    virtual ~IHwDatablockPelDconData() = default;
};

} // namespace VqTolm
