#pragma once

class QWidget;

namespace korvane {

// Places a top-level window of fixed size in the middle of its screen's
// available area; called before the window is first shown.
void CentreOnScreen(QWidget& window);

} // namespace korvane
