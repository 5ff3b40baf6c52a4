// ControlInstance: where the widgets are, and which of them a multiplier needs.

#include "panel/ControlInstance.h"
#include "panel/PanelStyle.h"

namespace VqTolm {

using PanelStyle::pixels;

namespace {

/// In thousandths of the panel's width.
struct Place
{
    QWidget* widget;
    // The size stands before the position, the reverse of the order in setGeometry().
    int width;
    int height;
    int x;
    int y;
};

/// The panel counts `y` in thousandths of one and a half widths.
constexpr int panelRowPercent = 150;

// Only `y` is stretched by the percentage; heights stay in thousandths of the width. In a panel
// 400 wide, y = 380 becomes 380 thousandths of 60000, then divided by 100, which is 228, while a
// height of 60 gives 24. Dividing last keeps the fraction from being lost early.
void place(std::initializer_list<Place> places, int panelWidth, int rowPercent = 100)
{
    for (const Place& at : places) {
        at.widget->setGeometry(pixels(at.x, panelWidth), pixels(at.y, panelWidth * rowPercent) / 100,
                               pixels(at.width, panelWidth), pixels(at.height, panelWidth));
    }
}

using Widgets = std::initializer_list<QWidget*>;

void setVisible(Widgets widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

void setBold(Widgets widgets, int pixelSize)
{
    for (QWidget* widget : widgets)
        PanelStyle::setFont(*widget, pixelSize, QFont::Bold);
}

void setGrey(Widgets widgets)
{
    for (QWidget* widget : widgets)
        PanelStyle::setColour(*widget, QPalette::Window, PanelStyle::grey);
}

} // namespace

// Sets up the panel as it looks without a multiplier. Some widgets share a place on purpose, such
// as the level edit and the level label, of which showWidgetSet() shows one.
void ControlInstance::layoutPanel(int width)
{
    constexpr int longestEditText = 14;

    // Kept because the configuration window is laid out from this width later.
    m_PanelWidth = width;
    // The panels stand side by side: with a width of 300, the one with index 2 starts at x = 600.
    m_Panel.setGeometry(m_DeviceIndex * width, 0, width, pixels(PanelStyle::windowHeight, width));
    // clang-format off
    place({{&m_TitleLabel,       800, 120,  90,   60},
           {&m_SubtitleLabel,    900,  60,  90,  150},
           {&m_SerialCaption,    290,  60,  90,  210},
           {&m_SerialLabel,      500,  60, 410,  210},
           {&m_SettingsHeading,  500,  60, 410,  300},
           {&m_FreqLimitLabel,   900,  60,  90,  348},
           {&m_FreqCaption,      290,  60,  90,  380},
           {&m_FreqEdit,         500,  60, 410,  380},
           {&m_FreqUnit,         100,  60, 810,  380},
           {&m_LevelLimitLabel,  900,  60,  90,  428},
           {&m_LevelCaption,     290,  60,  90,  460},
           {&m_LevelEdit,        500,  60, 410,  460},
           {&m_LevelLabel,       500,  60, 410,  460},
           {&m_LevelUnit,        100,  60, 810,  460},
           {&m_ScrewCaption,     290,  60,  90,  520},
           {&m_ScrewLabel,       500,  60, 410,  520},
           {&m_ScrewUnit,        100,  60, 810,  520},
           {&m_HintLabel,        800, 120, 100,  580},
           {&m_InfoLabel,        800, 150, 100,  580},
           {&m_SwitchLabel,      500,  60,  90,  700},
           {&m_ScpiErrorButton,  500,  60, 410,  700},
           {&m_GenHeading,       500,  60, 410,  780},
           {&m_GenFreqCaption,   290,  60,  90,  850},
           {&m_GenFreqLabel,     500,  60, 410,  850},
           {&m_GenFreqUnit,      100,  60, 800,  850},
           {&m_GenLevelCaption,  290,  60,  90,  900},
           {&m_GenLevelLabel,    500,  60, 410,  900},
           {&m_GenLevelUnit,     100,  60, 810,  900},
           {&m_RfButton,         500,  60, 410,  970},
           {&m_RfLabel,          500,  60, 410,  970},
           {&m_ConfigureButton,  500,  60, 410, 1030},
           {&m_LocalButton,      500,  60, 410, 1030},
           {&m_ManualButton,     500,  60, 410, 1090}},
          width, panelRowPercent);
    // clang-format on

    setBold({&m_TitleLabel, &m_SettingsHeading, &m_SwitchLabel, &m_GenHeading}, PanelStyle::headingSize);
    setBold(
        {&m_SubtitleLabel, &m_FreqCaption, &m_FreqEdit, &m_LevelCaption, &m_LevelEdit, &m_LevelLabel, &m_ScrewLabel},
        PanelStyle::valueSize);
    for (QLabel* label : {&m_FreqLimitLabel, &m_LevelLimitLabel}) {
        PanelStyle::setFont(*label, PanelStyle::noteSize, QFont::Normal);
        PanelStyle::setColour(*label, QPalette::WindowText, PanelStyle::red);
    }
    setGrey({&m_ScpiErrorButton, &m_RfButton, &m_ConfigureButton, &m_LocalButton, &m_ManualButton});
    // Taken after the button has turned grey, so that a later reset gives back the grey look. It
    // must also come before disableControls() below, which already uses it.
    m_DefaultPalette = m_RfButton.palette();
    m_RfLabel.setAlignment(Qt::AlignCenter);
    for (QLineEdit* edit : {&m_FreqEdit, &m_LevelEdit}) {
        // Qt cuts texts set by the program to this length too, not only typed ones.
        edit->setMaxLength(longestEditText);
        // Under remote control they are disabled, and must still be readable.
        QPalette palette = edit->palette();
        // Only the disabled state is changed; an enabled edit keeps its usual colour.
        palette.setColor(QPalette::Disabled, QPalette::Text, PanelStyle::darkGrey);
        edit->setPalette(palette);
    }

    // These depend on the multiplier or on events, so they stay hidden until other methods show
    // them. The print button belongs to the configuration window but depends on the multiplier as
    // well.
    setVisible({&m_FreqLimitLabel, &m_LevelLabel, &m_LevelLimitLabel, &m_ScrewCaption, &m_ScrewLabel, &m_ScrewUnit,
                &m_HintLabel, &m_InfoLabel, &m_SwitchLabel, &m_ScpiErrorButton, &m_RfButton, &m_RfLabel, &m_LocalButton,
                &m_PrintButton},
               false);
    disableControls();
    m_Panel.show();
}

// Runs each time the window is opened and uses the width that layoutPanel() stored. Here `y`
// counts in thousandths of the width itself, not of one and a half widths. The print and firmware
// buttons and the versions lie below the collapsed window's edge.
void ControlInstance::layoutConfigWindow()
{
    constexpr int headingSize = 14;

    // clang-format off
    place({{&m_CableLossCaption,  500, 120,  90,   80},
           {&m_CableLossEdit,     500,  60, 410,  120},
           {&m_CableLossUnit,     200,  60, 810,  120},
           {&m_RemoteHeading,     500,  60, 410,  260},
           {&m_GeneratorCaption,  400,  60, 410,  350},
           {&m_GeneratorCheckBox, 100,  60, 860,  350},
           {&m_AddressCaption,    500,  60,  90,  420},
           {&m_AddressEdit,       500,  60, 410,  420},
           {&m_TickerLabel,       800, 100, 100,  490},
           {&m_RemoteCaption,     400,  60, 410,  540},
           {&m_RemoteCheckBox,    100,  60, 860,  540},
           {&m_PortCaption,       500,  60,  90,  610},
           {&m_PortEdit,          500,  60, 410,  610},
           {&m_ApplyButton,       300, 100, 600,  750},
           {&m_PrintButton,       500, 108, 410,  950},
           {&m_FirmwareButton,    500,  60, 410, 1100},
           {&m_VersionLabel,      500, 200, 410, 1130}},
          m_PanelWidth);
    // clang-format on

    setBold({&m_RemoteHeading}, headingSize);
    setGrey({&m_ApplyButton, &m_PrintButton, &m_FirmwareButton});
    PanelStyle::setColour(m_ConfigWindow, QPalette::Window, Qt::white);
    // In a fixed-pitch font, each character removed from the front moves the ticker by the same
    // distance.
    m_TickerLabel.setFont(QFont("Courier"));
    // Its lower half lies behind the next caption.
    m_TickerLabel.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ControlInstance::setExpanded(bool expanded)
{
    m_Expanded = expanded;
    // The height alone hides or reveals the lower widgets. At a width of 400 the window is 372
    // high when collapsed and 580 when expanded. The print button starts at 950 thousandths, just
    // beyond the collapsed 930, so new heights must fit the places in layoutConfigWindow().
    m_ConfigWindow.setFixedSize(m_PanelWidth, pixels(expanded ? 1450 : 930, m_PanelWidth));
    place({{&m_ExpandButton, 100, 60, 0, expanded ? 1390 : 867}}, m_PanelWidth);

    // The arrow points the way the window will grow or shrink on the next click.
    const QPixmap arrow(PanelStyle::picturePath(expanded ? "ArrowUp" : "ArrowDown"));
    m_ExpandButton.setIcon(arrow);
    m_ExpandButton.setIconSize(arrow.size());
}

// The counterpart of connectMultiplier(), which enables the same four controls, so the two lists
// must agree. The palette is reset so that no RF colour outlasts the multiplier.
void ControlInstance::disableControls()
{
    for (QWidget* control : Widgets{&m_ConfigureButton, &m_FreqEdit, &m_LevelEdit, &m_RfButton})
        control->setEnabled(false);
    m_RfButton.hide();
    m_RfButton.setPalette(m_DefaultPalette);
}

void ControlInstance::showPlainWidgets()
{
    // The empty subtitle also wipes out the one of an earlier multiplier.
    showWidgetSet(LevelControlType::maximumLevel, {});
}

void ControlInstance::showMechanicalWidgets()
{
    showWidgetSet(LevelControlType::tuningScrew, "Mechanically Controlled Attenuator");
    m_ConfigureButton.show();
}

void ControlInstance::showElectronicWidgets()
{
    showWidgetSet(LevelControlType::tuningDac, "Electronically Controlled Attenuator");
}

// Chooses the widgets for the multiplier in the record, so its info must be filled in before. The
// service view overrules the level control type: both flags below are then false, which leaves the
// level edit visible for the second DAC code.
void ControlInstance::showWidgetSet(int levelControlType, const QString& subtitle)
{
    const bool service = inServiceView();
    const bool fixedLevel = !service && levelControlType == LevelControlType::maximumLevel;
    const bool screw = !service && levelControlType == LevelControlType::tuningScrew;

    setVisible({&m_FreqEdit, &m_LevelCaption, &m_SerialCaption, &m_SerialLabel}, true);
    // Limit notes from an earlier multiplier must not stay on show.
    setVisible({&m_RfButton, &m_FreqLimitLabel, &m_LevelLimitLabel}, false);
    setVisible({&m_FreqUnit, &m_LevelUnit, &m_GenHeading, &m_GenFreqCaption, &m_GenFreqLabel, &m_GenFreqUnit,
                &m_GenLevelCaption, &m_GenLevelLabel, &m_GenLevelUnit},
               !service);
    setVisible({&m_ScrewCaption, &m_ScrewLabel, &m_ScrewUnit, &m_PrintButton}, screw);
    m_LevelEdit.setVisible(!fixedLevel);
    m_LevelLabel.setVisible(fixedLevel);
    m_SwitchLabel.setVisible(service);

    m_FreqCaption.setText(service ? "DAC 0 value" : "Frequency");
    m_LevelCaption.setText(service ? "DAC 1 value" : "Level");
    // The same edits serve for codes and for physical values, so the validator is removed again
    // outside the service view. There LineEditChange() cleans the text instead.
    m_FreqEdit.setValidator(service ? m_DacValidator : nullptr);
    m_LevelEdit.setValidator(service ? m_DacValidator : nullptr);

    // Leaves early, so in the service view the title and subtitle are not touched.
    if (service) {
        setVisible({&m_HintLabel, &m_InfoLabel}, false);
        readSwitchPosSlot();
        return;
    }
    m_SubtitleLabel.setText(subtitle);
    // With no text for the band, the title stays as it was.
    if (const QString band = bandText(record().info); !band.isEmpty())
        m_TitleLabel.setText("ORV Frequency Multiplier\n" + band);
}

} // namespace VqTolm
