#include "calc/min_cost_assignment.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace korvane {

namespace {

constexpr AssignmentCost kUnreached = std::numeric_limits<AssignmentCost>::max();

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// An optimal assignment with the potentials that prove it: every entry has
// cost >= rowPotential + columnPotential, the entries used have equality, and
// a column left unused has potential 0 (the others are <= 0).
struct Solution {
    std::vector<int> columnOfRow;
    std::vector<AssignmentCost> rowPotential;
    std::vector<AssignmentCost> columnPotential;
};

// Rows are added one at a time; each is placed by a Dijkstra search over
// reduced costs that ends at the first free column reached, and the path is
// flipped. Indices inside are 1-based, column 0 standing for "the row being
// placed".
std::optional<Solution> SolveByAugmentingPaths(const CostMatrix& cost)
{
    const int n = cost.rows();
    const int m = cost.columns();
    std::vector<AssignmentCost> u(Index(n + 1), 0);
    std::vector<AssignmentCost> v(Index(m + 1), 0);
    std::vector<int> rowOfColumn(Index(m + 1), 0);
    std::vector<int> way(Index(m + 1), 0);
    std::vector<AssignmentCost> minReduced(Index(m + 1));
    std::vector<char> used(Index(m + 1));

    for (int row = 1; row <= n; ++row) {
        rowOfColumn[0] = row;
        int j0 = 0;
        std::fill(minReduced.begin(), minReduced.end(), kUnreached);
        std::fill(used.begin(), used.end(), 0);
        do {
            used[Index(j0)] = 1;
            const int i0 = rowOfColumn[Index(j0)];
            const std::span<const AssignmentCost> costs = cost.Row(i0 - 1);
            const AssignmentCost ui0 = u[Index(i0)];
            AssignmentCost delta = kUnreached;
            int j1 = 0;
            bool j1Free = false;
            for (int j = 1; j <= m; ++j) {
                if (used[Index(j)])
                    continue;
                const AssignmentCost c = costs[Index(j - 1)];
                if (c != kForbidden) {
                    const AssignmentCost reduced = c - ui0 - v[Index(j)];
                    if (reduced < minReduced[Index(j)]) {
                        minReduced[Index(j)] = reduced;
                        way[Index(j)] = j0;
                    }
                }
                // Among columns equally near, a free one ends the search at once.
                const AssignmentCost reached = minReduced[Index(j)];
                if (reached < delta
                    || (reached == delta && reached != kUnreached && !j1Free
                        && rowOfColumn[Index(j)] == 0)) {
                    delta = reached;
                    j1 = j;
                    j1Free = rowOfColumn[Index(j)] == 0;
                }
            }
            if (j1 == 0)
                return std::nullopt; // no free column can be reached from this row
            for (int j = 0; j <= m; ++j) {
                if (used[Index(j)]) {
                    u[Index(rowOfColumn[Index(j)])] += delta;
                    v[Index(j)] -= delta;
                } else if (minReduced[Index(j)] != kUnreached) {
                    minReduced[Index(j)] -= delta;
                }
            }
            j0 = j1;
        } while (rowOfColumn[Index(j0)] != 0);
        do {
            const int j1 = way[Index(j0)];
            rowOfColumn[Index(j0)] = rowOfColumn[Index(j1)];
            j0 = j1;
        } while (j0 != 0);
    }

    Solution solution;
    solution.columnOfRow.assign(Index(n), -1);
    for (int j = 1; j <= m; ++j) {
        if (rowOfColumn[Index(j)] != 0)
            solution.columnOfRow[Index(rowOfColumn[Index(j)] - 1)] = j - 1;
    }
    solution.rowPotential.assign(u.begin() + 1, u.end());
    solution.columnPotential.assign(v.begin() + 1, v.end());
    return solution;
}

// Settles the tie among optimal assignments. By complementary slackness the
// optimal assignments are exactly those that use only tight entries (reduced
// cost 0) and leave unused only columns of potential 0. Picture every unused
// column held by a dummy row that may move to any column of potential 0: then
// the optimal assignments are the perfect matchings of the tight graph, and
// row i may take column c (given the rows already settled) exactly when an
// alternating cycle runs i -> c -> ... -> (i's current column) -> i. The
// dummies are merged into one "pool" node. Rows are settled in order, each on
// the lowest column such a cycle reaches, and the cycle is turned.
class TieBreaker {
public:
    TieBreaker(const CostMatrix& cost, Solution solution)
        : n_(cost.rows()),
          m_(cost.columns()),
          columnOfRow_(std::move(solution.columnOfRow)),
          rowOfColumn_(Index(m_), -1),
          mayStayFree_(Index(m_)),
          rowSettled_(Index(n_)),
          columnSettled_(Index(m_)),
          tight_(Index(n_) * Index(m_)),
          tightRowsStart_(Index(m_) + 1, 0)
    {
        for (int row = 0; row < n_; ++row)
            rowOfColumn_[Index(columnOfRow_[Index(row)])] = row;
        for (int column = 0; column < m_; ++column) {
            mayStayFree_[Index(column)] = solution.columnPotential[Index(column)] == 0;
            for (int row = 0; row < n_; ++row) {
                const AssignmentCost c = cost.at(row, column);
                if (c != kForbidden
                    && c - solution.rowPotential[Index(row)]
                               - solution.columnPotential[Index(column)]
                           == 0) {
                    tight_[TightIndex(row, column)] = 1;
                    tightRows_.push_back(row);
                }
            }
            tightRowsStart_[Index(column) + 1] = static_cast<int>(tightRows_.size());
        }
    }

    std::vector<int> Settle()
    {
        for (int row = 0; row < n_; ++row) {
            const int held = columnOfRow_[Index(row)];
            if (LowestTightColumn(row) != held) {
                FindCycleNodes(row);
                for (int column = 0; column < held; ++column) {
                    if (!columnSettled_[Index(column)] && tight_[TightIndex(row, column)]
                        && next_[ColumnNode(column)] != kNone) {
                        TurnCycle(row, column);
                        break;
                    }
                }
            }
            rowSettled_[Index(row)] = 1;
            columnSettled_[Index(columnOfRow_[Index(row)])] = 1;
        }
        return columnOfRow_;
    }

private:
    // Nodes: rows 0..n-1, columns n..n+m-1, the pool n+m.
    static constexpr int kNone = -1;
    std::size_t ColumnNode(int column) const { return Index(n_ + column); }
    int PoolNode() const { return n_ + m_; }
    std::size_t TightIndex(int row, int column) const
    {
        return Index(row) * Index(m_) + Index(column);
    }

    int LowestTightColumn(int row) const
    {
        for (int column = 0; column < m_; ++column) {
            if (!columnSettled_[Index(column)] && tight_[TightIndex(row, column)])
                return column;
        }
        return kNone;
    }

    // Marks every node from which the alternating graph leads to `row`, and
    // for each the next node on a shortest way there (a search against the
    // edges, starting at `row`). Edges: a row to a tight column it does not
    // hold; a held column to its row; a free column to the pool; the pool to
    // a held column of potential 0.
    void FindCycleNodes(int row)
    {
        next_.assign(Index(n_ + m_ + 1), kNone);
        queue_.clear();
        next_[Index(row)] = row;
        queue_.push_back(row);
        const auto reach = [this](int node, int towards) {
            if (next_[Index(node)] == kNone) {
                next_[Index(node)] = towards;
                queue_.push_back(node);
            }
        };
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            const int node = queue_[head];
            if (node < n_) {
                // Only the row's own column leads into a row.
                reach(n_ + columnOfRow_[Index(node)], node);
            } else if (node < n_ + m_) {
                const int column = node - n_;
                const int end = tightRowsStart_[Index(column) + 1];
                for (int k = tightRowsStart_[Index(column)]; k < end; ++k) {
                    const int r = tightRows_[Index(k)];
                    if (!rowSettled_[Index(r)] && columnOfRow_[Index(r)] != column)
                        reach(r, node);
                }
                if (mayStayFree_[Index(column)] && rowOfColumn_[Index(column)] != kNone)
                    reach(PoolNode(), node);
            } else {
                for (int column = 0; column < m_; ++column) {
                    if (!columnSettled_[Index(column)] && rowOfColumn_[Index(column)] == kNone)
                        reach(n_ + column, node);
                }
            }
        }
    }

    // Row `row` takes `column`; on the way back to `row` every row takes the
    // column that follows it, and a column the way leaves through the pool
    // stays free.
    void TurnCycle(int row, int column)
    {
        columnOfRow_[Index(row)] = column;
        for (int node = next_[ColumnNode(column)]; node != row; node = next_[Index(node)]) {
            if (node < n_)
                columnOfRow_[Index(node)] = next_[Index(node)] - n_;
        }
        rowOfColumn_.assign(Index(m_), kNone);
        for (int r = 0; r < n_; ++r)
            rowOfColumn_[Index(columnOfRow_[Index(r)])] = r;
    }

    int n_;
    int m_;
    std::vector<int> columnOfRow_;
    std::vector<int> rowOfColumn_;
    std::vector<char> mayStayFree_;
    std::vector<char> rowSettled_;
    std::vector<char> columnSettled_;
    std::vector<char> tight_;
    // The rows with a tight entry in column c: tightRows_[tightRowsStart_[c]..tightRowsStart_[c + 1]).
    std::vector<int> tightRowsStart_;
    std::vector<int> tightRows_;
    std::vector<int> next_;
    std::vector<int> queue_;
};

} // namespace

CostMatrix::CostMatrix(int rows, int columns)
    : rows_(rows), columns_(columns)
{
    if (rows < 0 || columns < 0)
        throw std::invalid_argument("a cost matrix cannot have a negative size");
    entries_.assign(Index(rows) * Index(columns), kForbidden);
}

void CostMatrix::set(int row, int column, AssignmentCost cost)
{
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        throw std::out_of_range("no entry (" + std::to_string(row) + ", " + std::to_string(column)
                                + ") in the cost matrix");
    if (cost != kForbidden && (cost > kMaxAssignmentCost || cost < -kMaxAssignmentCost))
        throw std::invalid_argument("the cost " + std::to_string(cost) + " is out of range");
    entries_[Index(row) * Index(columns_) + Index(column)] = cost;
}

std::optional<Assignment> MinCostAssignment(const CostMatrix& cost)
{
    if (cost.rows() > cost.columns())
        return std::nullopt;
    std::optional<Solution> solution = SolveByAugmentingPaths(cost);
    if (!solution)
        return std::nullopt;

    Assignment assignment;
    assignment.columnOfRow = TieBreaker(cost, std::move(*solution)).Settle();
    for (int row = 0; row < cost.rows(); ++row)
        assignment.cost += cost.at(row, assignment.columnOfRow[Index(row)]);
    return assignment;
}

} // namespace korvane
