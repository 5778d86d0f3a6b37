#pragma once

#include <QColor>
#include <QWidget>

class QPaintEvent;

namespace korvane {

// A filled figure with a thin black outline: the valve circles of the map and
// the colour bars of its legend.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Circle, Rectangle };

    Shape(Kind kind, const QColor& fill, QWidget* parent);

    Kind kind() const { return kind_; }
    QColor fillColour() const { return fill_; }
    void setFillColour(const QColor& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor fill_;
};

} // namespace korvane
