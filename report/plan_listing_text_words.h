#pragma once

// The words of the plan listing for a person (PlanListingText), in one
// language.

#include "core/settings.h"

#include <array>
#include <string_view>

namespace korvane {

struct ListingWords {
    std::string_view brand;
    std::string_view shimSet;
    std::string_view diameter; // followed by the size and the unit
    std::string_view millimetres;
    std::string_view cylinders;
    std::string_view selectionTitle;
    std::array<std::string_view, 2> selectionModes; // by SelectionMode
    std::string_view removedTitle;
    std::string_view removedReused;
    std::string_view removedNotReused;
    std::string_view planTitle;
    std::array<std::string_view, 3> plans; // by PlanStrategy
    std::string_view toBuy;
    std::string_view exactPlanBuys;

    std::array<std::string_view, 12> valveHeaders;
    std::string_view yes;
    std::string_view no;
    std::array<std::string_view, 4> sources; // by ShimSource; Removed is followed by the valve
    std::string_view spareBox;

    std::string_view newShimsTitle;
    std::array<std::string_view, 4> newShimHeaders;
    std::string_view interchangeTitle;
    std::array<std::string_view, 4> interchangeHeaders;
    std::string_view purchaseTitle;
    std::array<std::string_view, 4> purchaseHeaders;
    std::string_view none;
};

const ListingWords& PlanListingWordsFor(UiLanguage language);

} // namespace korvane
