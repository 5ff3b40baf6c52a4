#include "footprint/CDfpErrorHandler.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

/// Gives every test the error collector of a program that has just started: comparisons and checksums report into
/// the collector's first context, which lives as long as the process, and a record there would take in the records
/// of the same code that a later test expects in a context of its own.
class FreshErrorCollector : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { m_saver.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { m_saver.reset(); }

    std::optional<VqTarvik::MorrinTestSaver> m_saver;
};

const bool installed = (testing::UnitTest::GetInstance()->listeners().Append(new FreshErrorCollector), true);

} // namespace
