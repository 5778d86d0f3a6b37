// The words of the logbook's refusals in both interface languages.

#include "logbook/logbook_error.h"

#include "logbook/internal/logbook_schema.h"
#include "logbook/logbook_types.h"
#include "logbook/logbook_values.h"
#include "logbook/tray_types.h"

#include <QDir>

#include <string>

namespace korvane {

namespace {

std::string Text(const QString& text) { return text.toStdString(); }

std::string Quoted(const QString& text) { return "'" + Text(text) + "'"; }

std::string Place(const LogbookError& error) { return Text(QDir::toNativeSeparators(error.location)); }

std::string English(const LogbookError& error)
{
    using K = LogbookErrorKind;
    switch (error.kind) {
    case K::NoDriver:
        if (error.detail == QLatin1String("QPSQL"))
            return "the PostgreSQL driver of Qt SQL is not installed (Debian package libqt6sql6-psql)";
        return "the SQLite driver of Qt SQL is not installed (Debian package libqt6sql6-sqlite)";
    case K::BadLocation:
        return Quoted(error.location) + " is not a logbook's server: " + Text(error.detail);
    case K::Missing:
        return Place(error) + ": no logbook here yet (nothing has been recorded)";
    case K::NotALogbook:
        return Place(error) + ": not a Korvane logbook; it was left as it is";
    case K::NewerSchema:
        return Place(error) + ": made by a newer Korvane (logbook schema " + std::to_string(error.version)
               + ", this one knows " + std::to_string(kSchemaVersion) + "); it was left as it is";
    case K::CannotOpen:
        return Place(error) + ": cannot be opened: " + Text(error.detail);
    case K::ReadOnly:
        return Place(error) + ": cannot be written (read-only): " + Text(error.detail);
    case K::UnfinishedWrite:
        return Place(error) + ": a write to it was cut off and left " + Text(QDir::toNativeSeparators(error.detail))
               + "; it can be read once someone who may write it opens it (" + Text(error.reason) + ")";
    case K::WalUnread:
        return Place(error) + ": its newest changes are still in " + Text(QDir::toNativeSeparators(error.detail))
               + ", which cannot be read here without making files beside it ("
               + (error.reason.isEmpty()
                      ? std::string("they would be this user's, and its owner could no longer write them")
                      : Text(error.reason))
               + "); they move into the logbook's file when its owner next opens it";
    case K::Failed:
        return Place(error) + ": " + Text(error.detail) + "; nothing was changed";
    case K::UnknownEngine:
        return "no engine named " + Quoted(error.engineName) + " in the logbook";
    case K::EngineExists:
        return "the logbook already has an engine named " + Quoted(error.engineName);
    case K::BadEngineName:
        return "an engine's name must have 1 to " + std::to_string(kMaxEngineNameLength)
               + " characters besides surrounding blanks, not " + Quoted(error.engineName);
    case K::BadDate:
        return "the date must be a real date YYYY-MM-DD, not " + Quoted(error.detail);
    case K::BadOdometer:
        return "the odometer must be a whole number from 0 to " + std::to_string(kMaxOdometer) + ", not "
               + Quoted(error.detail);
    case K::BadInterval:
        return "the service interval must be a whole number from 1 to " + std::to_string(kMaxOdometer)
               + ", not " + Quoted(error.detail);
    case K::BadEngineCharacter:
        return "an engine's name cannot hold control or invisible characters: "
               + Quoted(VisibleName(error.engineName)) + " has " + Text(error.detail) + " at character "
               + std::to_string(error.position);
    case K::NoValves:
        return "a check needs at least one valve";
    case K::Contradiction:
        return "the date and odometer contradict check " + std::to_string(error.checkId) + " of "
               + Text(error.engineName) + " (" + Text(error.checkDate.toString(Qt::ISODate)) + ", "
               + std::to_string(error.checkOdometer) + "): a later check cannot have a lower odometer, nor an earlier one a higher";
    case K::DuplicateCheck:
        return "check " + std::to_string(error.checkId) + " of " + Text(error.engineName)
               + " already has this date and odometer (" + Text(error.checkDate.toString(Qt::ISODate)) + ", "
               + std::to_string(error.checkOdometer) + "); a check is recorded once";
    case K::UnitDiffers:
        return "the engine " + Quoted(error.engineName) + " counts in " + Text(error.detail)
               + "; its unit cannot change";
    case K::IntervalDiffers:
        return "the engine " + Quoted(error.engineName) + " has the service interval " + Text(error.detail)
               + "; it cannot change here";
    case K::UnknownCheck:
        return "no check numbered " + std::to_string(error.checkId) + " in the logbook";
    case K::BadTrayShim:
        return "a tray shim is DIAMETER:THICKNESS or DIAMETER:THICKNESSxCOUNT (7.48:1.500x2, a thickness from "
               + Text(ThicknessText(kMinTrayThickness)) + " to " + Text(ThicknessText(kMaxTrayThickness))
               + " mm, a count from 1 to " + std::to_string(kMaxTrayCount) + "), not " + Quoted(error.detail);
    case K::TrayShort:
        return "the tray holds " + std::to_string(error.trayCount) + " of the shim " + Text(error.detail)
               + ", fewer than the " + std::to_string(error.trayAsked) + " taken; nothing was changed";
    case K::TrayFull:
        return "putting " + std::to_string(error.trayAsked) + " of the shim " + Text(error.detail)
               + " into the tray, which holds " + std::to_string(error.trayCount) + ", would make "
               + std::to_string(error.trayAfter) + ", more than the " + std::to_string(kMaxTrayCount)
               + " it keeps of one shim; nothing was changed";
    case K::ServerLost:
        return Place(error) + ": the connection to the server was lost (" + Text(error.detail)
               + "); what was being written is there whole or not at all";
    case K::Conflict:
        return Place(error) + ": other benches kept changing the same records (tried " + std::to_string(error.version)
               + " times); nothing was changed, try again";
    }
    return {};
}

std::string Russian(const LogbookError& error)
{
    using K = LogbookErrorKind;
    switch (error.kind) {
    case K::NoDriver:
        if (error.detail == QLatin1String("QPSQL"))
            return "не установлен драйвер PostgreSQL для Qt SQL (пакет Debian libqt6sql6-psql)";
        return "не установлен драйвер SQLite для Qt SQL (пакет Debian libqt6sql6-sqlite)";
    case K::BadLocation:
        return Quoted(error.location) + " — не сервер журнала: " + Text(error.detail);
    case K::Missing:
        return Place(error) + ": журнала здесь ещё нет (ничего не записано)";
    case K::NotALogbook:
        return Place(error) + ": это не журнал Korvane; файл оставлен как есть";
    case K::NewerSchema:
        return Place(error) + ": создан более новой версией Korvane (схема журнала "
               + std::to_string(error.version) + ", эта версия знает " + std::to_string(kSchemaVersion)
               + "); файл оставлен как есть";
    case K::CannotOpen:
        return Place(error) + ": не удаётся открыть: " + Text(error.detail);
    case K::ReadOnly:
        return Place(error) + ": запись невозможна (только чтение): " + Text(error.detail);
    case K::UnfinishedWrite:
        return Place(error) + ": запись в журнал была прервана и оставила " + Text(QDir::toNativeSeparators(error.detail))
               + "; его можно будет прочитать, когда его откроет тот, кому разрешена запись (" + Text(error.reason) + ")";
    case K::WalUnread:
        return Place(error) + ": последние изменения ещё в " + Text(QDir::toNativeSeparators(error.detail))
               + ", а прочитать их здесь можно, только создав файлы рядом с журналом ("
               + (error.reason.isEmpty() ? std::string("они принадлежали бы этому пользователю, и владелец журнала "
                                                       "больше не смог бы в них писать")
                                         : Text(error.reason))
               + "); они перейдут в файл журнала, когда его в следующий раз откроет владелец";
    case K::Failed:
        return Place(error) + ": " + Text(error.detail) + "; ничего не изменено";
    case K::UnknownEngine:
        return "в журнале нет двигателя " + Quoted(error.engineName);
    case K::EngineExists:
        return "в журнале уже есть двигатель " + Quoted(error.engineName);
    case K::BadEngineName:
        return "название двигателя должно содержать от 1 до " + std::to_string(kMaxEngineNameLength)
               + " символов без пробелов по краям, а не " + Quoted(error.engineName);
    case K::BadDate:
        return "дата должна быть настоящей датой ГГГГ-ММ-ДД, а не " + Quoted(error.detail);
    case K::BadOdometer:
        return "пробег должен быть целым числом от 0 до " + std::to_string(kMaxOdometer) + ", а не "
               + Quoted(error.detail);
    case K::BadInterval:
        return "интервал обслуживания должен быть целым числом от 1 до " + std::to_string(kMaxOdometer)
               + ", а не " + Quoted(error.detail);
    case K::BadEngineCharacter:
        return "название двигателя не может содержать управляющие и невидимые символы: в "
               + Quoted(VisibleName(error.engineName)) + " символ " + Text(error.detail) + " стоит на позиции "
               + std::to_string(error.position);
    case K::NoValves:
        return "в проверке должен быть хотя бы один клапан";
    case K::Contradiction:
        return "дата и пробег противоречат проверке " + std::to_string(error.checkId) + " двигателя "
               + Text(error.engineName) + " (" + Text(error.checkDate.toString(Qt::ISODate)) + ", "
               + std::to_string(error.checkOdometer) + "): у более поздней проверки пробег не может быть меньше, у более ранней — больше";
    case K::DuplicateCheck:
        return "у проверки " + std::to_string(error.checkId) + " двигателя " + Text(error.engineName)
               + " уже те же дата и пробег (" + Text(error.checkDate.toString(Qt::ISODate)) + ", "
               + std::to_string(error.checkOdometer) + "); проверка записывается один раз";
    case K::UnitDiffers:
        return "двигатель " + Quoted(error.engineName) + " считается в " + Text(error.detail)
               + "; единицу изменить нельзя";
    case K::IntervalDiffers:
        return "у двигателя " + Quoted(error.engineName) + " интервал обслуживания " + Text(error.detail)
               + "; здесь его изменить нельзя";
    case K::UnknownCheck:
        return "в журнале нет проверки номер " + std::to_string(error.checkId);
    case K::BadTrayShim:
        return "шайба лотка задаётся как ДИАМЕТР:ТОЛЩИНА или ДИАМЕТР:ТОЛЩИНАxЧИСЛО (7.48:1.500x2, толщина от "
               + Text(ThicknessText(kMinTrayThickness)) + " до " + Text(ThicknessText(kMaxTrayThickness))
               + " мм, число от 1 до " + std::to_string(kMaxTrayCount) + "), а не " + Quoted(error.detail);
    case K::TrayShort:
        return "в лотке " + std::to_string(error.trayCount) + " шт. шайбы " + Text(error.detail)
               + ", меньше, чем берётся (" + std::to_string(error.trayAsked) + " шт.); ничего не изменено";
    case K::TrayFull:
        return "в лотке " + std::to_string(error.trayCount) + " шт. шайбы " + Text(error.detail) + "; если положить ещё "
               + std::to_string(error.trayAsked) + " шт., станет " + std::to_string(error.trayAfter)
               + " — больше, чем лоток хранит шайб одного вида (" + std::to_string(kMaxTrayCount)
               + "); ничего не изменено";
    case K::ServerLost:
        return Place(error) + ": связь с сервером потеряна (" + Text(error.detail)
               + "); записываемое сохранено целиком или не сохранено вовсе";
    case K::Conflict:
        return Place(error) + ": другие рабочие места всё время меняли те же записи (попыток: "
               + std::to_string(error.version) + "); ничего не изменено, попробуйте ещё раз";
    }
    return {};
}

} // namespace

std::string LogbookErrorText(const LogbookError& error, UiLanguage language)
{
    return language == UiLanguage::English ? English(error) : Russian(error);
}

} // namespace korvane
