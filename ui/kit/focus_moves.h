#pragma once

class QFocusEvent;
class QWidget;

namespace korvane {

// Whether a focus-out that `control` (or a widget inside it) received means
// the focus went to another control of the same window: not to another
// window, not into a popup (a drop-down's list is a window of its own), not
// nowhere.
bool IsFocusMovedWithinWindow(const QWidget* control, const QFocusEvent* event);

} // namespace korvane
