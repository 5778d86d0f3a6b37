#pragma once

#include "logbook/logbook_types.h"

#include <cstdint>
#include <optional>

namespace korvane {

// What the check list and the chart read from a check's job.
struct CheckFacts {
    int outOfTolerance = 0; // valves whose |measured - nominal| is not inside the tolerance
    int shimsBought = 0;    // new shims the job's plan buys
    // The tolerance band per side, whole micrometres; none when the job no
    // longer reads.
    struct Band {
        std::int64_t low = 0;
        std::int64_t high = 0;
    };
    std::optional<Band> exhaust;
    std::optional<Band> intake;
};

CheckFacts FactsOfCheck(const Check& check);

} // namespace korvane
