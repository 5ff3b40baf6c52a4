#pragma once

namespace VqTolm {

/// The user's level correction of one path, which only models with a mainboard have.
class IHwDatablockExtCalUserData
{
public:
    virtual int getNumberOfLevelSteps(bool& found) = 0;
    virtual short getCorLevelValue(unsigned char levelStep, int frequencyIndex, bool& found) = 0;
    virtual int getNumberOfFreq(bool& found) = 0;
    virtual double getFrequencyValue(int row, bool& found) = 0;
    /// `text` gets 16 characters and a terminating zero.
    virtual void getDescriptorValue(int index, char* text, bool& found) = 0;
    /// Up to the first blank.
    virtual short getDescriptorLength(int index, bool& found) = 0;
    virtual short getNumberOfDescriptor(bool& found) = 0;

    virtual ~IHwDatablockExtCalUserData() = default;
};

} // namespace VqTolm
