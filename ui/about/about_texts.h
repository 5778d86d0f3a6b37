#pragma once

#include "core/settings.h"

#include <string>
#include <vector>

namespace korvane {

inline constexpr int kAboutLineCount = 58;

// The About window's title in a language.
const char* AboutCaption(UiLanguage language);

// The About window's text in a language, one entry per line (UTF-8), with
// every leading and trailing blank the window shows.
std::vector<std::string> AboutLines(UiLanguage language);

} // namespace korvane
