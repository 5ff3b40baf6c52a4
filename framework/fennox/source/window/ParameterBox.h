#pragma once

#include <QComboBox>
#include <QTimer>

namespace VqTolm {

/// The input for a hook's parameters. It remembers what was entered, and completes typing from that.
class ParameterBox : public QComboBox
{
public:
    explicit ParameterBox(QWidget* parent);

    void enteredInput(const QString& text);

private:
    void typedInput(const QString& text);

    QString m_lastTyped;
    bool m_completing = false;
    QTimer m_completionTimer;
};

} // namespace VqTolm
