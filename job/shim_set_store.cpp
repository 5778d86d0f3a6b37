/*
 * Keeps the library of shim sets on disk: one user folder, and shipped folders found through
 * QStandardPaths. LoadShimSets reads each set file in those folders and collects refused files
 * with their errors. It sorts user and shipped sets by name, each group apart, and puts user sets
 * first. It then drops later sets whose name repeats, so a user set hides a shipped one of the
 * same name. Names are compared case-folded everywhere. StoreShimSet and FreeShimSetName choose a
 * file path and a set name that do not clash.
 */
#include "job/shim_set_store.h"

#include "job/shim_set_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>
#include <variant>

namespace korvane {

namespace {

// Case folding makes "KIT" and "kit" the same name for sorting, finding and dropping repeats.
QString Lower(const std::string& text) { return QString::fromStdString(text).toCaseFolded(); }

bool ByName(const StoredShimSet& a, const StoredShimSet& b) { return Lower(a.set.name) < Lower(b.set.name); }

void ReadFolder(const QString& folder, bool shipped, std::vector<StoredShimSet>& sets,
                std::vector<RefusedShimSetFile>& refused)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("*") + QLatin1String(kShimSetFileExtension)}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        ShimSetReading reading = ReadShimSetFile(path);
        if (auto* error = std::get_if<JobError>(&reading))
            refused.push_back({path, *error});
        else
            sets.push_back({std::get<ShimSet>(std::move(reading)), path, shipped});
    }
}

// Keeps the first set of every name (without case).
void DropRepeatedNames(std::vector<StoredShimSet>& sets)
{
    // The first set of each name is kept. Since LoadShimSets puts user sets before shipped ones, a
    // user set wins over a shipped set of the same name.
    std::vector<StoredShimSet> kept;
    for (StoredShimSet& stored : sets) {
        const auto same = [&stored](const StoredShimSet& k) { return Lower(k.set.name) == Lower(stored.set.name); };
        if (std::none_of(kept.begin(), kept.end(), same))
            kept.push_back(std::move(stored));
    }
    sets = std::move(kept);
}

} // namespace

const StoredShimSet* ShimSetShelf::Find(const std::string& name) const
{
    for (const StoredShimSet& stored : sets) {
        if (Lower(stored.set.name) == Lower(name))
            return &stored;
    }
    return nullptr;
}

QString UserShimSetFolder()
{
    // A non-empty environment variable overrides the standard location.
    const QString variable = qEnvironmentVariable(kShimSetFolderVariable);
    if (!variable.isEmpty())
        return variable;
    // The window's AppDataLocation; the command line has no application name.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Korvane/shim-sets");
}

QStringList ShippedShimSetFolders()
{
    return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                     QStringLiteral("korvane/shim-sets"), QStandardPaths::LocateDirectory);
}

ShimSetShelf LoadShimSets(const QString& userFolder, const QStringList& shippedFolders)
{
    ShimSetShelf shelf;
    // User sets are sorted before the shipped ones are appended; DropRepeatedNames relies on this
    // order.
    ReadFolder(userFolder, false, shelf.sets, shelf.refused);
    std::sort(shelf.sets.begin(), shelf.sets.end(), ByName);
    std::vector<StoredShimSet> shipped;
    for (const QString& folder : shippedFolders)
        ReadFolder(folder, true, shipped, shelf.refused);
    std::sort(shipped.begin(), shipped.end(), ByName);
    shelf.sets.insert(shelf.sets.end(), shipped.begin(), shipped.end());
    DropRepeatedNames(shelf.sets);
    return shelf;
}

ShimSetShelf LoadShimSets() { return LoadShimSets(UserShimSetFolder(), ShippedShimSetFolders()); }

QString ShimSetFileName(const ShimSet& set)
{
    QString name;
    for (const QChar c : QString::fromStdString(set.name)) {
        // Letters and digits of every script stay ("Мастерская" is no row of
        // underscores), written in UTF-8 as the file system takes names.
        const bool plain = c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')
                           || c == QLatin1Char('.');
        // Any other character becomes an underscore: "Kit 1" and "Kit/1" both give "Kit_1".
        name += plain ? c : QLatin1Char('_');
    }
    // A leading dot would make a dot file, hidden on Unix-like systems; ".kit" becomes
    // "_.kit.korvane-shims".
    if (name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    return name + QLatin1String(kShimSetFileExtension);
}

std::variant<QString, JobError> StoreShimSet(const ShimSet& set, const QString& userFolder)
{
    JobError error;
    error.kind = JobErrorKind::Unwritable;
    if (!QDir().mkpath(userFolder)) {
        error.found = "cannot make the folder " + userFolder.toStdString();
        return error;
    }
    // Two names may give one file name ("Kit 1" and "Kit_1"): a file holding
    // another set is never replaced; the name gets a number instead.
    const QString base = ShimSetFileName(set);
    QString path = QDir(userFolder).filePath(base);
    // The loop runs while the path exists or is a link, even a dangling one. It stops on a plain
    // file whose set has the same name, which is then replaced. Otherwise it tries "Kit_1
    // (2).korvane-shims", then "(3)", and so on.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n) {
        ShimSetReading there = ReadShimSetFile(path);
        const auto* stored = std::get_if<ShimSet>(&there);
        if (stored && Lower(stored->name) == Lower(set.name) && QFileInfo(path).isFile()
            && !QFileInfo(path).isSymLink())
            break;
        path = QDir(userFolder).filePath(base.chopped(static_cast<qsizetype>(std::strlen(kShimSetFileExtension)))
                                         + QStringLiteral(" (%1)").arg(n) + QLatin1String(kShimSetFileExtension));
    }
    if (auto failure = SaveShimSetFile(path, set))
        return *failure;
    return path;
}

std::string FreeShimSetName(const std::string& name, const ShimSetShelf& shelf)
{
    // The name itself is never tried; the first free candidate from " (2)" upward is returned. The
    // base is cut so the suffix fits within kShimSetNameMaxCharacters and is trimmed so no blank
    // is left before it. With "Kit" and "Kit (2)" taken, the result is "Kit (3)".
    for (int n = 2;; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        QString base = QString::fromStdString(name);
        const qsizetype room = static_cast<qsizetype>(kShimSetNameMaxCharacters - suffix.size());
        if (base.size() > room)
            base = base.left(room).trimmed();
        const std::string candidate = base.toStdString() + suffix;
        if (!shelf.Find(candidate))
            return candidate;
    }
}

} // namespace korvane
