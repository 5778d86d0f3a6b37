#include "ui/main/main_window_texts.h"

#include <initializer_list>

namespace korvane {

namespace {

// One element of the window in both languages; most elements repeat in the
// four cylinder groups and carry the same text there.
struct ElementTexts {
    std::initializer_list<const char*> objectNames;
    const char* russian;
    const char* english;
};

std::vector<LanguageText> OnePerControl(std::initializer_list<ElementTexts> elements)
{
    std::vector<LanguageText> texts;
    for (const ElementTexts& element : elements)
        for (const char* name : element.objectNames)
            texts.push_back({name, element.russian, element.english});
    return texts;
}

} // namespace

const std::vector<LanguageText>& MainWindowCaptions()
{
    static const std::vector<LanguageText> captions = OnePerControl({
        {{"GroupBox1"}, " Настройки ", " Settings "},
        {{"Label1"}, "Зазор выпуск:",
         // The English caption starts with the Cyrillic capital Ie and small Ha,
         // exactly as the program has always shown it.
         "\u0415\u0445.clearance:"},
        {{"Label2"}, "Зазор впуск:", "In.clearamce:"},
        {{"RadioGroup1"}, " Подбор шайб ", " Shim selection "},
        {{"CheckBox1"}, "Все новые", "All new"},
        {{"Label181"}, "Марка", "Brand"},
        {{"RadioGroup2"}, " Цилиндры ", " Num of cyl."},
        {{"RadioGroup3"}, " Диаметр шайб мм. ", " Shim diameter mm. "},
        // Input groups of cylinders 1 to 4.
        {{"GroupBox2"}, " Цилиндр 1 ", " Cylinder 1 "},
        {{"GroupBox3"}, " Цилиндр 2 ", " Cylinder 2 "},
        {{"GroupBox5"}, " Цилиндр 3 ", " Cylinder 3 "},
        {{"GroupBox4"}, " Цилиндр 4 ", " Cylinder 4 "},
        {{"Label5", "Label29", "Label93", "Label113"}, "Выпуск", "Exhaust"},
        {{"Label3", "Label59", "Label103", "Label123"}, "Впуск", "Intake"},
        {{"Label13", "Label30", "Label94", "Label114"}, "Зазор фактический", "Actual clearance"},
        {{"Label17", "Label31", "Label95", "Label115"}, "Установлена шайба №", "Installed shim number"},
        {{"Label18", "Label49", "Label96", "Label116"}, "либо толщина шайбы", "or shim thickness"},
        {{"Label4", "Label60", "Label104", "Label124"}, "Зазор фактический", "Actual clearance"},
        {{"Label6", "Label61", "Label105", "Label125"}, "Установлена шайба №", "Installed shim number"},
        {{"Label7", "Label62", "Label106", "Label126"}, "либо толщина шайбы", "or shim thickness"},
        // Result groups of cylinders 1 to 4.
        {{"GroupBox6", "GroupBox7", "GroupBox8", "GroupBox9"}, " Результаты ", " Calculation results "},
        {{"Label11", "Label70", "Label134", "Label158"}, "Отклонение от нормы вып.:",
         "Exhaust clearance deviation:"},
        {{"Label32", "Label75", "Label139", "Label163"}, "Установлена шайба №", "Installed shim number"},
        {{"Label38", "Label81", "Label145", "Label169"}, "Нужно установить шабу №:",
         "Shim number will be installed:"},
        {{"Label44", "Label87", "Label151", "Label175"}, "Отклон. после замены вып.:",
         "Deviation after installing new:"},
        {{"Label27", "Label73", "Label137", "Label161"}, "Отклонение от нормы вп.:",
         "Intake clearance deviation:"},
        {{"Label37", "Label80", "Label144", "Label168"}, "Установлена шайба №", "Installed shim number"},
        {{"Label41", "Label84", "Label148", "Label172"}, "Нужно установить шабу №:",
         "Shim number will be installed:"},
        {{"Label50", "Label90", "Label154", "Label178"}, "Отклон. после замены вп.:",
         "Deviation after installing new:"},
        {{"Button1"}, "Пересчитать", "Recalculate"},
        {{"Button2"}, "Подобрать шайбы", "Make shim selection"},
        {{"OpenJobButton"}, "Открыть…", "Open…"},
        {{"SaveJobButton"}, "Сохранить…", "Save…"},
        {{"BlankSheetButton"}, "Бланк замера…", "Blank sheet…"},
        {{"LogbookButton"}, "Журнал…", "Logbook…"},
        {{"PhoneButton"}, "Телефон…", "Phone…"},
        {{"ShimSetsButton"}, "Наборы…", "Shim sets…"},
    });
    return captions;
}

const std::vector<LanguageText>& MainWindowHints()
{
    static const std::vector<LanguageText> hints = OnePerControl({
        {{"MaskEdit1"},
         "Введите сюда нормальный задор для выпускного клапана (смотрите сервис мануал на свой двигатель)",
         "Input here nominal clearance for exhaust valve (see service manual for your bike)"},
        {{"MaskEdit2"},
         "Введите сюда нормальный задор для впускного клапана (смотрите сервис мануал на свой двигатель)",
         "Input here nominal clearance for intake valve (see service manual for your bike)"},
        {{"RadioGroup1"},
         "Подбор только шайб для клапанов которые не укладываются в нормы, либо полный подбор для всех где возможно",
         "Selection only for valves where clearances beyound limits or full selection where it is possible"},
        {{"CheckBox1"},
         "Отметить если снятые шайбы не будут использованы, все шабы для регулировки будут новыми",
         "Check it if you don't want to use old shims to install on other valves"},
        {{"RadioGroup3"},
         "Выберите диаметр шайб, установленных в вашем двигателе (можно замерить при замере толщины)",
         "Select shim diameter installed in your engine(can be measured)"},
        // The sixteen valves in slot order.
        {{"MaskEdit3", "MaskEdit4", "MaskEdit9", "MaskEdit14", "MaskEdit10", "MaskEdit16", "MaskEdit17",
          "MaskEdit20", "MaskEdit21", "MaskEdit24", "MaskEdit25", "MaskEdit28", "MaskEdit29", "MaskEdit32",
          "MaskEdit33", "MaskEdit36"},
         "Введите сюда измеренный с помощью щупов зазор", "Input here actual clearances measured with gauge"},
        {{"MaskEdit8", "MaskEdit6", "MaskEdit11", "MaskEdit13", "MaskEdit12", "MaskEdit15", "MaskEdit18",
          "MaskEdit19", "MaskEdit22", "MaskEdit23", "MaskEdit26", "MaskEdit27", "MaskEdit30", "MaskEdit31",
          "MaskEdit34", "MaskEdit35"},
         "Введите сюда измеренную толщину шайбы если не знаете (или не видно какой) номер",
         "Input here shim thickness if you can't read or don't know shim number"},
        {{"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7",
          "ComboBox8", "ComboBox9", "ComboBox10", "ComboBox11", "ComboBox12", "ComboBox13", "ComboBox14",
          "ComboBox15", "ComboBox16"},
         "Выберите номер шайбы из списка (если знаете номер) либо выберите пустое значение и введите толщину "
         "шайбы",
         "Select shim number from the list if you know it or select blank and type-in shim thickness instead"},
        {{"Label11", "Label70", "Label134", "Label158"},
         "Расчитанное отклонение зазора выпускного клапана от нормального",
         "Calculated clearance deviation of exhaust valve"},
        {{"Label27", "Label73", "Label137", "Label161"},
         "Расчитанное отклонение зазора впускного клапана от нормального",
         "Calculated clearance deviation of intake valve"},
        {{"Label38", "Label81", "Label145", "Label169", "Label41", "Label84", "Label148", "Label172"},
         "Рекомендуемая замена установленной шайбы", "Recommended replacement of the installed shim"},
        {{"Label44", "Label87", "Label151", "Label175", "Label50", "Label90", "Label154", "Label178"},
         "Отклонение, которое будет после замены шайбы на рекомендуемую",
         "Calculated clearance deviation after recommended shim will be installed"},
        {{"Button1"}, "Нажмите для пересчета введенных данных и получения результатов",
         "Click it to make recalculation."},
        {{"Button2"}, "Нажмите для перехода к окну подбора новых шайб",
         "Click it to open shim selection and interchange window"},
        {{"OpenJobButton"}, "Открыть сохранённое задание: настройки и замеры всех клапанов (Ctrl+O)",
         "Open a saved job: the settings and the measurements of every valve (Ctrl+O)"},
        {{"SaveJobButton"}, "Сохранить задание в файл, чтобы открыть его позже (Ctrl+S)",
         "Save the job to a file to open it later (Ctrl+S)"},
        {{"Image1", "Image2", "Image3", "Image4"}, "О программе (F1)", "About (F1)"},
        {{"Image5"}, "Русский язык интерфейса (Ctrl+L)", "Russian interface (Ctrl+L)"},
        {{"Image6"}, "Английский язык интерфейса (Ctrl+L)", "English interface (Ctrl+L)"},
        {{"BlankSheetButton"},
         "Пустой бланк с картой двигателя, чтобы записывать зазоры и номера шайб при замере: "
         "напечатать или сохранить как PDF",
         "A blank sheet with the engine map to write the clearances and shim numbers in while measuring: "
         "print it or save it as PDF"},
        {{"ShimSetsButton"}, "Свои наборы шайб для любых двигателей: создать, изменить, импорт и экспорт; выбираются в списке марок",
         "Your own shim sets for any engine: create, edit, import and export; chosen in the brand list"},
        {{"LogbookButton"}, "Журнал двигателей: все проверки, дрейф зазоров, запись этого задания",
         "Engine logbook: every check, the drift of the clearances, recording this job"},
        {{"PhoneButton"},
         "Вводить зазоры и шайбы с телефона у мотоцикла: QR-код для браузера телефона в сети мастерской",
         "Type the clearances and shims on a phone at the bike: a QR code for the phone's browser on the workshop's network"},
    });
    return hints;
}

std::array<const char*, 2> SelectionModeItems(UiLanguage language)
{
    if (language == UiLanguage::English)
        return {"Beyound limits only", "Full selection"};
    return {"Только вне допуска", "Полный подбор"};
}

} // namespace korvane
