/*
 * Runs the control panel of one multiplier by linking its widgets to slots and filling them from
 * the device's record. Operator input arrives through the connections made in connectWidgets(),
 * while updateInfoLabel() and showRfState() take what they display afresh from record(). The two
 * edit fields hold DAC codes in the service view, and frequency and level otherwise. Passing
 * messages share one label and one timer, so clearInfo() and hideUserInfo() compare the text shown
 * to know which message is up.
 */
#include "panel/ControlInstance.h"

#include "generator/GeneratorLevel.h"
#include "multiplier/COlOrvMultiplier.h"
#include "multiplier/NumberText.h"
#include "panel/PanelStyle.h"

#include <common/Latin1.h>
#include <platform/Desktop.h>
#include <platform/Folders.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIntValidator>

namespace VqTolm {

namespace {

// Qt calls fixup() when Return is pressed or the focus is lost while the text is not acceptable.
// 99999 then becomes 65535, and an empty field becomes 0.
class DacValidator : public QIntValidator
{
public:
    explicit DacValidator(QObject* parent) : QIntValidator(0, highestDacCode, parent) {}

    // Five digits can be typed whatever their value, and Return would then do nothing.
    void fixup(QString& input) const override { input = QString::number(std::min(input.toInt(), highestDacCode)); }
};

} // namespace

ControlInstance::ControlInstance(QWidget* mainWidget, int deviceIndex, CDbDataBaseIfc* database)
    : m_Panel(mainWidget), m_MainWidget(mainWidget), m_DeviceIndex(deviceIndex), m_Database(database),
      m_Multiplier(std::make_unique<COlOrvMultiplier>()), m_DacValidator(new DacValidator(this))
{
    m_TitleLabel.setText(PanelStyle::noMultiplierText);
    m_PrintButton.setText(PanelStyle::printButtonText);
    m_PortEdit.setInputMask("99999");
    m_ConfigWindow.setWindowTitle("ORV Control Configure Menu");
    // Otherwise closing this window could end the application when no other one is visible.
    m_ConfigWindow.setAttribute(Qt::WA_QuitOnClose, false);
    m_InfoTimer.setSingleShot(true);

    // These show what an instrument has sent.
    for (QLabel* label : {&m_TitleLabel, &m_SerialLabel, &m_TickerLabel, &m_VersionLabel})
        label->setTextFormat(Qt::PlainText);

    // Done last, so that the set-up above calls no slot of this object.
    connectWidgets();
}

ControlInstance::~ControlInstance()
{
    // The widgets outlive the other members, and may still signal as they lose the focus.
    for (const QWidget* window : {&m_Panel, &m_ConfigWindow}) {
        // Cuts only the connections to this object. They would otherwise last until its QObject
        // base is destroyed, which comes after the members.
        for (QObject* widget : window->children())
            widget->disconnect(this);
    }
}

void ControlInstance::connectWidgets()
{
    using Self = ControlInstance;
    // The slots take no arguments, so the checked state that clicked() carries is dropped.
    const std::pair<QPushButton*, void (Self::*)()> buttons[] = {
        {&m_ConfigureButton, &Self::configure},
        {&m_ApplyButton, &Self::apply},
        {&m_RfButton, &Self::RfOnOff},
        {&m_PrintButton, &Self::GetValuesSlot},
        {&m_ExpandButton, &Self::expandSlot},
        {&m_FirmwareButton, &Self::updateFirmware},
        {&m_ManualButton, &Self::showUserManual},
        {&m_ScpiErrorButton, &Self::showScpiError},
        {&m_LocalButton, &Self::setToLocal},
    };
    for (const auto& [button, slot] : buttons)
        connect(button, &QPushButton::clicked, this, slot);

    // Both fields share their slots. On Return, QLineEdit emits returnPressed() first and
    // editingFinished() after it; losing the focus emits only the latter.
    for (CustomLineEdit* edit : {&m_FreqEdit, &m_LevelEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &Self::LineEditChange);
        connect(edit, &QLineEdit::returnPressed, this, &Self::setOrvEdited);
        connect(edit, &QLineEdit::editingFinished, this, &Self::LineEditSet);
        connect(edit, &CustomLineEdit::escPressedSignal, this, &Self::escPressedSlot);
        // Queued, so that the slot runs from the event loop, after the line edit has finished the
        // change of selection.
        connect(edit, &QLineEdit::selectionChanged, this, &Self::selectionChangedSlot, Qt::QueuedConnection);
    }
    connect(&m_CableLossEdit, &QLineEdit::textChanged, this, &Self::cableLossEditChange);
    connect(&m_AddressEdit, &QLineEdit::returnPressed, this, &Self::showGeneratorID);
    connect(&m_TickerTimer, &QTimer::timeout, this, &Self::showGeneratorID);
    connect(&m_InfoTimer, &QTimer::timeout, this, &Self::hideUserInfo);
    connect(&m_Generator, &GeneratorControl::errorsPending, this, &Self::showScpiErrorButton);
}

// Outside the service view the record's hertz are shown as gigahertz: 94000000000 becomes
// 94.000000000.
QString ControlInstance::freqEditText() const
{
    return inServiceView() ? QString::number(record().dac1)
                           : fixedText(record().outputFrequency / hertzPerGigahertz, Decimals::frequency);
}

QString ControlInstance::levelEditText() const
{
    return inServiceView() ? QString::number(record().dac2) : fixedText(record().level, Decimals::level);
}

// The settings item covers the serial number through a nested call and falls through to the DAC
// codes, which refresh just the two edit fields. The model has to be asked for separately.
void ControlInstance::updateInfoLabel(InfoItem item)
{
    const DeviceRecord& device = record();
    switch (item) {
    case InfoItem::model:
        m_TitleLabel.setText(latin1Field(device.info.model));
        m_SubtitleLabel.clear();
        break;
    case InfoItem::serialNumber: m_SerialLabel.setText(latin1Field(device.info.serialNumber)); break;
    case InfoItem::settings:
        updateInfoLabel(InfoItem::serialNumber);
        m_ScrewLabel.setText(fixedText(device.screwPosition, Decimals::screw));
        m_GenFreqLabel.setText(fixedText(device.generatorFrequency() / hertzPerGigahertz, Decimals::frequency));
        m_GenLevelLabel.setText(fixedText(generatorLevel(device), Decimals::level));
        m_LevelLabel.setText(levelEditText());
        [[fallthrough]];
    case InfoItem::dacCodes:
        showValue(m_FreqEdit, freqEditText());
        showValue(m_LevelEdit, levelEditText());
        break;
    }
}

void ControlInstance::showValue(QLineEdit& edit, const QString& text)
{
    // With signals blocked, a value set by the program does not run LineEditChange(). Equal text
    // is left alone, because setText() would move the cursor and drop the selection and the undo
    // history.
    const QSignalBlocker blocker(edit);
    if (edit.text() != text)
        edit.setText(text);
}

// An empty text hides the label, so one call both sets and withdraws a limit.
void ControlInstance::showLimit(QLabel& label, const QString& text)
{
    label.setText(text);
    label.setVisible(!text.isEmpty());
}

void ControlInstance::showRfState()
{
    const bool on = record().rfOn;
    m_RfButton.setText(on ? "RF ON" : "RF OFF");
    // Copied from the button, so that the two cannot show different states.
    m_RfLabel.setText(m_RfButton.text());
    PanelStyle::setColour(m_RfButton, QPalette::ButtonText, on ? PanelStyle::blue : PanelStyle::red);
    PanelStyle::setColour(m_RfLabel, QPalette::WindowText, on ? PanelStyle::blue : PanelStyle::red);
}

void ControlInstance::showInfo(const QString& text, int milliseconds)
{
    m_InfoLabel.setText(text);
    m_InfoLabel.show();
    // A running timer starts afresh, so a new message gets its full time, whatever was left of the
    // one before.
    m_InfoTimer.start(milliseconds);
    // The two labels share their place.
    m_HintLabel.hide();
}

/// Takes this message back, if it is the one shown.
void ControlInstance::clearInfo(const QString& text)
{
    // A newer message stays. The timer runs on: if the remote error text is cleared here, the
    // later timeout no longer finds it and gives no cable loss hint.
    if (m_InfoLabel.text() == text)
        m_InfoLabel.clear();
}

void ControlInstance::hideUserInfo()
{
    // The hint follows a remote error only if there is a cable loss and the hint is still pending.
    // As the flag is cleared first, the hint's own timeout takes the other branch and empties the
    // label.
    if (m_InfoLabel.text() == PanelStyle::remoteErrorText && record().cableLoss != 0.0 && m_CableLossHintPending) {
        m_CableLossHintPending = false;
        showInfo(PanelStyle::cableLossText, PanelStyle::shortInfoTime);
    } else {
        m_InfoLabel.clear();
    }
}

void ControlInstance::readSwitchPosSlot()
{
    m_SwitchLabel.setText(m_Multiplier->isSwitchSet() ? "switch position = 1" : "switch position = 0");
}

void ControlInstance::showUserManual()
{
    // The manual lies beside the program's folder.
    const QLatin1String programFolderName("bin");
    QString path = QFile::decodeName(Platform::programFolder().c_str());
    // Only the last match is replaced: /opt/bin/orv/bin becomes /opt/bin/orv//VQ_ORV_Manual.pdf.
    // The replacement brings its own slash, and cleanPath() takes the double one out of the path
    // that is shown.
    if (const int position = path.lastIndexOf(programFolderName); position >= 0)
        path.replace(position, programFolderName.size(), "/VQ_ORV_Manual.pdf");
    if (Platform::openDocument(path))
        return;

    // Where nobody is set up to open it, nothing else would show on the screen.
    const QString shownPath = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // Whether the file exists decides between the two causes. The path takes the place of %1 when
    // the message is shown.
    const char* text = QFileInfo::exists(path)
                           ? "The user manual cannot be opened: no program is set up to show PDF files.\nIt is %1"
                           : "The user manual cannot be opened: the file is missing.\nIt belongs at %1";
    Platform::desktop()->show({"ORV User Manual", QString(text).arg(shownPath), Platform::MessageBox::Icon::Warning});
}

} // namespace VqTolm
