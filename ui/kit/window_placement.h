#pragma once

#include <QSize>

class QWidget;

namespace korvane {

// Places a top-level window of fixed size in the middle of its screen's
// available area; called before the window is first shown.
void CentreOnScreen(QWidget& window);

// Gives a window that the user may resize `preferred` size where its
// screen's available area holds it with its frame, otherwise as much of it
// as the area gives; its place is left to the window manager. Its layout must
// fit in what is left.
void SizeToScreen(QWidget& window, QSize preferred);

} // namespace korvane
