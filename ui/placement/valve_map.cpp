/*
 * Lays out the placement window's engine map at fixed pixel positions: a raised panel with the row
 * captions and a legend, and four cylinder group boxes on the window over it, each with a caption,
 * a circle and a number label for its four slots. The constructor keeps the circles and number
 * labels in slot-indexed arrays, so showSelection and showHints reach every slot by its number,
 * while setTexts relabels and showCylinders hides the groups past the engine's cylinder count. A
 * slot's colour comes from its SlotColour, with the window's button face for the button-face case.
 */
#include "ui/placement/valve_map.h"

#include "ui/kit/window_style.h"
#include "ui/placement/placement_fonts.h"
#include "ui/kit/shape.h"
#include "ui/kit/slot_colour_qt.h"
#include "ui/kit/text_contrast.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QString>

#include <cstddef>
#include <utility>

namespace korvane {

namespace {

// Circle diameter; each caption sits 18 pixels above its circle, 24 to 42 for exhaust and 112 to
// 130 for intake.
constexpr int kCircle = 41;
constexpr int kExhaustCircleTop = 42;
constexpr int kIntakeCircleTop = 130;
constexpr int kExhaustCaptionTop = 24;
constexpr int kIntakeCaptionTop = 112;

// Where one cylinder's group lies on the window and where its two valve columns lie inside it.
struct GroupPlace {
    int left;  // from the window's left edge
    int width;
    int valveOneLeft; // circle lefts inside the group
    int valveTwoLeft;
};

constexpr int kGroupTop = 11;
constexpr int kGroupHeight = 185;
// Each group starts 2 pixels after the one before it ends: 61 + 105 = 166 and the next starts at
// 168, 168 + 103 = 271 and the next at 273.
constexpr std::array<GroupPlace, 4> kGroups{{
    {61, 105, 8, 56},
    {168, 103, 7, 55},
    {273, 102, 7, 55},
    {377, 102, 6, 54},
}};

// The number label of slot 1 kept the name of an earlier layout.
QString NumberLabelName(int slot)
{
    // Slot 5 gets "Label4", slot 2 "Label1", and slot 1 "Label133".
    return slot == 1 ? QStringLiteral("Label133") : QStringLiteral("Label%1").arg(slot - 1);
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(left, top);
    return label;
}

void SetText(QLabel* label, const char* text)
{
    label->setText(QString::fromUtf8(text));
    label->adjustSize();
}

} // namespace

ValveMap::ValveMap(QWidget* window)
{
    // The window's button face paints the keep bar and every circle until showSelection colours
    // them.
    const QColor buttonFace = window->palette().color(QPalette::Button);

    panel_ = new QFrame(window);
    panel_->setObjectName("Panel1");
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setLineWidth(1);
    // Auto-fill makes the panel paint its own background under the labels.
    panel_->setAutoFillBackground(true);
    panel_->setGeometry(5, 3, 588, 201);

    exhaustRow_ = MakeLabel(panel_, "Label36", 8, 58, PlacementBoldFont());
    intakeRow_ = MakeLabel(panel_, "Label37", 8, 154, PlacementBoldFont());

    // Legend: a button-face bar for a valve that keeps its shim, three
    // coloured bars for one that changes.
    auto* keep = new Shape(Shape::Kind::Rectangle, buttonFace, panel_);
    keep->setObjectName("Shape17");
    keep->setGeometry(480, 32, 25, 17);
    keepLegend_ = MakeLabel(panel_, "Label40", 480, 51, PlacementFont());
    keepLegendNote_ = MakeLabel(panel_, "Label43", 480, 64, PlacementFont());
    const std::array<std::pair<const char*, Rgb>, 3> bars{{
        {"Shape18", kRed}, {"Shape19", kLime}, {"Shape20", Rgb{0, 0, 255}}}};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        auto* bar = new Shape(Shape::Kind::Rectangle, ToQColor(bars[i].second), panel_);
        bar->setObjectName(QString::fromLatin1(bars[i].first));
        // The three bars start at 480, 488 and 496 and are 9 wide, so each overlaps the next by
        // one pixel.
        bar->setGeometry(480 + 8 * static_cast<int>(i), 88, 9, 17);
    }
    changeLegend_ = MakeLabel(panel_, "Label41", 480, 107, PlacementFont());
    changeLegendNote_ = MakeLabel(panel_, "Label42", 480, 120, PlacementFont());

    // The cylinder groups belong to the window and lie over the panel.
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        const GroupPlace& place = kGroups[g];
        auto* group = new QGroupBox(window);
        // Groups are named GroupBox2 to GroupBox5 for cylinders 1 to 4.
        group->setObjectName(QStringLiteral("GroupBox%1").arg(g + 2));
        group->setStyle(GroupBoxStyle());
        group->setFont(PlacementBoldFont());
        group->setGeometry(place.left, kGroupTop, place.width, kGroupHeight);
        // raise keeps the group, a sibling of the panel on the window, drawn over the panel.
        group->raise();
        groups_[g] = group;

        for (int k = 1; k <= 4; ++k) {
            const int slot = SlotOf(static_cast<int>(g) + 1, k);
            const int left = IsValveOne(slot) ? place.valveOneLeft : place.valveTwoLeft;
            const bool exhaust = IsExhaustSlot(slot);

            auto* caption = new QLabel(IsValveOne(slot) ? "I" : "II", group);
            caption->setFont(PlacementBoldFont());
            caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            caption->setGeometry(left, exhaust ? kExhaustCaptionTop : kIntakeCaptionTop, kCircle, 14);

            const int top = exhaust ? kExhaustCircleTop : kIntakeCircleTop;
            auto* circle = new Shape(Shape::Kind::Circle, buttonFace, group);
            circle->setObjectName(QStringLiteral("Shape%1").arg(slot));
            circle->setGeometry(left, top, kCircle, kCircle);
            // circles_ and numbers_ are indexed by slot number, as showSelection and showHints
            // read them.
            circles_[slot] = circle;

            // Centred in the circle and small enough to stay inside it.
            auto* number = new QLabel(QStringLiteral("---"), group);
            number->setObjectName(NumberLabelName(slot));
            number->setFont(PlacementBoldFont());
            number->setAlignment(Qt::AlignCenter);
            number->setAutoFillBackground(true);
            // With kCircle 41 the label is 29 by 13 and has 6 pixels of circle on each side and 14
            // above and below.
            number->setGeometry(left + 6, top + 14, kCircle - 12, kCircle - 28);
            numbers_[slot] = number;
        }
    }
}

void ValveMap::setTexts(const PlacementTexts& texts)
{
    // cylinderGroups is read in group order, one title per cylinder.
    for (std::size_t g = 0; g < groups_.size(); ++g)
        groups_[g]->setTitle(QString::fromUtf8(texts.cylinderGroups[g]));
    SetText(exhaustRow_, texts.exhaustRow);
    SetText(intakeRow_, texts.intakeRow);
    SetText(keepLegend_, texts.keepLegend);
    SetText(keepLegendNote_, texts.keepLegendNote);
    SetText(changeLegend_, texts.changeLegend);
    SetText(changeLegendNote_, texts.changeLegendNote);
}

void ValveMap::showCylinders(int cylinderCount)
{
    // Cylinder 1 is always there; the others follow the engine.
    for (std::size_t g = 1; g < groups_.size(); ++g) {
        // With cylinderCount 2 only groups 0 and 1 stay shown; groups 2 and 3 are disabled and
        // hidden.
        const bool present = static_cast<int>(g) < cylinderCount;
        groups_[g]->setEnabled(present);
        groups_[g]->setVisible(present);
    }
}

void ValveMap::showSelection(const SlotArray<ShimSelection>& selection, const QColor& buttonFace)
{
    for (int slot = 1; slot <= kSlots; ++slot) {
        // The circle's fill and the number label's background take the same colour, so the label
        // does not show as a patch inside the circle.
        const QColor colour = SlotQColor(selection[slot].slotColour, buttonFace);
        circles_[slot]->setFillColour(colour);
        QPalette palette = numbers_[slot]->palette();
        palette.setColor(QPalette::Window, colour);
        // Dark circles carry white numbers.
        palette.setColor(QPalette::WindowText, TextColourOn(colour));
        numbers_[slot]->setPalette(palette);
        // The label shows the slot's target shim number, replacing the "---" it was built with.
        numbers_[slot]->setText(QString::number(selection[slot].targetShim));
    }
}

void ValveMap::showHints(const SlotArray<QString>& hints)
{
    // An empty string gives a slot no hint.
    for (int slot = 1; slot <= kSlots; ++slot)
        numbers_[slot]->setToolTip(hints[slot]);
}

} // namespace korvane
