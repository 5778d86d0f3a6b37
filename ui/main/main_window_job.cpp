// Job files in the main window: open, save, save as, a dropped file, and the
// question before unsaved changes are lost. A file is read and checked whole
// (job/) before any control changes.

#include "ui/main/main_window.h"

#include "core/catalogue_fit.h"
#include "core/catalogue_in_force.h"
#include "core/field_rules.h"
#include "core/number_text.h"
#include "core/shim_catalogue.h"
#include "job/job_aim.h"
#include "job/job_reader.h"
#include "job/job_valve_set.h"
#include "job/job_writer.h"
#include "ui/kit/drop_down.h"
#include "ui/kit/general_error.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"
#include "ui/main/job_file_dialogs.h"
#include "ui/main/main_window_job_texts.h"
#include "ui/main/main_window_texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <iterator>
#include <variant>

namespace korvane {

namespace {

constexpr std::array<int, 3> kCylinderCounts{1, 2, 4};

std::string TextOf(const MaskedField* field) { return field->fieldText().toStdString(); }

// The one local job file a drag carries, or an empty text.
QString DraggedJobFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return path.endsWith(QString::fromLatin1(kJobFileExtension), Qt::CaseInsensitive) ? path : QString();
}

} // namespace

void TForm1::ConnectJobCommands()
{
    jobFileDialogs_ = std::make_unique<StandardJobFileDialogs>();
    lastJobFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    setAcceptDrops(true);

    connect(openJobButton_, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { OpenJobCommand(); }); });
    connect(saveJobButton_, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { SaveJob(); }); });
    AddJobShortcutsTo(this);
    ConnectLogbookCommand();
    ConnectPhoneCommand();
}

// The job's keys on a window; the command runs here, its boxes and dialogs
// over this window.
void TForm1::AddJobShortcutsTo(QWidget* window)
{
    const auto shortcut = [this, window](const QKeySequence& keys, const std::function<void()>& command) {
        auto* made = new QShortcut(keys, window);
        connect(made, &QShortcut::activated, this, [this, command] { RunCommand(this, command); });
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenJobCommand(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveJob(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveJobAs(); });
}

void TForm1::setJobFileDialogs(std::unique_ptr<JobFileDialogs> dialogs) { jobFileDialogs_ = std::move(dialogs); }

// The job as the window shows it, each field as its rule would leave it when
// the focus moves on, the brand and size as their leave rules would put them
// in force.
Job TForm1::JobShown() const
{
    Job job;
    job.brand = brandSelector_->hasSelectedItem() ? static_cast<Brand>(brandSelector_->selectedItem()) : Brand::Honda;
    job.shimSize = std::clamp(shimSizeGroup_->itemIndex(), 0, kShimSizeCount - 1);
    if (const auto set = ShimSetOfItem(brandSelector_->selectedItem())) {
        job.brand = Brand::Honda;
        job.shimSize = 0;
        job.shimSet = *set;
    }
    job.nominalExhaustText = NominalRule(TextOf(nominalExhaustField_), "0.20");
    job.nominalIntakeText = NominalRule(TextOf(nominalIntakeField_), "0.15");
    job.toleranceDigitExhaustText = ToleranceRule(TextOf(toleranceExhaustField_));
    job.toleranceDigitIntakeText = ToleranceRule(TextOf(toleranceIntakeField_));
    job.selectionMode = selectionModeGroup_->itemIndex() == 1 ? SelectionMode::Full : SelectionMode::OutOfToleranceOnly;
    job.allNew = allNewBox_->isChecked();
    job.cylinderCount = CylinderCountShown();

    const CatalogueInForce catalogue = CatalogueOfJob(job);
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotControls& controls = slots_[slot];
        SlotInputs inputs;
        inputs.measuredText = MeasuredRule(TextOf(controls.measuredField));
        inputs.shimNumberText = controls.shimNumberSelector->shownText().toStdString();
        inputs.thicknessText = TextOf(controls.thicknessField);
        job.valves[slot] = FitToCatalogue(inputs, catalogue);
    }
    job.plan = planStrategy_;
    // An aim the settings shown no longer allow (a nominal or tolerance
    // changed after it was set) is not saved: the file would be refused.
    if (AimInsideTolerance(planAim_.exhaust, job.nominalExhaustText, job.toleranceDigitExhaustText))
        job.aimExhaustText = planAim_.exhaust;
    if (AimInsideTolerance(planAim_.intake, job.nominalIntakeText, job.toleranceDigitIntakeText))
        job.aimIntakeText = planAim_.intake;
    job.clearanceAfterTexts = clearanceAfterTexts_;
    job.engine = jobEngine_;
    job.odometer = jobOdometer_;
    // A job file's box holds numbers of its own catalogue only, in the box's
    // order; the others stay in the window's box, unused, and are not saved.
    std::copy_if(spareShims_.begin(), spareShims_.end(), std::back_inserter(job.spares),
                 [&catalogue](const SpareBoxEntry& entry) { return catalogue.Has(entry.shim); });
    return job;
}

// Sets every control as if the user had entered the job: brand and size
// first, so that the lists are right, then the settings, then each valve.
void TForm1::ShowJob(const Job& job)
{
    if (job.shimSet) {
        const int item = ItemOfShimSet(*job.shimSet);
        brandSelector_->selectItem(item);
        ShowShimSetLook(*job.shimSet);
        valveSet_.settings.shimSet = ShimSetOfItem(item);
    } else {
        brandSelector_->selectItem(static_cast<int>(job.brand));
        ShowBrandLook(job.brand);
        shimSizeGroup_->setItemIndex(job.shimSize);
        valveSet_.settings.shimSet.reset();
    }
    valveSet_.settings.brand = job.brand;
    ApplyCatalogue();
    // The valves the notice would speak of give way to the job's.
    catalogueChange_.reset();
    ShowCatalogueNotice();

    nominalExhaustField_->setFieldText(QString::fromStdString(job.nominalExhaustText));
    nominalIntakeField_->setFieldText(QString::fromStdString(job.nominalIntakeText));
    toleranceExhaustField_->setFieldText(QString::fromStdString(job.toleranceDigitExhaustText));
    toleranceIntakeField_->setFieldText(QString::fromStdString(job.toleranceDigitIntakeText));
    selectionModeGroup_->setItemIndex(job.selectionMode == SelectionMode::Full ? 1 : 0);
    allNewBox_->setChecked(job.allNew);
    const auto cylinderItem = static_cast<int>(
        std::find(kCylinderCounts.begin(), kCylinderCounts.end(), job.cylinderCount) - kCylinderCounts.begin());
    cylinderGroup_->setItemIndex(cylinderItem);
    RadioGroup2Click(cylinderItem);

    const std::vector<ShimNumber> numbers = CatalogueInForce::Of(valveSet_.settings).SelectorNumbers();
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotInputs& inputs = job.valves[slot];
        const SlotControls& controls = slots_[slot];
        controls.measuredField->setFieldText(QString::fromStdString(inputs.measuredText));
        if (inputs.shimNumberText == kBlankItem) {
            controls.shimNumberSelector->selectItem(0);
            controls.thicknessField->setFieldText(QString::fromStdString(inputs.thicknessText));
        } else {
            const ShimNumber number = ParseInteger(inputs.shimNumberText);
            const auto found = std::find(numbers.begin(), numbers.end(), number);
            controls.shimNumberSelector->selectItem(1 + static_cast<int>(found - numbers.begin()));
        }
        ShimNumberSelectorChange(slot);
    }
    planStrategy_ = job.plan;
    planAim_ = {job.aimExhaustText, job.aimIntakeText};
    spareShims_ = job.spares;
    clearanceAfterTexts_ = job.clearanceAfterTexts;
    jobEngine_ = job.engine;
    jobOdometer_ = job.odometer;
}

bool TForm1::OpenJobFile(const QString& path)
{
    const JobReading reading = ReadJobFile(path);
    if (const auto* error = std::get_if<JobError>(&reading)) {
        ShowGeneralError(this, QDir::toNativeSeparators(path) + QStringLiteral(": ")
                                   + QString::fromStdString(JobErrorText(*error, language())));
        return false;
    }
    const Job& job = std::get<Job>(reading);
    ShowJob(job);
    Button1Click();
    TakeJobFile(path);
    if (job.shimSet)
        OfferToStoreJobsShimSet(*job.shimSet);
    return true;
}

void TForm1::OpenJobCommand()
{
    if (!AllowDiscardingJob())
        return;
    const QString path = jobFileDialogs_->fileToOpen(this, lastJobFolder_, language());
    if (!path.isEmpty())
        OpenJobFile(path);
}

bool TForm1::SaveJob()
{
    if (jobPath_.isEmpty())
        return SaveJobAs();
    return SaveJobTo(jobPath_);
}

bool TForm1::SaveJobAs()
{
    const QString offered = jobPath_.isEmpty()
                                ? QDir(lastJobFolder_).filePath(
                                      QString::fromUtf8(MainWindowJobTextsFor(language()).untitledName))
                                : jobPath_;
    const QString path = jobFileDialogs_->fileToSave(this, offered, language());
    return !path.isEmpty() && SaveJobTo(path);
}

bool TForm1::SaveJobTo(const QString& path)
{
    const Job job = JobShown();
    if (const std::optional<JobError> error = SaveJobFile(path, job)) {
        ShowGeneralError(this, QDir::toNativeSeparators(path) + QStringLiteral(": ")
                                   + QString::fromStdString(JobErrorText(*error, language())));
        return false;
    }
    TakeJobFile(path);
    const std::vector<SpareBoxEntry> leftOut = UnusableSpareEntries(
        SpareBox{spareShims_}, CatalogueOfJob(job));
    if (!leftOut.empty()) {
        QStringList numbers;
        for (const SpareBoxEntry& entry : leftOut)
            numbers << QString::number(entry.shim);
        QMessageBox box(QMessageBox::Information, QStringLiteral("Korvane"),
                        QString::fromUtf8(MainWindowJobTextsFor(language()).sparesLeftOut)
                            .arg(QDir::toNativeSeparators(path), numbers.join(QStringLiteral(", "))),
                        QMessageBox::Ok, this);
        box.exec();
    }
    return true;
}

// The file the job now lives in: Save writes there, the dialogs start beside it.
void TForm1::TakeJobFile(const QString& path)
{
    jobPath_ = QFileInfo(path).absoluteFilePath();
    lastJobFolder_ = QFileInfo(jobPath_).absolutePath();
    savedJob_ = JobShown();
    ShowJobFileHint();
    ShowWindowTitle();
}

void TForm1::ShowJobFileHint()
{
    if (jobPath_.isEmpty()) {
        for (const LanguageText& hint : MainWindowHints())
            if (saveJobButton_->objectName() == QLatin1String(hint.objectName))
                saveJobButton_->setToolTip(QString::fromUtf8(hint.text(language())));
        return;
    }
    saveJobButton_->setToolTip(QString::fromUtf8(MainWindowJobTextsFor(language()).saveHintWithFile)
                                   .arg(QDir::toNativeSeparators(jobPath_)));
}

bool TForm1::HasUnsavedJobChanges() const { return !savedJob_ || JobShown() != *savedJob_; }

// Whether the job shown may go: nothing unsaved, or the user chose to save
// it (and the save went through) or to discard it.
bool TForm1::AllowDiscardingJob()
{
    bool changed = true;
    try {
        changed = HasUnsavedJobChanges();
    } catch (const std::exception&) {
        // A field that cannot be read: ask, and let Save report it.
    }
    if (!changed)
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Korvane"),
                    QString::fromUtf8(MainWindowJobTextsFor(language()).closeQuestion),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveJob();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// A job file dragged over the window or any of its controls opens it (the
// window's event filter watches them all); other drags go to the control as
// before (a field takes dropped text).
bool TForm1::HandleJobDrag(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DraggedJobFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DraggedJobFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        // The drag source waits for the drop to return: open after it.
        QMetaObject::invokeMethod(this, [this, path] {
            RunCommand(this, [this, path] {
                if (AllowDiscardingJob())
                    OpenJobFile(path);
            });
        }, Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

} // namespace korvane
