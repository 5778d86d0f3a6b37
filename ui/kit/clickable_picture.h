#pragma once

#include <QLabel>
#include <QPixmap>

#include <functional>

class QShowEvent;

namespace korvane {

// A picture that answers a click of the left mouse button, like the logos and
// the language flags of the main window.
class ClickablePicture : public QLabel {
    Q_OBJECT
public:
    explicit ClickablePicture(QWidget* parent = nullptr);

    // The picture is drawn when the control is first shown: of the four logos
    // and two flags, most stay hidden for a whole run.
    void setPictureSource(std::function<QPixmap()> draw);

signals:
    void clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<QPixmap()> draw_;
    bool pressed_ = false;
};

} // namespace korvane
