/*
 * Writes a job as hand-assembled JSON text, with top-level members in a fixed order, one per line,
 * each indented two spaces. A job with a shim set carries the whole set in place of brand and
 * size. The Exact plan and empty aims, engine, odometer and spares are left out, but every valve
 * slot is written. SaveFileBytes writes through QSaveFile, so the target is replaced only after
 * the whole text is written and committed.
 */
#include "job/job_writer.h"

#include "report/json_string.h"

#include "core/field_rules.h"
#include "job/job_file_words.h"
#include "job/shim_set_json.h"

#include <QSaveFile>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

namespace {

namespace words = job_file_words;

// A JSON string literal; bytes from 0x80 up are copied as they are.
std::string Literal(std::string_view text) { return JsonString(text); }

// "key": value
std::string Member(std::string_view key, const std::string& valueText)
{
    return Literal(key) + ": " + valueText;
}

// The value's enum position indexes the names list, the same order the reader's choice maps back
// to an enum.
template <class Names, class Value>
std::string Name(const Names& names, Value value)
{
    return Literal(names.at(static_cast<std::size_t>(value)));
}

// Clearances are padded to the four-character d.dd width, and the thickness below to five
// characters for d.ddd.
std::string ClearanceText(const std::string& text) { return Literal(BlankRepair(text, 4)); }

std::string ValveLine(int slot, const SlotInputs& inputs, const std::string& clearanceAfterText)
{
    std::string line = "{";
    line += Member(words::kCylinder, std::to_string(CylinderOf(slot))) + ", ";
    line += Member(words::kSide, Name(words::kSideNames, IsExhaustSlot(slot) ? 0 : 1)) + ", ";
    line += Member(words::kValve, Name(words::kValveNames, IsValveOne(slot) ? 0 : 1)) + ", ";
    line += Member(words::kMeasured, ClearanceText(inputs.measuredText)) + ", ";
    // A blank shim number means a typed thickness. Exactly one of the two is written, as the
    // reader demands.
    if (inputs.shimNumberText == kBlankItem)
        line += Member(words::kThickness, Literal(BlankRepair(inputs.thicknessText, 5)));
    else
        line += Member(words::kShim, Literal(inputs.shimNumberText));
    // Written only when present, since the reader treats it as optional.
    if (!clearanceAfterText.empty())
        line += ", " + Member(words::kClearanceAfter, ClearanceText(clearanceAfterText));
    return line + "}";
}

std::string SpareLine(const SpareBoxEntry& spare)
{
    return "{" + Member(words::kShim, Literal(std::to_string(spare.shim))) + ", "
           + Member(words::kCount, std::to_string(spare.count)) + "}";
}

// "[\n" + the items one to a line + "\n  ]", at the second level.
std::string ListText(const std::vector<std::string>& items)
{
    // Two items a and b give an opening bracket line, then "    a,", "    b" and a closing "  ]";
    // the last item has no comma.
    std::string text = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += "    " + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    return text + "  ]";
}

} // namespace

QByteArray WriteJob(const Job& job)
{
    std::vector<std::string> members{
        Member(words::kFormat, Literal(words::kFormatName)),
        Member(words::kVersion, std::to_string(words::kVersionNumber)),
        Member(words::kNominalExhaust, ClearanceText(job.nominalExhaustText)),
        Member(words::kNominalIntake, ClearanceText(job.nominalIntakeText)),
        Member(words::kToleranceExhaust, Literal(job.toleranceDigitExhaustText)),
        Member(words::kToleranceIntake, Literal(job.toleranceDigitIntakeText)),
        Member(words::kSelectionMode, Name(words::kSelectionModeNames, job.selectionMode)),
        Member(words::kAllNew, job.allNew ? "true" : "false"),
        Member(words::kCylinders, std::to_string(job.cylinderCount)),
    };
    // A job made with a shim set carries the whole set in place of the brand and size.
    if (job.shimSet) {
        members.push_back(Member(words::kShimSet, ShimSetJsonText(*job.shimSet, 4)));
    } else {
        members.push_back(Member(words::kBrand, Name(words::kBrandNames, job.brand)));
        members.push_back(Member(words::kShimSize, Name(words::kShimSizeNames, job.shimSize)));
    }
    std::vector<std::string> valves;
    // Every slot is written, hidden cylinders included, so a reread job keeps their inputs.
    for (int slot = 1; slot <= kSlots; ++slot)
        valves.push_back(ValveLine(slot, job.valves[slot], job.clearanceAfterTexts[slot]));
    members.push_back(Member(words::kValves, ListText(valves)));
    // The Exact plan is left out; any other strategy is written by name.
    if (job.plan != PlanStrategy::Exact)
        members.push_back(Member(words::kPlan, Name(words::kPlanNames, job.plan)));
    if (!job.aimExhaustText.empty())
        members.push_back(Member(words::kAimExhaust, Literal(job.aimExhaustText)));
    if (!job.aimIntakeText.empty())
        members.push_back(Member(words::kAimIntake, Literal(job.aimIntakeText)));
    if (!job.engine.empty())
        members.push_back(Member(words::kEngine, Literal(job.engine)));
    // Written whenever a reading is set, zero included.
    if (job.odometer)
        members.push_back(Member(words::kOdometer, std::to_string(*job.odometer)));
    if (!job.spares.empty()) {
        std::vector<std::string> spares;
        for (const SpareBoxEntry& spare : job.spares)
            spares.push_back(SpareLine(spare));
        members.push_back(Member(words::kSpares, ListText(spares)));
    }

    std::string text = "{\n";
    // A comma follows every member but the last.
    for (std::size_t i = 0; i < members.size(); ++i)
        text += "  " + members[i] + (i + 1 < members.size() ? ",\n" : "\n");
    text += "}\n";
    return QByteArray::fromStdString(text);
}

std::optional<JobError> SaveJobFile(const QString& path, const Job& job)
{
    return SaveFileBytes(path, WriteJob(job));
}

std::optional<JobError> SaveFileBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const auto failure = [&file] {
        JobError error;
        error.kind = JobErrorKind::Unwritable;
        error.found = file.errorString().toStdString();
        return error;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failure();
    // A short write cancels the save so the target keeps its old contents. The error text is taken
    // before cancelling, so it describes the write.
    if (file.write(bytes) != bytes.size()) {
        JobError error = failure();
        file.cancelWriting();
        return error;
    }
    // Commit moves the written file into place; if it fails, the target is left as it was.
    if (!file.commit())
        return failure();
    return std::nullopt;
}

} // namespace korvane
