#pragma once

#include "core/settings.h"

#include <string>

namespace korvane {

// What a change of catalogue to or from a shim set did to the installed
// shims of the valves in use, for the notice the main window shows.
struct CatalogueChangeNotice {
    // The catalogue now in force: a set's name, or a maker's with its
    // diameter ("Kawasaki 7.48").
    std::string catalogueName;
    bool shimSet = false;
    // Valves whose shim number the new catalogue lacks (at that shim's
    // thickness), now given by thickness.
    int byThickness = 0;
    // Valves whose thickness lay outside the new catalogue's limits and is
    // held at the nearer one; the limits as the thickness fields show them.
    int held = 0;
    std::string lowText;
    std::string highText;

    friend bool operator==(const CatalogueChangeNotice&, const CatalogueChangeNotice&) = default;
};

// The notice's texts in one language: in its sentences %1 is a count of
// valves and %2 the word "valve" as that count takes it.
struct CatalogueNoticeTexts {
    const char* catalogue;       // %1 "Kawasaki 7.48"
    const char* shimSet;         // %1 the set's name
    const char* valveOne;        // after 1 (Russian: 21, 31, ... too)
    const char* valveMany;
    const char* byThicknessOne;  // %3 the catalogue or set
    const char* byThicknessMany; // %3 the catalogue or set
    const char* heldOne;         // %3 and %4 the lower and upper limit
    const char* heldMany;        // %3 and %4 the lower and upper limit
    const char* closeHint;
};

const CatalogueNoticeTexts& CatalogueNoticeTextsFor(UiLanguage language);

// The notice in one language (UTF-8).
std::string CatalogueChangeNoticeText(const CatalogueChangeNotice& notice, UiLanguage language);

} // namespace korvane
