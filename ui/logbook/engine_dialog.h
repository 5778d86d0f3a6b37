#pragma once

#include "core/settings.h"
#include "logbook/logbook_types.h"

#include <optional>

class QWidget;

namespace korvane {

// Asks for an engine's details, starting from `start`; none when cancelled.
// The logbook checks the name when it stores them.
std::optional<EngineFields> AskEngineFields(QWidget* parent, const EngineFields& start, UiLanguage language);

} // namespace korvane
