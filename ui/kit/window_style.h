#pragma once

#include <QFont>

class QStyle;

namespace korvane {

// The main window's fonts. The window was designed around 11-pixel "MS Sans
// Serif" with bold "Tahoma" group captions; these are installed faces of about
// the same metrics, so every caption fits its place.
QFont WindowFont();
QFont BoldWindowFont();
QFont GroupCaptionFont();
QFont BrandSelectorFont();

// The look of the program's group boxes (main and placement windows) and of
// their radio items: the frame a thin line with the caption standing on it,
// radio items a little off the frame and close to their marks. Everything else
// is the platform's own style. Set on each group box (radio groups pass it on
// to their items); one instance serves every window and lives as long as the
// program.
QStyle* GroupBoxStyle();

} // namespace korvane
