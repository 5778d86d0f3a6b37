#include "ui/placement/placement_window.h"

#include "core/slots.h"
#include "report/report_file.h"
#include "report/report_for_plan.h"
#include "report/report_moment.h"
#include "report/report_text.h"
#include "ui/kit/general_error.h"
#include "ui/kit/window_style.h"
#include "ui/kit/pictures.h"
#include "ui/placement/placement_fonts.h"
#include "ui/placement/placement_texts.h"
#include "ui/placement/spare_shims_dialog.h"
#include "ui/kit/result_grid.h"
#include "ui/placement/valve_map.h"
#include "ui/kit/screen_fit.h"
#include "logbook/logbook_location.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>
#include <QUrl>

#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

namespace korvane {

namespace {

constexpr int kLastRow = ResultGrid::kRows - 1;

void SetText(QLabel* label, const char* text)
{
    label->setText(QString::fromUtf8(text));
    label->adjustSize();
}

void WriteHeaders(ResultGrid* grid, const std::array<const char*, 4>& headers)
{
    for (int column = 1; column <= 4; ++column)
        grid->setCell(column, 0, QString::fromUtf8(headers[static_cast<std::size_t>(column - 1)]));
}

} // namespace

TForm3::TForm3(PlacementSource& source, QWidget* parent) : QWidget(parent), source_(source)
{
    setObjectName("Form3");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFont(PlacementFont());
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setFixedSize(832, 586);
    setWindowIcon(ProgramIcon());
    logbookGiven_ = LogbookLocation(std::nullopt);

    FitOnScreen(*this);
}

TForm3::~TForm3()
{
    // An aim field losing the focus as the widgets go would otherwise call
    // back into this window after its destructor has run.
    for (QLineEdit* field : aimFields_)
        if (field)
            field->disconnect(this);
}

// The window's controls are made when it is first shown: most runs never
// open it.
void TForm3::setVisible(bool visible)
{
    if (visible)
        BuildContent();
    QWidget::setVisible(visible);
}

void TForm3::BuildContent()
{
    if (map_)
        return;
    map_ = std::make_unique<ValveMap>(this);

    auto* warningPanel = new QFrame(this);
    warningPanel->setObjectName("Panel2");
    warningPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    warningPanel->setLineWidth(1);
    warningPanel->setGeometry(600, 4, 227, 200);

    warning_ = new QPlainTextEdit(warningPanel);
    warning_->setObjectName("Memo1");
    warning_->setReadOnly(true);
    warning_->setFrameStyle(QFrame::NoFrame);
    warning_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    warning_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoPalette = warning_->palette();
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
    warning_->setPalette(memoPalette);
    warning_->document()->setDocumentMargin(0);
    // The plan's aim points below the memo, a label and a field a side.
    warning_->setGeometry(3, 5, 221, 143);
    for (std::size_t side = 0; side < 2; ++side) {
        const int top = 151 + 23 * static_cast<int>(side);
        aimLabels_[side] = new QLabel(warningPanel);
        aimLabels_[side]->setObjectName(side == 0 ? "AimExhaustLabel" : "AimIntakeLabel");
        aimLabels_[side]->setGeometry(3, top + 2, 160, 17);
        aimFields_[side] = new QLineEdit(warningPanel);
        aimFields_[side]->setObjectName(side == 0 ? "AimExhaustField" : "AimIntakeField");
        aimFields_[side]->setMaxLength(4);
        aimFields_[side]->setGeometry(166, top, 56, 21);
        aimLabels_[side]->setBuddy(aimFields_[side]);
        connect(aimFields_[side], &QLineEdit::editingFinished, this,
                [this] { RunCommand(this, [&] { AimFieldEdited(); }); });
    }

    results_ = new QGroupBox(this);
    results_->setObjectName("GroupBox1");
    results_->setStyle(GroupBoxStyle());
    results_->setFont(PlacementBoldFont());
    results_->setGeometry(5, 209, 823, 337);

    newShimsCaption_ = new QLabel(results_);
    newShimsCaption_->setObjectName("Label38");
    newShimsCaption_->setFont(PlacementBoldFont());
    newShimsCaption_->move(8, 20);
    interchangeCaption_ = new QLabel(results_);
    interchangeCaption_->setObjectName("Label39");
    interchangeCaption_->setFont(PlacementBoldFont());
    interchangeCaption_->move(416, 20);

    newShims_ = new ResultGrid({20, 106, 92, 63, 113}, results_);
    newShims_->setObjectName("StringGrid1");
    newShims_->setFont(PlacementFont());
    newShims_->setGeometry(8, 37, 403, 292);
    interchanges_ = new ResultGrid({20, 108, 90, 66, 110}, results_);
    interchanges_->setObjectName("StringGrid2");
    interchanges_->setFont(PlacementFont());
    interchanges_->setGeometry(415, 37, 403, 292);

    save_ = new QPushButton(this);
    save_->setObjectName("Button2");
    save_->setFont(PlacementBoldFont());
    save_->setGeometry(309, 555, 204, 25);
    connect(save_, &QPushButton::clicked, this, [this] { RunCommand(this, [&] { Button2Click(); }); });

    // The plan's choices share the bottom row with the save button: the
    // plan on its left, the spare box on its right.
    planChoice_ = new QComboBox(this);
    planChoice_->setObjectName("PlanChoice");
    planChoice_->setFont(PlacementFont());
    planChoice_->setGeometry(8, 555, 296, 25);
    for (int item = 0; item < 3; ++item)
        planChoice_->addItem(QString());
    connect(planChoice_, &QComboBox::activated, this,
            [this](int item) { RunCommand(this, [&] { PlanChoiceChange(item); }); });

    spareShims_ = new QPushButton(this);
    spareShims_->setObjectName("SpareShimsButton");
    spareShims_->setFont(PlacementBoldFont());
    spareShims_->setGeometry(624, 555, 204, 25);
    connect(spareShims_, &QPushButton::clicked, this,
            [this] { RunCommand(this, [&] { SpareShimsButtonClick(); }); });

    setTabOrder(interchanges_, planChoice_);
    setTabOrder(planChoice_, save_);
    setTabOrder(save_, spareShims_);

    BuildPrintButton();
}

// Escape, wherever the focus is in the window, does what the close box does:
// the window is hidden.
void TForm3::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm3::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show is the window system restoring a window that was
    // never hidden: not an opening.
    if (!event->spontaneous())
        FormShow();
}

// Rebuilds everything from the valve set and the selection handed off just
// before, in the language in force now, with the job's plan and spare box.
// The window and its report keep this snapshot until the next opening.
void TForm3::FormShow()
{
    opened_ = source_.currentValveSet();
    hasOpening_ = true;
    openedBrand_ = source_.shownBrand();
    openedShimSize_ = source_.shownShimSize();
    language_ = opened_.settings.uiLanguage;
    sourceChanged_ = false;
    savedReport_.clear();
    aimRefusal_.clear();
    ApplyTexts();
    planChoice_->setCurrentIndex(static_cast<int>(source_.planStrategy()));
    ShowAimFields();
    for (ResultGrid* grid : {newShims_, interchanges_})
        grid->setCurrentCell(kLastRow, 4);

    map_->showCylinders(opened_.settings.cylinderCount);
    Replan();
}

void TForm3::ApplyTexts()
{
    const PlacementTexts& texts = PlacementTextsFor(language_);
    setWindowTitle(QString::fromUtf8(texts.windowCaption));
    results_->setTitle(QString::fromUtf8(texts.resultsGroup));
    map_->setTexts(texts);
    SetText(newShimsCaption_, texts.newShimsCaption);
    SetText(interchangeCaption_, texts.interchangeCaption);
    save_->setText(QString::fromUtf8(texts.saveButton));
    for (int item = 0; item < 3; ++item) {
        const auto index = static_cast<std::size_t>(item);
        planChoice_->setItemText(item, QString::fromUtf8(texts.planChoices[index]));
        planChoice_->setItemData(item, QString::fromUtf8(texts.planChoiceHints[index]), Qt::ToolTipRole);
    }
    planChoice_->setToolTip(QString::fromUtf8(texts.planChoiceHint));
    for (std::size_t side = 0; side < 2; ++side) {
        aimLabels_[side]->setText(QString::fromUtf8(texts.aimLabels[side]));
        aimFields_[side]->setToolTip(QString::fromUtf8(texts.aimHint));
        aimLabels_[side]->setToolTip(QString::fromUtf8(texts.aimHint));
    }
    spareShims_->setText(QString::fromUtf8(texts.spareShimsButton));
    spareShims_->setToolTip(QString::fromUtf8(texts.spareShimsHint));
    ShowPrintTexts();

    WriteHeaders(newShims_, texts.newShimHeaders);
    WriteHeaders(interchanges_, texts.interchangeHeaders);
}

void TForm3::ApplyLanguage(UiLanguage language)
{
    language_ = language;
    if (openDialog_)
        openDialog_->ApplyLanguage(language);
    if (!map_ || !hasOpening_)
        return;
    ApplyTexts();
    ShowPlan();
}

void TForm3::ShowSourceChanged(bool changed)
{
    sourceChanged_ = changed;
    if (map_ && hasOpening_)
        ShowMemo();
}

void TForm3::Button2Click()
{
    ResultsReport();
}

void TForm3::ResultsReport()
{
    BuildContent();
    // A failed report changes nothing: the user may simply save again.
    // An invalid SOURCE_DATE_EPOCH is an error like a failed write.
    try {
        // The opening's inputs, results and lists, in the language in force
        // now: the report names the valves itself.
        const UiLanguage language = source_.currentValveSet().settings.uiLanguage;
        ValveSet reported = hasOpening_ ? opened_ : source_.currentValveSet();
        reported.settings.uiLanguage = language;
        const ReportData data = ReportDataForPlan(
            reported, plan_, reportPlan_, reported.settings.brand,
            hasOpening_ ? openedBrand_ : source_.shownBrand(),
            hasOpening_ ? openedShimSize_ : source_.shownShimSize(), ReportMoment(), QLocale::system(),
            odometerUnit_);

        // The bare name: the file goes into the working folder itself, never
        // somewhere else when that folder has gone.
        const SavedReport saved = WriteReportFile(
            ReportFileName(data.language, QString::fromStdString(data.dateText)), ResultsReportLines(data));
        // Said whether or not a program shows it: opening may fail later.
        savedReport_ = QDir::toNativeSeparators(saved.path);
        if (hasOpening_)
            ShowMemo();
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(saved.path))) {
            const PlacementTexts& texts = PlacementTextsFor(data.language);
            QMessageBox box(QMessageBox::Information, QStringLiteral("Korvane"),
                            QString::fromUtf8(texts.reportSavedUnopened).arg(QDir::toNativeSeparators(saved.path)),
                            QMessageBox::Ok, this);
            box.exec();
        }
    } catch (const std::exception& error) {
        ShowGeneralError(this, QString::fromUtf8(error.what()));
    }
}

} // namespace korvane
