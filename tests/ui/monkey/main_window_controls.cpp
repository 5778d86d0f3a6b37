/*
 * Looks up the main window's controls once by object name and keeps typed pointers to them, so
 * later code reaches each control without searching again. The constructor fills every member
 * through Find, and each lookup either yields a control of the requested class or ends the run.
 * allFields and allDropDowns gather the pattern fields and drop-downs in a fixed order. NameOf,
 * DropDownOf and Quoted help messages name a control and show its text.
 */
#include "main_window_controls.h"

#include "ui/kit/drop_down.h"
#include "ui/main/main_window.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"
#include "ui/main/main_window_slot_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace korvane::testing {

namespace {

// The About and placement windows are children of the main window and reuse
// some names ("Button1", "Memo1"); only the main window's own control counts.
template <class Control>
Control* Find(const TForm1& window, const char* objectName)
{
    // findChildren matches by class and name among all descendants, including those of child
    // windows; the window() test keeps only a control whose top-level window is the main window,
    // and the first such one is returned.
    for (Control* found : window.findChildren<Control*>(QString::fromLatin1(objectName)))
        if (found->window() == &window)
            return found;
    // qFatal ends the run, so a missing name or a control of another class stops here instead of
    // handing a null pointer to the checks.
    qFatal("the main window has no %s of the expected kind", objectName);
}

} // namespace

MainWindowControls::MainWindowControls(TForm1& mainWindow) : window(mainWindow)
{
    nominalExhaust = Find<MaskedField>(window, "MaskEdit1");
    nominalIntake = Find<MaskedField>(window, "MaskEdit2");
    toleranceExhaust = Find<MaskedField>(window, "MaskEdit5");
    toleranceIntake = Find<MaskedField>(window, "MaskEdit7");
    selectionMode = Find<RadioGroup>(window, "RadioGroup1");
    allNew = Find<QCheckBox>(window, "CheckBox1");
    cylinders = Find<RadioGroup>(window, "RadioGroup2");
    brandSelector = Find<DropDown>(window, "ComboBox17");
    shimSize = Find<RadioGroup>(window, "RadioGroup3");
    // Honda, Yamaha, Kawasaki, Suzuki.
    logos = {Find<QWidget>(window, "Image1"), Find<QWidget>(window, "Image2"), Find<QWidget>(window, "Image4"),
             Find<QWidget>(window, "Image3")};
    shimSetLogo = Find<QLabel>(window, "ShimSetLogo");
    russianFlag = Find<QWidget>(window, "Image5");
    englishFlag = Find<QWidget>(window, "Image6");
    // Cylinders are numbered 1 to 4 while the group arrays start at 0, hence cylinder - 1.
    for (int cylinder = 1; cylinder <= 4; ++cylinder) {
        const CylinderGroupNames& names = CylinderGroupNamesOf(cylinder);
        inputGroups[static_cast<std::size_t>(cylinder - 1)] = Find<QGroupBox>(window, names.inputGroup);
        resultGroups[static_cast<std::size_t>(cylinder - 1)] = Find<QGroupBox>(window, names.resultGroup);
    }
    // valveSlots is indexed by slot number, 1 to kSlots, the same numbering SlotControlNamesOf
    // takes.
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotControlNames& names = SlotControlNamesOf(slot);
        SlotWidgets& widgets = valveSlots[slot];
        widgets.measuredField = Find<MaskedField>(window, names.measuredField);
        widgets.shimNumberSelector = Find<DropDown>(window, names.shimNumberSelector);
        widgets.thicknessField = Find<MaskedField>(window, names.thicknessField);
        widgets.deviationLabel = Find<QLabel>(window, names.deviationLabel);
        widgets.installedLabel = Find<QLabel>(window, names.installedLabel);
        widgets.recommendedLabel = Find<QLabel>(window, names.recommendedLabel);
        widgets.deviationAfterLabel = Find<QLabel>(window, names.deviationAfterLabel);
    }
    recalculateButton = Find<QPushButton>(window, "Button1");
    selectionButton = Find<QPushButton>(window, "Button2");
}

std::vector<MaskedField*> MainWindowControls::allFields() const
{
    // Exhaust nominal and tolerance come first, then intake, then each slot's measured field
    // followed by its thickness field.
    std::vector<MaskedField*> fields{nominalExhaust, toleranceExhaust, nominalIntake, toleranceIntake};
    for (const SlotWidgets& widgets : valveSlots) {
        fields.push_back(widgets.measuredField);
        fields.push_back(widgets.thicknessField);
    }
    return fields;
}

std::vector<DropDown*> MainWindowControls::allDropDowns() const
{
    // The brand selector leads, followed by each slot's shim number selector in slot order.
    std::vector<DropDown*> dropDowns{brandSelector};
    for (const SlotWidgets& widgets : valveSlots)
        dropDowns.push_back(widgets.shimNumberSelector);
    return dropDowns;
}

QString NameOf(const QWidget* control)
{
    // The walk starts at the control itself, so a named control reports its own name; an unnamed
    // edit inside a drop-down reports the drop-down's name.
    for (const QWidget* named = control; named; named = named->parentWidget())
        if (!named->objectName().isEmpty())
            return named->objectName();
    // "(unnamed)" means a control was given but nothing up its parent chain has a name; "(none)"
    // means the control was null.
    return control ? QStringLiteral("(unnamed)") : QStringLiteral("(none)");
}

const DropDown* DropDownOf(const QWidget* control)
{
    // The nearest DropDown at or above the control wins, so a hit on its inner edit maps to the
    // drop-down itself.
    for (const QWidget* widget = control; widget; widget = widget->parentWidget())
        if (const auto* dropDown = qobject_cast<const DropDown*>(widget))
            return dropDown;
    return nullptr;
}

QString Quoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

} // namespace korvane::testing
