/*
 * Runs a list of steps behind a progress bar that moves on by each step's weight. The unweighted
 * form gives each step the weight 1 and calls the other.
 */
#include <umbrix/Umbrix.h>

#include <QScopeGuard>

namespace VqTolm {

void Umbrix::executeWithProgressBar(const QString& title, const std::vector<std::pair<unsigned, Step>>& steps)
{
    if (steps.empty())
        return;
    double total = 0;
    for (const auto& [weight, step] : steps)
        total += weight;

    // May be -1 when no slot is free; the steps then run without a bar.
    const int bar = createProgressBar(title);
    // Removes the bar also when a step throws.
    const auto removal = qScopeGuard([bar] { removeProgressBar(bar); });
    updateProgressBar(bar, 0);
    double done = 0;
    for (const auto& [weight, step] : steps) {
        step();
        done += weight;
        // Weights 1, 1 and 2 give 25, 50 and 100; fractions are cut off. Weights that are all zero
        // leave the bar at 0.
        updateProgressBar(bar, total == 0 ? 0 : static_cast<int>(done * 100 / total));
    }
}

void Umbrix::executeWithProgressBar(const QString& title, const std::vector<Step>& steps)
{
    std::vector<std::pair<unsigned, Step>> weighted;
    for (const Step& step : steps)
        weighted.emplace_back(1, step);
    executeWithProgressBar(title, weighted);
}

} // namespace VqTolm
