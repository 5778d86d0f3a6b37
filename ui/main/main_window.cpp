// TForm1: creation, the two commands, the results and the Enter key.

#include "ui/main/main_window.h"

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "core/number_text.h"
#include "ui/main/companion_windows.h"
#include "ui/kit/drop_down.h"
#include "ui/kit/general_error.h"
#include "ui/main/job_file_dialogs.h"
#include "ui/kit/label_fit.h"
#include "ui/kit/window_style.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/pictures.h"
#include "ui/kit/radio_group.h"
#include "ui/kit/slot_colour_qt.h"
#include "ui/kit/screen_fit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <exception>
#include <utility>

namespace korvane {

namespace {

// A fixed border with a system menu and a minimise box, no maximise box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                         | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

QString WindowTitle()
{
    return QStringLiteral("Korvane v" KORVANE_VERSION) + QString(45, QLatin1Char(' ')) + QStringLiteral("--=By Orlund=--");
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

std::string Text(const QString& text) { return text.toStdString(); }

// Result labels size themselves to their text, so a colour covers just the text.
void ShowText(QLabel* label, const std::string& text)
{
    label->setText(Text(text));
    FitToText(label);
}

void ShowBackground(QLabel* label, const std::optional<Rgb>& colour)
{
    if (!colour) {
        label->setAutoFillBackground(false);
        return;
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ToQColor(*colour));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

bool IsEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, kWindowFlags)
{
    setObjectName("Form1");
    setWindowTitle(WindowTitle());
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());
    setFixedSize(887, 705);

    BuildSettingsGroup();
    BuildCylinderGroups();
    BuildButtons();
    BuildBlankSheetButton();
    BuildCatalogueNotice();
    ConnectFieldRules();
    ConnectCatalogueSelection();
    connect(recalculateButton_, &QPushButton::clicked, this, [this] { RunCommand(this, [&] { Button1Click(); }); });
    connect(selectionButton_, &QPushButton::clicked, this, [this] { RunCommand(this, [&] { Button2Click(); }); });
    ConnectJobCommands();
    ConnectPictureKeys();

    // The start values. Numbers are read and written with "." whatever the locale
    // says (core/number_text.h), so there is no process-wide format to set.
    CalcSettings& settings = valveSet_.settings;
    settings.brand = Brand::Honda;
    settings.shimSize = 0;
    settings.uiLanguage = UiLanguage::Russian;
    settings.maxThickness = 2.9L;
    settings.minThickness = 1.2L;
    ApplyLanguage();

    ApplyTabOrder();
    WatchForEnter(this);

    FitOnScreen(*this);
    // A job never saved counts as changed once it differs from the start.
    savedJob_ = JobShown();
    WatchInputs();
}

TForm1::~TForm1() = default;

void TForm1::setCompanionWindows(CompanionWindows* companions) { companions_ = companions; }

void TForm1::BringSettingsInLine()
{
    CalcSettings& settings = valveSet_.settings;
    settings.selectionMode =
        selectionModeGroup_->itemIndex() == 1 ? SelectionMode::Full : SelectionMode::OutOfToleranceOnly;
    settings.allNew = allNewBox_->isChecked();
    settings.cylinderCount = CylinderCountShown();
}

void TForm1::BringInputsInLine()
{
    CalcSettings& settings = valveSet_.settings;
    settings.nominalExhaustText = Text(nominalExhaustField_->fieldText());
    settings.nominalIntakeText = Text(nominalIntakeField_->fieldText());
    settings.toleranceDigitExhaustText = Text(toleranceExhaustField_->fieldText());
    settings.toleranceDigitIntakeText = Text(toleranceIntakeField_->fieldText());
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotControls& controls = slots_[slot];
        SlotInputs& inputs = valveSet_.inputs[slot];
        inputs.measuredText = Text(controls.measuredField->fieldText());
        inputs.shimNumberText = Text(controls.shimNumberSelector->shownText());
        inputs.thicknessText = Text(controls.thicknessField->fieldText());
    }
}

ValveSet& TForm1::currentValveSet()
{
    BringSettingsInLine();
    BringInputsInLine();
    return valveSet_;
}

std::optional<Brand> TForm1::shownBrand() const
{
    const int item = brandSelector_->selectedItem();
    // A shim set names itself in the report in place of a brand.
    if (item < 0 || item >= kBrandCount)
        return std::nullopt;
    return static_cast<Brand>(item);
}

int TForm1::shownShimSize() const { return shimSizeGroup_->itemIndex(); }

// The recalculate command: its warnings come one box at a time; a text that
// does not read as a number stops it with the previous results still shown.
void TForm1::Button1Click()
{
    try {
        RecalculateShown([this](int, const std::string& text) {
            QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kInputWarningTitle), Text(text),
                            QMessageBox::Ok, this);
            box.exec();
        });
    } catch (const ParseError& error) {
        ShowGeneralError(this, QString::fromStdString(error.what()));
    }
}

void TForm1::RecalculateShown(const WarningSink& warn)
{
    BringSettingsInLine();
    BringInputsInLine();
    Recalculate(valveSet_, warn);
    ShowResults();
    resultsInputs_ = InputsShown();
    resultsStale_ = false;
    handOffDue_ = true;
    ShowResultsState();
    if (companions_)
        companions_->hidePlacement();
}

// Modeless, deleted once closed: the window (and whoever asked from afar)
// goes on while the box waits for its OK.
void TForm1::ShowWarningsWithoutWaiting(const QStringList& warnings)
{
    if (warnings.isEmpty())
        return;
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromUtf8(kInputWarningTitle),
                                warnings.join(QStringLiteral("\n\n")), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("RecalculateWarnings"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void TForm1::ShowResults()
{
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotResult& result = valveSet_.results.slotResults[slot];
        const SlotControls& controls = slots_[slot];
        ShowText(controls.deviationLabel, result.deviationText);
        ShowBackground(controls.deviationLabel, result.deviationColour);
        ShowText(controls.installedLabel, result.installedText);
        ShowText(controls.recommendedLabel, result.recommendedText);
        ShowText(controls.deviationAfterLabel, result.deviationAfterText);
    }
}

// The shim-selection command: one hand-off per recalculation.
void TForm1::Button2Click()
{
    // Results of inputs no longer shown are not handed off.
    if (!handOffDue_ || resultsStale_)
        return;
    BringSettingsInLine();
    HandOffSelection(valveSet_);
    if (companions_)
        companions_->showPlacement();
    handOffDue_ = false;
    ShowResultsState();
}

void TForm1::setPlanStrategy(PlanStrategy strategy)
{
    planStrategy_ = strategy;
    ShowWindowTitle();
}

void TForm1::setPlanAim(const PlanAimTexts& aim)
{
    planAim_ = aim;
    ShowWindowTitle();
}

void TForm1::setSpareShims(std::vector<SpareBoxEntry> spares)
{
    spareShims_ = std::move(spares);
    ShowWindowTitle();
}

// With a job file the title names it, and Qt marks unsaved changes at [*];
// without one it stays as it was.
void TForm1::ShowWindowTitle()
{
    if (jobPath_.isEmpty()) {
        setWindowTitle(WindowTitle());
        setWindowModified(false);
        return;
    }
    setWindowTitle(QFileInfo(jobPath_).fileName() + QStringLiteral("[*] - ") + WindowTitle());
    bool changed = true;
    try {
        changed = HasUnsavedJobChanges();
    } catch (const std::exception&) {
        // A field that cannot be read: counted as changed, as closing asks.
    }
    setWindowModified(changed);
}

// A click on the brand logo: the About window, modeless, never a second one.
void TForm1::Image1Click()
{
    if (companions_)
        companions_->showAbout();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Unsaved changes to the job are asked about first. Should the check
    // itself fail, the question is asked all the same.
    bool mayClose = false;
    RunCommand(this, [&] { mayClose = AllowDiscardingJob(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // The program ends with the main window, whatever else is open.
    if (companions_)
        companions_->closeAll();
    QWidget::closeEvent(event);
}

// Every control of the window, also those made later (a radio group's
// buttons), is watched for Enter. Only widgets take keys, and only widgets
// hold widgets, so other objects (models, validators) are passed over.
void TForm1::WatchForEnter(QObject* object)
{
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject* child : object->children())
        WatchForEnter(child);
}

// Enter works as the default button of a dialog: it recalculates from
// wherever the focus is, except on a push button, which it presses. The
// field keeping the focus keeps its text as typed (its rule runs on leaving).
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        WatchForEnter(static_cast<QChildEvent*>(event)->child());
        return false;
    }
    if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this
                                                        && HandleJobDrag(event))
        return true;
    if (!IsEnterKey(event))
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Other windows (the About and placement windows, message boxes, the
    // open list of a drop-down) have their own handling of Enter.
    if (!widget || widget->window() != this)
        return false;
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        if (button->isEnabled())
            button->click();
        return true;
    }
    RunCommand(this, [this] { Button1Click(); });
    return true;
}

} // namespace korvane
