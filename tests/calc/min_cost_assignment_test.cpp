/*
 * Checks MinCostAssignment against fixed cases and against an exhaustive search. MatrixOf turns
 * nested vectors into a CostMatrix. BruteForce tries every assignment of distinct, non-forbidden
 * columns to rows. The randomized test then requires both to agree on presence, cost and the
 * column of each row, so the solver must settle ties exactly as BruteForce does.
 */
#include "calc/min_cost_assignment.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {
namespace {

// X stands for a forbidden entry, so the case tables read as grids.
constexpr AssignmentCost X = kForbidden;

CostMatrix MatrixOf(const std::vector<std::vector<AssignmentCost>>& rows)
{
    // The column count comes from the first row; an empty table gives a 0 by 0 matrix.
    const int columns = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    CostMatrix matrix(static_cast<int>(rows.size()), columns);
    for (int r = 0; r < matrix.rows(); ++r) {
        for (int c = 0; c < columns; ++c)
            matrix.set(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
    return matrix;
}

// Every assignment in word order; the first of the least cost is kept.
std::optional<Assignment> BruteForce(const CostMatrix& cost)
{
    // Stays empty when no row-by-row choice of distinct allowed columns exists, which is what the
    // solver's nullopt must match.
    std::optional<Assignment> best;
    std::vector<int> columnOfRow(static_cast<std::size_t>(cost.rows()));
    std::vector<char> taken(static_cast<std::size_t>(cost.columns()));
    // The lambda takes itself as self because it cannot name itself. Rows are filled in order and
    // columns tried in increasing order, so complete assignments arrive in lexicographic order of
    // columnOfRow.
    const auto search = [&](const auto& self, int row, AssignmentCost sum) -> void {
        if (row == cost.rows()) {
            // Strict less keeps the first, lexicographically smallest, of equal sums: for
            // {{1,1,5},{1,1,5}} the assignment {0,1} is reached before {1,0}, both costing 2.
            if (!best || sum < best->cost)
                best = Assignment{columnOfRow, sum};
            return;
        }
        for (int c = 0; c < cost.columns(); ++c) {
            if (taken[static_cast<std::size_t>(c)] || cost.at(row, c) == kForbidden)
                continue;
            taken[static_cast<std::size_t>(c)] = 1;
            columnOfRow[static_cast<std::size_t>(row)] = c;
            self(self, row + 1, sum + cost.at(row, c));
            // Freeing the column on the way back lets later branches for this and earlier rows use
            // it.
            taken[static_cast<std::size_t>(c)] = 0;
        }
    };
    // With zero rows the base case fires at once, giving the empty assignment at cost 0.
    search(search, 0, 0);
    return best;
}

struct SolverCase {
    const char* name;
    std::vector<std::vector<AssignmentCost>> cost;
    std::optional<std::vector<int>> expected;
};

// In the free-column case the best cost 4 is reached by {1,2} and {2,1}; the lexicographic rule
// picks {1,2}.
const SolverCase kSolverCases[] = {
    {"no rows", {}, std::vector<int>{}},
    {"one row takes its cheapest column", {{4, 2, 3}}, std::vector<int>{1}},
    {"the cheaper total beats the greedy first choice", {{1, 2}, {1, 9}}, std::vector<int>{1, 0}},
    {"all equal: the identity", {{0, 0, 0}, {0, 0, 0}}, std::vector<int>{0, 1}},
    {"a tie goes to the lower column for the earlier row",
     {{1, 1, 5}, {1, 1, 5}},
     std::vector<int>{0, 1}},
    // Row 1 is placed last and pushes row 0 off column 0, yet an equal-cost
    // assignment keeps row 0 there.
    {"tie settled against the order rows were placed",
     {{0, 0, 1}, {0, 1, 0}},
     std::vector<int>{0, 2}},
    {"a column left free: the earlier row still comes first",
     {{3, 2, 2}, {X, 2, 2}},
     std::vector<int>{1, 2}},
    {"negative costs", {{-5, 0}, {-5, -1}}, std::vector<int>{0, 1}},
    {"a forbidden entry is never used", {{X, 1}, {0, 0}}, std::vector<int>{1, 0}},
    {"two rows, one reachable column", {{X, 1}, {X, 2}}, std::nullopt},
    {"more rows than columns", {{1}, {1}}, std::nullopt},
};

TEST(MinCostAssignmentTest, Cases)
{
    for (const SolverCase& c : kSolverCases) {
        SCOPED_TRACE(c.name);
        const std::optional<Assignment> result = MinCostAssignment(MatrixOf(c.cost));
        // ASSERT ends the test when presence differs, so *c.expected is dereferenced only when
        // both hold a value.
        ASSERT_EQ(result.has_value(), c.expected.has_value());
        if (result) {
            EXPECT_EQ(result->columnOfRow, *c.expected);
        }
    }
}

TEST(MinCostAssignmentTest, RefusesCostsOutOfRange)
{
    CostMatrix matrix(1, 1);
    // set refuses costs beyond plus or minus kMaxAssignmentCost with invalid_argument and a row
    // outside the matrix with out_of_range.
    EXPECT_THROW(matrix.set(0, 0, kMaxAssignmentCost + 1), std::invalid_argument);
    EXPECT_THROW(matrix.set(0, 0, -kMaxAssignmentCost - 1), std::invalid_argument);
    EXPECT_THROW(matrix.set(1, 0, 0), std::out_of_range);
    matrix.set(0, 0, kMaxAssignmentCost);
    // A matrix holding the largest allowed cost must still solve, returning that cost unchanged.
    EXPECT_EQ(MinCostAssignment(matrix)->cost, kMaxAssignmentCost);
}

// Small costs give many ties, so the word-order rule is what most cases test.
TEST(MinCostAssignmentTest, AgreesWithExhaustiveSearch)
{
    std::mt19937 random(20240611);
    for (int trial = 0; trial < 4000; ++trial) {
        const int rows = std::uniform_int_distribution<int>(1, 6)(random);
        // Columns can be one fewer than rows, so some trials must yield no assignment at all.
        const int columns = std::uniform_int_distribution<int>(rows - 1, 8)(random);
        // One trial in four allows costs up to 1000, the rest only up to 3.
        const int highest = std::uniform_int_distribution<int>(0, 3)(random) == 0 ? 1000 : 3;
        const double forbidden = std::uniform_real_distribution<double>(0.0, 0.6)(random);
        CostMatrix matrix(rows, columns);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                // Each entry is skipped with this trial's probability and so keeps whatever value
                // the CostMatrix constructor gave it.
                if (std::bernoulli_distribution(forbidden)(random))
                    continue;
                // The range starts at -1 so negative costs occur too.
                matrix.set(r, c, std::uniform_int_distribution<int>(-1, highest)(random));
            }
        }
        SCOPED_TRACE("trial " + std::to_string(trial));
        const std::optional<Assignment> expected = BruteForce(matrix);
        const std::optional<Assignment> actual = MinCostAssignment(matrix);
        ASSERT_EQ(actual.has_value(), expected.has_value());
        if (expected) {
            ASSERT_EQ(actual->cost, expected->cost);
            ASSERT_EQ(actual->columnOfRow, expected->columnOfRow);
        }
    }
}

} // namespace
} // namespace korvane
