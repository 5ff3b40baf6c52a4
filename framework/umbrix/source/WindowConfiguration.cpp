/*
 * Builds the messages that describe the daemon's window from the properties, each with a default
 * for a property that is not set. Fonts, icon, title, modality, colors and controls are read once
 * into the caller's `WindowLooks` and reused from there. Display size, font files and frame are
 * read anew at each call. Fields within a value are told apart only by their place between the
 * separators, so their order is part of the protocol.
 */
#include "WindowConfiguration.h"

#include <taliq/TAVProperties.h>

#include <QColor>
#include <QDir>
#include <QFont>

namespace VqTolm {

namespace {

constexpr char progressSection[] = "ProgressBar";

QString integer(const char* section, const char* key, int defaultValue)
{
    return QString::number(TAVProperties::getIntegerProperty(section, key, defaultValue));
}

// Gives the color as "#rrggbb", without any alpha value.
QString color(const char* key, const char* defaultValue)
{
    return TAVProperties::getColorProperty(progressSection, key, QColor(defaultValue)).name();
}

// The prefix selects three properties: "ProgressLabel" reads "ProgressLabelFontName",
// "ProgressLabelFontSize" and "ProgressLabelFontWeight".
QString font(const QString& prefix)
{
    return QFont(TAVProperties::getStringProperty(progressSection, prefix + "FontName", "Arial"),
                 TAVProperties::getIntegerProperty(progressSection, prefix + "FontSize", 10),
                 TAVProperties::getIntegerProperty(progressSection, prefix + "FontWeight", QFont::Normal))
        .toString();
}

// Reads "UseFont0", "UseFont1" and so on until one is empty; the number of paths found is the next
// index. With 0 and 2 set but not 1, only the first is used.
QStringList fontFiles()
{
    constexpr int lookupFlags = 2;
    QStringList paths;
    for (;;) {
        const QString file =
            TAVProperties::getStringProperty("Fonts", "UseFont" + QString::number(paths.size()), {}, lookupFlags);
        if (file.isEmpty())
            return paths;
        // Resolves detours in the path: "fonts/../a.ttf" becomes "a.ttf" in the data directory.
        paths << QDir::cleanPath(TAVProperties::getDataRoPath() + '/' + file);
    }
}

// The values fill `WindowLooks` by position, so they must keep the order of its members.
WindowLooks readLooks()
{
    return {
        {font("ProgressButton"), font("ProgressBarNumber"), font("ProgressBarText"), font("ProgressLabel")},
        TAVProperties::getPicturesPath(TAVProperties::getStringProperty("StartupProcess", "MainIcon", "mainIcon.bmp")),
        TAVProperties::getStringProperty("StartupProcess", "ProgressTitle", "MainStartup"),
        TAVProperties::getBoolProperty(progressSection, "ProgressBarModal", true),
        {color("ProgressBarBarColor", "#0098e8"), color("ProgressBarInvertedNumberColor", "#bec4c9"),
         color("busyProgressBackgroundColor", "#0098e8"), color("busyProgressInvertedNumberColor", "#bec4c9"),
         color("dialogBackgroundColor", "#bec4c9"), color("dialogFrameColor", "#7c8388")},
        {TAVProperties::getBoolProperty("GuiFeatures", "hasRoundedEditStyle", false) ? "kovstyle" : "defaultStyle",
         integer("GuiDimensions", "PreferredMinItemSize", -1), color("ProgressBarLightColor", "#e9e7e3"),
         color("ProgressBarDarkColor", "#6f7579"), color("ProgressBarShadowColor", "#404040"),
         color("ProgressBarButtonColor", "#d4d0c8"), color("ProgressBarFocusFrameColor", "#000084")}};
}

} // namespace

// The value is not escaped, so it must not contain the closing tag.
QString configurationMessage(const QString& key, const QString& value)
{
    return "<configuration>" + key + '=' + value + "</configuration>";
}

QStringList windowConfiguration(std::optional<WindowLooks>& kept)
{
    // Once filled, `kept` hides later changes of these properties until the caller empties it.
    if (!kept)
        kept = readLooks();
    const WindowLooks& looks = *kept;
    const QStringList frame{integer(progressSection, "ProgressDialogFrameWidth", 4),
                            integer(progressSection, "ProgressDialogBorderRadius", 4),
                            integer(progressSection, "ProgressDialogAlphaValue", 242)};

    QStringList messages;
    messages << configurationMessage("screenGeometry", integer("GuiDimensions", "DisplayWidth", 800) + ',' +
                                                           integer("GuiDimensions", "DisplayHeight", 600));
    for (const QString& path : fontFiles())
        messages << configurationMessage("usingFont", path);
    messages << configurationMessage("windowFonts", looks.fonts.join('|'));
    messages << configurationMessage("windowIcon", looks.icon);
    messages << configurationMessage("windowTitle", looks.title);
    messages << configurationMessage("windowModal", looks.modal ? "On" : "Off");
    // Nine fields: the three of the frame, then the six window colors.
    messages << configurationMessage("windowStyle", (frame + looks.windowColors).join('|'));
    messages << configurationMessage("windowControls", looks.controls.join('|'));
    return messages;
}

} // namespace VqTolm
