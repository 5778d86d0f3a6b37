/*
 * Words a ShimSetProblem for the shim-set dialog. Wording maps the problem's code to a template
 * from the dialog's texts, and ShimSetProblemText fills that template first with the problem's
 * values in order, then with the other shim's row counted from 1. A code with no template falls
 * back to the problem's own reason string.
 */
#include "ui/shim_sets/shim_set_problem_text.h"

namespace korvane {

namespace {

const char* Wording(ShimSetReason code, const ShimSetsDialogTexts& t)
{
    switch (code) {
    // Other has no template, so the caller shows problem.reason unchanged.
    case ShimSetReason::Other: return nullptr;
    case ShimSetReason::NameMissing: return t.nameMissing;
    case ShimSetReason::NameTooLong: return t.nameTooLong;
    case ShimSetReason::ControlCharacter: return t.controlCharacter;
    case ShimSetReason::NameBlankAtEnd: return t.nameBlankAtEnd;
    case ShimSetReason::MakerName: return t.makerName;
    case ShimSetReason::DiameterForm: return t.diameterForm;
    case ShimSetReason::DiameterRange: return t.diameterRange;
    case ShimSetReason::ShimCount: return t.shimCount;
    case ShimSetReason::NumberRange: return t.numberRange;
    case ShimSetReason::NumberRepeated: return t.numberRepeated;
    case ShimSetReason::ThicknessRange: return t.thicknessRange;
    case ShimSetReason::ThicknessNotAbove: return t.thicknessNotAbove;
    case ShimSetReason::PartNumberTooLong: return t.partNumberTooLong;
    case ShimSetReason::StepTooSmall: return t.stepTooSmall;
    case ShimSetReason::LastNotAboveFirst: return t.lastNotAboveFirst;
    case ShimSetReason::TooManyShims: return t.tooManyShims;
    case ShimSetReason::OneShimOnly: return t.oneShimOnly;
    case ShimSetReason::NumbersCollide: return t.numbersCollide;
    }
    // Reached only by a value outside the listed enumerators; it is treated like Other.
    return nullptr;
}

} // namespace

QString ShimSetProblemText(const ShimSetProblem& problem, const ShimSetsDialogTexts& texts)
{
    const char* wording = Wording(problem.code, texts);
    if (!wording)
        return QString::fromStdString(problem.reason);
    QString text = QString::fromUtf8(wording);
    // Each arg fills the lowest-numbered placeholder still open. For a template "%1 repeats row
    // %2" with values {"12"} and otherShim 3, this gives "12 repeats row %2" and then "12 repeats
    // row 4".
    for (const std::string& value : problem.values)
        text = text.arg(QString::fromStdString(value));
    if (problem.otherShim)
        text = text.arg(static_cast<qulonglong>(*problem.otherShim) + 1);
    return text;
}

} // namespace korvane
