/*
 * Builds the dialog that records a check of the job in the logbook. The constructor plans the job
 * once, fills a five-column table with each valve's installed shim, fitted shim, the shim's source
 * and an editable "clearance after" cell, and previews what ticking the tray box would change.
 * check() validates the typed clearances and writes the job as text. It then rereads and replans
 * that text to build a CheckToRecord. accept() runs check() and the recorder_ callback inside
 * RunCommand, closes only once a check is recorded, and on a refused kind moves focus to the field
 * at fault.
 */
#include "ui/logbook/record_check_dialog.h"

#include "core/number_text.h"
#include "job/job_plan.h"
#include "job/job_reader.h"
#include "job/job_writer.h"
#include "job/typed_decimal.h"
#include "logbook/check_of_job.h"
#include "logbook/history_listing.h"
#include "logbook/tray_of_job.h"
#include "ui/kit/general_error.h"
#include "ui/logbook/logbook_texts.h"
#include "ui/logbook/tray_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>

#include <exception>
#include <variant>

namespace korvane {

namespace {

// The table's columns are 0 valve, 1 installed shim, 2 fitted shim, 3 source, 4 clearance after;
// only column 4 stays editable.
constexpr int kSourceColumn = 3;
constexpr int kAfterColumn = 4;

// Clearing ItemIsEditable keeps the valve, shim and source cells read-only, so only the clearance
// column can be typed in.
QTableWidgetItem* FixedItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// A clearance as the main window's measured field makes it of what was
// typed: "0.2", "0,2", ".2" and "0" become "0.20", "0.20", "0.20" and
// "0.00"; none when it is no d.dd of 0.00 to 0.90 (the cell says what was
// measured: a value above the field's limit is refused, not held at it).
std::optional<QString> ClearanceAfterText(const QString& text)
{
    const std::optional<std::string> laid = LaidDecimal(text, 2);
    // The limit is compared as text: for two d.dd strings of equal length this orders like the
    // numbers, so "0.95" and "1.00" are refused while "0.90" is kept.
    if (!laid || *laid > "0.90")
        return std::nullopt;
    return QString::fromStdString(*laid);
}

// Where the plan takes a valve's fitted shim from.
QString SourceText(const FittedShim& fitted, UiLanguage language)
{
    // The language's source words are one '|'-separated string indexed by the ShimSource value; an
    // index past the list gives an empty text rather than a crash.
    const QStringList words = QString::fromUtf8(LogbookTextsFor(language).sources).split(u'|');
    const auto index = static_cast<qsizetype>(fitted.source);
    QString text = index < words.size() ? words[index] : QString();
    // A shim taken from another valve names that valve after the word.
    if (fitted.source == ShimSource::Removed)
        text += ValveName(fitted.fromSlot, language);
    return text;
}

// What recording the check with "Update the tray" does to the tray, in one line.
QString TrayChangesText(const std::vector<TrayChange>& changes, UiLanguage language)
{
    const LogbookTexts& texts = LogbookTextsFor(language);
    // No changes gives the "nothing" text instead of two empty lists.
    if (changes.empty())
        return QString::fromUtf8(texts.trayNothing);
    QStringList taken;
    QStringList put;
    // A negative count is a shim taken out of the tray, a positive one a shim put in; the number
    // shown is the absolute count, so -2 of a thickness appears as "×2" among those taken.
    for (const TrayChange& change : changes) {
        const QString shim = QStringLiteral("%1 ×%2")
                                 .arg(QString::fromStdString(MillimetreText(change.thickness)))
                                 .arg(change.count < 0 ? -change.count : change.count);
        if (change.count < 0)
            taken << shim;
        else
            put << shim;
    }
    const QString none = QString::fromUtf8(texts.trayNone);
    // The diameter comes from the first change alone; an empty taken or put list shows the "none"
    // word.
    return QString::fromUtf8(texts.trayChanges)
        .arg(changes.front().diameter, taken.isEmpty() ? none : taken.join(QStringLiteral(", ")),
             put.isEmpty() ? none : put.join(QStringLiteral(", ")));
}

// The job's plan in force, once for all the dialog shows; none should the job
// not plan, which a job the main window holds always does.
std::optional<JobPlan> PlanOf(const Job& job)
{
    // Any std::exception from PlanJob means no plan: the constructor then lists the valves without
    // one, and leaves the source column and the tray preview empty.
    try {
        return PlanJob(job);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

RecordCheckDialog::RecordCheckDialog(const Job& job, const QStringList& engineNames, const QString& selectedEngine,
                                     const std::vector<TrayShim>& tray, UiLanguage language, QWidget* parent)
    : QDialog(parent), job_(job), language_(language)
{
    const std::optional<JobPlan> planned = PlanOf(job);
    valves_ = planned ? CheckValvesOfJob(job, *planned) : CheckValvesOfJob(job);
    const LogbookTexts& texts = LogbookTextsFor(language);
    setObjectName("RecordCheckDialog");
    setWindowTitle(QString::fromUtf8(texts.recordTitle));
    auto* form = new QFormLayout(this);

    engineSelector_ = new QComboBox(this);
    engineSelector_->setObjectName("EngineSelector");
    engineSelector_->addItems(engineNames);
    engineSelector_->addItem(QString::fromUtf8(texts.newEngine));
    // A selected engine that is not among the names selects the entry after them, the "new engine"
    // one: names {A, B} with "C" selected gives index 2.
    engineSelector_->setCurrentIndex(engineNames.contains(selectedEngine) ? engineNames.indexOf(selectedEngine)
                                                                         : engineNames.size());
    newEngineField_ = new QLineEdit(this);
    newEngineField_->setObjectName("NewEngineField");
    newEngineField_->setToolTip(QString::fromUtf8(texts.newEngineNameHint));

    dateField_ = new QDateEdit(QDate::currentDate(), this);
    dateField_->setObjectName("DateField");
    dateField_->setCalendarPopup(true);
    dateField_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    odometerField_ = new QSpinBox(this);
    odometerField_->setObjectName("OdometerField");
    // The odometer cannot be typed below zero or above kMaxOdometer.
    odometerField_->setRange(0, static_cast<int>(kMaxOdometer));

    // One row per valve that CheckValvesOfJob returned; check() later relies on row i matching
    // valves_[i].
    valveTable_ = new QTableWidget(static_cast<int>(valves_.size()), 5, this);
    valveTable_->setObjectName("FittedShimTable");
    valveTable_->setHorizontalHeaderLabels(QString::fromUtf8(texts.fittedColumns).split(u'|'));
    valveTable_->verticalHeader()->hide();
    // Without table tab navigation, Tab leaves the table for the next control instead of walking
    // every cell.
    valveTable_->setTabKeyNavigation(false);
    for (int row = 0; row < static_cast<int>(valves_.size()); ++row) {
        const CheckValve& valve = valves_[static_cast<std::size_t>(row)];
        valveTable_->setItem(row, 0, FixedItem(ValveName(valve.slot, language)));
        valveTable_->setItem(row, 1, FixedItem(QStringLiteral("%1 (%2)").arg(valve.installedShim).arg(
                                         QString::fromStdString(MillimetreText(valve.installedThickness)))));
        valveTable_->setItem(row, 2, FixedItem(QStringLiteral("%1 (%2)").arg(valve.fittedShim).arg(
                                         QString::fromStdString(MillimetreText(valve.fittedThickness)))));
        valveTable_->setItem(row, kSourceColumn,
                             FixedItem(planned ? SourceText(planned->plan.fitted[valve.slot], language) : QString()));
        // The clearance cell starts with the job's own text for that slot and stays editable.
        auto* after = new QTableWidgetItem(QString::fromStdString(job.clearanceAfterTexts[valve.slot]));
        after->setToolTip(QString::fromUtf8(texts.afterHint));
        valveTable_->setItem(row, kAfterColumn, after);
    }
    valveTable_->resizeColumnsToContents();
    valveTable_->horizontalHeader()->setStretchLastSection(true);

    form->addRow(QString::fromUtf8(texts.engine), engineSelector_);
    form->addRow(QString::fromUtf8(texts.newEngineName), newEngineField_);
    // The name field is there only while a new engine is chosen.
    const auto newChosen = [this, form, count = engineNames.size()] {
        const bool isNew = engineSelector_->currentIndex() == count;
        newEngineField_->setEnabled(isNew);
        form->setRowVisible(newEngineField_, isNew);
    };
    connect(engineSelector_, &QComboBox::currentIndexChanged, this, newChosen);
    newChosen();
    form->addRow(QString::fromUtf8(texts.date), dateField_);
    form->addRow(QString::fromUtf8(texts.odometer), odometerField_);
    form->addRow(valveTable_);
    const TrayTexts& trayTexts = TrayTextsFor(language);
    updateTray_ = new QCheckBox(QString::fromUtf8(trayTexts.updateTray), this);
    updateTray_->setObjectName("UpdateTrayCheckBox");
    updateTray_->setToolTip(QString::fromUtf8(trayTexts.updateTrayHint));
    // The box starts ticked only when SpareBoxInTray finds the job's spare box in the tray given.
    updateTray_->setChecked(SpareBoxInTray(job, tray));
    form->addRow(updateTray_);
    // What ticking it will do, before OK.
    auto* trayChanges = new QLabel(this);
    trayChanges->setObjectName("TrayChangesLabel");
    trayChanges->setWordWrap(true);
    trayChanges->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The preview text is worked out once here; ticking the box only greys it in or out.
    trayChanges->setText(planned ? TrayChangesText(TrayChangesOfJob(*planned), language) : QString());
    trayChanges->setEnabled(updateTray_->isChecked());
    connect(updateTray_, &QCheckBox::toggled, trayChanges, &QLabel::setEnabled);
    form->addRow(trayChanges);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("DialogButtons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    resize(560, 520);
}

void RecordCheckDialog::showOdometerUnits(const std::vector<OdometerUnit>& units)
{
    // The units are copied into the lambda, one per engine name in selector order; the "new
    // engine" entry, or any index past the list, shows kilometres.
    const auto suffix = [this, units] {
        const auto index = static_cast<std::size_t>(engineSelector_->currentIndex());
        const OdometerUnit unit = index < units.size() ? units[index] : OdometerUnit::Kilometres;
        odometerField_->setSuffix(u' ' + UnitWord(unit, language_, true));
    };
    connect(engineSelector_, &QComboBox::currentIndexChanged, this, suffix);
    suffix();
}

std::optional<CheckToRecord> RecordCheckDialog::check()
{
    // Validation works on a copy, so a refused clearance leaves job_ as the dialog received it.
    Job job = job_;
    for (int row = 0; row < valveTable_->rowCount(); ++row) {
        const int slot = valves_[static_cast<std::size_t>(row)].slot;
        QTableWidgetItem* cell = valveTable_->item(row, kAfterColumn);
        const QString typed = cell->text().trimmed();
        // An empty cell is valid and records no clearance; anything else must pass
        // ClearanceAfterText.
        const std::optional<QString> text = typed.isEmpty() ? QString() : ClearanceAfterText(typed);
        // On a bad value the warning names the valve, and the cell is reopened for editing before
        // nothing is returned.
        if (!text) {
            QMessageBox::warning(this, windowTitle(),
                                 QString::fromUtf8(LogbookTextsFor(language_).badClearance)
                                     .arg(ValveName(slot, language_)));
            valveTable_->setFocus(Qt::OtherFocusReason);
            valveTable_->setCurrentCell(row, kAfterColumn);
            valveTable_->editItem(cell);
            return std::nullopt;
        }
        // The cell is rewritten with the laid-out form, so "0,2" is shown as "0.20", the value
        // that will be kept.
        if (*text != cell->text())
            cell->setText(*text);
        job.clearanceAfterTexts[slot] = text->toStdString();
    }
    CheckToRecord check;
    // The "new engine" entry is always the last of the selector, after every engine name.
    const bool isNew = engineSelector_->currentIndex() == engineSelector_->count() - 1;
    check.engineName = isNew ? newEngineField_->text() : engineSelector_->currentText();
    check.date = dateField_->date();
    check.odometer = odometerField_->value();
    check.jobText = WriteJob(job);
    // What the logbook keeps is the job as it will reopen.
    const JobReading reread = ReadJob(check.jobText);
    // If the written text does not read back as a Job, the edited copy stands in for it.
    const Job& recorded = std::holds_alternative<Job>(reread) ? std::get<Job>(reread) : job;
    // One plan for the check and the tray, as the command line's --log makes it.
    const JobPlan planned = PlanJob(recorded);
    check.valves = CheckValvesOfJob(recorded, planned);
    // Tray changes are filled only when the box is ticked; otherwise the CheckToRecord keeps its
    // default.
    if (updateTray_->isChecked())
        check.trayChanges = TrayChangesOfJob(planned);
    return check;
}

// Picks the field to blame from the refused kind; an engine error blames the name field while a
// new engine is chosen, else the selector.
void RecordCheckDialog::FocusFieldAtFault(LogbookErrorKind kind)
{
    QWidget* field = nullptr;
    switch (kind) {
    case LogbookErrorKind::BadDate:
    case LogbookErrorKind::DuplicateCheck:
        field = dateField_;
        break;
    case LogbookErrorKind::BadOdometer:
    case LogbookErrorKind::Contradiction:
        field = odometerField_;
        break;
    case LogbookErrorKind::UnknownEngine:
    case LogbookErrorKind::EngineExists:
    case LogbookErrorKind::BadEngineName:
    case LogbookErrorKind::BadEngineCharacter:
    case LogbookErrorKind::UnitDiffers:
    case LogbookErrorKind::IntervalDiffers:
        field = newEngineField_->isEnabled() ? static_cast<QWidget*>(newEngineField_)
                                             : static_cast<QWidget*>(engineSelector_);
        break;
    case LogbookErrorKind::BadTrayShim:
    case LogbookErrorKind::TrayShort:
    case LogbookErrorKind::TrayFull:
        field = updateTray_;
        break;
    default:
        break; // the logbook's own trouble: no field is at fault
    }
    if (!field)
        return;
    field->setFocus(Qt::OtherFocusReason);
    // QDateEdit is a QAbstractSpinBox too, so a date or odometer at fault is selected whole, ready
    // to be retyped.
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
}

void RecordCheckDialog::accept()
{
    // Stays false when check() refuses, when the recorder refuses, or when RunCommand catches a
    // throw.
    bool recorded = false;
    // OK is a slot: what the job or the logbook throws ends in the error box.
    RunCommand(this, [&] {
        const std::optional<CheckToRecord> made = check();
        if (!made)
            return;
        // Without a recorder the check counts as recorded, and the dialog closes.
        if (recorder_) {
            if (const std::optional<LogbookErrorKind> refused = recorder_(*made)) {
                FocusFieldAtFault(*refused);
                return;
            }
        }
        recorded = true;
    });
    // The dialog closes only once recorded; otherwise the user can correct the fields and press OK
    // again.
    if (recorded)
        QDialog::accept();
}

} // namespace korvane
