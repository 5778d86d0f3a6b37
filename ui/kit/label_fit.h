#pragma once

class QLabel;

namespace korvane {

// Resizes the label to its text, exactly as QLabel::adjustSize() would. A
// label of one line of plain text is measured once; QLabel's own size hints
// lay the text out three times, which adds up over the window's two hundred
// labels. Any other label is left to adjustSize().
void FitToText(QLabel* label);

} // namespace korvane
