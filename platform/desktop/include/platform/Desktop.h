#pragma once

#include <platform/Replaceable.h>

#include <QString>
#include <QVector>

namespace VqTolm::Platform {

struct MessageBox
{
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Button { None, Ok, Cancel, Yes, No, Abort, Retry, Ignore };

    QString title;
    QString text; ///< plain or HTML
    Icon icon = Icon::None;
    QVector<Button> buttons = {Button::Ok};
};

class Desktop
{
public:
    virtual ~Desktop() = default;

    /// Shows the box in the GUI thread, whoever calls, and waits for the answer. When nobody could answer, the text
    /// goes to standard error and the result is Button::None.
    virtual MessageBox::Button show(const MessageBox& box) = 0;

    /// Ends the process at once, without destructors. A test's replacement returns, so callers must be able to go on.
    virtual void exitNow(int exitCode) = 0;
};

Replaceable<Desktop>& desktop();

/// Whether there is a QApplication with a screen that somebody can see.
bool hasDisplay();

/// Hands the file to the user's program for its type. False when it does not exist or cannot be handed over.
bool openDocument(const QString& path);

} // namespace VqTolm::Platform
