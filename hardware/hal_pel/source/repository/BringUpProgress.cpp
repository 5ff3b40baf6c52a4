/*
 * Drives the three bars of the bring-up from creation to removal. Each scan step moves both the
 * scan bar and the overall bar, while the boot bar jumps to its end in one go.
 */
#include "repository/BringUpProgress.h"

#include <umbrix/Umbrix.h>

namespace VqTolm {

namespace {

constexpr double progressStepInit = 100.0 / 57;
// Kept as a fraction, so that rounding does not add up over the steps.
constexpr double progressStepScan = 100.0 / 19;

} // namespace

BringUpProgress::BringUpProgress()
    : m_progressInit(Umbrix::createProgressBar("Initialize Hardware")),
      m_progressScan(Umbrix::createProgressBar("Scanning Hardware")),
      m_progressBoot(Umbrix::createProgressBar("Booting FPGAs"))
{
    Umbrix::updateProgressBar(m_progressInit, static_cast<int>(m_progressPosInit));
    Umbrix::updateProgressBar(m_progressScan, 0);
    Umbrix::updateProgressBar(m_progressBoot, 0);
}

BringUpProgress::~BringUpProgress()
{
    // Fills the bars even when the bring-up ended early.
    setAll(100);
    for (const int bar : {m_progressBoot, m_progressScan, m_progressInit})
        Umbrix::removeProgressBar(bar);
}

void BringUpProgress::advanceScan()
{
    // Shown before it is advanced: successive calls show 0, 5 and 10.
    Umbrix::updateProgressBar(m_progressScan, static_cast<int>(m_progressPosScan));
    m_progressPosScan += progressStepScan;
    Umbrix::updateProgressBar(m_progressInit, static_cast<int>(m_progressPosInit));
    m_progressPosInit += progressStepInit;
}

void BringUpProgress::completeBoot() const
{
    Umbrix::updateProgressBar(m_progressBoot, 100);
}

void BringUpProgress::setAll(int percent) const
{
    for (const int bar : {m_progressBoot, m_progressScan, m_progressInit})
        Umbrix::updateProgressBar(bar, percent);
}

} // namespace VqTolm
