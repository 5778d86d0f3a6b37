// korvane --shim-sets: the user's shim sets and the shipped kits, as text or
// JSON.

#include "app/command_line_shim_sets.h"

#include "app/command_line.h"
#include "app/command_line_arguments.h"
#include "app/command_line_request.h"
#include "app/command_line_usage.h"
#include "calc/cell_texts.h"
#include "job/job_error.h"
#include "job/shim_set_store.h"
#include "report/json_string.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace korvane {

namespace {

// From and To are the first and last shim's thickness, so each stored set needs at least one shim,
// because front() and back() on an empty list are undefined.
std::vector<std::string> Row(const StoredShimSet& stored)
{
    const ShimSet& set = stored.set;
    return {set.name, set.diameterText, std::to_string(set.shims.size()),
            SetThicknessText(set.shims.front().thickness), SetThicknessText(set.shims.back().thickness),
            QDir::toNativeSeparators(stored.path).toStdString()};
}

// Columns 2 to 5 are numbers, right-aligned; the path ends the line.
std::string ShimSetsText(const ShimSetShelf& shelf)
{
    if (shelf.sets.empty())
        return "No shim sets are stored.\n";
    std::vector<std::vector<std::string>> rows{{"Name", "Diameter", "Shims", "From", "To", "File"}};
    for (const StoredShimSet& stored : shelf.sets)
        rows.push_back(Row(stored));
    // Widths use CharacterCount rather than the string's size. For example, a column holding
    // "Shims" and "12" is 5 wide, so "12" gets a 3-space gap.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], CharacterCount(row[c]));
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string gap(widths[c] - CharacterCount(row[c]), ' ');
            if (c > 0)
                line += "  ";
            const bool number = c >= 1 && c <= 4;
            // Number columns pad on the left; the other columns pad on the right except the last,
            // so lines carry no trailing spaces.
            line += number ? gap + row[c] : (c + 1 < row.size() ? row[c] + gap : row[c]);
        }
        text += line + "\n";
    }
    return text;
}

// Builds the JSON array by hand, one object per line. Unlike the text listing it includes whether
// each set was shipped, and the path keeps its stored separators.
std::string ShimSetsJson(const ShimSetShelf& shelf)
{
    if (shelf.sets.empty())
        return "[]\n";
    std::string text = "[\n";
    for (std::size_t i = 0; i < shelf.sets.size(); ++i) {
        const StoredShimSet& stored = shelf.sets[i];
        const ShimSet& set = stored.set;
        // Thicknesses go out as JSON strings in the set's own text form, while the shim count is a
        // bare number.
        text += "  {\"name\": " + JsonString(set.name) + ", \"diameter\": " + JsonString(set.diameterText)
                + ", \"shims\": " + std::to_string(set.shims.size())
                + ", \"from\": " + JsonString(SetThicknessText(set.shims.front().thickness))
                + ", \"to\": " + JsonString(SetThicknessText(set.shims.back().thickness))
                + ", \"shipped\": " + (stored.shipped ? "true" : "false")
                + ", \"file\": " + JsonString(stored.path.toStdString()) + "}"
                + (i + 1 < shelf.sets.size() ? ",\n" : "\n");
    }
    return text + "]\n";
}

} // namespace

bool IsShimSetsCommand(const QStringList& arguments)
{
    return AsksForMode(arguments, {QStringLiteral("--shim-sets")});
}

int RunShimSetsCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption list{"shim-sets"};
    // --format takes a value named "format"; --shim-sets itself takes none.
    const QCommandLineOption format{"format", {}, "format"};
    parser.addOptions({list, format});
    if (!parser.parse(arguments))
        return UsageExit(err, parser.errorText().toStdString());
    // --shim-sets takes no value, so any positional argument is a mistaken file and is refused.
    if (!parser.positionalArguments().isEmpty())
        return UsageExit(err, "--shim-sets takes no file, not '" + parser.positionalArguments().constFirst().toStdString() + "'");
    // Text unless --format says otherwise.
    QString chosen = QStringLiteral("text");
    try {
        // RefuseRepeatedFlag and OneOf report by throwing UsageError, which becomes the usage
        // exit.
        RefuseRepeatedFlag(parser, list);
        if (const auto given = OptionalValue(parser, format))
            chosen = OneOf(format, *given, {"text", "json"});
    } catch (const UsageError& usage) {
        return UsageExit(err, usage.message);
    }

    // Refused files go to `err` in English whatever the format, so `out` holds only the listing
    // and stays parseable as JSON.
    const ShimSetShelf shelf = LoadShimSets();
    // A file that is no valid set is named and left alone; the others list.
    for (const RefusedShimSetFile& refused : shelf.refused)
        err << "korvane: " << QDir::toNativeSeparators(refused.path).toStdString() << ": "
            << JobErrorText(refused.error, UiLanguage::English) << "\n";
    const std::string printed = chosen == QLatin1String("json") ? ShimSetsJson(shelf) : ShimSetsText(shelf);
    return WriteOut(out, printed.data(), printed.size(), err) ? kExitDone : kExitFailed;
}

} // namespace korvane
