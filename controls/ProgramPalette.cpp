#include "controls/ProgramPalette.h"

#include <QApplication>
#include <QToolTip>

namespace {

struct RoleColour {
    QPalette::ColorRole role;
    QRgb normal;   // active and inactive windows
    QRgb disabled; // controls that are switched off
};

// The light look the program is drawn for; disabled texts are grey, as the system draws them.
constexpr RoleColour kRoleColours[] = {
    {QPalette::Window, kDialogBackground, kDialogBackground},
    {QPalette::WindowText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::Base, qRgb(255, 255, 255), kControlFace},
    {QPalette::AlternateBase, qRgb(247, 247, 247), qRgb(247, 247, 247)},
    {QPalette::Text, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::PlaceholderText, qRgb(128, 128, 128), qRgb(190, 190, 190)},
    {QPalette::Button, kControlFace, kControlFace},
    {QPalette::ButtonText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::BrightText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Light, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Midlight, qRgb(202, 202, 202), qRgb(202, 202, 202)},
    {QPalette::Mid, qRgb(184, 184, 184), qRgb(184, 184, 184)},
    {QPalette::Dark, qRgb(159, 159, 159), qRgb(190, 190, 190)},
    {QPalette::Shadow, qRgb(118, 118, 118), qRgb(177, 177, 177)},
    {QPalette::Highlight, qRgb(48, 140, 198), qRgb(145, 145, 145)},
    {QPalette::HighlightedText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Link, qRgb(0, 0, 255), qRgb(0, 0, 255)},
    {QPalette::LinkVisited, qRgb(255, 0, 255), qRgb(255, 0, 255)},
    {QPalette::ToolTipBase, qRgb(255, 255, 220), qRgb(255, 255, 220)},
    {QPalette::ToolTipText, qRgb(0, 0, 0), qRgb(0, 0, 0)},
};

} // namespace

QPalette ProgramPalette() {
    QPalette palette;
    for (const RoleColour& entry : kRoleColours) {
        const QColor normal(entry.normal);
        palette.setColor(QPalette::Active, entry.role, normal);
        palette.setColor(QPalette::Inactive, entry.role, normal);
        palette.setColor(QPalette::Disabled, entry.role, QColor(entry.disabled));
    }
    return palette;
}

void UseProgramPalette() {
    const QPalette palette = ProgramPalette();
    // An application palette also replaces the palettes a desktop theme gives single widget
    // classes (menus, labels, line edits), and it outlasts a change of the desktop's scheme.
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
}
