#pragma once

namespace VqTolm {

/// The three progress bars of the bring-up. They are shown as long as the object lives.
class BringUpProgress
{
public:
    BringUpProgress();
    ~BringUpProgress();
    BringUpProgress(const BringUpProgress&) = delete;
    BringUpProgress& operator=(const BringUpProgress&) = delete;

    /// Shows how far the scan has come, and counts one more step.
    void advanceScan();
    void completeBoot() const;
    void setAll(int percent) const;

private:
    const int m_progressInit;
    const int m_progressScan;
    const int m_progressBoot;
    double m_progressPosInit = 5.0;
    double m_progressPosScan = 0.0;
};

} // namespace VqTolm
