// ControlInstance: the numeric edits while the operator types.

#include "multiplier/NumberText.h"
#include "panel/ControlInstance.h"
#include "panel/EditCleaning.h"
#include "panel/PanelStyle.h"

namespace VqTolm {

namespace {

constexpr NumberFormat frequencyFormat{Decimals::frequency, false};
constexpr NumberFormat levelFormat{Decimals::level, true};
constexpr NumberFormat cableLossFormat{Decimals::level, false};
constexpr NumberFormat dacFormat{0, false};

/// dBm. Leaving the edit cuts its text to this; Return has applied the whole value before.
constexpr double highestLevelText = 10.0;

// Writes back only a text that cleaning has changed, together with the matching cursor position.
// The blocker keeps setText() from emitting textChanged() for a change that is not the operator's.
void clean(QLineEdit& edit, NumberFormat format)
{
    const EditText result = cleaned({edit.text(), edit.cursorPosition()}, format);
    if (result.text == edit.text())
        return;
    const QSignalBlocker blocker(edit);
    edit.setText(result.text);
    edit.setCursorPosition(result.cursor);
}

/// Sets the edit in italics while its value is not the applied one, and says whether that is so.
bool markIfChanged(QLineEdit& edit, const QString& applied)
{
    // Compared as numbers, so "10.50" counts as unchanged against an applied "10.5". An empty edit
    // counts as 0.
    const bool changed = edit.text().toDouble() != applied.toDouble();
    PanelStyle::setFont(edit, PanelStyle::valueSize, QFont::Bold, changed);
    return changed;
}

// Also rewrites the text with the given number of decimals, even when the value is in range. A
// typed level of 12.5 is cut to 10. Unlike clean(), this lets the edit's signals through.
void clampText(QLineEdit& edit, double lowest, double highest, int decimals)
{
    edit.setText(fixedText(std::max(std::min(edit.text().toDouble(), highest), lowest), decimals));
}

} // namespace

// Cleans both edits, then compares them with what the record would show. The hint and the info
// label share one place, so one is shown and the other hidden.
void ControlInstance::LineEditChange()
{
    const bool service = inServiceView();
    clean(m_FreqEdit, service ? dacFormat : frequencyFormat);
    clean(m_LevelEdit, service ? dacFormat : levelFormat);

    const bool fixedLevel = record().levelControlType() == LevelControlType::maximumLevel;
    // Each edit is checked in a statement of its own, because the check also sets the font. Inside
    // the condition below, a changed frequency would skip the level. A fixed level has no edit on
    // show and is left out.
    const bool frequencyChanged = markIfChanged(m_FreqEdit, freqEditText());
    const bool levelChanged = (service || !fixedLevel) && markIfChanged(m_LevelEdit, levelEditText());

    if (frequencyChanged || levelChanged) {
        m_HintLabel.setText(fixedLevel ? "Press enter to confirm frequency,\npress esc to undo"
                                       : "Press enter to confirm frequency and level,\npress esc to undo");
        m_HintLabel.show();
        m_InfoLabel.hide();
    } else {
        m_HintLabel.clear();
        m_InfoLabel.show();
    }
}

void ControlInstance::LineEditSet()
{
    // Comes before the clamping, so that the texts are cleaned before they are read as numbers.
    LineEditChange();
    if (!inServiceView()) {
        const SOlOrvInfo& info = record().info;
        clampText(m_FreqEdit, lowestOutputFrequency(info), highestOutputFrequency(info), Decimals::frequency);
        clampText(m_LevelEdit, lowestLevel, highestLevelText, Decimals::level);
        return;
    }

    // In the service view both edits hold DAC codes from 0 to the highest one. Either end shows
    // its note, whether typed or reached by clamping; a code in between gives an empty text, which
    // hides the label.
    for (const auto& [edit, label] : {std::pair(&m_FreqEdit, &m_FreqLimitLabel), {&m_LevelEdit, &m_LevelLimitLabel}}) {
        clampText(*edit, 0, highestDacCode, 0);
        const int code = edit->text().toInt();
        showLimit(*label, code == highestDacCode ? "DAC value reached upper limit!"
                          : code == 0            ? "DAC value reached lower limit!"
                                                 : "");
    }
}

void ControlInstance::cableLossEditChange()
{
    clean(m_CableLossEdit, cableLossFormat);
}

// Restores only the edit that has the focus. The other keeps what was typed into it.
void ControlInstance::escPressedSlot()
{
    if (m_FreqEdit.hasFocus())
        m_FreqEdit.setText(freqEditText());
    else if (m_LevelEdit.hasFocus())
        m_LevelEdit.setText(levelEditText());
}

void ControlInstance::selectionChangedSlot()
{
    m_FreqEdit.finishSelectAll();
    m_LevelEdit.finishSelectAll();
}

} // namespace VqTolm
