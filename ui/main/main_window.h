#pragma once

#include "core/catalogue_in_force.h"
#include "core/settings.h"
#include "core/shim_set.h"
#include "core/slots.h"

#include "core/valve_set.h"
#include "calc/recalculation.h"
#include "calc/shim_plan.h"
#include "calc/spare_box.h"
#include "job/job.h"
#include "ui/kit/logbook_job_source.h"
#include "ui/kit/placement_source.h"
#include "ui/main/main_window_catalogue_texts.h"
#include "ui/sheet/sheet_commands.h"

#include <QWidget>

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace korvane {

class ClickablePicture;
class CompanionWindows;
class JobFileDialogs;
class DropDown;
class MaskedField;
class RadioGroup;

// The main window: settings, the inputs of the sixteen valves and their
// results. It owns the one valve set of the program for its whole life.
class TForm1 : public QWidget, public PlacementSource, public LogbookJobSource {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The About and placement windows, created after this one; they must
    // outlive every command of this window.
    void setCompanionWindows(CompanionWindows* companions);

    UiLanguage language() const { return valveSet_.settings.uiLanguage; }

    // Opens a job file into the window and recalculates; a file that is
    // refused is named in an error box and changes nothing.
    bool OpenJobFile(const QString& path);

    // Where the window asks for file names; Qt's standard dialogs unless
    // replaced (tests give their own answers).
    void setJobFileDialogs(std::unique_ptr<JobFileDialogs> dialogs);

    // Where BlankSheetButton asks for a printer and a PDF file's name: Qt's
    // standard dialogs unless replaced.
    void setSheetDialogs(SheetDialogs dialogs) { sheetDialogs_ = std::move(dialogs); }

    // The job file the window's job was last opened from or saved to.
    QString jobFile() const override { return jobPath_; }

    ValveSet& currentValveSet() override;
    std::optional<Brand> shownBrand() const override;
    int shownShimSize() const override;
    PlanStrategy planStrategy() const override { return planStrategy_; }
    std::vector<SpareBoxEntry> spareShims() const override { return spareShims_; }
    void setPlanStrategy(PlanStrategy strategy) override;
    void setSpareShims(std::vector<SpareBoxEntry> spares) override;
    PlanAimTexts planAim() const override { return planAim_; }
    void setPlanAim(const PlanAimTexts& aim) override;
    std::string jobEngine() const override { return jobEngine_; }
    std::optional<std::int64_t> jobOdometer() const override { return jobOdometer_; }
    void setJobEngine(const std::string& name) override { jobEngine_ = name; }

    // Whether the results shown belong to inputs the window no longer shows:
    // an input changed after the last recalculation.
    bool resultsOutOfDate() const { return resultsStale_; }

    // Ctrl+O, Ctrl+S and Ctrl+Shift+S on another window of the program act
    // on this window's job.
    void AddJobShortcutsTo(QWidget* window);
    // Ctrl+L on another window of the program switches the language as it
    // does here.
    void AddLanguageKeyTo(QWidget* window);

    Job currentJob() const override { return JobShown(); }
    bool openRecordedJob(const QByteArray& jobText, const QString& title) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The seven controls bound to one valve slot.
    struct SlotControls {
        MaskedField* measuredField = nullptr;
        DropDown* shimNumberSelector = nullptr;
        MaskedField* thicknessField = nullptr;
        QLabel* deviationLabel = nullptr;
        QLabel* installedLabel = nullptr;
        QLabel* recommendedLabel = nullptr;
        QLabel* deviationAfterLabel = nullptr;
    };

    // Building the window (main_window_layout.cpp).
    void BuildSettingsGroup();
    void BuildCylinderGroups();
    void BuildButtons();
    void ApplyTabOrder();
    void WatchForEnter(QObject* object);

    // Commands (main_window.cpp).
    void Button1Click();
    // Recalculate itself, its warnings going to `warn`; throws ParseError
    // with the previous results still shown.
    void RecalculateShown(const WarningSink& warn);
    // The warnings, in one box that leaves the window working while it is open.
    void ShowWarningsWithoutWaiting(const QStringList& warnings);
    void Button2Click();
    void Image1Click();
    void BringSettingsInLine();
    void BringInputsInLine();
    void ShowResults();

    // Field rules (field_rule_handlers.cpp).
    void ConnectFieldRules();
    void NominalFieldExit(MaskedField* field, const char* resetText);
    void ToleranceFieldExit(MaskedField* field);
    void MeasuredFieldExit(int slot);
    void ThicknessFieldExit(int slot);
    void ShimNumberSelectorChange(int slot);
    void ShimNumberSelectorExit(int slot);
    void ValidateAllInputs();

    // Brand, shim size and cylinders (catalogue_selection.cpp).
    void ConnectCatalogueSelection();
    void ComboBox17Click();
    void ComboBox17Change();
    void ShowBrandLook(Brand brand);
    // The mechanic's shim sets in the brand selector, after the four makers
    // (main_window_shim_sets.cpp).
    void BuildShimSetControls();
    void FillBrandSelector();
    // The stored sets, read again (the user's, then the shipped kits).
    void LoadStoredShimSets();
    // The set of a selector item; none for a maker's.
    std::shared_ptr<const ShimSet> ShimSetOfItem(int item) const;
    int ItemOfShimSet(const ShimSet& set);
    void ShowShimSetLook(const ShimSet& set);
    void OpenShimSetsDialog();
    void OfferToStoreJobsShimSet(const ShimSet& set);
    void ApplyCatalogue();
    // To or from a shim set: every installed shim carried over by
    // CarryToCatalogue, and the notice of what that changed.
    // Returns the notice, none when no valve in use changed.
    std::optional<CatalogueChangeNotice> CarryShimsToCatalogue(const CatalogueInForce& from,
                                                               const CatalogueInForce& to);
    void BuildCatalogueNotice();
    void ShowCatalogueNotice();
    void RadioGroup2Click(int item);
    int CylinderCountShown() const;

    // What a recalculation reads: the texts as the fields hold them (their
    // rules may not have run yet), the items shown, and the brand and size
    // in force.
    struct RecalculationInputs {
        Job shown;
        Brand brandInForce = Brand::Honda;
        int shimSizeInForce = 0;
        std::optional<ShimSet> shimSetInForce;
        friend bool operator==(const RecalculationInputs&, const RecalculationInputs&) = default;
    };

    // Results and the inputs they belong to (main_window_results_state.cpp).
    void WatchInputs();
    RecalculationInputs InputsShown() const;
    void NoteInputChange();
    void ShowResultsState();
    void ShowWindowTitle();

    // Job files (main_window_job.cpp).
    void ConnectJobCommands();
    Job JobShown() const;
    void ShowJob(const Job& job);
    void OpenJobCommand();
    bool SaveJob();
    bool SaveJobAs();
    bool SaveJobTo(const QString& path);
    void TakeJobFile(const QString& path);
    void ShowJobFileHint();
    bool HasUnsavedJobChanges() const;
    bool AllowDiscardingJob();
    bool HandleJobDrag(QEvent* event);

    // The blank measuring sheet (main_window_sheet.cpp).
    void BuildBlankSheetButton();
    void ShowBlankSheetTexts();
    SheetPainter BlankSheetPainter() const;
    void PrintBlankSheet();
    void SaveBlankSheetAsPdf();
    // The logbook (main_window_logbook.cpp).
    void ConnectLogbookCommand();
    // The phone at the bike (main_window_phone.cpp); the desk the phone
    // reaches sets the fields as the window's own rules do.
    void ConnectPhoneCommand();
    friend class MainWindowPhoneDesk;

    // Interface language (main_window_language.cpp).
    void ApplyLanguage();
    void Image5Click();
    void Image6Click();
    void SwitchLanguage(UiLanguage language);
    void ConnectPictureKeys();

    ValveSet valveSet_;

    // Settings group.
    QGroupBox* settingsGroup_ = nullptr;       // GroupBox1
    MaskedField* nominalExhaustField_ = nullptr; // MaskEdit1
    MaskedField* nominalIntakeField_ = nullptr;  // MaskEdit2
    MaskedField* toleranceExhaustField_ = nullptr; // MaskEdit5
    MaskedField* toleranceIntakeField_ = nullptr;  // MaskEdit7
    RadioGroup* selectionModeGroup_ = nullptr; // RadioGroup1
    QCheckBox* allNewBox_ = nullptr;           // CheckBox1
    RadioGroup* cylinderGroup_ = nullptr;      // RadioGroup2
    DropDown* brandSelector_ = nullptr;        // ComboBox17
    RadioGroup* shimSizeGroup_ = nullptr;      // RadioGroup3
    std::array<ClickablePicture*, kBrandCount> logos_{}; // by Brand
    ClickablePicture* russianFlag_ = nullptr;  // Image5
    ClickablePicture* englishFlag_ = nullptr;  // Image6

    // Cylinder groups, by cylinder - 1.
    std::array<QGroupBox*, 4> inputGroups_{};
    std::array<QGroupBox*, 4> resultGroups_{};
    SlotArray<SlotControls> slots_;

    QPushButton* recalculateButton_ = nullptr; // Button1
    QPushButton* selectionButton_ = nullptr;   // Button2
    QPushButton* openJobButton_ = nullptr;
    QPushButton* saveJobButton_ = nullptr;
    QPushButton* blankSheetButton_ = nullptr;
    QMenu* blankSheetMenu_ = nullptr;
    SheetDialogs sheetDialogs_ = StandardSheetDialogs();
    QPushButton* logbookButton_ = nullptr;
    QPushButton* phoneButton_ = nullptr;
    QPushButton* shimSetsButton_ = nullptr;
    // The set's name where the logo of a brand would be.
    QLabel* shimSetLogo_ = nullptr;
    // The sets the brand selector lists after the makers: the stored ones,
    // then those of jobs opened this session that are not stored.
    std::vector<std::shared_ptr<const ShimSet>> shimSets_;
    // The catalogue whose numbers the selectors list: the one a change of
    // catalogue carries the installed shims from.
    CatalogueInForce listedCatalogue_{Brand::Honda, 0};
    // What the last change of catalogue to or from a set did to the installed
    // shims: a bar over the top of the results, until it is closed, the
    // catalogue changes again or a job is opened.
    QFrame* catalogueNotice_ = nullptr;
    QLabel* catalogueNoticeText_ = nullptr;
    QToolButton* catalogueNoticeClose_ = nullptr;
    std::optional<CatalogueChangeNotice> catalogueChange_;

    CompanionWindows* companions_ = nullptr;

    // The inputs of the results shown (none before the first recalculation),
    // whether they differ from the inputs shown now, and whether the
    // selection command waits for its one hand-off of these results.
    std::optional<RecalculationInputs> resultsInputs_;
    bool resultsStale_ = false;
    bool handOffDue_ = false;
    bool inputsWatched_ = false;

    // The job file, and the job as last opened or saved (at start: the start
    // values), to tell whether closing would lose anything.
    std::unique_ptr<JobFileDialogs> jobFileDialogs_;
    QString jobPath_;
    QString lastJobFolder_;
    std::optional<Job> savedJob_;
    // The planning choices a job file carries for the placement window.
    PlanStrategy planStrategy_ = PlanStrategy::Exact;
    std::vector<SpareBoxEntry> spareShims_;
    PlanAimTexts planAim_;
    // The clearances measured after fitting that the opened job holds: the
    // window has no field for them, so they are kept and saved again.
    SlotArray<std::string> clearanceAfterTexts_;
    // The logbook's engine and odometer the opened job names, kept as they
    // are and saved again.
    std::string jobEngine_;
    std::optional<std::int64_t> jobOdometer_;
};

} // namespace korvane
