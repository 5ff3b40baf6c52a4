#pragma once

#include "multiplier/LevelControl.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace VqTolm {

/// The screw positions of a multiplier over its band, in steps of 1 GHz and 1 dB.
struct TuningTable
{
    static constexpr int topLevel = 10; ///< dBm, of row 0
    static constexpr int rowCount = topLevel - static_cast<int>(lowestLevel) + 1;
    static constexpr const char* noValue = "---";

    struct Column
    {
        double frequency = 0.0;                                ///< GHz
        std::optional<double> maximumLevel;                    ///< dBm
        std::array<std::optional<double>, rowCount> positions; ///< mm; none where the screw cannot reach the level
    };

    static constexpr int levelOfRow(int row) { return topLevel - row; }

    double screwLimit = 0.0; ///< mm
    std::vector<Column> columns;
};

/// `curveAt` takes an output frequency in Hz. The screw's limit is its position for the top level at `limitFrequency`.
TuningTable makeTuningTable(const SOlOrvInfo& info, double limitFrequency,
                            const std::function<LevelCurve(double)>& curveAt);

/// Tab-separated text for a spreadsheet.
QByteArray exportText(const TuningTable& table, const QString& serialNumber);

} // namespace VqTolm
