/*
 * Holds the desk's message texts as two constant tables in the member order of PhoneDeskTexts, and
 * builds valve names and shim sources from them. The %1, %2 and %3 placeholders are filled by
 * callers or by the two functions below.
 */
#include "phone/phone_desk_texts.h"

#include "core/slots.h"

namespace korvane {

namespace {

// Entries are positional: their order must follow the members of PhoneDeskTexts, or a message
// lands in the wrong member.
constexpr PhoneDeskTexts kRussian{
    "«%1» — не зазор: введите, например, 0,25 (не больше 0,90 мм)",
    "«%1» — не шайба: введите номер (265) или толщину (2,668)",
    "Шайбы %1 нет в каталоге (номера от %2)",
    "%1: %2",
    "Не рассчитано: %1",
    "цилиндр %1, %2 %3",
    "выпуск",
    "впуск",
    "остаётся",
    "новая",
    "снята: %1",
    "из запаса",
};

constexpr PhoneDeskTexts kEnglish{
    "\"%1\" is no clearance: type, say, 0.25 (at most 0.90 mm)",
    "\"%1\" is no shim: type its number (265) or its thickness (2.668)",
    "Shim %1 is not in the catalogue (numbers %2)",
    "%1: %2",
    "Not calculated: %1",
    "cylinder %1, %2 %3",
    "exhaust",
    "intake",
    "stays",
    "new",
    "removed from %1",
    "spare box",
};

} // namespace

const PhoneDeskTexts& PhoneDeskTextsFor(UiLanguage language)
{
    // Any language other than English gets the Russian texts.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

QString PhoneValveName(int slot, UiLanguage language)
{
    const PhoneDeskTexts& texts = PhoneDeskTextsFor(language);
    return QString::fromUtf8(texts.valveName)
        .arg(CylinderOf(slot))
        .arg(QString::fromUtf8(IsExhaustSlot(slot) ? texts.exhaust : texts.intake),
             QString::fromLatin1(IsValveOne(slot) ? "I" : "II"));
}

QString PhoneSourceText(const FittedShim& fitted, UiLanguage language)
{
    const PhoneDeskTexts& texts = PhoneDeskTextsFor(language);
    switch (fitted.source) {
    case ShimSource::Kept:
        return QString::fromUtf8(texts.kept);
    case ShimSource::New:
        return QString::fromUtf8(texts.fresh);
    case ShimSource::Removed:
        return QString::fromUtf8(texts.removed).arg(PhoneValveName(fitted.fromSlot, language));
    case ShimSource::Box:
        return QString::fromUtf8(texts.box);
    }
    // Reached only for a source outside the four cases, giving an empty text.
    return {};
}

} // namespace korvane
