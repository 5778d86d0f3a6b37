// The main window's side of the phone at the bike: the button that opens the
// phone window.

#include "ui/main/main_window.h"

#include "ui/kit/general_error.h"
#include "ui/main/companion_windows.h"

#include <QPushButton>

namespace korvane {

void TForm1::ConnectPhoneCommand()
{
    connect(phoneButton_, &QPushButton::clicked, this, [this] {
        RunCommand(this, [this] {
            if (companions_)
                companions_->showPhone();
        });
    });
}

} // namespace korvane
