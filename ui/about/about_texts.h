#pragma once

#include "core/settings.h"

#include <string>
#include <vector>

namespace korvane {

inline constexpr int kAboutLineCount = 58;

// The About window's texts in one language (UTF-8). The introduction, the
// use and the contact block are whole lines, each ending in a line feed; the
// engine list between them is the same in both languages but for its word
// for shims.
struct AboutTexts {
    const char* caption;
    const char* introduction;
    const char* shims;
    const char* use;
    const char* contact;
};

const AboutTexts& AboutTextsFor(UiLanguage language);

// The About window's title in a language.
const char* AboutCaption(UiLanguage language);

// The About window's text in a language, one entry per line (UTF-8), with
// every leading and trailing blank the window shows.
std::vector<std::string> AboutLines(UiLanguage language);

} // namespace korvane
