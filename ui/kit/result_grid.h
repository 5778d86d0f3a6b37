#pragma once

#include "core/colour.h"

#include <QColor>
#include <QString>
#include <QTableWidget>

#include <array>

namespace korvane {

// One list of the shim plan as a grid of 5 columns and 17 rows addressed like
// the lists' texts: (column, row), with row 0 and column 0 the fixed header
// cells. Column 4 of rows 1..16 is painted in the row's colour, so that the
// receiving valve is marked as on the map; selection never changes painting.
class ResultGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 17;

    // Widths of the cells without their grid lines.
    ResultGrid(const std::array<int, kColumns>& columnWidths, QWidget* parent);

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);

    // Rows 1..16.
    SlotColour rowColour(int row) const;
    void setRowColour(int row, SlotColour colour);

    // The background the cell is painted with.
    QColor cellBackground(int column, int row) const;

private:
    std::array<SlotColour, kRows> rowColours_;
};

} // namespace korvane
