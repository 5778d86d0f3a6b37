#include "ui/main/main_window_phone_desk.h"

#include "core/slots.h"
#include "phone/phone_desk_texts.h"
#include "phone/phone_job_view.h"
#include "phone/phone_value_rules.h"
#include "ui/kit/drop_down.h"
#include "ui/kit/masked_field.h"
#include "ui/main/companion_windows.h"
#include "ui/main/main_window.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <string>
#include <variant>

namespace korvane {

namespace {

PhoneApplied Refused(const QString& reason) { return {false, {}, reason}; }

} // namespace

PhoneState MainWindowPhoneDesk::state() const
{
    return PhoneStateOfJob(window_.JobShown(), window_.language());
}

PhoneApplied MainWindowPhoneDesk::apply(const PhoneField& field, const QString& value)
{
    try {
        return applyValue(field, value);
    } catch (const std::exception& error) {
        return Refused(QString::fromUtf8(error.what()));
    }
}

PhoneApplied MainWindowPhoneDesk::applyValue(const PhoneField& field, const QString& value)
{
    const UiLanguage language = window_.language();
    const PhoneDeskTexts& texts = PhoneDeskTextsFor(language);
    const int slot = field.slot;
    if (slot < 1 || slot > SlotCount(window_.CylinderCountShown()))
        return Refused(QString::fromUtf8(texts.badMeasured).arg(value.trimmed())); // no valve of this engine
    const TForm1::SlotControls& controls = window_.slots_[slot];
    if (field.kind == PhoneFieldKind::Measured) {
        const std::optional<std::string> text = PhoneMeasuredText(value);
        if (!text)
            return Refused(QString::fromUtf8(texts.badMeasured).arg(value.trimmed()));
        controls.measuredField->setFieldText(QString::fromStdString(*text));
        window_.MeasuredFieldExit(slot);
    } else {
        const SlotInputs now = window_.JobShown().valves[slot];
        const auto ruled = PhoneShimInputs(value, now, window_.listedCatalogue_, language);
        if (const auto* refusal = std::get_if<PhoneShimRefusal>(&ruled))
            return Refused(refusal->reason);
        const SlotInputs& inputs = std::get<SlotInputs>(ruled);
        // A number picked from the list, or the blank item picked and the
        // thickness typed into the field it unlocks.
        if (inputs.shimNumberText == kBlankItem) {
            controls.shimNumberSelector->selectItem(0);
            window_.ShimNumberSelectorChange(slot);
            controls.thicknessField->setFieldText(QString::fromStdString(inputs.thicknessText));
            window_.ThicknessFieldExit(slot);
        } else {
            const std::vector<ShimNumber> numbers = window_.listedCatalogue_.SelectorNumbers();
            const auto found = std::find(numbers.begin(), numbers.end(), std::stoi(inputs.shimNumberText));
            controls.shimNumberSelector->selectItem(1 + static_cast<int>(found - numbers.begin()));
            window_.ShimNumberSelectorChange(slot);
        }
    }
    window_.NoteInputChange();
    return {true, PhoneFieldTextOfJob(window_.JobShown(), field), {}};
}

// The window's Recalculate, its warnings shown at the desk in a box that does
// not wait, and sent along with the plan, so that the phone has its answer at
// once. The plan is the placement window's: the longest-interval one dated by
// the sinking that window reads.
PhonePlan MainWindowPhoneDesk::calculate()
{
    const UiLanguage language = window_.language();
    try {
        QStringList warnings;
        window_.RecalculateShown(
            [&warnings](int, const std::string& text) { warnings << QString::fromStdString(text); });
        window_.ShowWarningsWithoutWaiting(warnings);
        const DueBasis basis = window_.planStrategy_ == PlanStrategy::LongestInterval && window_.companions_
                                   ? window_.companions_->engineSinking()
                                   : DueBasis{};
        PhonePlan plan = PhonePlanOfJob(window_.JobShown(), language, basis);
        plan.warnings.assign(warnings.begin(), warnings.end()); // the very texts the desk shows
        return plan;
    } catch (const std::exception& error) {
        return {{}, QString::fromUtf8(PhoneDeskTextsFor(language).notPlanned).arg(QString::fromUtf8(error.what())), {}};
    }
}

} // namespace korvane
