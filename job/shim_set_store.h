#pragma once

// Where shim sets are kept: the user's sets in a folder of their own (the
// window's AppDataLocation, "~/.local/share/Korvane/shim-sets", or the folder
// named by KORVANE_SHIM_SETS), and the kits the package ships in
// "/usr/share/korvane/shim-sets" (any "korvane/shim-sets" folder of the
// system's data folders), which are read only.

#include "core/shim_set.h"
#include "job/job_error.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace korvane {

inline constexpr const char* kShimSetFolderVariable = "KORVANE_SHIM_SETS";

struct StoredShimSet {
    ShimSet set;
    QString path;
    bool shipped = false; // one of the package's kits, not the user's to change
};

// A file of a set folder that is not a valid set: its path and why.
struct RefusedShimSetFile {
    QString path;
    JobError error;
};

struct ShimSetShelf {
    // The user's sets by name, then the shipped kits whose names the user's
    // sets do not take, by name. Names compare without case.
    std::vector<StoredShimSet> sets;
    std::vector<RefusedShimSetFile> refused;

    // The stored set of that name (without case), or none.
    const StoredShimSet* Find(const std::string& name) const;
};

QString UserShimSetFolder();
QStringList ShippedShimSetFolders();

// Reads every .korvane-shims file of the folders; a file that is not a
// valid set is listed as refused and left alone.
ShimSetShelf LoadShimSets(const QString& userFolder, const QStringList& shippedFolders);
ShimSetShelf LoadShimSets();

// A file name for the set in the user's folder, made of its name: letters
// and digits of any script, '-', '_' and '.' kept, anything else '_', and
// the extension.
QString ShimSetFileName(const ShimSet& set);

// Stores the set in the user's folder (made when missing), replacing the
// user's own file of that name only; the path written, or why not.
std::variant<QString, JobError> StoreShimSet(const ShimSet& set, const QString& userFolder);

// A name for a set that differs from the stored one of the same name: the
// name with " (2)", " (3)", ... that no stored set has, cut to fit 60
// characters.
std::string FreeShimSetName(const std::string& name, const ShimSetShelf& shelf);

} // namespace korvane
