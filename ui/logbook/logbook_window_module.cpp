// The logbook window's way into the separately loaded module
// (korvane_later.so): the program makes the window through this alone, so
// that it maps Qt Charts only when the window is first opened.

#include "ui/logbook/logbook_window_module.h"

#include "ui/logbook/logbook_window.h"

#include <QtGlobal>

#include <type_traits>

static_assert(std::is_same_v<korvane::MakeLogbookWindowFunction, decltype(&korvane_make_logbook_window)>);

extern "C" Q_DECL_EXPORT korvane::LogbookView*
korvane_make_logbook_window(korvane::LogbookJobSource& jobs, const std::function<korvane::UiLanguage()>& currentLanguage,
                            const QString& location, QWidget* parent)
{
    return new korvane::LogbookWindow(jobs, currentLanguage, location, parent);
}
