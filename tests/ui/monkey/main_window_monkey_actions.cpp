// The monkey's actions: each is what a user does with the keyboard or the
// mouse, and says how it went in the trace.

#include "main_window_monkey.h"

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "core/catalogue_in_force.h"
#include "core/number_text.h"
#include "ui/kit/drop_down.h"
#include "ui/main/main_window.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace korvane::testing {

namespace {

// One key the monkey may press: a character (`ascii`) or a named key.
struct KeyPress {
    char ascii;
    Qt::Key key;
    Qt::KeyboardModifier modifier;
    const char* name;
};

constexpr KeyPress Char(char c, const char* name) { return {c, Qt::Key_unknown, Qt::NoModifier, name}; }
constexpr KeyPress Named(Qt::Key key, const char* name) { return {0, key, Qt::NoModifier, name}; }
constexpr KeyPress kSelectAll{0, Qt::Key_A, Qt::ControlModifier, "Ctrl+A"};
constexpr KeyPress kBackspace = Named(Qt::Key_Backspace, "Backspace");
constexpr KeyPress kDelete = Named(Qt::Key_Delete, "Delete");
constexpr KeyPress kLeft = Named(Qt::Key_Left, "Left");
constexpr KeyPress kRight = Named(Qt::Key_Right, "Right");
constexpr KeyPress kHome = Named(Qt::Key_Home, "Home");
constexpr KeyPress kEnd = Named(Qt::Key_End, "End");
constexpr KeyPress kSpace = Char(' ', "Space");

// Repeated entries are the likelier keys: digits mostly, small ones more
// often so that many values land inside the fields' ranges.
constexpr std::array kFieldKeys{
    Char('0', "0"), Char('1', "1"), Char('2', "2"), Char('3', "3"), Char('4', "4"), Char('5', "5"),
    Char('6', "6"), Char('7', "7"), Char('8', "8"), Char('9', "9"), Char('0', "0"), Char('1', "1"),
    Char('2', "2"), Char('.', "."), kSpace,         kSpace,         kBackspace,     kBackspace,
    kDelete,        kDelete,        kLeft,          kRight,         kHome,          kEnd,
    kSelectAll,
};
constexpr std::array kSelectorKeys{
    Char('0', "0"), Char('1', "1"), Char('2', "2"), Char('3', "3"), Char('4', "4"), Char('5', "5"),
    Char('6', "6"), Char('7', "7"), Char('8', "8"), Char('9', "9"), Char('1', "1"), Char('2', "2"),
    kSpace,         kSpace,         kBackspace,     kBackspace,     kBackspace,     kDelete,
    kLeft,          kRight,         kEnd,           kSelectAll,     kSelectAll,
};
constexpr std::array kBrandKeys{
    Char('H', "H"), Char('o', "o"), Char('Y', "Y"), Char('a', "a"), Char('K', "K"), Char('w', "w"),
    Char('S', "S"), Char('u', "u"), Char('z', "z"), Char('x', "x"), Char('1', "1"), kSpace,
    kBackspace,     kBackspace,     kDelete,        kSelectAll,     kSelectAll,     kLeft,
    kEnd,
};

void Press(QWidget* target, const KeyPress& key)
{
    if (key.ascii != 0)
        QTest::keyClick(target, key.ascii);
    else
        QTest::keyClick(target, key.key, key.modifier);
}

QPoint Middle(const QWidget* widget) { return QPoint(widget->width() / 2, widget->height() / 2); }

// On the round mark or the box: the rest of a button's cell is not the button's.
QPoint OnTheMark(const QWidget* button) { return QPoint(7, button->height() / 2); }

bool IsUsable(const QWidget* control) { return control->isVisible() && control->isEnabled(); }

} // namespace

MainWindowMonkey::Outcome MainWindowMonkey::pressTab()
{
    const bool back = below(3) == 0;
    const QString from = focusDescription();
    QWidget* target = focused() ? focused() : &window_;
    if (back)
        QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(target, Qt::Key_Tab);
    note(QStringLiteral("%1 from %2 to %3").arg(back ? "Backtab" : "Tab", from, focusDescription()));
    return {};
}

MainWindowMonkey::Outcome MainWindowMonkey::clickControl()
{
    std::vector<QWidget*> candidates;
    for (MaskedField* field : controls_.allFields())
        if (IsUsable(field))
            candidates.push_back(field);
    for (DropDown* dropDown : controls_.allDropDowns())
        if (IsUsable(dropDown))
            candidates.push_back(dropDown->lineEdit());
    QWidget* target = candidates[static_cast<std::size_t>(below(static_cast<int>(candidates.size())))];
    // Anywhere along the text, so that the cursor lands between digits too.
    const QPoint at(1 + below(std::max(1, target->width() - 2)), target->height() / 2);
    const QString from = focusDescription();
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    note(QStringLiteral("click %1 at x %2 (focus was %3)").arg(NameOf(target)).arg(at.x()).arg(from));
    return {};
}

MainWindowMonkey::Outcome MainWindowMonkey::typeKeys()
{
    QWidget* focus = focused();
    if (!qobject_cast<MaskedField*>(focus) && !DropDownOf(focus))
        clickControl();
    focus = focused();
    const DropDown* dropDown = DropDownOf(focus);

    const KeyPress* keys = kFieldKeys.data();
    std::size_t keyCount = kFieldKeys.size();
    if (dropDown == controls_.brandSelector) {
        keys = kBrandKeys.data();
        keyCount = kBrandKeys.size();
    } else if (dropDown) {
        keys = kSelectorKeys.data();
        keyCount = kSelectorKeys.size();
    }

    const QString before = textOf(focus);
    QStringList pressed;
    for (int i = 1 + below(5); i > 0; --i) {
        const KeyPress& key = keys[static_cast<std::size_t>(below(static_cast<int>(keyCount)))];
        Press(focused() ? focused() : &window_, key);
        pressed << QString::fromLatin1(key.name);
    }
    note(QStringLiteral("type [%1] into %2: %3 -> %4")
             .arg(pressed.join(QLatin1Char(' ')), NameOf(focus), Quoted(before), Quoted(textOf(focused()))));

    // Now and then Enter straight away, while the field still holds the text
    // as typed: its rule has not run, so the recalculation reads it raw.
    Outcome outcome;
    if (below(5) == 0 && focused() == focus) {
        outcome.effect = Effect::Recalculation;
        outcome.byEnter = true;
        outcome.enteredIn = focus;
        outcome.enteredText = textOf(focus);
        QTest::keyClick(focus, Qt::Key_Return);
        note(QStringLiteral("Return in %1").arg(focusDescription()));
    }
    return outcome;
}

MainWindowMonkey::Outcome MainWindowMonkey::pressArrow()
{
    const bool down = below(2) == 0;
    const QString from = focusDescription();
    QTest::keyClick(focused() ? focused() : &window_, down ? Qt::Key_Down : Qt::Key_Up);
    note(QStringLiteral("%1 in %2, now %3").arg(down ? "Down" : "Up", from, focusDescription()));
    return {};
}

MainWindowMonkey::Outcome MainWindowMonkey::pickFromList()
{
    std::vector<DropDown*> candidates;
    for (DropDown* dropDown : controls_.allDropDowns())
        if (IsUsable(dropDown))
            candidates.push_back(dropDown);
    DropDown* dropDown = candidates[static_cast<std::size_t>(below(static_cast<int>(candidates.size())))];
    const QString from = focusDescription();

    // The arrow at the right end opens the list.
    QTest::mouseClick(dropDown, Qt::LeftButton, {}, QPoint(dropDown->width() - 6, dropDown->height() / 2));
    QAbstractItemView* list = dropDown->view();
    Outcome outcome;
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 2000)) {
        outcome.problem = QStringLiteral("the list of %1 did not open").arg(NameOf(dropDown));
        return outcome;
    }

    QString how;
    const int choice = below(10);
    if (choice < 5) {
        const int index = below(dropDown->count());
        const QModelIndex item = list->model()->index(index, 0);
        list->scrollTo(item);
        // The list ignores a release that follows the opening click too closely
        // unless the mouse has moved since: press, nudge, release.
        const QPoint at = list->visualRect(item).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseMove(list->viewport(), at + QPoint(1, 0));
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at + QPoint(1, 0));
        how = QStringLiteral("click item %1 %2").arg(index).arg(Quoted(dropDown->itemText(index)));
    } else if (choice < 8) {
        QStringList pressed;
        for (int i = 1 + below(6); i > 0; --i) {
            const bool down = below(3) != 0;
            QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
            pressed << (down ? QStringLiteral("Down") : QStringLiteral("Up"));
        }
        QTest::keyClick(list, Qt::Key_Return);
        how = QStringLiteral("keys [%1 Return]").arg(pressed.join(QLatin1Char(' ')));
    } else {
        QTest::keyClick(list, Qt::Key_Escape);
        how = QStringLiteral("Escape");
    }
    if (!QTest::qWaitFor([list] { return !list->isVisible(); }, 2000))
        outcome.problem = QStringLiteral("the list of %1 stayed open after %2").arg(NameOf(dropDown), how);
    note(QStringLiteral("list of %1 (focus was %2): %3, shows %4")
             .arg(NameOf(dropDown), from, how, Quoted(dropDown->shownText())));
    return outcome;
}

MainWindowMonkey::Outcome MainWindowMonkey::clickRadioItem()
{
    const std::array<RadioGroup*, 3> groups{controls_.selectionMode, controls_.cylinders, controls_.shimSize};
    RadioGroup* group = groups[static_cast<std::size_t>(below(3))];
    const int index = below(static_cast<int>(group->items().size()));
    QRadioButton* button = group->button(index);
    const QString from = focusDescription();
    QTest::mouseClick(button, Qt::LeftButton, {}, OnTheMark(button));
    note(QStringLiteral("click %1 item %2 %3 (focus was %4)")
             .arg(NameOf(group))
             .arg(index)
             .arg(Quoted(button->text()), from));
    return {};
}

MainWindowMonkey::Outcome MainWindowMonkey::clickCheckBox()
{
    const QString from = focusDescription();
    QTest::mouseClick(controls_.allNew, Qt::LeftButton, {}, OnTheMark(controls_.allNew));
    note(QStringLiteral("click CheckBox1, now %1 (focus was %2)")
             .arg(controls_.allNew->isChecked() ? "checked" : "unchecked", from));
    return {};
}

MainWindowMonkey::Outcome MainWindowMonkey::clickFlag()
{
    const bool toEnglish = !controls_.englishFlag->isHidden();
    const int modeBefore = controls_.selectionMode->itemIndex();
    QWidget* flag = toEnglish ? controls_.englishFlag : controls_.russianFlag;
    QTest::mouseClick(flag, Qt::LeftButton, {}, Middle(flag));
    note(QStringLiteral("click %1 (to %2)").arg(NameOf(flag), toEnglish ? "English" : "Russian"));

    Outcome outcome;
    if (window_.language() != (toEnglish ? UiLanguage::English : UiLanguage::Russian))
        outcome.problem = QStringLiteral("the language did not switch");
    else if (controls_.selectionMode->itemIndex() != modeBefore)
        outcome.problem = QStringLiteral("the language switch moved the selection mode from item %1 to %2")
                              .arg(modeBefore)
                              .arg(controls_.selectionMode->itemIndex());
    return outcome;
}

MainWindowMonkey::Outcome MainWindowMonkey::clickLogo()
{
    const auto shownLogo = std::find_if(controls_.logos.begin(), controls_.logos.end(),
                                        [](const QWidget* shown) { return !shown->isHidden(); });
    // A shim set's name stands in the logo's place, and is no button.
    if (shownLogo == controls_.logos.end())
        return pressTab();
    QWidget* logo = *shownLogo;
    QWidget* focus = focused();
    const QString focusText = textOf(focus);
    Outcome outcome;
    outcome.windowsChanged = true;

    QTest::mouseClick(logo, Qt::LeftButton, {}, Middle(logo));
    if (!QTest::qWaitForWindowActive(aboutWindow_, 2000)) {
        outcome.problem = QStringLiteral("the About window did not open");
        return outcome;
    }
    const bool close = below(10) < 7;
    if (close) {
        // Its OK button; the About window's own, not the main window's Button1.
        auto* ok = aboutWindow_->findChild<QPushButton*>(QStringLiteral("Button1"));
        if (!ok) {
            outcome.problem = QStringLiteral("the About window has no Button1");
            return outcome;
        }
        QTest::mouseClick(ok, Qt::LeftButton, {}, Middle(ok));
        if (!QTest::qWaitFor([this] { return !aboutWindow_->isVisible(); }, 2000))
            outcome.problem = QStringLiteral("the About window stayed open after its OK button");
    }
    note(QStringLiteral("click %1: About window%2 (focus %3 %4)")
             .arg(NameOf(logo), close ? " opened and closed" : " opened", NameOf(focus), Quoted(focusText)));
    if (!outcome.problem.isEmpty())
        return outcome;

    // Another window taking the activation is no move of the focus: no rule runs.
    outcome.problem = reactivateMainWindow();
    if (outcome.problem.isEmpty() && (focused() != focus || textOf(focus) != focusText))
        outcome.problem = QStringLiteral("back from the About window the focus is in %1 %2, was in %3 %4")
                              .arg(NameOf(focused()), Quoted(textOf(focused())), NameOf(focus), Quoted(focusText));
    return outcome;
}

MainWindowMonkey::Outcome MainWindowMonkey::pressEnter()
{
    QWidget* target = focused() ? focused() : &window_;
    // The job buttons open file dialogs, the blank sheet's button a menu
    // of print and file dialogs, and the shim sets button its modal dialog,
    // which this user does not drive (the job-file, blank-sheet and shim-set
    // tests do): it moves on instead.
    if (target->objectName() == QLatin1String("OpenJobButton") || target->objectName() == QLatin1String("SaveJobButton")
        || target->objectName() == QLatin1String("BlankSheetButton")
        || target->objectName() == QLatin1String("ShimSetsButton"))
        return pressTab();
    Outcome outcome;
    outcome.byEnter = true;
    outcome.enteredIn = target;
    outcome.enteredText = textOf(target);
    // Enter presses a push button that has the focus and recalculates from
    // anywhere else.
    if (auto* button = qobject_cast<QPushButton*>(target)) {
        if (button == controls_.recalculateButton)
            outcome.effect = Effect::Recalculation;
        else if (button == controls_.selectionButton && button->isEnabled())
            outcome.effect = Effect::HandOff;
    } else {
        outcome.effect = Effect::Recalculation;
    }
    const bool keypad = below(4) == 0;
    const QString at = focusDescription();
    QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    note(QStringLiteral("%1 in %2").arg(keypad ? "keypad Enter" : "Return", at));
    if (outcome.effect == Effect::HandOff) {
        outcome.windowsChanged = true;
        outcome.problem = afterHandOff();
    }
    return outcome;
}

MainWindowMonkey::Outcome MainWindowMonkey::clickRecalculate()
{
    const QString from = focusDescription();
    QTest::mouseClick(controls_.recalculateButton, Qt::LeftButton, {}, Middle(controls_.recalculateButton));
    note(QStringLiteral("click Button1 (focus was %1)").arg(from));
    Outcome outcome;
    outcome.effect = Effect::Recalculation;
    return outcome;
}

MainWindowMonkey::Outcome MainWindowMonkey::clickSelection()
{
    if (!controls_.selectionButton->isEnabled())
        return clickRecalculate();
    const QString from = focusDescription();
    QTest::mouseClick(controls_.selectionButton, Qt::LeftButton, {}, Middle(controls_.selectionButton));
    note(QStringLiteral("click Button2 (focus was %1)").arg(from));
    Outcome outcome;
    // The press moved the focus, and the rule of the field left changed a
    // value: the results went out of date before the click, so no hand-off.
    if (window_.resultsOutOfDate() && !placementWindow_->isVisible()) {
        note(QStringLiteral("the field's rule made the results out of date: no hand-off"));
        return outcome;
    }
    outcome.effect = Effect::HandOff;
    outcome.windowsChanged = true;
    outcome.problem = afterHandOff();
    return outcome;
}

// A valve in use on a shim the mechanic measured: the blank item picked from
// its list, a thickness within 0.024 mm of one of the catalogue's shims typed
// in, and a clearance about the limit of its tolerance, so that the shim may
// read as the very number its valve should get. Each field is clicked, so the
// rule of the field left runs as for a user.
MainWindowMonkey::Outcome MainWindowMonkey::typeMeasuredShim()
{
    std::vector<int> usable;
    for (int slot = 1; slot <= kSlots; ++slot)
        if (IsUsable(controls_.valveSlots[slot].shimNumberSelector))
            usable.push_back(slot);
    const int slot = usable[static_cast<std::size_t>(below(static_cast<int>(usable.size())))];
    const SlotWidgets& widgets = controls_.valveSlots[slot];
    DropDown* selector = widgets.shimNumberSelector;
    Outcome outcome;

    QTest::mouseClick(selector, Qt::LeftButton, {}, QPoint(selector->width() - 6, selector->height() / 2));
    QAbstractItemView* list = selector->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 2000)) {
        outcome.problem = QStringLiteral("the list of %1 did not open").arg(NameOf(selector));
        return outcome;
    }
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Return);
    if (!QTest::qWaitFor([list] { return !list->isVisible(); }, 2000)) {
        outcome.problem = QStringLiteral("the list of %1 stayed open after Home Return").arg(NameOf(selector));
        return outcome;
    }
    if (selector->shownText() != QString::fromLatin1(kBlankItem)) {
        outcome.problem = QStringLiteral("Home Return in the list of %1 left it showing %2")
                              .arg(NameOf(selector), Quoted(selector->shownText()));
        return outcome;
    }

    // The catalogue and clearances now in force: the focus has left whatever
    // field it was in.
    const CalcSettings settings = window_.currentValveSet().settings;
    const CatalogueInForce catalogue = CatalogueInForce::Of(settings);
    const std::vector<ShimNumber> numbers = catalogue.SelectorNumbers();
    const ShimNumber near = numbers[static_cast<std::size_t>(below(static_cast<int>(numbers.size())))];
    const auto micrometres = [](long double millimetres) { return static_cast<int>(std::lround(millimetres * 1000)); };
    const int thickness = std::clamp(micrometres(catalogue.ThicknessOf(near)) + below(49) - 24,
                                     micrometres(catalogue.MinThickness()), micrometres(catalogue.MaxThickness()));
    int nominal = 20;
    int tolerance = 3;
    try {
        const bool exhaust = IsExhaustSlot(slot);
        nominal = static_cast<int>(
            std::lround(ParseDecimal(exhaust ? settings.nominalExhaustText : settings.nominalIntakeText) * 100));
        tolerance = ParseInteger(exhaust ? settings.toleranceDigitExhaustText : settings.toleranceDigitIntakeText);
    } catch (const ParseError&) {
        // A field still as typed: the defaults will do.
    }
    const int off = tolerance - 1 + below(4);
    const int measured = std::clamp(nominal + (below(2) == 0 ? off : -off), 0, 90);

    const auto typeDigits = [](MaskedField* field, const QString& digits) {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        for (const QChar digit : digits)
            QTest::keyClick(field, digit.toLatin1());
    };
    typeDigits(widgets.thicknessField, QStringLiteral("%1").arg(thickness, 4, 10, QLatin1Char('0')));
    typeDigits(widgets.measuredField, QStringLiteral("%1").arg(measured, 3, 10, QLatin1Char('0')));
    ++tally_.measuredShims;
    note(QStringLiteral("measured shim in %1: blank item, %2 typed near %3, clearance %4 typed; now %5 and %6")
             .arg(NameOf(selector))
             .arg(thickness)
             .arg(near)
             .arg(measured)
             .arg(Quoted(widgets.thicknessField->fieldText()), Quoted(widgets.measuredField->fieldText())));
    return outcome;
}

QString MainWindowMonkey::afterHandOff()
{
    if (!QTest::qWaitForWindowActive(placementWindow_, 2000))
        return QStringLiteral("the placement window did not open");
    if (controls_.selectionButton->isEnabled())
        return QStringLiteral("the shim-selection command stayed enabled after its use");
    handOffDue_ = false;
    // The hand-off made afresh of the inputs the main window shows: their
    // results must be the ones shown, and their plan the one the placement
    // window shows.
    ValveSet fresh = window_.currentValveSet();
    try {
        Recalculate(fresh, {});
    } catch (const ParseError& error) {
        return QStringLiteral("the inputs handed off do not read: ") + QString::fromStdString(error.what());
    }
    if (QString difference = FirstDifference(ResultsShownBy(controls_), ResultsAsShown(fresh.results));
        !difference.isEmpty())
        return QStringLiteral("handed off results that are not those of the inputs shown: ") + difference;
    HandOffSelection(fresh);
    tally_.shimSetHandOffs += fresh.settings.shimSet ? 1 : 0;
    for (int slot = 1; slot <= SlotCount(fresh.settings.cylinderCount); ++slot)
        tally_.ownNumberChanges += fresh.selection[slot].removedShim == fresh.selection[slot].targetShim ? 1 : 0;
    handedOff_ = fresh;
    handedOffBrand_ = window_.shownBrand();
    handedOffSize_ = window_.shownShimSize();
    if (QString problem = checkPlanShown(); !problem.isEmpty())
        return problem;
    if (below(3) == 0) {
        placementWindow_->close();
        note(QStringLiteral("close the placement window"));
    }
    return {};
}

} // namespace korvane::testing
