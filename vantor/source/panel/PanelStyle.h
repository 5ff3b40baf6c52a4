#pragma once

#include <QColor>
#include <QWidget>

/// The colours, fonts and texts that the panel's parts share.
namespace VqTolm::PanelStyle {

constexpr QColor red(200, 0, 0, 230);
constexpr QColor blue(24, 116, 205, 230);
constexpr QColor grey(230, 230, 230, 230);
constexpr QColor darkGrey(96, 96, 96);

/// Font sizes in pixels.
constexpr int noteSize = 9;
constexpr int textSize = 11;
constexpr int valueSize = 13;
constexpr int headingSize = 15;

constexpr const char* windowTitle = "ORV Control 1.2";
constexpr const char* loadingText = "loading\ncalibration data";
constexpr const char* noMultiplierText = "No ORV connected";
constexpr const char* printButtonText = "Print Adjustment\nScrew Settings";
constexpr const char* noVisaText = "visa32.dll not found";
constexpr const char* remoteErrorText = "Remote error occurred,\nplease check connectivity\nand address of generator!";
constexpr const char* cableLossText = "Cable Loss is set. Please deactivate\nany other cable correction";
constexpr const char* generatorLimitText = "Generator level is limited to 10 dBm\nfor protection of the ORV RF input";

/// How long a message stays, ms.
constexpr int shortInfoTime = 20000;
constexpr int longInfoTime = 30000;

// Geometry is given in thousandths of the panel's width.

constexpr int windowHeight = 1760;

constexpr int pixels(int thousandths, int panelWidth)
{
    return thousandths * panelWidth / 1000;
}

inline QString picturePath(const QString& name)
{
    return "../pictures/" + name + ".bmp";
}

inline void setFont(QWidget& widget, int pixelSize, QFont::Weight weight, bool italic = false)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    if (font != widget.font())
        widget.setFont(font);
}

inline void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    if (palette.color(role) == colour)
        return;
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

} // namespace VqTolm::PanelStyle
