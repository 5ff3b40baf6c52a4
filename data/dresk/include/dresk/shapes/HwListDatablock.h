#pragma once

#include <dresk/shapes/BlockName.h>
#include <dresk/shapes/HwStructDatablock.h>

namespace VqTolm {

/// The count tells how many values are in use. It is stored as given, also above the capacity.
template <typename Value, std::size_t Capacity>
struct HwSCountedList
{
    HwSDatablockHeader header;
    std::uint32_t count;
    Value values[Capacity];
};

/// Turns the stored points of a frequency axis into Hz.
struct AxisScale
{
    double unit = 1.0;
    /// Added to a point that repeats the one before it, so that interpolation never divides by zero at a step.
    double tieStep = 0.0;

    double toHertz(double point, bool repeatsPrevious) const
    {
        return repeatsPrevious && tieStep != 0.0 ? point * unit + tieStep : point * unit;
    }
};

/// The dump of a counted list: heading, ID line, count line, one numbered line for each entry and an empty line.
struct ListText
{
    static constexpr const char* standardCountLabel = "COUNT:           ";
    static constexpr const char* noCountLine = nullptr;
    static constexpr const char* wholeNumber = "%.0f";
    static constexpr const char* standardSeparator = ":             ";

    const char* heading;
    BlockName name;
    const char* countLabel = standardCountLabel;
    const char* format = wholeNumber; ///< For one double.
    AxisScale scale = {};
    const char* separator = standardSeparator;
    unsigned firstNumber = 1;

    std::ostream& print(std::ostream& os, const HwDatablock& block, std::uint32_t count,
                        std::vector<double> values) const;
};

/// A block that holds a count and a list of numbers.
template <typename Record, auto Values = &Record::values, auto Count = &Record::count>
class HwListDatablock : public HwStructDatablock<Record>
{
    using Base = HwStructDatablock<Record>;
    using Value = std::remove_extent_t<std::remove_reference_t<decltype(std::declval<Record&>().*Values)>>;

public:
    std::ostream& printToStream(std::ostream& os) const override
    {
        return m_text.print(os, *this, count(), this->numbers(Values));
    }

protected:
    static constexpr std::size_t capacity = sizeof(std::declval<Record&>().*Values) / sizeof(Value);

    HwListDatablock(const HwStructDatablockBase::Descriptor& descriptor, const ListText& text,
                    bool stopConversionOnError = true, int instance = 0)
        : Base(descriptor, stopConversionOnError, instance), m_text(text)
    {}

    const ListText& text() const { return m_text; }
    std::uint32_t count() const { return this->get(Count); }
    void storeCount(std::uint32_t count) { this->set(Count, count); }
    Value value(std::size_t index) const { return this->get(Values, index); }

    void storeValue(Value value, std::size_t index, bool updateChecksum = true)
    {
        if (this->put(Values, value, index) && updateChecksum)
            this->refreshChecksum();
    }

    double hertz(std::size_t index) const
    {
        if (index >= capacity)
            return 0.0;
        return m_text.scale.toHertz(value(index), index > 0 && value(index) == value(index - 1));
    }

private:
    ListText m_text;
};

} // namespace VqTolm
