// The command line's --phone in the separately loaded module
// (korvane_later.so): the page server needs Qt Network and Qt WebSockets,
// which the program itself does not map.

#include "app/command_line_phone_module.h"

#include "app/command_line_phone.h"

#include <QtGlobal>

#include <type_traits>

static_assert(std::is_same_v<korvane::RunPhoneCommandFunction, decltype(&korvane_run_phone_command)>);

extern "C" Q_DECL_EXPORT int korvane_run_phone_command(const QStringList& arguments, std::ostream& out,
                                                       std::ostream& err)
{
    return korvane::RunPhoneCommandLine(arguments, out, err);
}
