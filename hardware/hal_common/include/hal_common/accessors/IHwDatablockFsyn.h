#pragma once

namespace VqTolm {

/// The reference value of the synthesizer's TCXO.
class IHwDatablockFsyn
{
public:
    virtual unsigned char getNumberOfOcxoRefCalValues(bool& found) = 0;
    virtual int getOcxoRefCalValue(unsigned char index, bool& found) = 0;
    /// Changes the accessor's copy only.
    virtual int setOcxoRefCalValue(int value, unsigned char index) = 0;

    virtual ~IHwDatablockFsyn() = default;
};

} // namespace VqTolm
