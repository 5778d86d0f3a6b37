#pragma once

#include "core/settings.h"
#include "ui/sheet/sheet_commands.h"

class QWidget;

namespace korvane {

// The name under which the separately loaded module (korvane_later.so)
// exports PrintSheetInModule.
inline constexpr const char* kPrintSheetFunction = "korvane_print_sheet";

using PrintSheetFunction = void (*)(QWidget* parent, const SheetPainter& paint, const SheetDialogs& dialogs,
                                    UiLanguage language);

} // namespace korvane

// In the module only: asks for a printer — through dialogs.print, or Qt's
// print dialog titled in `language` when that is empty — and prints the
// sheet on it at high resolution.
extern "C" void korvane_print_sheet(QWidget* parent, const korvane::SheetPainter& paint,
                                    const korvane::SheetDialogs& dialogs, korvane::UiLanguage language);
