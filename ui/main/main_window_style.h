#pragma once

#include <QFont>
#include <QString>

namespace korvane {

// The main window's fonts and style sheet. The window was designed around
// 11-pixel "MS Sans Serif" with bold "Tahoma" group captions; these are
// installed faces of about the same metrics, so every caption fits its place.
QFont WindowFont();
QFont BoldWindowFont();
QFont GroupCaptionFont();
QFont BrandSelectorFont();

// Group captions on the frame line, as the window was designed; radio items a
// little off the frame and close to their marks.
QString MainWindowStyleSheet();

} // namespace korvane
