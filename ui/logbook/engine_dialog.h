#pragma once

#include "core/settings.h"
#include "logbook/logbook_types.h"

#include <functional>
#include <optional>

class QWidget;

namespace korvane {

// Stores an engine's details: none when stored, or the kind of the refusal,
// which it has shown.
using EngineStore = std::function<std::optional<LogbookErrorKind>(const EngineFields&)>;

// Asks for an engine's details, starting from `start`, and hands them to
// `store` on OK; a refusal leaves the dialog open as it was, the focus in
// the field at fault. The details stored, or none when cancelled.
std::optional<EngineFields> AskEngineFields(QWidget* parent, const EngineFields& start, UiLanguage language,
                                            const EngineStore& store);

} // namespace korvane
