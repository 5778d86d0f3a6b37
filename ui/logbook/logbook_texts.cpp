#include "ui/logbook/logbook_texts.h"

#include "core/slots.h"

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
    "Клапаны на графике",
    "Дрейф клапанов",
    "Добавить двигатель в журнал",
    "Изменить данные выбранного двигателя",
    "Удалить двигатель вместе со всеми его проверками",
    "Записать задание главного окна как проверку двигателя",
    "Открыть выбранную проверку в главном окне как задание",
    "Удалить выбранную проверку из журнала",
    "Сохранить историю двигателя в файл CSV",
    "Сохранить историю двигателя в файл JSON",
    "Отметьте клапаны, которые показать на графике",
    "№|Дата|Пробег|Вне допуска|Куплено шайб|Предупреждения",
    "Клапан|Проверок|Падение h, мм|Наклон на 10000, мм|Зазор сейчас, мм|Предел, мм|Предел на пробеге|Предупреждения",
    "Пробег",
    "Зазор, мм",
    "h = шайба + зазор, мм",
    "%1: замер",
    "%1: после замены",
    "%1: h",
    "%1: допуск",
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
    "Valves on the chart",
    "Valve drift",
    "Add an engine to the logbook",
    "Change the selected engine's details",
    "Delete the engine with all its checks",
    "Record the main window's job as a check of an engine",
    "Open the selected check in the main window as the job",
    "Delete the selected check from the logbook",
    "Save the engine's history to a CSV file",
    "Save the engine's history to a JSON file",
    "Tick the valves to show on the chart",
    "No.|Date|Odometer|Out of tolerance|Shims bought|Warnings",
    "Valve|Checks|Stack drop, mm|Slope per 10000, mm|Clearance now, mm|Limit, mm|Limit at|Warnings",
    "Odometer",
    "Clearance, mm",
    "h = shim + clearance, mm",
    "%1: measured",
    "%1: after fitting",
    "%1: h",
    "%1: tolerance",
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
