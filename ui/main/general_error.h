#pragma once

#include <QString>

class QWidget;

namespace korvane {

// The program's one error box: titled "Korvane", the error's text, one OK
// button. Every operation that stops on an error ends here and the program
// carries on.
void ShowGeneralError(QWidget* parent, const QString& text);

} // namespace korvane
