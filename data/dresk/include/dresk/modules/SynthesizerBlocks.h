/*
 * Covers the reference values of three oscillators, which share one record type and one base class
 * and differ in their constructors, and three counted tables for the OPU. In the tables the count
 * and the entries are set separately. The two tables of doubles depend on 4-byte packing for their
 * layout.
 */
#pragma once

#include <dresk/shapes/HwListDatablock.h>
#include <dresk/shapes/HwSingleValueDatablock.h>

// The reference adjustments of the synthesizer boards, and the OPU tables of the Ssyn board.

namespace VqTolm {

using HwSDatablockFsynTcxoRefCalValue = HwSSingleValue;

class HwDatablockFsynTcxoRefCalValue : public HwOscillatorDatablock
{
public:
    HwDatablockFsynTcxoRefCalValue();
};

using HwSDatablockSsynOcxoRefCalValue = HwSSingleValue;

class HwDatablockSsynOcxoRefCalValue : public HwOscillatorDatablock
{
public:
    HwDatablockSsynOcxoRefCalValue();
};

using HwSDatablockSynexOcxoRefCalValue = HwSSingleValue;

class HwDatablockSynexOcxoRefCalValue : public HwOscillatorDatablock
{
public:
    HwDatablockSynexOcxoRefCalValue();
};

#pragma pack(push, 4)
// Without the packing, a compiler that aligns doubles to 8 bytes would put 4 bytes between count
// and array, giving 40 bytes instead of 36. With it the doubles start at offset 12, so read them
// by value through the getters rather than by pointer.
struct HwSDatablockSsynOpuDblCoefficient
{
    HwSDatablockHeader header;
    std::uint32_t count;
    double coefficient[3];
};

struct HwSDatablockSsynOpuLevelFreq
{
    HwSDatablockHeader header;
    std::uint32_t count;
    double frequency[50];
};
#pragma pack(pop)
// 8 + 4 + 3 * 8 is 36, and 8 + 4 + 50 * 8 is 412; both fail if the packing is lost on such a
// compiler.
static_assert(sizeof(HwSDatablockSsynOpuDblCoefficient) == 36);
static_assert(sizeof(HwSDatablockSsynOpuLevelFreq) == 412);

class HwDatablockSsynOpuDblCoefficient : public HwStructDatablock<HwSDatablockSsynOpuDblCoefficient>
{
public:
    HwDatablockSsynOpuDblCoefficient();

    unsigned getCount() const { return get(&Record::count); }
    void setCount(unsigned char value) { set(&Record::count, value); }
    double getOpuDblCoefficient(unsigned char index) const { return get(&Record::coefficient, index); }
    void setOpuDblCoefficient(double value, unsigned char index) { set(&Record::coefficient, value, index); }

    std::ostream& printToStream(std::ostream& os) const override;
};

// The second template argument tells the list which member holds its values, as the array here is
// called frequency.
class HwDatablockSsynOpuLevelFreq
    : public HwListDatablock<HwSDatablockSsynOpuLevelFreq, &HwSDatablockSsynOpuLevelFreq::frequency>
{
public:
    HwDatablockSsynOpuLevelFreq();

    unsigned getCount() const { return count(); }
    void setCount(unsigned char count) { storeCount(count); }
    double getOpuLevelFreq(unsigned char index) const { return value(index); }
    void setOpuLevelFreq(double value, unsigned char index) { storeValue(value, index); }
};

// Needs no packing, since its members are all 4 bytes wide or less in alignment: 8 + 4 + 50 * 4 =
// 212.
struct HwSDatablockSsynOpuLevel
{
    HwSDatablockHeader header;
    std::uint32_t count;
    std::uint32_t level[50]; ///< mV
};
static_assert(sizeof(HwSDatablockSsynOpuLevel) == 212);

class HwDatablockSsynOpuLevel : public HwStructDatablock<HwSDatablockSsynOpuLevel>
{
public:
    HwDatablockSsynOpuLevel();

    // Delivers the low 8 bits of the 32-bit count, enough for the 50 slots of the table.
    unsigned char getCount() const { return static_cast<unsigned char>(get(&Record::count)); }
    void setCount(unsigned char count) { set(&Record::count, count); }
    unsigned getOpuLevel(unsigned char index) const { return get(&Record::level, index); }
    void setOpuLevel(unsigned value, unsigned char index) { set(&Record::level, value, index); }

    std::ostream& printToStream(std::ostream& os) const override;
};

} // namespace VqTolm
