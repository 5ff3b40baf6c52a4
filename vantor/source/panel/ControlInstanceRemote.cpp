// ControlInstance: remote operation, and the generator's error queue.

#include "generator/GeneratorLevel.h"
#include "multiplier/NumberText.h"
#include "panel/ControlInstance.h"
#include "panel/PanelStyle.h"
#include "scpi/ScpiErrors.h"
#include "scpi/ScpiValue.h"

namespace VqTolm {

namespace {

/// Anything longer than a generator's `0,"No error"` and its line feed reports an error.
constexpr int noErrorAnswerLength = 13;

} // namespace

void ControlInstance::setToRemote()
{
    // The client's settings are completed from the edits, where the operator may have been halfway through a number.
    showValue(m_FreqEdit, freqEditText());
    showValue(m_LevelEdit, levelEditText());
    LineEditChange();
    showMode(true);
}

void ControlInstance::setToLocal()
{
    m_ScpiErrorButton.hide();
    applySettings();
    showMode(false);
    emit setToLocalSignal();
}

void ControlInstance::showMode(bool remote)
{
    m_Remote = remote;
    m_MainWidget->setWindowTitle(PanelStyle::windowTitle + QString(remote ? "        (Remote)" : ""));
    m_FreqEdit.setEnabled(!remote);
    m_LevelEdit.setEnabled(!remote);
    m_RfButton.setVisible(!remote && record().drivesGenerator());
    m_RfLabel.setVisible(remote && record().drivesGenerator());
    m_ConfigureButton.setVisible(!remote);
    m_LocalButton.setVisible(remote);
}

void ControlInstance::interpretScpiValue(int function, const QString& value)
{
    DeviceRecord& device = deviceTable[0];
    const auto isAccepted = [this](const ScpiValue& read) {
        if (read.verdict == ScpiValue::commandError)
            emit appendScpiError(ScpiError::command);
        return read.verdict == ScpiValue::accepted;
    };

    switch (function) {
    case ScpiFunction::outputState:
        if (const ScpiValue state = readOutputState(value); isAccepted(state) && device.drivesGenerator()) {
            device.rfOn = state.number != 0.0;
            showRfState();
            applySettings();
        }
        break;
    case ScpiFunction::frequency:
        if (const ScpiValue frequency = readFrequency(value); isAccepted(frequency)) {
            enterRemoteValue(m_FreqEdit, fixedText(frequency.number, Decimals::frequency));
            setOrvEdited();
        }
        break;
    case ScpiFunction::level:
        if (device.levelControlType() == LevelControlType::maximumLevel)
            break;
        if (const ScpiValue level = readLevel(value); isAccepted(level)) {
            enterRemoteValue(m_LevelEdit, fixedText(level.number, Decimals::level));
            if (level.hasUnit) {
                setOrvEdited();
            } else {
                device.level = level.number;
                applySettings();
            }
        }
        break;
    case ScpiFunction::passThrough: passThrough(value); break;
    }
}

void ControlInstance::enterRemoteValue(QLineEdit& edit, const QString& text)
{
    // The service view takes the digits for a DAC code. Elsewhere the cleaning would make 80 GHz of -80 GHz.
    if (inServiceView())
        edit.setText(text);
    else
        showValue(edit, text);
}

void ControlInstance::passThrough(const QString& command)
{
    if (!deviceTable[0].drivesGenerator())
        return;
    if (mayExceedGeneratorLevel(command)) {
        emit appendScpiError(ScpiError::levelRange);
        showInfo(PanelStyle::generatorLimitText, PanelStyle::longInfoTime);
        return;
    }

    deviceTable[0].busy = true;
    QString reply;
    int status = 0;
    m_Generator.sendPassThrough(reply, command, status);
    // An answer of the generator is one line for the client, an empty one too, and no answer is none. The server's
    // line feed takes the place of the generator's line end, LF or CR LF; all before it belongs to the answer.
    if (status >= 0) {
        if (reply.endsWith('\n'))
            reply.chop(reply.endsWith("\r\n") ? 2 : 1);
        emit sendScpiResponse(reply);
    } else {
        showInfo(PanelStyle::remoteErrorText, PanelStyle::shortInfoTime);
    }
    deviceTable[0].busy = false;
}

void ControlInstance::readScpiError()
{
    QString errors;
    if (m_Generator.readErrorQueue(errors) >= 0 && errors.size() > noErrorAnswerLength)
        emit appendScpiError(errors.chopped(1));
}

void ControlInstance::showScpiErrorButton(bool show)
{
    m_ScpiErrorButton.setVisible(show);
}

void ControlInstance::showScpiError()
{
    QString errors;
    if (m_Generator.readErrorQueue(errors) < 0) {
        showInfo(PanelStyle::remoteErrorText, PanelStyle::shortInfoTime);
        return;
    }
    errors.remove('\n').replace("\",", "\"\n      ");

    m_ScpiErrorWindow = std::make_unique<QLabel>();
    QLabel& window = *m_ScpiErrorWindow;
    window.setTextFormat(Qt::PlainText);
    window.setText("      Remote Error:\n\n      " + errors);
    window.setWindowTitle("ORV Control SCPI Errors");
    window.setAttribute(Qt::WA_QuitOnClose, false);
    PanelStyle::setColour(window, QPalette::Window, Qt::white);
    window.move(m_MainWidget->x(), m_MainWidget->y() + m_PanelWidth - 10);
    window.show();
    window.setMinimumSize(m_PanelWidth - 20, PanelStyle::pixels(400, m_PanelWidth));
    window.setFixedSize(window.size() + QSize(20, 10));
    m_ScpiErrorButton.hide();
}

} // namespace VqTolm
