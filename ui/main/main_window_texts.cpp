/*
 * Holds every main-window caption and hover hint in Russian and English as two static tables of
 * UTF-8 literals, and expands them into lists with one entry per control. Each entry names a
 * control by objectName and carries pointers to both languages' strings, so switching language
 * only picks the other pointer and rebuilds nothing. The lists are built once, on first call, from
 * rows that pair a member of MainWindowTexts with the controls sharing it. MainWindowTextsFor and
 * SelectionModeItems read one language's table directly.
 */
#include "ui/main/main_window_texts.h"

#include <initializer_list>

namespace korvane {

namespace {

// Designated initializers must name members in the declaration order of MainWindowTexts. A member
// left out becomes a null pointer, and OnePerControl would pass that null on as the control's
// text.
const MainWindowTexts kRussian{
    .settingsTitle = " Настройки ",
    .exhaustNominal = "Зазор выпуск:",
    .intakeNominal = "Зазор впуск:",
    .selectionTitle = " Подбор шайб ",
    .allNew = "Все новые",
    .brand = "Марка",
    .cylindersTitle = " Цилиндры ",
    .diameterTitle = " Диаметр шайб мм. ",
    .cylinder1Title = " Цилиндр 1 ",
    .cylinder2Title = " Цилиндр 2 ",
    .cylinder3Title = " Цилиндр 3 ",
    .cylinder4Title = " Цилиндр 4 ",
    .exhaustRow = "Выпуск",
    .intakeRow = "Впуск",
    .actualClearance = "Зазор фактический",
    .installedShim = "Установлена шайба №",
    .orThickness = "либо толщина шайбы",
    .resultsTitle = " Результаты ",
    .exhaustDeviation = "Отклонение от нормы вып.:",
    .resultInstalledShim = "Установлена шайба №",
    .shimToInstall = "Нужно установить шабу №:",
    .exhaustDeviationAfter = "Отклон. после замены вып.:",
    .intakeDeviation = "Отклонение от нормы вп.:",
    .intakeDeviationAfter = "Отклон. после замены вп.:",
    .recalculateButton = "Пересчитать",
    .selectionButton = "Подобрать шайбы",
    .openJobButton = "Открыть…",
    .saveJobButton = "Сохранить…",
    .blankSheetButton = "Бланк замера…",
    .logbookButton = "Журнал…",
    .phoneButton = "Телефон…",
    .shimSetsButton = "Наборы…",
    .selectionModeItems = {"Только вне допуска", "Полный подбор"},

    .exhaustNominalHint =
        "Введите сюда нормальный задор для выпускного клапана (смотрите сервис мануал на свой двигатель)",
    .intakeNominalHint =
        "Введите сюда нормальный задор для впускного клапана (смотрите сервис мануал на свой двигатель)",
    .selectionHint =
        "Подбор только шайб для клапанов которые не укладываются в нормы, либо полный подбор для всех где возможно",
    .allNewHint = "Отметить если снятые шайбы не будут использованы, все шабы для регулировки будут новыми",
    .diameterHint = "Выберите диаметр шайб, установленных в вашем двигателе (можно замерить при замере толщины)",
    .clearanceHint = "Введите сюда измеренный с помощью щупов зазор",
    .thicknessHint = "Введите сюда измеренную толщину шайбы если не знаете (или не видно какой) номер",
    .shimNumberHint = "Выберите номер шайбы из списка (если знаете номер) либо выберите пустое значение и введите "
                      "толщину шайбы",
    .exhaustDeviationHint = "Расчитанное отклонение зазора выпускного клапана от нормального",
    .intakeDeviationHint = "Расчитанное отклонение зазора впускного клапана от нормального",
    .shimToInstallHint = "Рекомендуемая замена установленной шайбы",
    .deviationAfterHint = "Отклонение, которое будет после замены шайбы на рекомендуемую",
    .recalculateHint = "Нажмите для пересчета введенных данных и получения результатов",
    .selectionButtonHint = "Нажмите для перехода к окну подбора новых шайб",
    .openJobHint = "Открыть сохранённое задание: настройки и замеры всех клапанов (Ctrl+O)",
    .saveJobHint = "Сохранить задание в файл, чтобы открыть его позже (Ctrl+S)",
    .aboutHint = "О программе (F1)",
    .russianHint = "Русский язык интерфейса (Ctrl+L)",
    .englishHint = "Английский язык интерфейса (Ctrl+L)",
    .blankSheetHint = "Пустой бланк с картой двигателя, чтобы записывать зазоры и номера шайб при замере: "
                      "напечатать или сохранить как PDF",
    .shimSetsHint =
        "Свои наборы шайб для любых двигателей: создать, изменить, импорт и экспорт; выбираются в списке марок",
    .logbookHint = "Журнал двигателей: все проверки, дрейф зазоров, запись этого задания",
    .phoneHint = "Вводить зазоры и шайбы с телефона у мотоцикла: QR-код для браузера телефона в сети мастерской",
};

// Filled member for member like kRussian, because every LanguageText built below takes the same
// member from both tables.
const MainWindowTexts kEnglish{
    .settingsTitle = " Settings ",
    // Starts with the Cyrillic capital Ie and small Ha, exactly as the
    // program has always shown it.
    .exhaustNominal = "\u0415\u0445.clearance:",
    .intakeNominal = "In.clearamce:",
    .selectionTitle = " Shim selection ",
    .allNew = "All new",
    .brand = "Brand",
    .cylindersTitle = " Num of cyl.",
    .diameterTitle = " Shim diameter mm. ",
    .cylinder1Title = " Cylinder 1 ",
    .cylinder2Title = " Cylinder 2 ",
    .cylinder3Title = " Cylinder 3 ",
    .cylinder4Title = " Cylinder 4 ",
    .exhaustRow = "Exhaust",
    .intakeRow = "Intake",
    .actualClearance = "Actual clearance",
    .installedShim = "Installed shim number",
    .orThickness = "or shim thickness",
    .resultsTitle = " Calculation results ",
    .exhaustDeviation = "Exhaust clearance deviation:",
    .resultInstalledShim = "Installed shim number",
    .shimToInstall = "Shim number will be installed:",
    .exhaustDeviationAfter = "Deviation after installing new:",
    .intakeDeviation = "Intake clearance deviation:",
    .intakeDeviationAfter = "Deviation after installing new:",
    .recalculateButton = "Recalculate",
    .selectionButton = "Make shim selection",
    .openJobButton = "Open…",
    .saveJobButton = "Save…",
    .blankSheetButton = "Blank sheet…",
    .logbookButton = "Logbook…",
    .phoneButton = "Phone…",
    .shimSetsButton = "Shim sets…",
    .selectionModeItems = {"Beyound limits only", "Full selection"},

    .exhaustNominalHint = "Input here nominal clearance for exhaust valve (see service manual for your bike)",
    .intakeNominalHint = "Input here nominal clearance for intake valve (see service manual for your bike)",
    .selectionHint =
        "Selection only for valves where clearances beyound limits or full selection where it is possible",
    .allNewHint = "Check it if you don't want to use old shims to install on other valves",
    .diameterHint = "Select shim diameter installed in your engine(can be measured)",
    .clearanceHint = "Input here actual clearances measured with gauge",
    .thicknessHint = "Input here shim thickness if you can't read or don't know shim number",
    .shimNumberHint =
        "Select shim number from the list if you know it or select blank and type-in shim thickness instead",
    .exhaustDeviationHint = "Calculated clearance deviation of exhaust valve",
    .intakeDeviationHint = "Calculated clearance deviation of intake valve",
    .shimToInstallHint = "Recommended replacement of the installed shim",
    .deviationAfterHint = "Calculated clearance deviation after recommended shim will be installed",
    .recalculateHint = "Click it to make recalculation.",
    .selectionButtonHint = "Click it to open shim selection and interchange window",
    .openJobHint = "Open a saved job: the settings and the measurements of every valve (Ctrl+O)",
    .saveJobHint = "Save the job to a file to open it later (Ctrl+S)",
    .aboutHint = "About (F1)",
    .russianHint = "Russian interface (Ctrl+L)",
    .englishHint = "English interface (Ctrl+L)",
    .blankSheetHint = "A blank sheet with the engine map to write the clearances and shim numbers in while measuring: "
                      "print it or save it as PDF",
    .shimSetsHint = "Your own shim sets for any engine: create, edit, import and export; chosen in the brand list",
    .logbookHint = "Engine logbook: every check, the drift of the clearances, recording this job",
    .phoneHint = "Type the clearances and shims on a phone at the bike: a QR code for the phone's browser on the "
                 "workshop's network",
};

// The controls a text of the table goes to, by objectName.
struct NamedText {
    // The controls sharing one text. The list lives only during the call to OnePerControl, which
    // keeps just the name pointers; those point to string literals with static storage.
    std::initializer_list<const char*> objectNames;
    // Pointer to a const char* member of MainWindowTexts. It cannot name selectionModeItems, whose
    // type differs, so those two items reach the window only through SelectionModeItems.
    const char* MainWindowTexts::*text;
};

// Flattens the rows into one entry per control name, keeping row order first and then name order.
// Example: the row of Label5, Label29, Label93 and Label113 with exhaustRow yields four entries,
// each pointing to kRussian.exhaustRow and kEnglish.exhaustRow. Names are not merged, so a name
// listed twice gives two entries.
std::vector<LanguageText> OnePerControl(std::initializer_list<NamedText> rows)
{
    // Because entries are appended row by row, each built list keeps the order in which its rows
    // are written below.
    std::vector<LanguageText> texts;
    for (const NamedText& row : rows)
        for (const char* name : row.objectNames)
            texts.push_back({name, kRussian.*row.text, kEnglish.*row.text});
    return texts;
}

using T = MainWindowTexts;

} // namespace

// Any language value other than English, including one that UiLanguage does not name, gets the
// Russian table.
const MainWindowTexts& MainWindowTextsFor(UiLanguage language)
{
    // The reference is into a table with static storage, so callers may keep it past the call.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

const std::vector<LanguageText>& MainWindowCaptions()
{
    // Built on the first call and kept for the program's life; C++ runs the initialization of a
    // function-local static only once, even when threads race to it. The rows expand to 88
    // entries. Several members serve more than one row: actualClearance, installedShim and
    // orThickness caption both the exhaust and the intake rows of every input group. Likewise
    // resultInstalledShim and shimToInstall serve both halves of every results group.
    static const std::vector<LanguageText> captions = OnePerControl({
        {{"GroupBox1"}, &T::settingsTitle},
        {{"Label1"}, &T::exhaustNominal},
        {{"Label2"}, &T::intakeNominal},
        {{"RadioGroup1"}, &T::selectionTitle},
        {{"CheckBox1"}, &T::allNew},
        {{"Label181"}, &T::brand},
        {{"RadioGroup2"}, &T::cylindersTitle},
        {{"RadioGroup3"}, &T::diameterTitle},
        // Input groups of cylinders 1 to 4.
        {{"GroupBox2"}, &T::cylinder1Title},
        {{"GroupBox3"}, &T::cylinder2Title},
        {{"GroupBox5"}, &T::cylinder3Title},
        {{"GroupBox4"}, &T::cylinder4Title},
        {{"Label5", "Label29", "Label93", "Label113"}, &T::exhaustRow},
        {{"Label3", "Label59", "Label103", "Label123"}, &T::intakeRow},
        {{"Label13", "Label30", "Label94", "Label114"}, &T::actualClearance},
        {{"Label17", "Label31", "Label95", "Label115"}, &T::installedShim},
        {{"Label18", "Label49", "Label96", "Label116"}, &T::orThickness},
        {{"Label4", "Label60", "Label104", "Label124"}, &T::actualClearance},
        {{"Label6", "Label61", "Label105", "Label125"}, &T::installedShim},
        {{"Label7", "Label62", "Label106", "Label126"}, &T::orThickness},
        // Result groups of cylinders 1 to 4.
        {{"GroupBox6", "GroupBox7", "GroupBox8", "GroupBox9"}, &T::resultsTitle},
        {{"Label11", "Label70", "Label134", "Label158"}, &T::exhaustDeviation},
        {{"Label32", "Label75", "Label139", "Label163"}, &T::resultInstalledShim},
        {{"Label38", "Label81", "Label145", "Label169"}, &T::shimToInstall},
        {{"Label44", "Label87", "Label151", "Label175"}, &T::exhaustDeviationAfter},
        {{"Label27", "Label73", "Label137", "Label161"}, &T::intakeDeviation},
        {{"Label37", "Label80", "Label144", "Label168"}, &T::resultInstalledShim},
        {{"Label41", "Label84", "Label148", "Label172"}, &T::shimToInstall},
        {{"Label50", "Label90", "Label154", "Label178"}, &T::intakeDeviationAfter},
        {{"Button1"}, &T::recalculateButton},
        {{"Button2"}, &T::selectionButton},
        {{"OpenJobButton"}, &T::openJobButton},
        {{"SaveJobButton"}, &T::saveJobButton},
        {{"BlankSheetButton"}, &T::blankSheetButton},
        {{"LogbookButton"}, &T::logbookButton},
        {{"PhoneButton"}, &T::phoneButton},
        {{"ShimSetsButton"}, &T::shimSetsButton},
    });
    // Stays valid after return because the vector is static.
    return captions;
}

const std::vector<LanguageText>& MainWindowHints()
{
    // Built once like the captions and expands to 91 entries. The three lists of sixteen follow
    // the measuredField, thicknessField and shimNumberSelector columns of kSlotControlNames row
    // for row. A name may appear both here and in the captions (RadioGroup1, Button1, the
    // deviation labels), because the two lists are separate vectors.
    static const std::vector<LanguageText> hints = OnePerControl({
        {{"MaskEdit1"}, &T::exhaustNominalHint},
        {{"MaskEdit2"}, &T::intakeNominalHint},
        {{"RadioGroup1"}, &T::selectionHint},
        {{"CheckBox1"}, &T::allNewHint},
        {{"RadioGroup3"}, &T::diameterHint},
        // The sixteen valves in slot order.
        {{"MaskEdit3", "MaskEdit4", "MaskEdit9", "MaskEdit14", "MaskEdit10", "MaskEdit16", "MaskEdit17",
          "MaskEdit20", "MaskEdit21", "MaskEdit24", "MaskEdit25", "MaskEdit28", "MaskEdit29", "MaskEdit32",
          "MaskEdit33", "MaskEdit36"},
         &T::clearanceHint},
        {{"MaskEdit8", "MaskEdit6", "MaskEdit11", "MaskEdit13", "MaskEdit12", "MaskEdit15", "MaskEdit18",
          "MaskEdit19", "MaskEdit22", "MaskEdit23", "MaskEdit26", "MaskEdit27", "MaskEdit30", "MaskEdit31",
          "MaskEdit34", "MaskEdit35"},
         &T::thicknessHint},
        {{"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7",
          "ComboBox8", "ComboBox9", "ComboBox10", "ComboBox11", "ComboBox12", "ComboBox13", "ComboBox14",
          "ComboBox15", "ComboBox16"},
         &T::shimNumberHint},
        {{"Label11", "Label70", "Label134", "Label158"}, &T::exhaustDeviationHint},
        {{"Label27", "Label73", "Label137", "Label161"}, &T::intakeDeviationHint},
        {{"Label38", "Label81", "Label145", "Label169", "Label41", "Label84", "Label148", "Label172"},
         &T::shimToInstallHint},
        {{"Label44", "Label87", "Label151", "Label175", "Label50", "Label90", "Label154", "Label178"},
         &T::deviationAfterHint},
        {{"Button1"}, &T::recalculateHint},
        {{"Button2"}, &T::selectionButtonHint},
        {{"OpenJobButton"}, &T::openJobHint},
        {{"SaveJobButton"}, &T::saveJobHint},
        {{"Image1", "Image2", "Image3", "Image4"}, &T::aboutHint},
        {{"Image5"}, &T::russianHint},
        {{"Image6"}, &T::englishHint},
        {{"BlankSheetButton"}, &T::blankSheetHint},
        {{"ShimSetsButton"}, &T::shimSetsHint},
        {{"LogbookButton"}, &T::logbookHint},
        {{"PhoneButton"}, &T::phoneHint},
    });
    return hints;
}

// The returned array copies only the two pointers. They refer to string literals, so they outlive
// the call.
std::array<const char*, 2> SelectionModeItems(UiLanguage language)
{
    return MainWindowTextsFor(language).selectionModeItems;
}

} // namespace korvane
