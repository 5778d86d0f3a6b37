#pragma once

// A QR code of a text (libqrencode: error correction M, the text's bytes as
// they are, case kept), with its quiet zone of four modules. Every module is
// painted as a whole number of device pixels, the code as large as the widget
// allows, so it stays crisp at any size and scale.

#include <QString>
#include <QWidget>

#include <vector>

namespace korvane {

inline constexpr int kQrQuietZone = 4;

class PhoneQrCode : public QWidget {
    Q_OBJECT
    // Read by name too, where the class itself is another copy's (a code made
    // in the separately loaded module).
    Q_PROPERTY(int modulesPerSide READ modulesPerSide)

public:
    explicit PhoneQrCode(QWidget* parent = nullptr);

    // The text coded; empty: nothing is drawn.
    void setText(const QString& text);
    QString text() const { return text_; }

    // Modules per side, the quiet zone included; 0 with no code.
    int modulesPerSide() const { return side_ == 0 ? 0 : side_ + 2 * kQrQuietZone; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    int side_ = 0;              // modules per side of the code itself
    std::vector<bool> dark_;    // side_ * side_, row by row
};

} // namespace korvane
