#pragma once

// The phone window: while it is open the phone's page is served on one
// address of this computer, shown as a QR code and as text to type; the
// connected phone, with a button to revoke it. Closed (Escape, its close box
// or its button), it serves no more: the port no longer accepts.

#include "core/settings.h"
#include "ui/kit/phone_view.h"

#include <QHostAddress>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace korvane {

class PhoneDesk;
class PhoneQrCode;
class PhoneServer;

class PhoneWindow : public QWidget, public PhoneView {
    Q_OBJECT
    // Whether the page is served (server() not null), for whoever holds the
    // window as a QWidget: a window made in the separately loaded module is
    // of a class of its own there.
    Q_PROPERTY(bool serving READ serving)

public:
    // `addresses`: where the page may be served, asked each time the window
    // opens (the program's: the private IPv4 addresses of the interfaces up).
    PhoneWindow(std::unique_ptr<PhoneDesk> desk, std::function<UiLanguage()> language,
                std::function<std::vector<QHostAddress>()> addresses, QWidget* parent = nullptr);
    ~PhoneWindow() override;

    QWidget* widget() override { return this; }
    void applyLanguage() override;

    // The server while the window is open; none when closed or when it could
    // not listen.
    PhoneServer* server() const { return server_.get(); }
    bool serving() const { return server_ != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceOnScreen();
    void serveOn(int choice);
    void stopServing();
    void showAddress();
    void showSessions();
    void showSessions(bool connected);

    std::unique_ptr<PhoneDesk> desk_; // outlives the server
    std::function<UiLanguage()> language_;
    std::function<std::vector<QHostAddress>()> addresses_;
    std::vector<QHostAddress> shownAddresses_;
    std::unique_ptr<PhoneServer> server_;
    QString notServed_; // why the chosen address serves nothing
    bool placed_ = false;

    QLabel* hint_ = nullptr;
    PhoneQrCode* qrCode_ = nullptr;
    QLabel* addressCaption_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* networkCaption_ = nullptr;
    QComboBox* interfaceSelector_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* plainHttp_ = nullptr;
    QLabel* sessions_ = nullptr;
    QPushButton* revokeButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QTimer* renewal_ = nullptr;
};

} // namespace korvane
