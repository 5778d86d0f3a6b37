/*
 * Builds the About window's text as a list of lines in Russian or English. Each language has its
 * own caption, introduction, usage and contact block, and both share one engine list whose "%1" is
 * replaced by the language's word for shims. AboutLines joins the introduction, the engine list,
 * the usage and the contact block, in that order, by splitting each text at its line feeds with
 * AppendLines. AboutTextsFor picks the language, and AboutCaption and AboutLines both go through
 * it.
 */
#include "ui/about/about_texts.h"

#include <string_view>

namespace korvane {

namespace {

// The texts are written line by line, each line ending in "\n", with every
// leading and trailing blank the window shows: the long runs of blanks line
// the engine makers and the contact block up by eye.

// The contact block: Korvane is an open project with no wallet to give, so
// where a donation would be asked for, it asks for contributions through the
// project's own issue tracker, and the right-hand column lists its labels.
const AboutTexts kRussian{
    .caption = "О программе :)",
    .introduction =
        "       Данная программа предназначена для подбора регулировочних шайб, которые нужны при регулировке зазоров в\n"
        "клапанах рядных четырехцилиндровых двигателей Honda, Yamaha, Kawasaki, Suzuki в которых эти самые зазоры\n"
        "шайбами регулируются:\n"
        "                        \n"
        "На данный момент поддерживаются следующие модели двигателей:\n",
    .shims = "шайбы",
    .use =
        "это далеко не полный список :)\n"
        "\n"
        "   Для работы с программой нужно замерить зазоры всех клапанов, а также выяснить номера шайб (либо измерить\n"
        "их толщину), если вашей модели нет в списке, нужно замерить еще и диаметр шайб.\n"
        "   Результатом работы программы является список необходимых шайб, с партнамберами для заказа у диллера\n"
        "Honda, Yamaha, Kawasaki и Suzuki.Также программа проводит расчет погрешности ПОСЛЕ замены шайб.   \n"
        "Полезной функцией является алгоритм \"перестановки\" шайб с одних клапанов на другие, если они подходят по\n"
        "размеру, чтобы уменьшить затраты на покупку необходимых шайб.\n"
        "\n",
    .contact =
        "   Предложения и замечания оставляйте в трекере задач проекта Korvane.\n"
        "Программа открытая и бесплатная. Если она вам пригодилась, поддержите проект не деньгами, а вкладом:\n"
        "сообщением об ошибке, исправлением или данными о шайбах. Метки для таких задач в трекере:\n"
        "                                                                                 bug\n"
        "                                                                                 shim-catalogue \n"
        "                                                                                 new-engine\n"
        "                                                                                 translation\n"
        "                                                                                 \n"
        "                                  НОВУЮ ВЕРСИЮ ПРОГРАММЫ БЕРИТЕ В ВЫПУСКАХ ПРОЕКТА KORVANE \n",
};

// The English introduction is one line shorter than the Russian (4 against 5) and its usage block
// one line longer (10 against 9), so both languages still come to 5+35+9+9 = 4+35+10+9 = 58 lines,
// the count AboutLines reserves.
const AboutTexts kEnglish{
    .caption = "About program :)",
    .introduction =
        "       This program is for making selection of shims for clearamce corrections in valves of engines\n"
        "from Honda, Yamaha, Kawasaki, Suzuki where clearances can be corrected with shims :)\n"
        "                        \n"
        "Here is list of currently supported motorcycles:\n",
    .shims = "shims",
    .use =
        "and this is far not full list of supporten models :)\n"
        "\n"
        "   For succesfull work with this program you need to measure clearances in each valve and figure out\n"
        "shim numbers ( or measure thicknesses) and measure shim diameter\n"
        "   As a result, you'll have list of new shims with partnumbers for purchasing from\n"
        "Honda, Yamaha, Kawasaki and Suzuki part supplyer. Program also calculate deviation in clearances after\n"
        "installing new shims (just for check)\n"
        "Also very usefull feature of the program is \"interchange \" algorythm, which uses removed shims to \n"
        "install where they fits, so it is not necessary to buy all new shims, we can use old ones ;)\n"
        "\n",
    .contact =
        "   Please send your suggestions and remarks to the issue tracker of the Korvane project. \n"
        "Korvane is free and open: if it helped you, give back a bug report, a fix or shim data, labelled:\n"
        "\n"
        "                                                                                 bug\n"
        "                                                                                 shim-catalogue \n"
        "                                                                                 new-engine\n"
        "                                                                                 translation\n"
        "                                                                                 \n"
        "                GET THE NEWEST VERSION OF THE PROGRAM FROM THE RELEASES OF THE KORVANE PROJECT \n",
};

// The engine makers and their models, the same in both languages; %1 is the
// language's word for shims in the headers of the shim sizes.
constexpr std::string_view kEngineList =
    "                                                   Honda\n"
    "7.48mm %1:\n"
    "CRF150R, CRF250R/X, NX250, CB1 400, CBR600F2/F3/F4, CBR600RR, RC30, RC45, 750 Magna 94-03, VFR750, VFR800,\n"
    "CBR900/929/954, CB919, CBR1000RR, CBR1100XX, ST1100, ST1300, GL1800, NP50 Ruckus, ARX1200 Aquatrax\n"
    "9.48mm %1:\n"
    "CRF450R/X, TRX450R, RC51, VTR1000\n"
    "25mm %1\n"
    "CB750C/F/K/SC, CB900C, CB1000C, CB1100F, CBX\n"
    "\n"
    "                                                  Yamaha\n"
    "7.48mm %1:\n"
    "YZ250F, WR250F, FZR400, FZR600, YZF600, YZF-R6, YZF750, FZ1, FZR1000 (89 & later), GTS1000, YZF1000, YZF-R1,\n"
    "Watercraft - FX1000, VX110 0925-0010\n"
    "9.48mm %1:\n"
    "TT250 99, WR400, YZ400, YZ426, WR426, WR450, YZ450, YFZ450, TDM850, FJR1300\n"
    "25mm %1:\n"
    "SRX250, XT250, TT350, XT350, XJ600, XVZ12, XVZ13, V-MAX, FJ1100, FJ1200, XVZ1300\n"
    "\n"
    "                                                 Kawasaki\n"
    "7.48mm %1:\n"
    "KXF250, ZX600, ZX-6R, EX250, KL250, KLX250, KLX300, ZX750 91-03, ZX-9R, W650, Z750, Z1000, ZX-10R\n"
    "9.48mm %1:\n"
    "KLX400, ZX750H, ZX-7 89-90, VN800 & VN900 VULCAN, ZX-10 88-90, ZX-11, GPZ1100 95-97, ZRX1100, ZRX1200,\n"
    "ZX1200, ZX-12, Watercraft - JT1200 STX12F, JT1500 STX15F\n"
    "13mm %1:\n"
    "KZ650, KZ550, ZX550, ZR550, KZ700, ZN700, KZ750, ZR7, ZR750, ZR1100, ZX750, ZX1100, ZZR1200\n"
    "\n"
    "                                                 Suzuki\n"
    "7.48mm %1:\n"
    "RMZ250, DRZ250, GSXR600, GSXR750 93-02, SV650, DL650, RF900, GSXR1000, GSXR1100 93-98, Bandit 1250,\n"
    "GSX1400\n"
    "9.48mm %1:\n"
    "DRZ400, LTZ400, 600 KATANA 92-97, GSXR750 91-92, GSXR1100 91-92, TL1000, SV1000, DL1000, Hayabusa\n"
    "29.5mm %1:\n"
    "GS400, GS425, GS450, GS550, GS650, GS750, GS850, GS1000, GS1100, XN85, GS500, GR650\n";

// Appends the lines of a text written line by line, %1 replaced by `word`.
void AppendLines(std::vector<std::string>& lines, std::string_view text, std::string_view word = {})
{
    // Each pass takes one line off the front of the text; the loop ends when nothing is left, so a
    // text that ends in "\n" gives no empty line after its last one.
    while (!text.empty()) {
        // npos when the last line has no line feed; substr(0, npos) then takes the rest of the
        // text as that line.
        const std::size_t end = text.find('\n');
        // A line that is just "\n" gives an empty string, so "a\n\nb\n" becomes "a", "", "b".
        std::string line(text.substr(0, end));
        // Only the first "%1" of a line is replaced. Each line of the engine list has at most one,
        // e.g. "7.48mm %1:" becomes "7.48mm shims:" in English. With the default empty word the
        // marker is simply removed.
        if (const std::size_t at = line.find("%1"); at != std::string::npos)
            line.replace(at, 2, word);
        lines.push_back(std::move(line));
        // Steps past the line and its line feed, or clears the view when the line had none, so the
        // loop always moves forward.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

} // namespace

// English gets the English texts; any other value, Russian included, gets the Russian ones. The
// result refers to a static object that lives for the whole program.
const AboutTexts& AboutTextsFor(UiLanguage language)
{
    return language == UiLanguage::English ? kEnglish : kRussian;
}

// The pointer is into a string literal, so the caller may keep it without copying.
const char* AboutCaption(UiLanguage language)
{
    return AboutTextsFor(language).caption;
}

// Each call builds a fresh vector from the static texts, so a change of language only needs a new
// call.
std::vector<std::string> AboutLines(UiLanguage language)
{
    const AboutTexts& texts = AboutTextsFor(language);
    std::vector<std::string> lines;
    // Both languages give exactly 58 lines, so the reserve covers the whole result without a
    // reallocation.
    lines.reserve(kAboutLineCount);
    AppendLines(lines, texts.introduction);
    // The engine list sits between the introduction and the usage text; its headers take this
    // language's word for shims, e.g. "shims" or "шайбы".
    AppendLines(lines, kEngineList, texts.shims);
    AppendLines(lines, texts.use);
    AppendLines(lines, texts.contact);
    return lines;
}

} // namespace korvane
