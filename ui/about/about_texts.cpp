#include "ui/about/about_texts.h"

#include <initializer_list>

namespace korvane {

namespace {

// A line of the About text: its leading blanks counted (the long runs line
// the engine makers and the contact block up by eye), then its text.
struct AboutLine {
    int leadingBlanks;
    const char* text;
};

// A line of the engine list; the model lines are the same in both languages,
// only the shim-size headers are translated (english == nullptr: as Russian).
struct EngineListLine {
    int leadingBlanks;
    const char* russian;
    const char* english;
};

constexpr AboutLine kRussianIntroduction[] = {
    {7, "Данная программа предназначена для подбора регулировочних шайб, которые нужны при регулировке зазоров в"},
    {0, "клапанах рядных четырехцилиндровых двигателей Honda, Yamaha, Kawasaki, Suzuki в которых эти самые зазоры"},
    {0, "шайбами регулируются:"},
    {24, ""},
    {0, "На данный момент поддерживаются следующие модели двигателей:"},
};

constexpr AboutLine kEnglishIntroduction[] = {
    {7, "This program is for making selection of shims for clearamce corrections in valves of engines"},
    {0, "from Honda, Yamaha, Kawasaki, Suzuki where clearances can be corrected with shims :)"},
    {24, ""},
    {0, "Here is list of currently supported motorcycles:"},
};

constexpr EngineListLine kEngineList[] = {
    {51, "Honda", nullptr},
    {0, "7.48mm шайбы:", "7.48mm shims:"},
    {0, "CRF150R, CRF250R/X, NX250, CB1 400, CBR600F2/F3/F4, CBR600RR, RC30, RC45, 750 Magna 94-03, VFR750, VFR800,",
     nullptr},
    {0, "CBR900/929/954, CB919, CBR1000RR, CBR1100XX, ST1100, ST1300, GL1800, NP50 Ruckus, ARX1200 Aquatrax",
     nullptr},
    {0, "9.48mm шайбы:", "9.48mm shims:"},
    {0, "CRF450R/X, TRX450R, RC51, VTR1000", nullptr},
    {0, "25mm шайбы", "25mm shims"},
    {0, "CB750C/F/K/SC, CB900C, CB1000C, CB1100F, CBX", nullptr},
    {0, "", nullptr},
    {50, "Yamaha", nullptr},
    {0, "7.48mm шайбы:", "7.48mm shims:"},
    {0, "YZ250F, WR250F, FZR400, FZR600, YZF600, YZF-R6, YZF750, FZ1, FZR1000 (89 & later), GTS1000, YZF1000, "
        "YZF-R1,",
     nullptr},
    {0, "Watercraft - FX1000, VX110 0925-0010", nullptr},
    {0, "9.48mm шайбы:", "9.48mm shims:"},
    {0, "TT250 99, WR400, YZ400, YZ426, WR426, WR450, YZ450, YFZ450, TDM850, FJR1300", nullptr},
    {0, "25mm шайбы:", "25mm shims:"},
    {0, "SRX250, XT250, TT350, XT350, XJ600, XVZ12, XVZ13, V-MAX, FJ1100, FJ1200, XVZ1300", nullptr},
    {0, "", nullptr},
    {49, "Kawasaki", nullptr},
    {0, "7.48mm шайбы:", "7.48mm shims:"},
    {0, "KXF250, ZX600, ZX-6R, EX250, KL250, KLX250, KLX300, ZX750 91-03, ZX-9R, W650, Z750, Z1000, ZX-10R",
     nullptr},
    {0, "9.48mm шайбы:", "9.48mm shims:"},
    {0, "KLX400, ZX750H, ZX-7 89-90, VN800 & VN900 VULCAN, ZX-10 88-90, ZX-11, GPZ1100 95-97, ZRX1100, ZRX1200,",
     nullptr},
    {0, "ZX1200, ZX-12, Watercraft - JT1200 STX12F, JT1500 STX15F", nullptr},
    {0, "13mm шайбы:", "13mm shims:"},
    {0, "KZ650, KZ550, ZX550, ZR550, KZ700, ZN700, KZ750, ZR7, ZR750, ZR1100, ZX750, ZX1100, ZZR1200", nullptr},
    {0, "", nullptr},
    {49, "Suzuki", nullptr},
    {0, "7.48mm шайбы:", "7.48mm shims:"},
    {0, "RMZ250, DRZ250, GSXR600, GSXR750 93-02, SV650, DL650, RF900, GSXR1000, GSXR1100 93-98, Bandit 1250,",
     nullptr},
    {0, "GSX1400", nullptr},
    {0, "9.48mm шайбы:", "9.48mm shims:"},
    {0, "DRZ400, LTZ400, 600 KATANA 92-97, GSXR750 91-92, GSXR1100 91-92, TL1000, SV1000, DL1000, Hayabusa",
     nullptr},
    {0, "29.5mm шайбы:", "29.5mm shims:"},
    {0, "GS400, GS425, GS450, GS550, GS650, GS750, GS850, GS1000, GS1100, XN85, GS500, GR650", nullptr},
};

constexpr AboutLine kRussianUse[] = {
    {0, "это далеко не полный список :)"},
    {0, ""},
    {0, "   Для работы с программой нужно замерить зазоры всех клапанов, а также выяснить номера шайб (либо измерить"},
    {0, "их толщину), если вашей модели нет в списке, нужно замерить еще и диаметр шайб."},
    {0, "   Результатом работы программы является список необходимых шайб, с партнамберами для заказа у диллера"},
    {0, "Honda, Yamaha, Kawasaki и Suzuki.Также программа проводит расчет погрешности ПОСЛЕ замены шайб.   "},
    {0, "Полезной функцией является алгоритм \"перестановки\" шайб с одних клапанов на другие, если они подходят по"},
    {0, "размеру, чтобы уменьшить затраты на покупку необходимых шайб."},
    {0, ""},
};

constexpr AboutLine kEnglishUse[] = {
    {0, "and this is far not full list of supporten models :)"},
    {0, ""},
    {0, "   For succesfull work with this program you need to measure clearances in each valve and figure out"},
    {0, "shim numbers ( or measure thicknesses) and measure shim diameter"},
    {0, "   As a result, you'll have list of new shims with partnumbers for purchasing from"},
    {0, "Honda, Yamaha, Kawasaki and Suzuki part supplyer. Program also calculate deviation in clearances after"},
    {0, "installing new shims (just for check)"},
    {0, "Also very usefull feature of the program is \"interchange \" algorythm, which uses removed shims to "},
    {0, "install where they fits, so it is not necessary to buy all new shims, we can use old ones ;)"},
    {0, ""},
};

// The contact block. Korvane is an open project with no wallet to give, so
// where a donation would be asked for, it asks for contributions through the
// project's own issue tracker, and the right-hand column lists its labels.
constexpr AboutLine kRussianContact[] = {
    {0, "   Предложения и замечания оставляйте в трекере задач проекта Korvane."},
    {0, "Программа открытая и бесплатная. Если она вам пригодилась, поддержите проект не деньгами, а вкладом:"},
    {0, "сообщением об ошибке, исправлением или данными о шайбах. Метки для таких задач в трекере:"},
    {81, "bug"},
    {81, "shim-catalogue "},
    {81, "new-engine"},
    {81, "translation"},
    {81, ""},
    {34, "НОВУЮ ВЕРСИЮ ПРОГРАММЫ БЕРИТЕ В ВЫПУСКАХ ПРОЕКТА KORVANE "},
};

constexpr AboutLine kEnglishContact[] = {
    {0, "   Please send your suggestions and remarks to the issue tracker of the Korvane project. "},
    {0, "Korvane is free and open: if it helped you, give back a bug report, a fix or shim data, labelled:"},
    {0, ""},
    {81, "bug"},
    {81, "shim-catalogue "},
    {81, "new-engine"},
    {81, "translation"},
    {81, ""},
    {16, "GET THE NEWEST VERSION OF THE PROGRAM FROM THE RELEASES OF THE KORVANE PROJECT "},
};

std::string Indented(int leadingBlanks, const char* text)
{
    return std::string(static_cast<std::size_t>(leadingBlanks), ' ') + text;
}

template <std::size_t N>
void Append(std::vector<std::string>& lines, const AboutLine (&block)[N])
{
    for (const AboutLine& line : block)
        lines.push_back(Indented(line.leadingBlanks, line.text));
}

} // namespace

const char* AboutCaption(UiLanguage language)
{
    return language == UiLanguage::English ? "About program :)" : "О программе :)";
}

std::vector<std::string> AboutLines(UiLanguage language)
{
    const bool english = language == UiLanguage::English;
    std::vector<std::string> lines;
    lines.reserve(kAboutLineCount);
    if (english)
        Append(lines, kEnglishIntroduction);
    else
        Append(lines, kRussianIntroduction);
    for (const EngineListLine& line : kEngineList)
        lines.push_back(
            Indented(line.leadingBlanks, english && line.english != nullptr ? line.english : line.russian));
    if (english) {
        Append(lines, kEnglishUse);
        Append(lines, kEnglishContact);
    } else {
        Append(lines, kRussianUse);
        Append(lines, kRussianContact);
    }
    return lines;
}

} // namespace korvane
