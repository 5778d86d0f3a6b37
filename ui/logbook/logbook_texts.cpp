#include "ui/logbook/logbook_texts.h"

#include "core/slots.h"
#include "report/next_check_text.h"

#include <QStringList>

namespace korvane {

namespace {

const LogbookTexts kRussian{
    "Журнал двигателей",
    "Двигатели",
    "Добавить…",
    "Изменить…",
    "Удалить",
    "Проверки",
    "Записать задание…",
    "Открыть как задание",
    "Удалить проверку",
    "Экспорт CSV…",
    "Экспорт JSON…",
    "Клапан на графике",
    "Дрейф клапанов",
    "Добавить двигатель в журнал",
    "Изменить данные выбранного двигателя",
    "Удалить двигатель вместе со всеми его проверками",
    "Записать задание главного окна как проверку двигателя",
    "Открыть выбранную проверку в главном окне как задание",
    "Удалить выбранную проверку из журнала",
    "Сохранить историю двигателя в файл CSV",
    "Сохранить историю двигателя в файл JSON",
    "Выберите клапан для графика (или его строку в таблице дрейфа)",
    "№|Дата|Пробег, %1|Вне допуска|Куплено шайб|Предупреждения",
    "Клапан|Проверок|Падение h, мм|Наклон на 10 000 %2, мм|Зазор сейчас, мм|Предел, мм|Предел на пробеге, %1|Предупреждения",
    "Пробег, %1",
    "Зазор, мм",
    "h, мм",
    "замер",
    "после замены",
    "h = шайба + зазор",
    "допуск",
    "предел",
    "прогноз",
    "%1: %2",
    "проверка к %1",
    "ТО %1",
    "одна проверка, наклона ещё нет",
    "заметного проседания нет, прогноза нет",
    "в задании нет допуска, прогноза нет",
    "до предела не раньше %1",
    "км|мили|ч",
    "км|миль|ч",
    "Цилиндр %1, %2 %3",
    "выпуск",
    "впуск",
    "седло",
    "интервал",
    "Удалить двигатель «%1» и все его проверки (%2)?",
    "Удалить проверку №%1?",
    "Журнал %1: %2",
    "Не удалось записать файл %1",
    "История двигателя «%1» сохранена в %2",
    "В задании нет ни одного клапана с замером",
    "Двигатель",
    "Название:",
    "Производитель:",
    "Модель:",
    "Номер рамы / VIN:",
    "Единица пробега:",
    "Интервал обслуживания:",
    "Примечание:",
    "км|мили|моточасы",
    "Записать задание",
    "Двигатель:",
    "(новый двигатель)",
    "Дата:",
    "Пробег:",
    "Клапан|Установлена|Подобрана|Откуда|Зазор после замены",
    "Зазор, измеренный после установки новой шайбы (необязательно), d.dd",
    "%1: зазор после замены — число d.dd от 0.00 до 0.90",
    "Имя нового двигателя:",
    "Имя, под которым двигатель войдёт в журнал",
    "своя|новая|снята: |из запаса",
    "Лоток, ⌀%1 мм — вынуть: %2; положить: %3",
    "План ничего не берёт из лотка и ничего в него не кладёт",
    "ничего",
};

const LogbookTexts kEnglish{
    "Engine logbook",
    "Engines",
    "Add…",
    "Edit…",
    "Delete",
    "Checks",
    "Record this job…",
    "Open as the job",
    "Delete check",
    "Export CSV…",
    "Export JSON…",
    "Valve on the chart",
    "Valve drift",
    "Add an engine to the logbook",
    "Change the selected engine's details",
    "Delete the engine with all its checks",
    "Record the main window's job as a check of an engine",
    "Open the selected check in the main window as the job",
    "Delete the selected check from the logbook",
    "Save the engine's history to a CSV file",
    "Save the engine's history to a JSON file",
    "Choose the valve to chart (or its row in the valve drift table)",
    "No.|Date|Odometer, %1|Out of tolerance|Shims bought|Warnings",
    "Valve|Checks|Stack drop, mm|Slope per 10,000 %2, mm|Clearance now, mm|Limit, mm|Limit at, %1|Warnings",
    "Odometer, %1",
    "Clearance, mm",
    "h, mm",
    "measured",
    "after fitting",
    "h = shim + clearance",
    "tolerance",
    "limit",
    "projection",
    "%1: %2",
    "due at %1",
    "service %1",
    "one check, no slope yet",
    "not sinking measurably, no projection",
    "no tolerance in the job, no projection",
    "limit not before %1",
    "km|mi|h",
    "km|mi|h",
    "Cylinder %1, %2 %3",
    "exhaust",
    "intake",
    "seat",
    "interval",
    "Delete the engine \"%1\" and all its checks (%2)?",
    "Delete check No. %1?",
    "Logbook %1: %2",
    "Could not write the file %1",
    "The history of \"%1\" was saved to %2",
    "The job has no valve with a measurement",
    "Engine",
    "Name:",
    "Maker:",
    "Model:",
    "Frame number / VIN:",
    "Odometer unit:",
    "Service interval:",
    "Note:",
    "km|mi|engine hours",
    "Record the job",
    "Engine:",
    "(new engine)",
    "Date:",
    "Odometer:",
    "Valve|Installed|Fitted|Comes from|Clearance after fitting",
    "The clearance measured after the new shim went in (optional), d.dd",
    "%1: the clearance after fitting is a number d.dd from 0.00 to 0.90",
    "New engine's name:",
    "The name the engine is entered in the logbook under",
    "kept|new|removed from |spare box",
    "Tray, ⌀%1 mm — take out: %2; put in: %3",
    "The plan takes nothing from the tray and puts nothing into it",
    "nothing",
};

} // namespace

const LogbookTexts& LogbookTextsFor(UiLanguage language)
{
    return language == UiLanguage::English ? kEnglish : kRussian;
}

QString ValveName(int slot, UiLanguage language)
{
    const LogbookTexts& texts = LogbookTextsFor(language);
    return QString::fromUtf8(texts.valveName)
        .arg(CylinderOf(slot))
        .arg(QString::fromUtf8(IsExhaustSlot(slot) ? texts.exhaust : texts.intake))
        .arg(IsValveOne(slot) ? 1 : 2);
}

QString UnitWord(OdometerUnit unit, UiLanguage language, bool afterNumber)
{
    const LogbookTexts& texts = LogbookTextsFor(language);
    const QStringList words = QString::fromUtf8(afterNumber ? texts.unitAfterNumber : texts.unitAxis).split(u'|');
    return words.value(static_cast<int>(unit));
}

QString OdometerText(std::int64_t odometer, OdometerUnit unit, UiLanguage language)
{
    return QString::fromStdString(GroupedOdometer(odometer, language)) + u' ' + UnitWord(unit, language, true);
}

QString WarningsText(const std::vector<ValveWarning>& warnings, UiLanguage language)
{
    const LogbookTexts& texts = LogbookTextsFor(language);
    QStringList parts;
    for (const ValveWarning& warning : warnings) {
        const QString valve = ValveName(warning.slot, language);
        if (warning.seat)
            parts << QString::fromUtf8(texts.seatWarning) + QStringLiteral(": ") + valve;
        if (warning.interval)
            parts << QString::fromUtf8(texts.intervalWarning) + QStringLiteral(": ") + valve;
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace korvane
