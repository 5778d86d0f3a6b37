#pragma once

#include "core/slots.h"
#include "core/valve_set.h"
#include "ui/placement/placement_texts.h"

#include <QColor>
#include <QString>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QWidget;

namespace korvane {

class Shape;

// The engine map of the placement window: Panel1 with the row captions and
// the legend, and over it one group per cylinder with a circle and a number
// per valve (exhaust row on top, valve I on the left).
class ValveMap {
public:
    // Builds the controls on the window; Qt's parents own them.
    explicit ValveMap(QWidget* window);
    ValveMap(const ValveMap&) = delete;
    ValveMap& operator=(const ValveMap&) = delete;

    void setTexts(const PlacementTexts& texts);

    // Groups of the cylinders the engine lacks are disabled and hidden.
    void showCylinders(int cylinderCount);

    // Every slot, hidden ones included: its colour and the shim it must carry.
    void showSelection(const SlotArray<ShimSelection>& selection, const QColor& buttonFace);

    // The hover hint of each slot's number, empty for none.
    void showHints(const SlotArray<QString>& hints);

private:
    QFrame* panel_ = nullptr;
    std::array<QGroupBox*, 4> groups_{};
    QLabel* exhaustRow_ = nullptr;
    QLabel* intakeRow_ = nullptr;
    QLabel* keepLegend_ = nullptr;
    QLabel* keepLegendNote_ = nullptr;
    QLabel* changeLegend_ = nullptr;
    QLabel* changeLegendNote_ = nullptr;
    SlotArray<Shape*> circles_;
    SlotArray<QLabel*> numbers_;
};

} // namespace korvane
