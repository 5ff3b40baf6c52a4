#include <platform/Desktop.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QThread>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <future>

namespace VqTolm::Platform {

namespace {

using Button = MessageBox::Button;

// Both in the order of our enumerations.
constexpr QMessageBox::Icon qtIcons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                         QMessageBox::Critical, QMessageBox::Question};
constexpr QMessageBox::StandardButton qtButtons[] = {QMessageBox::NoButton, QMessageBox::Ok,    QMessageBox::Cancel,
                                                     QMessageBox::Yes,      QMessageBox::No,    QMessageBox::Abort,
                                                     QMessageBox::Retry,    QMessageBox::Ignore};

Button execute(const MessageBox& box)
{
    QMessageBox dialog(qtIcons[static_cast<int>(box.icon)], box.title, box.text);
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    // A path, a port or a reason in it can be copied.
    dialog.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    for (const Button button : box.buttons)
        dialog.addButton(qtButtons[static_cast<int>(button)]);
    const int answer = dialog.exec();
    for (const Button button : box.buttons) {
        if (answer == qtButtons[static_cast<int>(button)])
            return button;
    }
    return Button::None;
}

Button print(const MessageBox& box)
{
    // Laying out HTML needs the fonts of a GUI application.
    const bool convert = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && Qt::mightBeRichText(box.text);
    const QString text = convert ? QTextDocumentFragment::fromHtml(box.text).toPlainText() : box.text;
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(box.title), qUtf8Printable(text));
    return Button::None;
}

/// The GUI thread may itself be waiting for the caller, for example to join it. So a box that it does not take up in
/// time is withdrawn and printed.
Button executeInGuiThread(const MessageBox& box)
{
    constexpr std::chrono::seconds patience(5);
    struct Request
    {
        std::atomic_bool claimed{false};
        std::promise<Button> answer;
    };
    const auto request = std::make_shared<Request>();
    std::future<Button> answer = request->answer.get_future();
    QMetaObject::invokeMethod(
        qApp,
        [request, box] {
            if (!request->claimed.exchange(true))
                request->answer.set_value(execute(box));
        },
        Qt::QueuedConnection);
    if (answer.wait_for(patience) == std::future_status::timeout && !request->claimed.exchange(true))
        return print(box);
    return answer.get();
}

class QtDesktop : public Desktop
{
public:
    Button show(const MessageBox& box) override
    {
        if (!hasDisplay())
            return print(box);
        return QThread::currentThread() == qApp->thread() ? execute(box) : executeInGuiThread(box);
    }

    void exitNow(int exitCode) override
    {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
};

} // namespace

Replaceable<Desktop>& desktop()
{
    // Never destroyed: destructors of other statics may still have something to say.
    static auto& part = *new Replaceable<Desktop>(*new QtDesktop);
    return part;
}

bool hasDisplay()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

bool openDocument(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() && QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace VqTolm::Platform
