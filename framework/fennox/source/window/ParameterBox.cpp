#include "window/ParameterBox.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace VqTolm {

ParameterBox::ParameterBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::editTextChanged, this, &ParameterBox::typedInput);
    connect(this, &QComboBox::textActivated, this, &ParameterBox::enteredInput);

    // The completed part is selected, so that typing on replaces it. The line edit must finish with the key first.
    m_completionTimer.setSingleShot(true);
    connect(&m_completionTimer, &QTimer::timeout, this,
            [this] { lineEdit()->setSelection(m_lastTyped.size(), currentText().size() - m_lastTyped.size()); });
}

void ParameterBox::typedInput(const QString& text)
{
    if (m_completing || (count() > 0 && text == itemText(currentIndex())))
        return;
    const bool deleting = text.size() <= m_lastTyped.size();
    m_lastTyped = text;
    const int match = deleting ? -1 : findText(text, Qt::MatchStartsWith | Qt::MatchCaseSensitive);
    if (match < 0)
        return;
    const QScopedValueRollback guard(m_completing, true);
    lineEdit()->setText(itemText(match));
    m_completionTimer.start(0);
}

void ParameterBox::enteredInput(const QString& text)
{
    constexpr int frameAndArrow = 30;
    if (text == itemText(currentIndex()) || findText(text) >= 0)
        return;
    addItem(text);
    setCurrentIndex(count() - 1);

    int widest = 0;
    for (int index = 0; index < count(); ++index)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(index)));
    if (widest + frameAndArrow > sizeHint().width())
        setFixedWidth(widest + frameAndArrow);
}

} // namespace VqTolm
