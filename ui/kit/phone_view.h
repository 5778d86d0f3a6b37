#pragma once

class QWidget;

namespace korvane {

// The phone window as the rest of the program sees it: the window, its page
// server (Qt Network, Qt WebSockets) and its QR code (libqrencode) are built
// into the separately loaded module (ui/kit/later_module.h), so the program
// reaches it only through this.
class PhoneView {
public:
    virtual ~PhoneView() = default;

    // The window (a QWidget owned by the parent it was made with).
    virtual QWidget* widget() = 0;

    // Relabels in the main window's language now.
    virtual void applyLanguage() = 0;
};

} // namespace korvane
