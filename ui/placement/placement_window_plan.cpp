// The placement window's plan: made of the valve set of the opening with the
// job's plan and spare box, shown on the map, in the two lists and in Memo1,
// and made again when the plan's option or the box changes.

#include "ui/placement/placement_window.h"

#include "calc/interchange_plan.h"
#include "calc/map_selection.h"
#include "calc/spare_box.h"
#include "core/colour.h"
#include "core/number_text.h"
#include "core/slots.h"
#include "report/next_check_text.h"
#include "report/report_for_plan.h"
#include "job/job_aim.h"
#include "ui/kit/general_error.h"
#include "ui/kit/result_grid.h"
#include "ui/placement/placement_plan_memo.h"
#include "ui/placement/placement_texts.h"
#include "ui/placement/spare_shims_dialog.h"
#include "ui/placement/valve_map.h"

#include <QComboBox>
#include <QLatin1Char>
#include <QLineEdit>
#include <QDialog>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStringList>
#include <QString>

#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

namespace korvane {

namespace {

void WriteRow(ResultGrid* grid, int row, const RowTexts& texts, SlotColour colour)
{
    for (int column = 1; column <= 4; ++column)
        grid->setCell(column, row, QString::fromStdString(texts[static_cast<std::size_t>(column - 1)]));
    grid->setRowColour(row, colour);
}

void ClearRows(ResultGrid* grid)
{
    for (int row = 1; row < ResultGrid::kRows; ++row) {
        grid->setCell(0, row, QString::number(row));
        for (int column = 1; column <= 4; ++column)
            grid->setCell(column, row, QString());
        grid->setRowColour(row, SlotColour::Of(kWhite));
    }
}

// "0.2" as "0.20": the job keeps d.dd.
std::string AimText(const QString& typed)
{
    std::string text = typed.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    if (text.size() == 3 && text[1] == '.')
        text += '0';
    return text;
}

} // namespace

// The plan choice's items are the strategies in their order.
void TForm3::PlanChoiceChange(int item)
{
    const auto strategy = static_cast<PlanStrategy>(item);
    if (strategy == source_.planStrategy())
        return;
    source_.setPlanStrategy(strategy);
    Replan();
}

// Each side's field: empty for the nominal, else d.dd strictly inside the
// side's tolerance as the opening's settings give it. A field refused shows
// the aim in force again, and the memo says why; a change plans again.
void TForm3::AimFieldEdited()
{
    const PlacementTexts& texts = PlacementTextsFor(language_);
    const CalcSettings& settings = opened_.settings;
    PlanAimTexts aim = source_.planAim();
    std::array<std::string*, 2> sides{&aim.exhaust, &aim.intake};
    QString refusal;
    for (std::size_t side = 0; side < 2; ++side) {
        const std::string text = AimText(aimFields_[side]->text());
        const std::string& nominal = side == 0 ? settings.nominalExhaustText : settings.nominalIntakeText;
        const std::string& digit = side == 0 ? settings.toleranceDigitExhaustText : settings.toleranceDigitIntakeText;
        if (text.empty() || AimInsideTolerance(text, nominal, digit)) {
            *sides[side] = text;
            continue;
        }
        refusal = QString::fromUtf8(texts.aimRefused)
                      .arg(QString::fromUtf8(texts.aimLabels[side]).remove(QLatin1Char('&')))
                      .arg(aimFields_[side]->text().trimmed())
                      .arg(QString::fromStdString(AimRangeText(nominal, digit)));
    }
    const bool changed = !(aim == source_.planAim());
    aimRefusal_ = refusal;
    if (changed)
        source_.setPlanAim(aim);
    ShowAimFields();
    if (changed)
        Replan();
    else
        ShowMemo();
}

void TForm3::ShowAimFields()
{
    const CalcSettings& settings = opened_.settings;
    const PlanAimTexts aim = source_.planAim();
    for (std::size_t side = 0; side < 2; ++side) {
        const std::string& text = side == 0 ? aim.exhaust : aim.intake;
        aimFields_[side]->setText(QString::fromStdString(text));
        // Empty, the field shows the nominal it stands for.
        aimFields_[side]->setPlaceholderText(
            QString::fromStdString(side == 0 ? settings.nominalExhaustText : settings.nominalIntakeText));
    }
}

// The aims the opening's settings allow; one they do not (the nominal or the
// tolerance changed since it was set) is left out, as the saved job leaves it.
PlanAim TForm3::AimOfOpening() const
{
    const CalcSettings& settings = opened_.settings;
    const PlanAimTexts aim = source_.planAim();
    PlanAim planAim;
    if (AimInsideTolerance(aim.exhaust, settings.nominalExhaustText, settings.toleranceDigitExhaustText))
        planAim.exhaust = ParseDecimal(aim.exhaust);
    if (AimInsideTolerance(aim.intake, settings.nominalIntakeText, settings.toleranceDigitIntakeText))
        planAim.intake = ParseDecimal(aim.intake);
    return planAim;
}

void TForm3::SpareShimsButtonClick()
{
    const CalcSettings& settings = opened_.settings;
    TForm4 dialog(source_.spareShims(), CatalogueInForce::Of(settings), language_, this);
    // A language switched while the dialog is open reaches it too.
    openDialog_ = &dialog;
    const auto forget = qScopeGuard([this] { openDialog_ = nullptr; });
    const int answer = runSpareShimsDialog_ ? runSpareShimsDialog_(dialog) : dialog.exec();
    if (answer != QDialog::Accepted)
        return;
    source_.setSpareShims(dialog.spares());
    Replan();
}

// Plans the valve set of the opening afresh. The main window's selection then
// has the removed shims this plan places used up, and only those: a planning
// uses them up once per opening, as the window has always done, and the next
// opening without a fresh hand-off finds them placed.
void TForm3::Replan()
{
    const PlanStrategy strategy = source_.planStrategy();
    const std::vector<SpareBoxEntry> spares = source_.spareShims();
    const PlanAim aim = AimOfOpening();
    reportPlan_ = ReportPlanOf(strategy, spares, aim.Any());
    plan_ = FittingPlan{};
    const DueBasis basis = strategy == PlanStrategy::LongestInterval ? ReadSinking(opened_.settings.cylinderCount) : DueBasis{};
    try {
        plan_ = PlanShims(opened_, SpareBox{spares}, strategy, basis, aim);
    } catch (const std::exception& error) {
        // The lists stay empty; the window stays usable.
        ShowGeneralError(this, QString::fromUtf8(error.what()));
    }

    SlotArray<ShimSelection>& selection = source_.currentValveSet().selection;
    for (int slot = 1; slot <= kSlots; ++slot)
        selection[slot].removedAvailable = opened_.selection[slot].removedAvailable;
    for (const InterchangeRow& row : plan_.rows.interchanges) {
        if (!IsFromSpareBox(row))
            selection[row.fromSlot].removedAvailable = 0;
    }
    ShowPlan();
}

void TForm3::ShowPlan()
{
    const CalcSettings& settings = opened_.settings;

    // The map numbers each valve with the shim the plan fits; a changing
    // valve the plan gives back its own shim is marked as keeping it.
    map_->showSelection(MapSelection(opened_.selection, plan_), palette().color(QPalette::Button));
    // A valve receiving a shim whose thickness was measured names it, its
    // number and the thickness on its number's hover hint.
    SlotArray<QString> hints;
    for (const InterchangeRow& interchange : plan_.rows.interchanges) {
        if (!interchange.measuredThickness)
            continue;
        const RowTexts texts = InterchangeRowTexts(interchange, CatalogueInForce::Of(settings), language_);
        hints[interchange.toSlot] = QString::fromStdString(texts[0] + ", " + texts[1] + ",")
                                    + QString::fromStdString(texts[2]);
    }
    map_->showHints(hints);

    ClearRows(newShims_);
    ClearRows(interchanges_);
    int row = 1;
    for (const InterchangeRow& interchange : plan_.rows.interchanges)
        WriteRow(interchanges_, row++, InterchangeRowTexts(interchange, CatalogueInForce::Of(settings), language_),
                 interchange.colour);
    row = 1;
    for (const NewShimRow& newShim : plan_.rows.newShims)
        WriteRow(newShims_, row++, NewShimRowTexts(newShim, CatalogueInForce::Of(settings), language_),
                 newShim.colour);

    ShowMemo();
}

// With the fewer-purchases plan the memo tells what it changes. Above that,
// whether the main window's inputs changed after the opening and where the
// last report went. Its lines may then outgrow the panel, so it scrolls.
void TForm3::ShowMemo()
{
    const PlacementTexts& texts = PlacementTextsFor(language_);
    QStringList notices;
    if (sourceChanged_)
        notices << QString::fromUtf8(texts.inputsChanged);
    if (!savedReport_.isEmpty())
        notices << QString::fromUtf8(texts.reportSavedAt).arg(savedReport_);
    if (!aimRefusal_.isEmpty())
        notices << aimRefusal_;
    const bool fewerPurchases = source_.planStrategy() == PlanStrategy::FewerPurchases;

    warning_->clear();
    // The memo shares its panel with the aim points: anything longer scrolls.
    warning_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (const QString& notice : notices) {
        warning_->appendPlainText(notice);
        warning_->appendPlainText(QString());
    }
    if (fewerPurchases) {
        for (const QString& line : PlanMemoLines(plan_, opened_, language_))
            warning_->appendPlainText(line);
    } else if (source_.planStrategy() == PlanStrategy::LongestInterval) {
        // The engine, when its next check is due (or that no sinking was
        // known), then what the plan buys.
        for (const QString& line : EngineMemoLines())
            warning_->appendPlainText(line);
        warning_->appendPlainText(QString::fromStdString(
            NextCheckText(plan_, PlanStrategy::LongestInterval, odometerUnit_, language_)));
        warning_->appendPlainText(QString());
        for (const QString& line : PlanMemoLines(plan_, opened_, language_))
            warning_->appendPlainText(line);
    } else {
        for (const QString& line : QString::fromUtf8(texts.warningLines).split(QLatin1Char('\n')))
            warning_->appendPlainText(line);
    }
    warning_->verticalScrollBar()->setValue(0);
}

} // namespace korvane
