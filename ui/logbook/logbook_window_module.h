#pragma once

#include "core/settings.h"

#include <QString>

#include <functional>

class QWidget;

namespace korvane {

class LogbookJobSource;
class LogbookView;

// The name under which the separately loaded module (korvane_later.so)
// exports korvane_make_logbook_window.
inline constexpr const char* kMakeLogbookWindowFunction = "korvane_make_logbook_window";

using MakeLogbookWindowFunction = LogbookView* (*)(LogbookJobSource& jobs,
                                                   const std::function<UiLanguage()>& currentLanguage,
                                                   const QString& location, QWidget* parent);

} // namespace korvane

// In the module only: a new logbook window (LogbookWindow) on the logbook at
// `location`, a child of `parent`, reading and recording the job of `jobs`.
extern "C" korvane::LogbookView* korvane_make_logbook_window(korvane::LogbookJobSource& jobs,
                                                              const std::function<korvane::UiLanguage()>& currentLanguage,
                                                              const QString& location, QWidget* parent);
