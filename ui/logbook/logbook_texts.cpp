/*
 * Holds the words for the logbook window and its dialogs as a Russian and an English constant
 * table, and builds from them the composite strings the window shows. Several fields pack a list
 * into one string with '|' between items. The helpers split that string and pick an item by index,
 * so the item order must match the enum or the table's columns. Each helper looks up the table
 * afresh for the language it is given, so a change of language shows at its next call.
 */
#include "ui/logbook/logbook_texts.h"

#include "core/slots.h"
#include "report/next_check_text.h"

#include <QStringList>

namespace korvane {

namespace {

// Each '|' list must keep its count. checkColumns has six parts for the six-column check table and
// driftColumns eight for the drift table. unitAxis, unitAfterNumber and unitNames have three each,
// in OdometerUnit's order, and sources has four. The two unit lists differ only where the language
// inflects the word after a number.
const LogbookTexts kRussian{
    .title = "Журнал двигателей",
    .engines = "Двигатели",
    .addEngine = "Добавить…",
    .editEngine = "Изменить…",
    .deleteEngine = "Удалить",
    .checks = "Проверки",
    .record = "Записать задание…",
    .openCheck = "Открыть как задание",
    .deleteCheck = "Удалить проверку",
    .exportCsv = "Экспорт CSV…",
    .exportJson = "Экспорт JSON…",
    .valves = "Клапан на графике",
    .drift = "Дрейф клапанов",
    .addEngineHint = "Добавить двигатель в журнал",
    .editEngineHint = "Изменить данные выбранного двигателя",
    .deleteEngineHint = "Удалить двигатель вместе со всеми его проверками",
    .recordHint = "Записать задание главного окна как проверку двигателя",
    .openCheckHint = "Открыть выбранную проверку в главном окне как задание",
    .deleteCheckHint = "Удалить выбранную проверку из журнала",
    .exportCsvHint = "Сохранить историю двигателя в файл CSV",
    .exportJsonHint = "Сохранить историю двигателя в файл JSON",
    .valvesHint = "Выберите клапан для графика (или его строку в таблице дрейфа)",
    .checkColumns = "№|Дата|Пробег, %1|Вне допуска|Куплено шайб|Предупреждения",
    .driftColumns = "Клапан|Проверок|Падение h, мм|Наклон на 10 000 %2, мм|Зазор сейчас, мм|Предел, мм|Предел на пробеге, %1|Предупреждения",
    .odometerAxis = "Пробег, %1",
    .clearanceAxis = "Зазор, мм",
    .stackAxis = "h, мм",
    .measuredSeries = "замер",
    .afterSeries = "после замены",
    .stackSeries = "h = шайба + зазор",
    .bandSeries = "допуск",
    .limitSeries = "предел",
    .projectionSeries = "прогноз",
    .chartTitle = "%1: %2",
    .dueAt = "проверка к %1",
    .nextService = "ТО %1",
    .oneCheck = "одна проверка, наклона ещё нет",
    .notSinking = "заметного проседания нет, прогноза нет",
    .noLimit = "в задании нет допуска, прогноза нет",
    .beyond = "до предела не раньше %1",
    .unitAxis = "км|мили|ч",
    .unitAfterNumber = "км|миль|ч",
    .valveName = "Цилиндр %1, %2 %3",
    .exhaust = "выпуск",
    .intake = "впуск",
    .seatWarning = "седло",
    .intervalWarning = "интервал",
    .deleteEngineQuestion = "Удалить двигатель «%1» и все его проверки (%2)?",
    .deleteCheckQuestion = "Удалить проверку №%1?",
    .logbookError = "Журнал %1: %2",
    .exportError = "Не удалось записать файл %1",
    .exported = "История двигателя «%1» сохранена в %2",
    .noJob = "В задании нет ни одного клапана с замером",
    .engineDialogTitle = "Двигатель",
    .name = "Название:",
    .maker = "Производитель:",
    .model = "Модель:",
    .vin = "Номер рамы / VIN:",
    .unit = "Единица пробега:",
    .interval = "Интервал обслуживания:",
    .note = "Примечание:",
    .unitNames = "км|мили|моточасы",
    .recordTitle = "Записать задание",
    .engine = "Двигатель:",
    .newEngine = "(новый двигатель)",
    .date = "Дата:",
    .odometer = "Пробег:",
    .fittedColumns = "Клапан|Установлена|Подобрана|Откуда|Зазор после замены",
    .afterHint = "Зазор, измеренный после установки новой шайбы (необязательно), d.dd",
    .badClearance = "%1: зазор после замены — число d.dd от 0.00 до 0.90",
    .newEngineName = "Имя нового двигателя:",
    .newEngineNameHint = "Имя, под которым двигатель войдёт в журнал",
    .sources = "своя|новая|снята: |из запаса",
    .trayChanges = "Лоток, ⌀%1 мм — вынуть: %2; положить: %3",
    .trayNothing = "План ничего не берёт из лотка и ничего в него не кладёт",
    .trayNone = "ничего",
};

// Mirrors the Russian table field for field, keeping each %n place and each '|' count. The third
// source, removed from, ends in a space because the valve's name is appended straight after it.
const LogbookTexts kEnglish{
    .title = "Engine logbook",
    .engines = "Engines",
    .addEngine = "Add…",
    .editEngine = "Edit…",
    .deleteEngine = "Delete",
    .checks = "Checks",
    .record = "Record this job…",
    .openCheck = "Open as the job",
    .deleteCheck = "Delete check",
    .exportCsv = "Export CSV…",
    .exportJson = "Export JSON…",
    .valves = "Valve on the chart",
    .drift = "Valve drift",
    .addEngineHint = "Add an engine to the logbook",
    .editEngineHint = "Change the selected engine's details",
    .deleteEngineHint = "Delete the engine with all its checks",
    .recordHint = "Record the main window's job as a check of an engine",
    .openCheckHint = "Open the selected check in the main window as the job",
    .deleteCheckHint = "Delete the selected check from the logbook",
    .exportCsvHint = "Save the engine's history to a CSV file",
    .exportJsonHint = "Save the engine's history to a JSON file",
    .valvesHint = "Choose the valve to chart (or its row in the valve drift table)",
    .checkColumns = "No.|Date|Odometer, %1|Out of tolerance|Shims bought|Warnings",
    .driftColumns = "Valve|Checks|Stack drop, mm|Slope per 10,000 %2, mm|Clearance now, mm|Limit, mm|Limit at, %1|Warnings",
    .odometerAxis = "Odometer, %1",
    .clearanceAxis = "Clearance, mm",
    .stackAxis = "h, mm",
    .measuredSeries = "measured",
    .afterSeries = "after fitting",
    .stackSeries = "h = shim + clearance",
    .bandSeries = "tolerance",
    .limitSeries = "limit",
    .projectionSeries = "projection",
    .chartTitle = "%1: %2",
    .dueAt = "due at %1",
    .nextService = "service %1",
    .oneCheck = "one check, no slope yet",
    .notSinking = "not sinking measurably, no projection",
    .noLimit = "no tolerance in the job, no projection",
    .beyond = "limit not before %1",
    .unitAxis = "km|mi|h",
    .unitAfterNumber = "km|mi|h",
    .valveName = "Cylinder %1, %2 %3",
    .exhaust = "exhaust",
    .intake = "intake",
    .seatWarning = "seat",
    .intervalWarning = "interval",
    .deleteEngineQuestion = "Delete the engine \"%1\" and all its checks (%2)?",
    .deleteCheckQuestion = "Delete check No. %1?",
    .logbookError = "Logbook %1: %2",
    .exportError = "Could not write the file %1",
    .exported = "The history of \"%1\" was saved to %2",
    .noJob = "The job has no valve with a measurement",
    .engineDialogTitle = "Engine",
    .name = "Name:",
    .maker = "Maker:",
    .model = "Model:",
    .vin = "Frame number / VIN:",
    .unit = "Odometer unit:",
    .interval = "Service interval:",
    .note = "Note:",
    .unitNames = "km|mi|engine hours",
    .recordTitle = "Record the job",
    .engine = "Engine:",
    .newEngine = "(new engine)",
    .date = "Date:",
    .odometer = "Odometer:",
    .fittedColumns = "Valve|Installed|Fitted|Comes from|Clearance after fitting",
    .afterHint = "The clearance measured after the new shim went in (optional), d.dd",
    .badClearance = "%1: the clearance after fitting is a number d.dd from 0.00 to 0.90",
    .newEngineName = "New engine's name:",
    .newEngineNameHint = "The name the engine is entered in the logbook under",
    .sources = "kept|new|removed from |spare box",
    .trayChanges = "Tray, ⌀%1 mm — take out: %2; put in: %3",
    .trayNothing = "The plan takes nothing from the tray and puts nothing into it",
    .trayNone = "nothing",
};

} // namespace

const LogbookTexts& LogbookTextsFor(UiLanguage language)
{
    // Any language but English gets the Russian table.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

QString ValveName(int slot, UiLanguage language)
{
    const LogbookTexts& texts = LogbookTextsFor(language);
    // Chained arg calls fill %1, %2 and %3 in turn with the cylinder number, the exhaust or intake
    // word, and 1 or 2 by IsValveOne. For example, a slot with CylinderOf 3 that is intake and not
    // valve one gives Цилиндр 3, впуск 2 in Russian.
    return QString::fromUtf8(texts.valveName)
        .arg(CylinderOf(slot))
        .arg(QString::fromUtf8(IsExhaustSlot(slot) ? texts.exhaust : texts.intake))
        .arg(IsValveOne(slot) ? 1 : 2);
}

QString UnitWord(OdometerUnit unit, UiLanguage language, bool afterNumber)
{
    const LogbookTexts& texts = LogbookTextsFor(language);
    // The axis form and the after-number form are separate lists. In Russian the second item reads
    // мили in the axis list and миль in the after-number list.
    const QStringList words = QString::fromUtf8(afterNumber ? texts.unitAfterNumber : texts.unitAxis).split(u'|');
    // QStringList::value gives an empty string for an index outside the list, so a unit beyond the
    // three listed shows as no word rather than failing.
    return words.value(static_cast<int>(unit));
}

QString OdometerText(std::int64_t odometer, OdometerUnit unit, UiLanguage language)
{
    // The unit is always the after-number form, joined to the figure by a single space;
    // GroupedOdometer groups the figure's thousands for the language.
    return QString::fromStdString(GroupedOdometer(odometer, language)) + u' ' + UnitWord(unit, language, true);
}

QString WarningsText(const std::vector<ValveWarning>& warnings, UiLanguage language)
{
    const LogbookTexts& texts = LogbookTextsFor(language);
    QStringList parts;
    // Warnings keep their given order, and within one valve seat comes before interval. A warning
    // with both flags adds two parts; one with neither flag adds none.
    for (const ValveWarning& warning : warnings) {
        // The valve's name is built once per warning and shared by both kinds it may carry.
        const QString valve = ValveName(warning.slot, language);
        if (warning.seat)
            parts << QString::fromUtf8(texts.seatWarning) + QStringLiteral(": ") + valve;
        if (warning.interval)
            parts << QString::fromUtf8(texts.intervalWarning) + QStringLiteral(": ") + valve;
    }
    // Parts are joined by semicolons, so an empty list, or one whose entries carry no flag, gives
    // an empty string.
    return parts.join(QStringLiteral("; "));
}

} // namespace korvane
