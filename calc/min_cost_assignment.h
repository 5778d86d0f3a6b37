#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace korvane {

using AssignmentCost = std::int64_t;

// An entry that no assignment may use.
inline constexpr AssignmentCost kForbidden = std::numeric_limits<AssignmentCost>::max();

// Finite entries lie within plus or minus this bound, so that sums over a
// whole assignment and the solver's potentials stay far from overflow.
inline constexpr AssignmentCost kMaxAssignmentCost = AssignmentCost{1} << 48;

// The cost of giving each row each column; every entry starts forbidden.
class CostMatrix {
public:
    CostMatrix(int rows, int columns);

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    // Throws std::invalid_argument for a finite cost beyond kMaxAssignmentCost
    // and std::out_of_range for a row or column outside the matrix.
    void set(int row, int column, AssignmentCost cost);
    AssignmentCost at(int row, int column) const { return Row(row)[static_cast<std::size_t>(column)]; }

    // The entries of one row, column by column.
    std::span<const AssignmentCost> Row(int row) const
    {
        return {entries_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_),
                static_cast<std::size_t>(columns_)};
    }

private:
    int rows_;
    int columns_;
    std::vector<AssignmentCost> entries_;
};

struct Assignment {
    std::vector<int> columnOfRow; // one distinct column per row
    AssignmentCost cost = 0;      // the sum of the entries used
};

// Gives every row a column of its own, no column twice, at the least total
// cost; among all assignments of that cost, the one whose columnOfRow is the
// smallest read as a word (row 0 takes the lowest column it can, then row 1,
// ...). Nothing when every assignment would need a forbidden entry (more rows
// than columns included).
//
// The cost is found by shortest augmenting paths with row and column
// potentials; the tie is then settled row by row inside the graph of entries
// whose reduced cost is zero, where every optimal assignment lives.
std::optional<Assignment> MinCostAssignment(const CostMatrix& cost);

} // namespace korvane
