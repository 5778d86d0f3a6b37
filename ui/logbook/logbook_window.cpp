// The logbook window: its controls, its languages and what it shows.

#include "ui/logbook/logbook_window.h"

#include "core/slots.h"
#include "logbook/engine_drift.h"
#include "logbook/history_listing.h"
#include "ui/database/database_setting.h"
#include "ui/kit/general_error.h"
#include "ui/kit/window_placement.h"
#include "ui/logbook/database_setting_dialog.h"
#include "ui/logbook/logbook_texts.h"
#include "ui/logbook/tray_page.h"
#include "ui/logbook/tray_texts.h"
#include "ui/logbook/trend_chart.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

namespace korvane {

namespace {

// The size the window opens at where the screen allows it; on a smaller one
// it takes the screen's free area.
constexpr QSize kDesignSize(1280, 720);
// Small enough for the window to fit a screen of 1024 x 600 with a status
// line below.
constexpr QSize kChartMinimum(360, 200);

QTableWidgetItem* CellOf(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QString Mm(std::optional<std::int64_t> micrometres)
{
    return micrometres ? QString::fromStdString(MillimetreText(*micrometres)) : QString();
}

QPushButton* Button(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// A read-only table of whole rows, Tab leaving it.
QTableWidget* Table(const char* name, int columns, QWidget* parent)
{
    auto* table = new QTableWidget(0, columns, parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    // Rows a line of text high with a little air, not the style's 30 pixels:
    // five of each table's rows show with the chart on a screen of 768 lines.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Every column as wide as its contents, the last one filling what is left
// (sizing to the contents takes the stretch away until it is set again).
void FitColumns(QTableWidget& table)
{
    QHeaderView& header = *table.horizontalHeader();
    header.setStretchLastSection(false);
    table.resizeColumnsToContents();
    header.setStretchLastSection(true);
}

// A group holding one list or table with rows of buttons under it; each row
// is as wide as the group, its buttons sharing it.
void FillGroup(QGroupBox* group, QWidget* content, std::initializer_list<std::initializer_list<QPushButton*>> rows)
{
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(content);
    for (const auto& buttons : rows) {
        auto* row = new QHBoxLayout;
        for (QPushButton* button : buttons)
            row->addWidget(button);
        layout->addLayout(row);
    }
}

// A splitter of `parts`, each with the size it starts at. Each keeps its
// share as the window grows or shrinks (and the share the mechanic gives it
// by dragging); it can be made small but never closed.
QSplitter* Splitter(const char* name, Qt::Orientation orientation,
                    std::initializer_list<std::pair<QWidget*, int>> parts)
{
    auto* splitter = new QSplitter(orientation);
    splitter->setObjectName(QString::fromLatin1(name));
    splitter->setChildrenCollapsible(false);
    QList<int> sizes;
    for (const auto& [part, size] : parts) {
        splitter->addWidget(part);
        sizes << size;
    }
    // With no stretch factor set, the splitter shares out its room in
    // proportion to these sizes.
    splitter->setSizes(sizes);
    return splitter;
}

} // namespace

LogbookWindow::LogbookWindow(LogbookJobSource& jobs, std::function<UiLanguage()> currentLanguage,
                             const QString& location, QWidget* parent)
    : QWidget(parent), jobs_(jobs), currentLanguage_(std::move(currentLanguage)),
      given_(location), location_(WindowLogbookLocation(location))
{
    setObjectName("LogbookWindow");
    BuildControls();
    ApplyTexts();
    ShowHistory();
}

LogbookWindow::~LogbookWindow() = default;

UiLanguage LogbookWindow::language() const { return currentLanguage_(); }

QChart* LogbookWindow::chart() const { return chartView_->chart(); }

void LogbookWindow::BuildControls()
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("LogbookTabs");
    auto* enginePage = new QWidget(tabs_);
    enginePage->setObjectName("EnginePage");
    trayPage_ = new TrayPage(
        [this] { return location_; }, [this](bool write) { return OpenLogbook(write); },
        [this](const LogbookError& error) { ShowError(error); }, tabs_);
    tabs_->addTab(enginePage, QString());
    tabs_->addTab(trayPage_, QString());
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->addWidget(tabs_);
    BuildReachControls(windowLayout);

    engineGroup_ = new QGroupBox(this);
    engineList_ = new QListWidget(engineGroup_);
    engineList_->setObjectName("EngineList");
    addEngineButton_ = Button("AddEngineButton", engineGroup_);
    editEngineButton_ = Button("EditEngineButton", engineGroup_);
    deleteEngineButton_ = Button("DeleteEngineButton", engineGroup_);
    databaseButton_ = Button("DatabaseButton", engineGroup_);
    FillGroup(engineGroup_, engineList_, {{addEngineButton_, editEngineButton_}, {deleteEngineButton_, databaseButton_}});

    valveGroup_ = new QGroupBox(this);
    valveList_ = new QListWidget(valveGroup_);
    valveList_->setObjectName("ValveList");
    valveList_->setSelectionMode(QAbstractItemView::SingleSelection);
    FillGroup(valveGroup_, valveList_, {});

    checkGroup_ = new QGroupBox(this);
    checkTable_ = Table("CheckTable", 6, checkGroup_);
    checkTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    checkTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    recordButton_ = Button("RecordButton", checkGroup_);
    openCheckButton_ = Button("OpenCheckButton", checkGroup_);
    deleteCheckButton_ = Button("DeleteCheckButton", checkGroup_);
    exportCsvButton_ = Button("ExportCsvButton", checkGroup_);
    exportJsonButton_ = Button("ExportJsonButton", checkGroup_);
    FillGroup(checkGroup_, checkTable_,
              {{recordButton_, openCheckButton_, deleteCheckButton_}, {exportCsvButton_, exportJsonButton_}});

    chartView_ = new QChartView(new QChart, this);
    chartView_->setObjectName("TrendChart");
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(kChartMinimum);
    chartView_->chart()->legend()->setAlignment(Qt::AlignBottom);
    // The plot takes what the titles, axes and legend leave; the legend's
    // six names fit in one line of a chart 560 pixels wide (a screen of
    // 1024) in both languages.
    chartView_->chart()->setMargins(QMargins(4, 4, 4, 4));
    QFont legendFont = chartView_->chart()->legend()->font();
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.9);
    chartView_->chart()->legend()->setFont(legendFont);

    driftGroup_ = new QGroupBox(this);
    driftTable_ = Table("DriftTable", 8, driftGroup_);
    driftTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    driftTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    FillGroup(driftGroup_, driftTable_, {});

    // The chart large, beside what picks what it shows, and every table
    // with rows enough to read on a screen of 768 lines: the engines and the
    // valve to chart side by side over the checks on the left, the chart on
    // the right, and the drift table, whose eight columns want the width,
    // under both. The splitters give the mechanic the room where he wants it.
    auto* pickers = new QWidget(enginePage);
    pickers->setObjectName("EngineAndValvePickers");
    auto* pickersLayout = new QHBoxLayout(pickers);
    pickersLayout->setContentsMargins(0, 0, 0, 0);
    pickersLayout->addWidget(engineGroup_, 3);
    pickersLayout->addWidget(valveGroup_, 2);
    auto* left = Splitter("LogbookListsSplitter", Qt::Vertical, {{pickers, 150}, {checkGroup_, 310}});
    auto* top = Splitter("LogbookChartSplitter", Qt::Horizontal, {{left, 560}, {chartView_, 780}});
    auto* page = Splitter("LogbookDriftSplitter", Qt::Vertical, {{top, 460}, {driftGroup_, 210}});
    auto* layout = new QVBoxLayout(enginePage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    // Every slot runs through the program's guard, as the main window's
    // commands do: an exception from a check's job or values ends in the
    // error box and the window carries on, never crossing Qt.
    const auto guarded = [this](std::function<void()> work) {
        return [this, work = std::move(work)] { RunCommand(this, work); };
    };
    // A tab shows what the last reading brought: switching reads nothing.
    connect(engineList_, &QListWidget::currentRowChanged, this, guarded([this] { ShowEngine(); }));
    // The chart follows the valve picked in the list or in the drift table.
    connect(valveList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (const QListWidgetItem* item = valveList_->item(row))
            RunCommand(this, [this, slot = item->data(Qt::UserRole).toInt()] { FocusValve(slot); });
    });
    connect(driftTable_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (const QTableWidgetItem* item = driftTable_->item(row, 0))
            RunCommand(this, [this, slot = item->data(Qt::UserRole).toInt()] { FocusValve(slot); });
    });
    connect(checkTable_, &QTableWidget::cellDoubleClicked, this, guarded([this] { openSelectedCheck(); }));
    connect(addEngineButton_, &QPushButton::clicked, this, guarded([this] { AddEngine(); }));
    connect(editEngineButton_, &QPushButton::clicked, this, guarded([this] { EditEngine(); }));
    connect(deleteEngineButton_, &QPushButton::clicked, this, guarded([this] { deleteSelectedEngine(); }));
    connect(databaseButton_, &QPushButton::clicked, this, guarded([this] { ChooseDatabase(); }));
    connect(recordButton_, &QPushButton::clicked, this, guarded([this] { recordJob(); }));
    connect(openCheckButton_, &QPushButton::clicked, this, guarded([this] { openSelectedCheck(); }));
    connect(deleteCheckButton_, &QPushButton::clicked, this, guarded([this] { deleteSelectedCheck(); }));
    connect(exportCsvButton_, &QPushButton::clicked, this, guarded([this] { ExportCommand(false); }));
    connect(exportJsonButton_, &QPushButton::clicked, this, guarded([this] { ExportCommand(true); }));

    setTabOrder(engineList_, addEngineButton_);
    setTabOrder(addEngineButton_, editEngineButton_);
    setTabOrder(editEngineButton_, deleteEngineButton_);
    setTabOrder(deleteEngineButton_, databaseButton_);
    setTabOrder(databaseButton_, checkTable_);
    setTabOrder(checkTable_, recordButton_);
    setTabOrder(recordButton_, openCheckButton_);
    setTabOrder(openCheckButton_, deleteCheckButton_);
    setTabOrder(deleteCheckButton_, exportCsvButton_);
    setTabOrder(exportCsvButton_, exportJsonButton_);
    setTabOrder(exportJsonButton_, valveList_);
    setTabOrder(valveList_, driftTable_);

    // The window manager places it (made as the main window's child, the
    // window is already made when it turns into a window of its own, and a
    // place given now would be taken as its inside's, its title bar above the
    // screen).
    SizeToScreen(*this, kDesignSize);
}

void LogbookWindow::applyLanguage()
{
    ApplyTexts();
    // What is shown carries words too: the valve names, the warnings, the
    // chart's axes (an empty chart's too), and the columns fit the new words.
    ShowHistory();
}

void LogbookWindow::ApplyTexts()
{
    const UiLanguage uiLanguage = language();
    const LogbookTexts& texts = LogbookTextsFor(uiLanguage);
    const auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };
    setWindowTitle(text(texts.title));
    const TrayTexts& trayTexts = TrayTextsFor(uiLanguage);
    tabs_->setTabText(0, text(trayTexts.logbookTab));
    tabs_->setTabText(1, text(trayTexts.trayTab));
    tabs_->setTabToolTip(1, text(trayTexts.trayTabHint));
    trayPage_->applyLanguage(uiLanguage);
    engineGroup_->setTitle(text(texts.engines));
    checkGroup_->setTitle(text(texts.checks));
    valveGroup_->setTitle(text(texts.valves));
    driftGroup_->setTitle(text(texts.drift));
    const struct {
        QPushButton* button;
        const char* caption;
        const char* hint;
    } buttons[]{
        {addEngineButton_, texts.addEngine, texts.addEngineHint},
        {editEngineButton_, texts.editEngine, texts.editEngineHint},
        {deleteEngineButton_, texts.deleteEngine, texts.deleteEngineHint},
        {recordButton_, texts.record, texts.recordHint},
        {openCheckButton_, texts.openCheck, texts.openCheckHint},
        {deleteCheckButton_, texts.deleteCheck, texts.deleteCheckHint},
        {exportCsvButton_, texts.exportCsv, texts.exportCsvHint},
        {exportJsonButton_, texts.exportJson, texts.exportJsonHint},
    };
    for (const auto& entry : buttons) {
        entry.button->setText(text(entry.caption));
        entry.button->setToolTip(text(entry.hint));
    }
    LabelDatabaseButton(databaseButton_, uiLanguage);
    valveList_->setToolTip(text(texts.valvesHint));
    ApplyReachTexts();
}

// The texts in the language of now, and the logbook read once.
void LogbookWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ApplyTexts();
    RunCommand(this, [this] { reload(); });
}

// Escape, wherever the focus is in the window, does what the close box does,
// as in the program's other windows.
void LogbookWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // F5 reads the logbook again, as a browser refreshes its page.
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        RunCommand(this, [this] { reload(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void LogbookWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        // The window now active, when it is one of this window's dialogs or
        // boxes, brings nothing new.
        bool own = false;
        for (const QWidget* w = QApplication::activeWindow(); w && !own; w = w->parentWidget())
            own = w == this;
        readOnActivation_ = readOnActivation_ || !own;
        return;
    }
    if (readOnActivation_ && isVisible())
        RunCommand(this, [this] { reload(); });
}

void LogbookWindow::showTrayTab(bool tray)
{
    tabs_->setCurrentWidget(tray ? static_cast<QWidget*>(trayPage_) : tabs_->widget(0));
    reload();
}

void LogbookWindow::reload()
{
    readOnActivation_ = false;
    if (!LogbookReady())
        return;
    Reload(engineList_->currentItem() ? engineList_->currentItem()->text() : QString());
}

void LogbookWindow::Reload(const QString& select)
{
    engines_.clear();
    history_ = {};
    std::unique_ptr<Logbook> logbook = OpenLogbook(false);
    if (logbook) {
        auto engines = logbook->Engines();
        if (auto* error = std::get_if<LogbookError>(&engines))
            ShowError(*error);
        else
            engines_ = std::move(std::get<std::vector<EngineSummary>>(engines));
    }
    {
        const QSignalBlocker blocker(engineList_);
        engineList_->clear();
        for (const EngineSummary& summary : engines_)
            engineList_->addItem(summary.engine.fields.name);
        int row = 0;
        for (int i = 0; i < engineList_->count(); ++i)
            if (engineList_->item(i)->text() == select)
                row = i;
        if (engineList_->count() > 0)
            engineList_->setCurrentRow(row);
    }
    ReadHistory(logbook.get());
    // The tray in the same opening: its tab shows it without reading.
    trayPage_->readFrom(logbook.get());
    logbook.reset();
    ShowHistory();
}

void LogbookWindow::selectEngine(const QString& name)
{
    const auto found = engineList_->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        engineList_->setCurrentItem(found.constFirst());
}

void LogbookWindow::selectCheck(std::int64_t checkId)
{
    for (int row = 0; row < checkTable_->rowCount(); ++row)
        if (checkTable_->item(row, 0)->data(Qt::UserRole).toLongLong() == checkId)
            checkTable_->selectRow(row);
}

std::optional<Engine> LogbookWindow::SelectedEngine() const
{
    const int row = engineList_->currentRow();
    if (row < 0 || row >= static_cast<int>(engines_.size()))
        return std::nullopt;
    return engines_[static_cast<std::size_t>(row)].engine;
}

std::optional<std::int64_t> LogbookWindow::SelectedCheck() const
{
    const int row = checkTable_->currentRow();
    if (row < 0 || !checkTable_->item(row, 0) || checkTable_->selectedItems().isEmpty())
        return std::nullopt;
    return checkTable_->item(row, 0)->data(Qt::UserRole).toLongLong();
}

void LogbookWindow::ShowEngine()
{
    history_ = {};
    if (SelectedEngine()) {
        std::unique_ptr<Logbook> logbook = OpenLogbook(false);
        ReadHistory(logbook.get());
    }
    ShowHistory();
}

void LogbookWindow::ReadHistory(Logbook* logbook)
{
    history_ = {};
    const std::optional<Engine> engine = SelectedEngine();
    if (!engine || !logbook)
        return;
    auto checks = logbook->Checks(engine->id);
    if (auto* error = std::get_if<LogbookError>(&checks)) {
        ShowError(*error);
        return;
    }
    try {
        history_ = HistoryOfEngine(*engine, std::move(std::get<std::vector<Check>>(checks)));
    } catch (...) {
        // Nothing of another engine stays on show while the error box says why.
        history_ = {};
        ShowHistory();
        throw;
    }
}

void LogbookWindow::ShowHistory()
{
    const bool engine = SelectedEngine().has_value();
    for (QPushButton* button : {editEngineButton_, deleteEngineButton_, exportCsvButton_, exportJsonButton_})
        button->setEnabled(engine);
    ShowChecks();
    ShowDrift();
    ChooseValves();
}

void LogbookWindow::ShowChecks()
{
    const UiLanguage uiLanguage = language();
    const OdometerUnit unit = history_.engine.fields.unit;
    checkTable_->setHorizontalHeaderLabels(QString::fromUtf8(LogbookTextsFor(uiLanguage).checkColumns)
                                               .arg(UnitWord(unit, uiLanguage, false))
                                               .split(u'|'));
    const std::vector<Check>& checks = history_.checks;
    checkTable_->setRowCount(static_cast<int>(checks.size()));
    // Newest first, as a mechanic reads a logbook.
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const Check& check = checks[i];
        const int row = static_cast<int>(checks.size() - 1 - i);
        const CheckFacts& facts = history_.facts[i];
        auto* number = CellOf(QString::number(check.id));
        number->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(check.id));
        checkTable_->setItem(row, 0, number);
        checkTable_->setItem(row, 1, CellOf(check.date.toString(Qt::ISODate)));
        checkTable_->setItem(row, 2, CellOf(QString::number(check.odometer)));
        checkTable_->setItem(row, 3, CellOf(QString::number(facts.outOfTolerance)));
        checkTable_->setItem(row, 4, CellOf(QString::number(facts.shimsBought)));
        // The warnings in force once this check was made.
        checkTable_->setItem(row, 5, CellOf(WarningsText(history_.warningsAfter[i], language())));
    }
    FitColumns(*checkTable_);
    const bool any = !checks.empty();
    openCheckButton_->setEnabled(any);
    deleteCheckButton_->setEnabled(any);
    if (any)
        checkTable_->selectRow(0);
}

void LogbookWindow::ShowDrift()
{
    const LogbookTexts& texts = LogbookTextsFor(language());
    const OdometerUnit unit = history_.engine.fields.unit;
    // Refilled without moving the chart's focus: ChooseValves puts it back.
    const QSignalBlocker blocker(driftTable_);
    driftTable_->setHorizontalHeaderLabels(QString::fromUtf8(texts.driftColumns)
                                               .arg(UnitWord(unit, language(), false), UnitWord(unit, language(), true))
                                               .split(u'|'));
    const std::vector<ValveDriftRow>& drift = history_.drift;
    driftTable_->setRowCount(static_cast<int>(drift.size()));
    for (int row = 0; row < static_cast<int>(drift.size()); ++row) {
        const ValveDriftRow& valve = drift[static_cast<std::size_t>(row)];
        QStringList warnings;
        if (valve.drift.seatWarning)
            warnings << QString::fromUtf8(texts.seatWarning);
        if (valve.drift.intervalWarning)
            warnings << QString::fromUtf8(texts.intervalWarning);
        const QStringList cells{ValveName(valve.slot, language()),
                                QString::number(valve.drift.checks),
                                Mm(valve.drift.stackDrop),
                                Mm(valve.drift.slopePer10000),
                                Mm(valve.drift.clearanceNow),
                                Mm(valve.drift.limit),
                                valve.drift.limitAt ? QString::number(*valve.drift.limitAt) : QString(),
                                warnings.join(QStringLiteral(", "))};
        for (int column = 0; column < cells.size(); ++column) {
            auto* cell = CellOf(cells[column]);
            cell->setData(Qt::UserRole, valve.slot);
            if (!warnings.isEmpty()) {
                cell->setBackground(QColor(255, 210, 200));
                cell->setForeground(QColor(140, 0, 0));
            }
            driftTable_->setItem(row, column, cell);
        }
    }
    FitColumns(*driftTable_);
}

// Every valve the history holds, in slot order, one of them in focus.
void LogbookWindow::ChooseValves()
{
    const std::vector<int>& present = history_.recordedSlots;
    const auto held = [&present](int slot) { return std::find(present.begin(), present.end(), slot) != present.end(); };
    int slot = focusedSlot_;
    if (!held(slot))
        slot = !history_.warnedSlots.empty() ? history_.warnedSlots.front() : present.empty() ? 0 : present.front();
    {
        const QSignalBlocker blocker(valveList_);
        valveList_->clear();
        for (const int valve : present) {
            auto* item = new QListWidgetItem(ValveName(valve, language()), valveList_);
            item->setData(Qt::UserRole, valve);
        }
    }
    focusedSlot_ = -1; // drawn anew whatever it was
    FocusValve(slot);
}

void LogbookWindow::FocusValve(int slot)
{
    if (slot == focusedSlot_)
        return;
    focusedSlot_ = slot;
    {
        const QSignalBlocker listBlocker(valveList_);
        const QSignalBlocker tableBlocker(driftTable_);
        for (int row = 0; row < valveList_->count(); ++row)
            if (valveList_->item(row)->data(Qt::UserRole).toInt() == slot)
                valveList_->setCurrentRow(row);
        for (int row = 0; row < driftTable_->rowCount(); ++row)
            if (driftTable_->item(row, 0)->data(Qt::UserRole).toInt() == slot)
                driftTable_->setCurrentCell(row, 0);
    }
    ShowChart();
}

void LogbookWindow::ShowChart() { FillTrendChart(*chartView_->chart(), history_, focusedSlot_, language()); }

} // namespace korvane
