// A second copy of the logbook layer in a module of its own, as the program's
// separately loaded module carries one: it opens a logbook and keeps it open
// until asked to let it go.

#include "logbook/logbook.h"

#include <QString>

#include <memory>
#include <variant>

namespace {

std::unique_ptr<korvane::Logbook> kept;

} // namespace

extern "C" __attribute__((visibility("default"))) bool KorvaneSecondCopyOpen(const char* path)
{
    auto opened = korvane::Logbook::Open(QString::fromUtf8(path), korvane::LogbookAccess::Read);
    if (!std::holds_alternative<std::unique_ptr<korvane::Logbook>>(opened))
        return false;
    kept = std::move(std::get<std::unique_ptr<korvane::Logbook>>(opened));
    return std::holds_alternative<std::vector<korvane::EngineSummary>>(kept->Engines());
}

extern "C" __attribute__((visibility("default"))) void KorvaneSecondCopyClose()
{
    kept.reset();
}
