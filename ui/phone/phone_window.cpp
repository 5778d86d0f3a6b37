/*
 * Runs the phone window. A non-spontaneous show with no server running asks for the current
 * addresses, fills the selector and starts a PhoneServer on the first one; choosing another
 * address replaces that server, and a non-spontaneous hide destroys it. showAddress puts the
 * server's pairing address into the QR code and the text label, or shows why there is none, and a
 * 30-second timer calls it again while a server listens. showSessions shows the connected phone
 * and enables revoking only while one exists. The texts are looked up through the language
 * callback on each update, so applyLanguage brings them all into the current language.
 */
#include "ui/phone/phone_window.h"

#include "phone/phone_desk.h"
#include "phone/server/phone_server.h"
#include "ui/phone/phone_qr_code.h"
#include "ui/phone/phone_window_texts.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <utility>

namespace korvane {

namespace {

// Every label made here wraps its text and carries the given object name.
QLabel* WrappedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

PhoneWindow::PhoneWindow(std::unique_ptr<PhoneDesk> desk, std::function<UiLanguage()> language,
                         std::function<std::vector<QHostAddress>()> addresses, QWidget* parent)
    : QWidget(parent), desk_(std::move(desk)), language_(std::move(language)), addresses_(std::move(addresses))
{
    setObjectName(QStringLiteral("PhoneWindow"));
    // Though a child of `parent`, it is shown as a top-level window of its own.
    setWindowFlag(Qt::Window, true);

    hint_ = WrappedLabel("PhoneHint", this);
    qrCode_ = new PhoneQrCode(this);
    qrCode_->setObjectName(QStringLiteral("PhoneQrCode"));
    addressCaption_ = WrappedLabel("PhoneAddressCaption", this);
    address_ = new QLabel(this);
    address_->setObjectName(QStringLiteral("PhoneAddress"));
    // Plain text, so an address is never read as markup; selectable, so it can be copied.
    address_->setTextFormat(Qt::PlainText);
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    address_->setAlignment(Qt::AlignCenter);
    QFont addressFont = address_->font();
    // Both the family and the style hint are set, so Qt can find a fixed-width font even when no
    // font is named monospace.
    addressFont.setFamily(QStringLiteral("monospace"));
    addressFont.setStyleHint(QFont::Monospace);
    address_->setFont(addressFont);

    networkCaption_ = new QLabel(this);
    networkCaption_->setObjectName(QStringLiteral("PhoneNetworkCaption"));
    interfaceSelector_ = new QComboBox(this);
    interfaceSelector_->setObjectName(QStringLiteral("PhoneInterfaceSelector"));
    // The buddy gives the caption's & shortcut to the selector, which then takes the focus.
    networkCaption_->setBuddy(interfaceSelector_);
    message_ = WrappedLabel("PhoneMessage", this);
    plainHttp_ = WrappedLabel("PhonePlainHttp", this);
    QFont small = plainHttp_->font();
    // Example: a 10-point font becomes 9 points.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    plainHttp_->setFont(small);
    sessions_ = new QLabel(this);
    sessions_->setObjectName(QStringLiteral("PhoneSessions"));
    revokeButton_ = new QPushButton(this);
    revokeButton_->setObjectName(QStringLiteral("RevokeButton"));
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("ClosePhoneButton"));

    auto* network = new QHBoxLayout;
    network->addWidget(networkCaption_);
    network->addWidget(interfaceSelector_, 1);
    auto* session = new QHBoxLayout;
    session->addWidget(sessions_, 1);
    session->addWidget(revokeButton_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint_);
    layout->addLayout(network);
    layout->addWidget(message_);
    // Stretch factor 1: the code takes the spare height and grows with the window.
    layout->addWidget(qrCode_, 1);
    layout->addWidget(addressCaption_);
    layout->addWidget(address_);
    layout->addWidget(plainHttp_);
    layout->addLayout(session);
    layout->addLayout(bottom);

    // A token expires unused; the address shown follows its renewal.
    renewal_ = new QTimer(this);
    // The timer runs only while a server listens: serveOn starts it, and stopServing stops it.
    renewal_->setInterval(std::chrono::seconds(30));
    connect(renewal_, &QTimer::timeout, this, &PhoneWindow::showAddress);
    // activated fires only on the user's choice, so the programmatic index changes below never
    // restart the server.
    connect(interfaceSelector_, &QComboBox::activated, this, [this](int choice) { serveOn(choice); });
    connect(revokeButton_, &QPushButton::clicked, this, [this] {
        if (server_)
            server_->revoke();
        // Revoked, the phone is admitted no more, whenever its socket ends.
        showAddress();
        // False rather than the server's state: the label drops the phone at once, even while its
        // socket is still open.
        showSessions(false);
    });
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    // With no server yet, showAddress hides the code and address and, as the window is not
    // visible, sets no message.
    PhoneWindow::applyLanguage(); // this class's own, as the window is being made
}

// The server says its phone is gone as it goes: by then this window is being
// destroyed, and the main window whose language it would ask may be half gone.
PhoneWindow::~PhoneWindow()
{
    // Only the connections from the server to this window are cut; server_ itself is destroyed
    // afterwards with the other members.
    if (server_)
        disconnect(server_.get(), nullptr, this, nullptr);
}

void PhoneWindow::applyLanguage()
{
    // Looked up on each call, so whatever language the callback returns now is the one shown.
    const PhoneWindowTexts& texts = PhoneWindowTextsFor(language_());
    setWindowTitle(QString::fromUtf8(texts.title));
    hint_->setText(QString::fromUtf8(texts.hint));
    plainHttp_->setText(QString::fromUtf8(texts.plainHttp));
    addressCaption_->setText(QString::fromUtf8(texts.address));
    networkCaption_->setText(QString::fromUtf8(texts.network));
    interfaceSelector_->setToolTip(QString::fromUtf8(texts.networkHint));
    revokeButton_->setText(QString::fromUtf8(texts.revoke));
    revokeButton_->setToolTip(QString::fromUtf8(texts.revokeHint));
    closeButton_->setText(QString::fromUtf8(texts.close));
    // The address message and the session line carry formatted values, so they are rebuilt in the
    // new language as well.
    showAddress();
    showSessions();
}

// Opened: the addresses as they are now, served on the first.
void PhoneWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show from the window system, such as a restore, or one while a server already runs, keeps
    // the server and the address list as they are.
    if (server_ || event->spontaneous())
        return;
    shownAddresses_ = addresses_();
    {
        // Signals are blocked while the list is rebuilt, so no handler sees the passing indexes.
        const QSignalBlocker quiet(interfaceSelector_);
        interfaceSelector_->clear();
        for (const QHostAddress& address : shownAddresses_)
            interfaceSelector_->addItem(address.toString());
    }
    // With one address or none the choice is hidden; with none, serveOn(0) rejects the index and
    // shows the no-address message.
    const bool several = shownAddresses_.size() > 1;
    networkCaption_->setVisible(several);
    interfaceSelector_->setVisible(several);
    serveOn(0);
    // Placed only on the first opening; later openings keep the position the window had.
    if (!placed_) {
        placed_ = true;
        PlaceOnScreen();
    }
}

// The first opening: room for a code a phone reads from an arm's length,
// within the screen (a netbook's 600 pixels too), over the main window.
void PhoneWindow::PlaceOnScreen()
{
    // The parent's screen first, so the window opens on the screen where the main window is.
    const QScreen* shown = parentWidget() ? parentWidget()->screen() : screen();
    const QRect room = shown->availableGeometry();
    const int frame = 40; // the title bar and borders the window manager adds
    // Example: a screen 600 pixels tall with 576 available gives a height of min(640, 576 - 40) =
    // 536.
    const QSize wanted = sizeHint().expandedTo(QSize(440, 640));
    resize(std::min(wanted.width(), room.width() - 16), std::min(wanted.height(), room.height() - frame));
    const QPoint centre = parentWidget() ? parentWidget()->window()->geometry().center() : room.center();
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(centre);
    // std::max keeps the upper bound of std::clamp from falling below its lower one when the
    // window is wider than the room, which std::clamp does not allow.
    placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width())));
    // Half the frame is reserved at the top and at the bottom of the available room.
    placed.moveTop(std::clamp(placed.top(), room.top() + frame / 2, std::max(room.top(), room.bottom() - placed.height() - frame / 2)));
    move(placed.topLeft());
}

void PhoneWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Only the program's own hide (close, Escape or the button) stops serving; a hide from the
    // window system, such as minimizing, keeps the server.
    if (!event->spontaneous())
        stopServing();
}

void PhoneWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape with any modifier, and every other key, goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PhoneWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new font changes the labels' size hints; updateGeometry has the layout ask for them again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}

// Another address: the server there is a new one, and so is its token.
void PhoneWindow::serveOn(int choice)
{
    // The old server is destroyed first, so its port is closed before a new one listens.
    stopServing();
    notServed_.clear();
    // An index out of range, such as -1, or 0 in an empty list, leaves no server and shows the
    // no-address text.
    if (choice < 0 || choice >= static_cast<int>(shownAddresses_.size())) {
        showAddress();
        showSessions();
        return;
    }
    const QHostAddress& address = shownAddresses_[static_cast<std::size_t>(choice)];
    // The server gets the desk by reference; desk_ is declared before server_, so it is destroyed
    // after it.
    auto started = std::make_unique<PhoneServer>(*desk_);
    // Port 0 has the system choose a free port.
    if (!started->listen(address, 0)) {
        // Kept so showAddress shows this reason instead of the no-address text.
        notServed_ = QString::fromUtf8(PhoneWindowTextsFor(language_()).notServed)
                         .arg(address.toString(), started->errorString());
    } else {
        // Said as the socket goes, before the server lets go of it.
        connect(started.get(), &PhoneServer::phoneConnectedChanged, this, [this](bool connected) {
            showAddress();
            showSessions(connected);
        });
        server_ = std::move(started);
        // The timer runs only for a server that listens; after a failure it stays stopped from
        // stopServing.
        renewal_->start();
    }
    {
        const QSignalBlocker quiet(interfaceSelector_);
        // Set quietly, so the selector shows the address tried, even when listening failed,
        // without other handlers seeing the change.
        interfaceSelector_->setCurrentIndex(choice);
    }
    showAddress();
    showSessions();
}

void PhoneWindow::stopServing()
{
    renewal_->stop();
    server_.reset();
    // With server_ gone, the label shows no phone and revoking is disabled.
    showSessions();
}

void PhoneWindow::showAddress()
{
    const QString address = server_ ? server_->pairingAddress() : QString();
    // The QR code is encoded again only when the address changes; the timer calls this every 30
    // seconds whether the token changed or not.
    if (address != address_->text()) {
        address_->setText(address);
        qrCode_->setText(address);
    }
    const bool withAddress = !address.isEmpty();
    // The code, its caption and the address appear together, and only when there is an address.
    for (QWidget* shown : {static_cast<QWidget*>(qrCode_), static_cast<QWidget*>(addressCaption_),
                           static_cast<QWidget*>(address_)})
        shown->setVisible(withAddress);
    if (withAddress) {
        message_->clear();
        message_->hide();
        return;
    }
    // While the window is hidden no message is set; showing it goes through serveOn, which calls
    // this again.
    if (!isVisible())
        return;
    message_->setText(!notServed_.isEmpty() ? notServed_
                                            : QString::fromUtf8(PhoneWindowTextsFor(language_()).noAddress));
    message_->show();
}

void PhoneWindow::showSessions() { showSessions(server_ && server_->phoneConnected()); }

void PhoneWindow::showSessions(bool connected)
{
    const PhoneWindowTexts& texts = PhoneWindowTextsFor(language_());
    // A connected report from a server already destroyed counts as no phone, so phoneAddress is
    // asked only of a live server.
    connected = connected && server_;
    sessions_->setText(connected ? QString::fromUtf8(texts.phoneConnected).arg(server_->phoneAddress().toString())
                                 : QString::fromUtf8(texts.noPhone));
    revokeButton_->setEnabled(connected);
}

} // namespace korvane
