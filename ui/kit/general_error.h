#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace korvane {

// The program's one error box: titled "Korvane", the error's text, one OK
// button. Every operation that stops on an error ends here and the program
// carries on.
void ShowGeneralError(QWidget* parent, const QString& text);

// Runs one command of a window. An exception it throws stops the command,
// shows its text in the error box and goes no further: Qt does not allow an
// exception to cross a signal-slot connection or an event handler, so every
// slot and handler that can fail runs its work through this.
void RunCommand(QWidget* parent, const std::function<void()>& command) noexcept;

} // namespace korvane
