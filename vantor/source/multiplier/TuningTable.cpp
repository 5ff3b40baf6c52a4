/*
 * Computes screw positions by fetching a curve for each frequency and reading it with
 * screwSetting() at each level, then turns the table into text. The screw's limit is worked out
 * first, since both the maximum level of a column and the choice of its filled cells depend on it.
 * Values out of reach stay empty in the table and become dashes only in the exported text.
 */
#include "multiplier/TuningTable.h"

#include "multiplier/ModelAndBand.h"
#include "multiplier/NumberText.h"

namespace VqTolm {

namespace {

/// Far beyond any waveguide band. It only keeps a damaged description from using up the memory.
constexpr int mostColumns = 2000;

constexpr double stepsPerDecibel = 100.0;
constexpr double smallestTravel = 0.0001;
constexpr int maximumLevelDecimals = 3;

/// The highest level for which the screw leaves its limit.
std::optional<double> maximumLevel(const LevelCurve& curve, double screwLimit, double searchEnd)
{
    // Counting whole hundredths, from 1000 down, avoids the error that repeated subtraction of
    // 0.01 would build up. The first level whose position is more than 0.0001 below the limit is
    // the result.
    for (double step = TuningTable::topLevel * stepsPerDecibel; step / stepsPerDecibel >= searchEnd; --step) {
        if (screwLimit > screwSetting(curve, step / stepsPerDecibel).control + smallestTravel)
            return step / stepsPerDecibel;
    }
    return std::nullopt;
}

// Rounded in the same way as the limit, so that positions which look equal also compare as equal:
// 4.9996 becomes 5.000 and is not below a limit of 5.000.
double shownPosition(const LevelCurve& curve, double level)
{
    return asShown(screwSetting(curve, level).control, Decimals::screw);
}

QString cellText(const std::optional<double>& value, int decimals)
{
    return value ? fixedText(*value, decimals) : TuningTable::noValue;
}

} // namespace

TuningTable makeTuningTable(const SOlOrvInfo& info, double limitFrequency,
                            const std::function<LevelCurve(double)>& curveAt)
{
    TuningTable table;
    table.screwLimit = shownPosition(curveAt(limitFrequency), TuningTable::topLevel);

    for (int index = 0; index < mostColumns; ++index) {
        TuningTable::Column column;
        // Each frequency is derived from the index, so rounding errors do not add up. A band from
        // 75 to 110 GHz has 36 columns, both ends included.
        column.frequency = asShown(lowestOutputFrequency(info) + index, Decimals::frequency);
        if (column.frequency > highestOutputFrequency(info))
            break;

        const LevelCurve curve = curveAt(column.frequency * hertzPerGigahertz);
        column.maximumLevel = maximumLevel(curve, table.screwLimit, std::max(lowestLevel, info.minOutputPowerOffset));
        for (int row = 0; row < TuningTable::rowCount; ++row) {
            const double position = shownPosition(curve, TuningTable::levelOfRow(row));
            // Position 0 and the limit itself count as out of reach, so such cells stay empty.
            if (position > 0.0 && position < table.screwLimit)
                column.positions[row] = position;
        }
        table.columns.push_back(column);
    }
    return table;
}

QByteArray exportText(const TuningTable& table, const QString& serialNumber)
{
    using Column = TuningTable::Column;

    QString text;
    // Every cell is followed by a tab, the last one of a line too.
    const auto addLine = [&](const QString& caption, const auto& cellOf) {
        text += caption + '\t';
        for (const Column& column : table.columns)
            text += cellOf(column) + '\t';
        text += '\n';
    };
    // Without a format, QString::number() gives six significant digits: 75.123456789 is written as
    // 75.1235.
    addLine("Ser.No: " + serialNumber, [](const Column& column) { return QString::number(column.frequency); });
    addLine("max lev", [](const Column& column) { return cellText(column.maximumLevel, maximumLevelDecimals); });
    for (int row = 0; row < TuningTable::rowCount; ++row) {
        addLine(QString::number(TuningTable::levelOfRow(row)),
                [row](const Column& column) { return cellText(column.positions[row], Decimals::screw); });
    }
    return text.toLatin1();
}

} // namespace VqTolm
