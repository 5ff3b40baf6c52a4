#pragma once

#include <dresk/shapes/BlockName.h>
#include <dresk/shapes/HwStructDatablock.h>

namespace VqTolm {

template <typename Value, std::size_t Steps, std::size_t Points>
struct HwSStepTable
{
    HwSDatablockHeader header;
    std::uint32_t steps; ///< Only the low 16 bits count.
    Value values[Steps][Points];
};

/// The dump of a step table: heading, ID line, count line, notes, one line for each step and an empty line.
struct StepTableText
{
    const char* heading;
    BlockName name;
    /// Stands for the number of columns in the count line.
    BlockName countName;
    const char* notes; ///< May be null.
    unsigned labelStep;
    const char* labelSeparator = ":";
    const char* cellFormat = "\t\t%.0f";

    std::ostream& print(std::ostream& os, const HwDatablock& block, unsigned steps, std::vector<double> values,
                        std::size_t columns) const;
};

/// A matrix with a counted number of rows. Its columns belong to the points of a frequency block, which knows how
/// many are in use.
template <typename Record, auto Values = &Record::values, auto Steps = &Record::steps>
class HwStepTableDatablock : public HwStructDatablock<Record>
{
    using Base = HwStructDatablock<Record>;
    using Table = std::remove_reference_t<decltype(std::declval<Record&>().*Values)>;
    using Value = std::remove_all_extents_t<Table>;

public:
    std::ostream& printToStream(std::ostream& os) const override
    {
        return m_text.print(os, *this, stepCount(), this->numbers(Values), std::extent_v<Table, 1>);
    }

protected:
    HwStepTableDatablock(std::uint16_t id, const char* refusalText, const StepTableText& text,
                         bool stopConversionOnError, int instance, std::size_t size = sizeof(Record))
        : Base({id, refusalText, Base::ShortCount}, stopConversionOnError, instance, size), m_text(text)
    {}

    std::uint16_t stepCount() const { return static_cast<std::uint16_t>(this->get(Steps)); }
    void storeStepCount(std::uint16_t count) { this->set(Steps, count); }
    Value value(std::size_t step, std::size_t point) const { return this->get(Values, step, point); }
    void storeValue(Value value, std::size_t step, std::size_t point) { this->set(Values, value, step, point); }

private:
    StepTableText m_text;
};

} // namespace VqTolm
