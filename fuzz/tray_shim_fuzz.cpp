// Whatever text a tray shim is typed as ("D:T" or "D:TxN"), the reader
// either refuses it whole or gives a shim that, written as the command line
// takes it, reads back as the same shim, and writes the same text again: the
// text written is the shim's one form, whatever form it was typed in.

#include "logbook/tray_types.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace korvane;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// "7.48:1.500x2", as --tray-add and --tray-remove take a shim.
QString Written(const TrayChange& shim)
{
    return TrayShimText(shim.diameter, shim.thickness) + u'x' + QString::number(shim.count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Arguments reach the reader as UTF-8 decoded.
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<TrayChange> shim = ParseTrayShim(text);
    if (!shim) {
        Check(!ParseTrayShim(text)); // refused whole, every time
        return 0;
    }
    Check(shim->count >= 1 && shim->count <= kMaxTrayCount);
    Check(shim->thickness > 0);

    const QString written = Written(*shim);
    const std::optional<TrayChange> again = ParseTrayShim(written);
    Check(again && *again == *shim && Written(*again) == written);
    // Without a count it is one shim, and the same shim.
    const std::optional<TrayChange> one = ParseTrayShim(TrayShimText(shim->diameter, shim->thickness));
    Check(one && one->count == 1 && one->diameter == shim->diameter && one->thickness == shim->thickness);
    return 0;
}
