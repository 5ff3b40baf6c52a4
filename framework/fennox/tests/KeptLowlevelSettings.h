#pragma once

#include <fennox/Analyzer.h>

#include <array>

namespace VqTolm::Testing {

/// The low-level settings lie in the log folder, which all tests of a program share, so a test that changes them
/// gives them back the values it found.
class KeptLowlevelSettings
{
public:
    KeptLowlevelSettings()
    {
        for (std::size_t i = 0; i < kept.size(); ++i)
            m_values[i] = getLowlevelIntegerProperty(kept[i], 0);
    }

    ~KeptLowlevelSettings()
    {
        for (std::size_t i = 0; i < kept.size(); ++i)
            setLowlevelIntegerProperty(kept[i], m_values[i]);
    }

    KeptLowlevelSettings(const KeptLowlevelSettings&) = delete;
    KeptLowlevelSettings& operator=(const KeptLowlevelSettings&) = delete;

private:
    // Every reader takes 0 for a setting that is absent.
    static constexpr std::array<int, 5> kept{LowlevelAnalysisTools, LowlevelAnalysisOnStartup,
                                             LowlevelReleaseAssertions, LowlevelLeakTracking, LowlevelTimeTracking};
    std::array<int, kept.size()> m_values{};
};

} // namespace VqTolm::Testing
