/*
 * Checks that the main window shows what its settings and results say; each check returns an empty
 * string when everything holds, or one message naming the first control found wrong.
 * ResultsShownBy reads the result labels and ResultsAsShown builds the same shape from computed
 * ValveResults, so FirstDifference can compare the two label by label. CheckFieldTexts and
 * CheckShimNumberSelectors pass over the focused control, whose text need not be settled yet.
 * CheckWindowLook and CheckSettledCatalogue compare the flags, logos, radio groups and cylinder
 * groups with the language and the stored brand, size or shim set. Every check stops at its first
 * problem.
 */
#include "main_window_invariants.h"

#include "core/catalogue_in_force.h"
#include "core/number_text.h"
#include "core/shim_catalogue.h"
#include "core/shim_set.h"
#include "ui/kit/drop_down.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"

#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>

#include <string>

namespace korvane::testing {

namespace {

// Label names in the order each slot's four texts are stored; they serve only to word
// FirstDifference's messages.
const std::array<const char*, 4> kResultNames{"deviation", "installed", "to install", "deviation after"};

QColor BackgroundOf(const QLabel* label)
{
    // A label that does not fill its background shows no colour of its own, so it reads as a
    // default QColor, the same value ResultsAsShown leaves for a result without a colour.
    return label->autoFillBackground() ? label->palette().color(QPalette::Window) : QColor();
}

bool IsLeftOut(const QWidget* control, const QWidget* focused)
{
    // The focused control, and any control containing it such as a drop-down around its edit, is
    // left out; with nothing focused, nothing is left out.
    return focused && (control == focused || control->isAncestorOf(focused));
}

// A number the field rules left behind: the whole pattern without blanks
// ("0.25"); thickness texts may end in blanks ("2.9  ").
const QRegularExpression kClearancePattern(QStringLiteral("^[0-9]\\.[0-9]{2}$"));
// A thickness is one digit, a point and three places that may be digits or blanks, so "2.100" and
// "2.9  " both match, whereas a clearance needs exactly two digits after the point.
const QRegularExpression kThicknessPattern(QStringLiteral("^[0-9]\\.[0-9 ]{3}$"));

// The text as a number, or a problem.
QString ReadNumber(const MaskedField* field, long double& value)
{
    // A ParseError becomes the returned problem and value keeps whatever it held before.
    try {
        value = ParseDecimal(field->fieldText().toStdString());
    } catch (const ParseError& error) {
        return NameOf(field) + QStringLiteral(" does not read as a number: ") + QString::fromStdString(error.what());
    }
    return {};
}

QString CheckClearance(const MaskedField* field, bool nominal)
{
    const QString text = field->fieldText();
    if (!kClearancePattern.match(text).hasMatch())
        return NameOf(field) + QStringLiteral(" holds ") + Quoted(text) + QStringLiteral(" after its rule ran");
    long double value = 0;
    if (QString problem = ReadNumber(field, value); !problem.isEmpty())
        return problem;
    // A nominal must be above zero and at most 0.6, a measured clearance zero to 0.9; "0.00"
    // passes as measured but fails as nominal.
    const bool inRange = nominal ? value > 0 && value <= 0.6L : value >= 0 && value <= 0.9L;
    if (!inRange)
        return NameOf(field) + QStringLiteral(" holds ") + Quoted(text) + QStringLiteral(", out of its range");
    return {};
}

QString CheckToleranceDigit(const MaskedField* field)
{
    const QString text = field->fieldText();
    // Exactly one character from 1 to 9: a blank, "0" or a two-character text fails.
    if (text.size() != 1 || text[0] < QLatin1Char('1') || text[0] > QLatin1Char('9'))
        return NameOf(field) + QStringLiteral(" holds ") + Quoted(text) + QStringLiteral(", not a digit 1 to 9");
    return {};
}

QString CheckThickness(const MaskedField* field, const CalcSettings& settings)
{
    const QString text = field->fieldText();
    if (!kThicknessPattern.match(text).hasMatch())
        return NameOf(field) + QStringLiteral(" holds ") + Quoted(text) + QStringLiteral(" after its rule ran");
    long double value = 0;
    if (QString problem = ReadNumber(field, value); !problem.isEmpty())
        return problem;
    // The limits come from the stored settings; CheckShimNumberSelectors separately requires them
    // to be the limits of the catalogue in force.
    if (value < settings.minThickness || value > settings.maxThickness)
        return NameOf(field) + QStringLiteral(" holds ") + Quoted(text) + QStringLiteral(", outside the catalogue's ")
               + QString::fromStdString(GeneralNumberText(settings.minThickness)) + QStringLiteral(" to ")
               + QString::fromStdString(GeneralNumberText(settings.maxThickness));
    return {};
}

QStringList ItemsOf(const DropDown* dropDown)
{
    QStringList items;
    for (int i = 0; i < dropDown->count(); ++i)
        items << dropDown->itemText(i);
    return items;
}

QStringList CatalogueItems(const CatalogueInForce& catalogue)
{
    // The blank item comes first, then the catalogue's selector numbers in its own order: the list
    // every shim number selector must offer.
    QStringList items{QString::fromLatin1(kBlankItem)};
    for (const ShimNumber number : catalogue.SelectorNumbers())
        items << QString::number(number);
    return items;
}

} // namespace

ShownResults ResultsShownBy(const MainWindowControls& controls)
{
    ShownResults shown;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotWidgets& widgets = controls.valveSlots[slot];
        // Texts are stored in the order of kResultNames.
        shown.texts[slot] = {widgets.deviationLabel->text(), widgets.installedLabel->text(),
                             widgets.recommendedLabel->text(), widgets.deviationAfterLabel->text()};
        shown.deviationBackgrounds[slot] = BackgroundOf(widgets.deviationLabel);
    }
    return shown;
}

ShownResults ResultsAsShown(const ValveResults& results)
{
    ShownResults shown;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotResult& result = results.slotResults[slot];
        shown.texts[slot] = {QString::fromStdString(result.deviationText), QString::fromStdString(result.installedText),
                             QString::fromStdString(result.recommendedText),
                             QString::fromStdString(result.deviationAfterText)};
        // Only a result with a colour sets the background; otherwise it stays a default QColor,
        // matching a label that does not fill its background.
        if (result.deviationColour)
            shown.deviationBackgrounds[slot] = QColor(result.deviationColour->red, result.deviationColour->green,
                                                      result.deviationColour->blue);
    }
    return shown;
}

QString FirstDifference(const ShownResults& shown, const ShownResults& expected)
{
    // Slots in turn, and within a slot its four texts before its background, so the message names
    // the lowest slot and its first differing label.
    for (int slot = 1; slot <= kSlots; ++slot) {
        for (std::size_t i = 0; i < kResultNames.size(); ++i)
            if (shown.texts[slot][i] != expected.texts[slot][i])
                return QStringLiteral("slot %1 %2 label shows %3, expected %4")
                    .arg(slot)
                    .arg(QString::fromLatin1(kResultNames[i]), Quoted(shown.texts[slot][i]),
                         Quoted(expected.texts[slot][i]));
        if (shown.deviationBackgrounds[slot] != expected.deviationBackgrounds[slot])
            return QStringLiteral("slot %1 deviation background is %2, expected %3")
                .arg(slot)
                .arg(shown.deviationBackgrounds[slot].name(), expected.deviationBackgrounds[slot].name());
    }
    return {};
}

QString CheckFieldTexts(const MainWindowControls& controls, const CalcSettings& settings, const QWidget* focused)
{
    // Each rule is wrapped so that the focused field reports no problem whatever it holds.
    const auto check = [focused](const MaskedField* field, const auto& rule) {
        return IsLeftOut(field, focused) ? QString() : rule(field);
    };
    const auto nominal = [](const MaskedField* field) { return CheckClearance(field, true); };
    const auto measured = [](const MaskedField* field) { return CheckClearance(field, false); };
    const auto thickness = [&settings](const MaskedField* field) { return CheckThickness(field, settings); };

    // Nominals, then tolerances, then each slot's measured and thickness fields; the first problem
    // found is returned.
    for (const MaskedField* field : {controls.nominalExhaust, controls.nominalIntake})
        if (QString problem = check(field, nominal); !problem.isEmpty())
            return problem;
    for (const MaskedField* field : {controls.toleranceExhaust, controls.toleranceIntake})
        if (QString problem = check(field, CheckToleranceDigit); !problem.isEmpty())
            return problem;
    for (const SlotWidgets& widgets : controls.valveSlots) {
        if (QString problem = check(widgets.measuredField, measured); !problem.isEmpty())
            return problem;
        if (QString problem = check(widgets.thicknessField, thickness); !problem.isEmpty())
            return problem;
    }
    return {};
}

QString CheckShimNumberSelectors(const MainWindowControls& controls, const CalcSettings& settings,
                                 const QWidget* focused, const QStringList& shimSets)
{
    const CatalogueInForce catalogue = CatalogueInForce::Of(settings);
    // The limits are checked first, since the thickness fields and the item lists are judged
    // against this same catalogue.
    if (settings.minThickness != catalogue.MinThickness() || settings.maxThickness != catalogue.MaxThickness())
        return QStringLiteral("the stored thickness limits are not those of the catalogue in force");

    const QStringList expected = CatalogueItems(catalogue);
    const QString blank = QString::fromLatin1(kBlankItem);
    for (int slot = 1; slot <= kSlots; ++slot) {
        const DropDown* selector = controls.valveSlots[slot].shimNumberSelector;
        const MaskedField* thicknessField = controls.valveSlots[slot].thicknessField;
        const QStringList items = ItemsOf(selector);
        if (items != expected)
            return NameOf(selector) + QStringLiteral(" lists %1 items from %2, not the %3 of the catalogue in force")
                                          .arg(items.size())
                                          .arg(items.value(1), QString::number(expected.size()));
        const QString shown = selector->shownText();
        if (!items.contains(shown))
            return NameOf(selector) + QStringLiteral(" shows ") + Quoted(shown) + QStringLiteral(", not an item");
        // Disabled groups disable their fields too; the field's own state counts.
        const bool enabled = thicknessField->isEnabledTo(thicknessField->parentWidget());
        // The thickness field must take typing exactly when its selector shows the blank item;
        // either mismatch is reported.
        if (enabled != (shown == blank))
            return NameOf(thicknessField) + (enabled ? QStringLiteral(" is enabled") : QStringLiteral(" is disabled"))
                   + QStringLiteral(" while ") + NameOf(selector) + QStringLiteral(" shows ") + Quoted(shown);
    }

    const DropDown* brand = controls.brandSelector;
    // The four makers in this fixed order, then the shim set names as the caller passes them.
    if (ItemsOf(brand) != QStringList({"Honda", "Yamaha", "Kawasaki", "Suzuki"}) + shimSets)
        return QStringLiteral("the brand selector lists ") + ItemsOf(brand).join(QLatin1Char(','));
    // A focused brand selector may still hold part of a typed name; once it is left it must show
    // one of its items.
    if (!IsLeftOut(brand, focused) && !brand->hasSelectedItem())
        return QStringLiteral("the brand selector shows ") + Quoted(brand->shownText()) + QStringLiteral(" after leaving");
    return {};
}

QString CheckWindowLook(const MainWindowControls& controls, UiLanguage language)
{
    const bool russian = language == UiLanguage::Russian;
    // The flag shown is the switch to the other language: with Russian in use the English flag
    // shows and the Russian one is hidden, and the reverse for English.
    if (controls.englishFlag->isHidden() == russian || controls.russianFlag->isHidden() != russian)
        return QStringLiteral("the flags do not show the switch to the other language");

    // Exactly one of the four maker logos and the set name label may be shown.
    int logosShown = controls.shimSetLogo->isHidden() ? 0 : 1;
    for (const QWidget* logo : controls.logos)
        logosShown += logo->isHidden() ? 0 : 1;
    if (logosShown != 1)
        return QStringLiteral("%1 logos and shim set names are shown").arg(logosShown);

    if (controls.selectionMode->itemIndex() < 0 || controls.shimSize->itemIndex() < 0)
        return QStringLiteral("a radio group has no item selected");
    const int cylinderItem = controls.cylinders->itemIndex();
    if (cylinderItem < 0 || cylinderItem > 2)
        return QStringLiteral("the cylinder group has item %1 selected").arg(cylinderItem);
    // Item 0 uses cylinder 1 alone, item 1 cylinders 1 and 2, item 2 all four; item 1 gives {true,
    // true, false, false}. A group in use must be shown and enabled, any other hidden and
    // disabled.
    const std::array<bool, 4> inUse{true, cylinderItem >= 1, cylinderItem >= 2, cylinderItem >= 2};
    for (std::size_t cylinder = 0; cylinder < inUse.size(); ++cylinder) {
        for (const QGroupBox* group : {controls.inputGroups[cylinder], controls.resultGroups[cylinder]}) {
            if (group->isHidden() == inUse[cylinder] || group->isEnabled() != inUse[cylinder])
                return NameOf(group) + QStringLiteral(" is %1 and %2 with cylinder item %3")
                                           .arg(group->isHidden() ? "hidden" : "shown",
                                                group->isEnabled() ? "enabled" : "disabled")
                                           .arg(cylinderItem);
        }
    }
    return {};
}

QString CheckSettledCatalogue(const MainWindowControls& controls, const CalcSettings& settings,
                              const QStringList& shimSets)
{
    if (settings.shimSet) {
        const QString name = QString::fromStdString(settings.shimSet->name);
        // Set names follow the makers in the brand selector, so the set at index i of shimSets is
        // item kBrandCount + i; with four makers the first set is item 4.
        if (controls.brandSelector->selectedItem() != kBrandCount + shimSets.indexOf(name))
            return QStringLiteral("the brand selector shows ") + Quoted(controls.brandSelector->shownText())
                   + QStringLiteral(" but the shim set ") + Quoted(name) + QStringLiteral(" is stored");
        if (controls.shimSetLogo->isHidden() || controls.shimSetLogo->text() != name)
            return QStringLiteral("the shim set in force is not named in the logo's place");
        const QString diameter = QString::fromStdString(settings.shimSet->diameterText);
        // A set offers only its own diameter, and that single item must be selected.
        if (controls.shimSize->items() != QStringList{diameter} || controls.shimSize->itemIndex() != 0)
            return QStringLiteral("the size group offers ") + controls.shimSize->items().join(QLatin1Char(','))
                   + QStringLiteral(" for the shim set ") + Quoted(name);
        return {};
    }
    if (!controls.shimSetLogo->isHidden())
        return QStringLiteral("a shim set's name is shown while a maker's catalogue is in force");
    // A maker's Brand value is taken as its item index in the brand selector and in logos.
    const int brand = static_cast<int>(settings.brand);
    if (controls.brandSelector->selectedItem() != brand)
        return QStringLiteral("the brand selector shows ") + Quoted(controls.brandSelector->shownText())
               + QStringLiteral(" but brand %1 is stored").arg(brand);
    if (controls.shimSize->itemIndex() != settings.shimSize)
        return QStringLiteral("the size group shows item %1 but size %2 is stored")
            .arg(controls.shimSize->itemIndex())
            .arg(settings.shimSize);
    if (controls.logos[static_cast<std::size_t>(brand)]->isHidden())
        return QStringLiteral("the logo of brand %1, stored, is hidden").arg(brand);
    const QStringList sizes = controls.shimSize->items();
    // Only the third diameter is taken from the brand's catalogue; the first two must read 7.48
    // and 9.48 once blanks are trimmed.
    const QString third = QString::fromStdString(CatalogueFor(settings.brand, 2).diameterText);
    if (sizes.size() != 3 || sizes[0].trimmed() != QLatin1String("7.48") || sizes[1].trimmed() != QLatin1String("9.48")
        || sizes[2] != third)
        return QStringLiteral("the size group offers ") + sizes.join(QLatin1Char(',')) + QStringLiteral(" for brand %1").arg(brand);
    return {};
}

} // namespace korvane::testing
