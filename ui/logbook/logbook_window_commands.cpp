// The logbook window's commands: engines added, changed and deleted, the
// main window's job recorded, a check opened or deleted, a history exported.

#include "ui/logbook/logbook_window.h"

#include "logbook/engine_drift.h"
#include "logbook/history_listing.h"
#include "logbook/logbook_location.h"
#include "ui/database/database_setting.h"
#include "ui/kit/logbook_job_source.h"
#include "ui/kit/save_file_dialog.h"
#include "ui/logbook/engine_dialog.h"
#include "ui/logbook/logbook_texts.h"
#include "ui/logbook/record_check_dialog.h"

#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <variant>

namespace korvane {

// Returns null in three cases: the server has not answered yet, the opening failed with a box, or
// the opening failed silently. Callers treat null as "nothing to do" and never show a second box.
std::unique_ptr<Logbook> LogbookWindow::OpenLogbook(bool write)
{
    // A server not reached is never waited for here: the panel says so.
    if (!LogbookReady())
        return nullptr;
    // The default folder is made only for writing. A reader of a default logbook that was never
    // written gets the Missing error instead, which is passed over below.
    if (write && IsDefaultLogbookLocation(location_))
        MakeDefaultLogbookFolder();
    // Every opening in this window goes through this call with the same `password_`, so a server
    // asks through it alike for reads and writes.
    auto opened = OpenAskingPassword(this, location_, write ? LogbookAccess::Write : LogbookAccess::Read, password_,
                                     language());
    if (auto* error = std::get_if<LogbookError>(&opened)) {
        // Nothing recorded yet is no error to a reader: the list is empty.
        if (!(error->kind == LogbookErrorKind::Missing && !write) && !LostServer(*error))
            ShowError(*error);
        return nullptr;
    }
    return std::get<std::unique_ptr<Logbook>>(std::move(opened));
}

void LogbookWindow::ShowError(const LogbookError& error)
{
    // The error's words run on after a file name on the command line; in a
    // box they are a sentence of their own, begun with a capital.
    QString text = QString::fromStdString(LogbookErrorText(error, language()));
    // The guard keeps `text[0]` off an empty string. For example, "cannot open the file" becomes
    // "Cannot open the file".
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    QMessageBox::warning(this, windowTitle(), text);
}

void LogbookWindow::AddEngine()
{
    // `StoreEngine` runs from the dialog through the callback, with no id, so it adds the engine.
    // The returned fields only give the name to select.
    const std::optional<EngineFields> fields =
        AskEngineFields(this, EngineFields{}, language(), [this](const EngineFields& entered) {
            return StoreEngine(std::nullopt, entered);
        });
    if (!fields)
        return;
    // `Reload` selects by the entered name, so the engine just added becomes the shown one.
    Reload(fields->name);
}

void LogbookWindow::EditEngine()
{
    const std::optional<Engine> engine = SelectedEngine();
    if (!engine)
        return;
    const std::optional<EngineFields> fields =
        AskEngineFields(this, engine->fields, language(), [this, id = engine->id](const EngineFields& entered) {
            return StoreEngine(id, entered);
        });
    if (!fields)
        return;
    Reload(fields->name);
}

std::optional<LogbookErrorKind> LogbookWindow::StoreEngine(std::optional<std::int64_t> id, const EngineFields& fields)
{
    std::unique_ptr<Logbook> logbook = OpenLogbook(true);
    // `OpenLogbook` has already shown any box, so only the kind is returned here.
    if (!logbook)
        return LogbookErrorKind::CannotOpen;
    std::optional<LogbookError> refused;
    if (id) {
        const auto changed = logbook->UpdateEngine(*id, fields);
        if (const auto* error = std::get_if<LogbookError>(&changed))
            refused = *error;
    } else {
        const auto added = logbook->AddEngine(fields);
        if (const auto* error = std::get_if<LogbookError>(&added))
            refused = *error;
    }
    // `std::nullopt` means stored. A refusal is shown once here and its kind handed back to the
    // engine dialog.
    if (!refused)
        return std::nullopt;
    ShowError(*refused);
    return refused->kind;
}

void LogbookWindow::deleteSelectedEngine()
{
    const std::optional<Engine> engine = SelectedEngine();
    if (!engine)
        return;
    std::unique_ptr<Logbook> logbook = OpenLogbook(true);
    if (!logbook)
        return;
    // The checks are counted first, so an engine with none is deleted without asking. With 3
    // checks, the question names the engine and the number 3, and defaults to No.
    const auto count = logbook->CheckCount(engine->id);
    if (const auto* error = std::get_if<LogbookError>(&count))
        return ShowError(*error);
    const int checks = std::get<int>(count);
    if (checks > 0) {
        const QString question = QString::fromUtf8(LogbookTextsFor(language()).deleteEngineQuestion)
                                     .arg(engine->fields.name)
                                     .arg(checks);
        if (QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No)
            != QMessageBox::Yes)
            return;
    }
    const auto deleted = logbook->DeleteEngine(engine->id);
    if (const auto* error = std::get_if<LogbookError>(&deleted))
        ShowError(*error);
    // The opening is closed before `reload()` opens the logbook again, keeping to one open logbook
    // at a time.
    logbook.reset();
    reload();
}

// Failures here are silent and give an empty tray. The recording that follows opens the logbook
// itself and reports its own errors.
std::vector<TrayShim> LogbookWindow::TrayNow()
{
    // With the server's password the window was given, as every other opening.
    if (!LogbookReady())
        return {};
    auto opened = OpenAskingPassword(this, location_, LogbookAccess::Read, password_, language());
    if (std::holds_alternative<LogbookError>(opened))
        return {};
    auto tray = std::get<std::unique_ptr<Logbook>>(opened)->Tray();
    // A tray that cannot be read is offered as empty rather than stopping the dialog.
    return std::holds_alternative<LogbookError>(tray) ? std::vector<TrayShim>{}
                                                       : std::get<std::vector<TrayShim>>(std::move(tray));
}

void LogbookWindow::recordJob()
{
    const Job job = jobs_.currentJob();
    QStringList names;
    for (const EngineSummary& summary : engines_)
        names << summary.engine.fields.name;
    const std::optional<Engine> selected = SelectedEngine();
    RecordCheckDialog dialog(job, names, selected ? selected->fields.name : QString(), TrayNow(), language(),
                             this);
    std::vector<OdometerUnit> units;
    for (const EngineSummary& summary : engines_)
        units.push_back(summary.engine.fields.unit);
    dialog.showOdometerUnits(units);
    std::optional<std::int64_t> number;
    QString engineName;
    // Recorded from the dialog's OK, so that a refusal leaves the dialog open
    // with all it holds.
    dialog.setRecorder([&](const CheckToRecord& check) -> std::optional<LogbookErrorKind> {
        // A job without valves is refused before any opening of the logbook, with its own box, and
        // reports `NoValves`.
        if (check.valves.empty()) {
            QMessageBox::warning(&dialog, windowTitle(), QString::fromUtf8(LogbookTextsFor(language()).noJob));
            return LogbookErrorKind::NoValves;
        }
        std::unique_ptr<Logbook> logbook = OpenLogbook(true);
        if (!logbook)
            return LogbookErrorKind::CannotOpen;
        const auto recorded = logbook->RecordCheck(check);
        if (const auto* error = std::get_if<LogbookError>(&recorded)) {
            ShowError(*error);
            return error->kind;
        }
        number = std::get<std::int64_t>(recorded);
        // The trimmed name is what `Reload` selects after the dialog closes.
        engineName = check.engineName.trimmed();
        return std::nullopt;
    });
    if (dialog.exec() != QDialog::Accepted || !number)
        return;
    // `Reload` comes before `selectCheck`, so the new check's row already exists in the check
    // table when it is selected.
    Reload(engineName);
    selectCheck(*number);
}

void LogbookWindow::openSelectedCheck()
{
    const std::optional<std::int64_t> checkId = SelectedCheck();
    if (!checkId)
        return;
    std::unique_ptr<Logbook> logbook = OpenLogbook(false);
    if (!logbook)
        return;
    const auto job = logbook->CheckJob(*checkId);
    if (const auto* error = std::get_if<LogbookError>(&job))
        return ShowError(*error);
    // For example, engine "V8" with check 42 gives the title "V8 #42"; with no engine selected,
    // the title is "#42".
    const QString title = SelectedEngine() ? QStringLiteral("%1 #%2").arg(SelectedEngine()->fields.name).arg(*checkId)
                                           : QStringLiteral("#%1").arg(*checkId);
    jobs_.openRecordedJob(std::get<QByteArray>(job), title);
}

void LogbookWindow::deleteSelectedCheck()
{
    const std::optional<std::int64_t> checkId = SelectedCheck();
    if (!checkId)
        return;
    const QString question = QString::fromUtf8(LogbookTextsFor(language()).deleteCheckQuestion).arg(*checkId);
    if (QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // `reload()` runs whether the deletion succeeded, failed with a box, or the logbook could not
    // be opened, so the table shows what the logbook now holds.
    if (std::unique_ptr<Logbook> logbook = OpenLogbook(true)) {
        const auto deleted = logbook->DeleteCheck(*checkId);
        if (const auto* error = std::get_if<LogbookError>(&deleted))
            ShowError(*error);
    }
    reload();
}

bool LogbookWindow::exportHistory(const QString& path, bool json)
{
    const std::optional<Engine> engine = SelectedEngine();
    if (!engine)
        return false;
    // The export writes the history as last read, without opening the logbook. JSON carries the
    // engine, its checks and the drift; CSV carries the checks only.
    const std::string text =
        json ? HistoryJson(*engine, history_.checks, history_.drift) : HistoryCsv(history_.checks);
    QSaveFile file(path);
    // A short write counts as a failure. `QSaveFile` replaces the target only on `commit`, so a
    // failed export leaves any existing file at `path` as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size()))
                                                 != static_cast<qint64>(text.size())
        || !file.commit()) {
        QMessageBox::warning(this, windowTitle(),
                             QString::fromUtf8(LogbookTextsFor(language()).exportError)
                                     .arg(QDir::toNativeSeparators(path))
                                 + QStringLiteral("\n") + file.errorString());
        return false;
    }
    return true;
}

void LogbookWindow::ExportCommand(bool json)
{
    const std::optional<Engine> engine = SelectedEngine();
    if (!engine)
        return;
    // The suggested path is the user's documents folder plus the engine's name and suffix, such as
    // "V8.csv".
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suffix = json ? QStringLiteral("json") : QStringLiteral("csv");
    const QString path =
        AskFileToSave(this, windowTitle(), QDir(folder).filePath(engine->fields.name + QStringLiteral(".") + suffix),
                      json ? QStringLiteral("JSON (*.json)") : QStringLiteral("CSV (*.csv)"), suffix);
    // An empty path means the user cancelled. The confirmation follows only a successful export,
    // since `exportHistory` shows its own error box.
    if (!path.isEmpty() && exportHistory(path, json))
        QMessageBox::information(this, windowTitle(),
                                 QString::fromUtf8(LogbookTextsFor(language()).exported)
                                     .arg(engine->fields.name, QDir::toNativeSeparators(path)));
}

} // namespace korvane
