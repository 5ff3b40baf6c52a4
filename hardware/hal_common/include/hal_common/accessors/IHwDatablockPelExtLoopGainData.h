#pragma once

namespace VqTolm {

/// The gains of the level control loop. `index` is that of a frequency, and `list` that of an entry of the PK list.
/// Every other row or column beside it is 0.
class IHwDatablockPelExtLoopGainData
{
public:
    virtual unsigned getNumberOfLoopGainFreq(bool& found) = 0;
    /// A frequency that repeats the one before it marks a step in the gains, and is delivered a little higher.
    virtual double getLoopGainFreq(int row, bool& found, int column) = 0;
    virtual double getLoopGainPk(int index, bool& found, int row) = 0;
    virtual double getLoopGain_PValueBasePk(int index, bool& found, int row) = 0;
    virtual double getLoopGain_IValueBasePk(int index, bool& found, int row) = 0;
    virtual int getLoopGain_IOffsetBasePk(int index, bool& found, int row) = 0;
    virtual unsigned getLoopGainPkListCount(bool& found) = 0;
    virtual double getLoopGainPkList(int row, bool& found, int column) = 0;
    virtual double getLoopGain_PValueBasePkList(int index, int list, bool& found) = 0;
    virtual double getLoopGain_IValueBasePkList(int index, int list, bool& found) = 0;
    virtual int getLoopGain_IOffsetBasePkList(int index, int list, bool& found) = 0;

    virtual ~IHwDatablockPelExtLoopGainData() = default;
};

} // namespace VqTolm
