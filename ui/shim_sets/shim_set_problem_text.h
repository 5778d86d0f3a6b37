#pragma once

#include "core/shim_set.h"
#include "ui/shim_sets/shim_sets_dialog_texts.h"

#include <QString>

namespace korvane {

// Why a set is refused, worded in the dialog's language from the problem's
// code and values, a shim named by its row as the table numbers it (from 1).
// A problem of a file's form (no code) keeps its English reason.
QString ShimSetProblemText(const ShimSetProblem& problem, const ShimSetsDialogTexts& texts);

} // namespace korvane
