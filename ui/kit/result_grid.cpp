#include "ui/kit/result_grid.h"

#include "ui/kit/slot_colour_qt.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace korvane {

namespace {

constexpr int kRowHeight = 16;
constexpr int kGridLine = 1;
constexpr int kTextIndent = 2;

// Fills the cell with the grid's background for it and writes the text 2 px
// in from its left and top edges, whatever the cell's selection or focus.
class ResultCellDelegate : public QStyledItemDelegate {
public:
    explicit ResultCellDelegate(ResultGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        painter->save();
        painter->setClipRect(option.rect);
        painter->fillRect(option.rect, grid_->cellBackground(index.column(), index.row()));
        painter->setFont(grid_->font());
        painter->setPen(grid_->palette().color(QPalette::Text));
        painter->drawText(option.rect.adjusted(kTextIndent, kTextIndent, 0, 0),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    ResultGrid* grid_;
};

} // namespace

ResultGrid::ResultGrid(const std::array<int, kColumns>& columnWidths, QWidget* parent)
    : QTableWidget(kRows, kColumns, parent)
{
    rowColours_.fill(SlotColour::Of(kWhite));

    // The fixed row and column are ordinary cells painted as fixed, so the
    // cell coordinates are those of the lists; Qt's own headers stay hidden.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Qt draws each grid line inside its cell's section; the widths given are
    // the cells' own.
    for (int column = 0; column < kColumns; ++column)
        setColumnWidth(column, columnWidths[static_cast<std::size_t>(column)] + kGridLine);
    for (int row = 0; row < kRows; ++row)
        setRowHeight(row, kRowHeight + kGridLine);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setItemDelegate(new ResultCellDelegate(this));

    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem;
            // Fixed cells, as headers, can be neither current nor selected.
            const bool fixed = row == 0 || column == 0;
            item->setFlags(fixed ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, column, item);
        }
    }
}

QString ResultGrid::cell(int column, int row) const
{
    return item(row, column)->text();
}

void ResultGrid::setCell(int column, int row, const QString& text)
{
    item(row, column)->setText(text);
}

SlotColour ResultGrid::rowColour(int row) const
{
    return rowColours_.at(static_cast<std::size_t>(row));
}

void ResultGrid::setRowColour(int row, SlotColour colour)
{
    rowColours_.at(static_cast<std::size_t>(row)) = colour;
    viewport()->update();
}

QColor ResultGrid::cellBackground(int column, int row) const
{
    if (column == 4 && row >= 1)
        return SlotQColor(rowColour(row), palette().color(QPalette::Button));
    if (row == 0 || column == 0)
        return palette().color(QPalette::Button);
    return palette().color(QPalette::Base);
}

} // namespace korvane
