// The words of the logbook's refusals in both interface languages.

#include "logbook/logbook_error.h"
#include "logbook/logbook_error_texts.h"

#include "logbook/internal/logbook_schema.h"
#include "logbook/internal/logbook_sql.h"
#include "logbook/logbook_types.h"
#include "logbook/logbook_values.h"
#include "logbook/tray_types.h"

#include <QDir>

#include <string>

namespace korvane {

namespace {

// Each field's %n placeholders are filled by the values in LogbookErrorText's case for that kind,
// in that order. The Russian and English texts must use the same numbers for the same values.
const LogbookErrorTexts kRussian{
    .noDriverPostgres = "не установлен драйвер PostgreSQL для Qt SQL (пакет Debian libqt6sql6-psql)",
    .noDriverSqlite = "не установлен драйвер SQLite для Qt SQL (пакет Debian libqt6sql6-sqlite)",
    .badLocation = "'%1' — не сервер журнала: %2",
    .missing = "%1: журнала здесь ещё нет (ничего не записано)",
    .notALogbook = "%1: это не журнал Korvane; файл оставлен как есть",
    .newerSchema = "%1: создан более новой версией Korvane (схема журнала %2, эта версия знает %3); файл "
                   "оставлен как есть",
    .cannotOpen = "%1: не удаётся открыть: %2",
    .readOnly = "%1: запись невозможна (только чтение): %2",
    .unfinishedWrite = "%1: запись в журнал была прервана и оставила %2; его можно будет прочитать, когда его "
                       "откроет тот, кому разрешена запись (%3)",
    .walUnread = "%1: последние изменения ещё в %2, а прочитать их здесь можно, только создав файлы рядом "
                 "с журналом (%3); они перейдут в файл журнала, когда его в следующий раз откроет владелец",
    .walUnreadOwner = "они принадлежали бы этому пользователю, и владелец журнала больше не смог бы в них "
                      "писать",
    .failed = "%1: %2; ничего не изменено",
    .unknownEngine = "в журнале нет двигателя '%1'",
    .engineExists = "в журнале уже есть двигатель '%1'",
    .badEngineName = "название двигателя должно содержать от 1 до %1 символов без пробелов по краям, а не '%2'",
    .badDate = "дата должна быть настоящей датой ГГГГ-ММ-ДД, а не '%1'",
    .badOdometer = "пробег должен быть целым числом от 0 до %1, а не '%2'",
    .badInterval = "интервал обслуживания должен быть целым числом от 1 до %1, а не '%2'",
    .badEngineCharacter = "название двигателя не может содержать управляющие и невидимые символы: в '%1' символ %2 "
                          "стоит на позиции %3",
    .noValves = "в проверке должен быть хотя бы один клапан",
    .contradiction = "дата и пробег противоречат проверке %1 двигателя %2 (%3, %4): у более поздней проверки "
                     "пробег не может быть меньше, у более ранней — больше",
    .duplicateCheck = "у проверки %1 двигателя %2 уже те же дата и пробег (%3, %4); проверка записывается один "
                      "раз",
    .unitDiffers = "двигатель '%1' считается в %2; единицу изменить нельзя",
    .intervalDiffers = "у двигателя '%1' интервал обслуживания %2; здесь его изменить нельзя",
    .unknownCheck = "в журнале нет проверки номер %1",
    .badTrayShim = "шайба лотка задаётся как ДИАМЕТР:ТОЛЩИНА или ДИАМЕТР:ТОЛЩИНАxЧИСЛО (7.48:1.500x2, "
                   "толщина от %1 до %2 мм, число от 1 до %3), а не '%4'",
    .trayShort = "в лотке %1 шт. шайбы %2, меньше, чем берётся (%3 шт.); ничего не изменено",
    .trayFull = "в лотке %1 шт. шайбы %2; если положить ещё %3 шт., станет %4 — больше, чем лоток хранит "
                "шайб одного вида (%5); ничего не изменено",
    .serverLost = "%1: связь с сервером потеряна (%2); записываемое сохранено целиком или не сохранено "
                  "вовсе",
    .conflict = "%1: другие рабочие места всё время меняли те же записи (попыток: %2); ничего не "
                "изменено, попробуйте ещё раз",
};

// trayFull names %3 before %2 and %1. QString::arg fills by number, not by place, so each language
// may order the values as its sentence needs.
const LogbookErrorTexts kEnglish{
    .noDriverPostgres = "the PostgreSQL driver of Qt SQL is not installed (Debian package libqt6sql6-psql)",
    .noDriverSqlite = "the SQLite driver of Qt SQL is not installed (Debian package libqt6sql6-sqlite)",
    .badLocation = "'%1' is not a logbook's server: %2",
    .missing = "%1: no logbook here yet (nothing has been recorded)",
    .notALogbook = "%1: not a Korvane logbook; it was left as it is",
    .newerSchema = "%1: made by a newer Korvane (logbook schema %2, this one knows %3); it was left as it is",
    .cannotOpen = "%1: cannot be opened: %2",
    .readOnly = "%1: cannot be written (read-only): %2",
    .unfinishedWrite = "%1: a write to it was cut off and left %2; it can be read once someone who may write it "
                       "opens it (%3)",
    .walUnread = "%1: its newest changes are still in %2, which cannot be read here without making files "
                 "beside it (%3); they move into the logbook's file when its owner next opens it",
    .walUnreadOwner = "they would be this user's, and its owner could no longer write them",
    .failed = "%1: %2; nothing was changed",
    .unknownEngine = "no engine named '%1' in the logbook",
    .engineExists = "the logbook already has an engine named '%1'",
    .badEngineName = "an engine's name must have 1 to %1 characters besides surrounding blanks, not '%2'",
    .badDate = "the date must be a real date YYYY-MM-DD, not '%1'",
    .badOdometer = "the odometer must be a whole number from 0 to %1, not '%2'",
    .badInterval = "the service interval must be a whole number from 1 to %1, not '%2'",
    .badEngineCharacter = "an engine's name cannot hold control or invisible characters: '%1' has %2 at character "
                          "%3",
    .noValves = "a check needs at least one valve",
    .contradiction = "the date and odometer contradict check %1 of %2 (%3, %4): a later check cannot have a "
                     "lower odometer, nor an earlier one a higher",
    .duplicateCheck = "check %1 of %2 already has this date and odometer (%3, %4); a check is recorded once",
    .unitDiffers = "the engine '%1' counts in %2; its unit cannot change",
    .intervalDiffers = "the engine '%1' has the service interval %2; it cannot change here",
    .unknownCheck = "no check numbered %1 in the logbook",
    .badTrayShim = "a tray shim is DIAMETER:THICKNESS or DIAMETER:THICKNESSxCOUNT (7.48:1.500x2, a thickness "
                   "from %1 to %2 mm, a count from 1 to %3), not '%4'",
    .trayShort = "the tray holds %1 of the shim %2, fewer than the %3 taken; nothing was changed",
    .trayFull = "putting %3 of the shim %2 into the tray, which holds %1, would make %4, more than the %5 "
                "it keeps of one shim; nothing was changed",
    .serverLost = "%1: the connection to the server was lost (%2); what was being written is there whole or "
                  "not at all",
    .conflict = "%1: other benches kept changing the same records (tried %2 times); nothing was changed, "
                "try again",
};

// Numbers are turned to text before Said, since QString's multi-value arg takes only strings.
QString N(std::int64_t number) { return QString::number(static_cast<qlonglong>(number)); }

// The text with its placeholders filled in one pass, so that a value holding
// "%1" stays as it is.
template <class... Values>
std::string Said(const char* text, const Values&... values)
{
    // With no values the text is returned as it is, and no arg call is made.
    if constexpr (sizeof...(Values) == 0)
        return text;
    else
        return QString::fromUtf8(text).arg(values...).toStdString();
}

} // namespace

const LogbookErrorTexts& LogbookErrorTextsFor(UiLanguage language)
{
    // Every language other than English gets the Russian texts.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

std::string LogbookErrorText(const LogbookError& error, UiLanguage language)
{
    const LogbookErrorTexts& t = LogbookErrorTextsFor(language);
    // Native separators are for file paths. BadLocation uses the raw location instead, since it is
    // not a path.
    const QString place = QDir::toNativeSeparators(error.location);
    // Only Contradiction and DuplicateCheck use this; an invalid date gives empty text.
    const QString date = error.checkDate.toString(Qt::ISODate);
    using K = LogbookErrorKind;
    switch (error.kind) {
    case K::NoDriver:
        // `detail` is the missing driver's name.
        return Said(DialectOfDriver(error.detail).engine == SqlEngine::Postgres ? t.noDriverPostgres
                                                                                 : t.noDriverSqlite);
    case K::BadLocation:
        return Said(t.badLocation, error.location, error.detail);
    case K::Missing:
        return Said(t.missing, place);
    case K::NotALogbook:
        return Said(t.notALogbook, place);
    case K::NewerSchema:
        // The file's schema comes from `version`, and the one this build knows from
        // kSchemaVersion.
        return Said(t.newerSchema, place, N(error.version), N(kSchemaVersion));
    case K::CannotOpen:
        return Said(t.cannotOpen, place, error.detail);
    case K::ReadOnly:
        return Said(t.readOnly, place, error.detail);
    case K::UnfinishedWrite:
        return Said(t.unfinishedWrite, place, QDir::toNativeSeparators(error.detail), error.reason);
    case K::WalUnread:
        return Said(t.walUnread, place, QDir::toNativeSeparators(error.detail),
                    error.reason.isEmpty() ? QString::fromUtf8(t.walUnreadOwner) : error.reason);
    case K::Failed:
        return Said(t.failed, place, error.detail);
    case K::UnknownEngine:
        return Said(t.unknownEngine, error.engineName);
    case K::EngineExists:
        return Said(t.engineExists, error.engineName);
    case K::BadEngineName:
        // %1 is the length limit and %2 the name refused.
        return Said(t.badEngineName, N(kMaxEngineNameLength), error.engineName);
    case K::BadDate:
        return Said(t.badDate, error.detail);
    case K::BadOdometer:
        return Said(t.badOdometer, N(kMaxOdometer), error.detail);
    case K::BadInterval:
        return Said(t.badInterval, N(kMaxOdometer), error.detail);
    case K::BadEngineCharacter:
        // The name is shown through VisibleName, with the offending character and its place from
        // 1.
        return Said(t.badEngineCharacter, VisibleName(error.engineName), error.detail, N(error.position));
    case K::NoValves:
        return Said(t.noValves);
    case K::Contradiction:
        return Said(t.contradiction, N(error.checkId), error.engineName, date, N(error.checkOdometer));
    case K::DuplicateCheck:
        return Said(t.duplicateCheck, N(error.checkId), error.engineName, date, N(error.checkOdometer));
    case K::UnitDiffers:
        return Said(t.unitDiffers, error.engineName, error.detail);
    case K::IntervalDiffers:
        return Said(t.intervalDiffers, error.engineName, error.detail);
    case K::UnknownCheck:
        return Said(t.unknownCheck, N(error.checkId));
    case K::BadTrayShim:
        // The range and the largest count come from the tray's constants, and the text the user
        // gave is %4.
        return Said(t.badTrayShim, ThicknessText(kMinTrayThickness), ThicknessText(kMaxTrayThickness),
                    N(kMaxTrayCount), error.detail);
    case K::TrayShort:
        return Said(t.trayShort, N(error.trayCount), error.detail, N(error.trayAsked));
    case K::TrayFull:
        // The maximum count is filled in from kMaxTrayCount, not from the error.
        return Said(t.trayFull, N(error.trayCount), error.detail, N(error.trayAsked), N(error.trayAfter),
                    N(kMaxTrayCount));
    case K::ServerLost:
        return Said(t.serverLost, place, error.detail);
    case K::Conflict:
        // For Conflict, `version` holds the number of attempts, as LogbookError's comment says.
        return Said(t.conflict, place, N(error.version));
    }
    // Reached only by a kind value outside the enum, which gives an empty text.
    return {};
}

} // namespace korvane
