// The shim tray page of the logbook window.

#include "ui/logbook/tray_page.h"

#include "core/shim_catalogue.h"
#include "logbook/server_location.h"
#include "ui/kit/general_error.h"
#include "ui/logbook/tray_texts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

#include <algorithm>
#include <initializer_list>
#include <variant>

namespace korvane {

namespace {

// The diameters of the catalogues, as the tray keeps them: 7.48, 9.48, 13,
// 25, 29.5.
QStringList CatalogueDiameters()
{
    // Brands share diameters, so each canonical diameter is added once, in the order first met;
    // FillDiameters sorts them afterwards.
    QStringList diameters;
    for (int brand = 0; brand < kBrandCount; ++brand)
        for (int size = 0; size < kShimSizeCount; ++size) {
            // CanonicalTrayDiameter writes a catalogue's diameter text the way tray entries hold
            // it, so the contains test here and findData later match tray rows.
            const QString diameter = CanonicalTrayDiameter(
                QString::fromStdString(CatalogueFor(static_cast<Brand>(brand), size).diameterText));
            if (!diameters.contains(diameter))
                diameters << diameter;
        }
    return diameters;
}

// Cells are read-only and right-aligned: the table only shows the tray, and changes go through the
// fields and buttons.
QTableWidgetItem* CellOf(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// The three callbacks are kept and called later: location_ on each removal and count change,
// openLogbook_ on each read and change.
TrayPage::TrayPage(std::function<QString()> location, std::function<std::unique_ptr<Logbook>(bool write)> openLogbook,
                   std::function<void(const LogbookError&)> showError, QWidget* parent)
    : QWidget(parent), location_(std::move(location)), openLogbook_(std::move(openLogbook)),
      showError_(std::move(showError))
{
    setObjectName("TrayPage");
    // Three columns, diameter, thickness and count, matching the three header names applyLanguage
    // splits from the columns text.
    table_ = new QTableWidget(0, 3, this);
    table_->setObjectName("TrayTable");
    // Tab leaves the table for the fields instead of moving between cells.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, since the selection handler takes only the first selected row into the
    // fields.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);

    diameterLabel_ = new QLabel(this);
    diameterSelector_ = new QComboBox(this);
    diameterSelector_->setObjectName("TrayDiameterSelector");
    thicknessLabel_ = new QLabel(this);
    thicknessField_ = new QLineEdit(this);
    thicknessField_->setObjectName("TrayThicknessField");
    thicknessField_->setPlaceholderText(QStringLiteral("1.500"));
    // Six characters is the longest text the validator accepts: two digits, a point and three
    // decimals, e.g. 12.345.
    thicknessField_->setMaxLength(6);
    // A comma is taken for the point: a Russian keyboard's decimal key.
    thicknessField_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}([.,][0-9]{0,3})?")), thicknessField_));
    countLabel_ = new QLabel(this);
    countField_ = new QSpinBox(this);
    countField_->setObjectName("TrayCountField");
    // Zero stays allowed for setting a count of none; the valueChanged handler disables add and
    // remove at zero.
    countField_->setRange(0, kMaxTrayCount);
    countField_->setValue(1);
    diameterLabel_->setBuddy(diameterSelector_);
    thicknessLabel_->setBuddy(thicknessField_);
    countLabel_->setBuddy(countField_);

    const auto button = [this](const char* name) {
        auto* made = new QPushButton(this);
        made->setObjectName(QString::fromLatin1(name));
        // Not auto-default, so a focused button does not become the one Enter would press.
        made->setAutoDefault(false);
        return made;
    };
    addButton_ = button("TrayAddButton");
    removeButton_ = button("TrayRemoveButton");
    setCountButton_ = button("TraySetCountButton");

    // The list at the left, the shim to change and the commands at the right.
    auto* fields = new QFormLayout;
    fields->addRow(diameterLabel_, diameterSelector_);
    fields->addRow(thicknessLabel_, thicknessField_);
    fields->addRow(countLabel_, countField_);
    auto* side = new QVBoxLayout;
    side->addLayout(fields);
    for (QPushButton* command : {addButton_, removeButton_, setCountButton_})
        side->addWidget(command);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(side);

    // Every slot runs through the program's guard: an exception from the
    // logbook's values ends in the error box, never crosses Qt.
    const auto guarded = [this](std::function<void()> work) {
        // Each command is moved into its own slot lambda and run through RunCommand with this
        // page.
        return [this, work = std::move(work)] { RunCommand(this, work); };
    };
    // Choosing a row copies its diameter and thickness into the fields; ShowTray blocks this
    // signal while rebuilding, so a reload does not overwrite what was typed.
    connect(table_, &QTableWidget::itemSelectionChanged, this, guarded([this] {
        const QModelIndexList rows = table_->selectionModel()->selectedRows();
        if (!rows.isEmpty())
            TakeRow(rows.constFirst().row());
    }));
    connect(thicknessField_, &QLineEdit::returnPressed, this, guarded([this] { addShims(); }));
    // Left unguarded since it only toggles buttons; at zero the set-count button stays enabled to
    // empty an entry, while add and remove have nothing to move.
    connect(countField_, &QSpinBox::valueChanged, this, [this](int count) {
        addButton_->setEnabled(count > 0);
        removeButton_->setEnabled(count > 0);
    });
    connect(addButton_, &QPushButton::clicked, this, guarded([this] { addShims(); }));
    connect(removeButton_, &QPushButton::clicked, this, guarded([this] { removeShims(); }));
    connect(setCountButton_, &QPushButton::clicked, this, guarded([this] { setCount(); }));

    // Tab runs from the table down the fields and then the commands, in the order they stand on
    // the page.
    setTabOrder(table_, diameterSelector_);
    setTabOrder(diameterSelector_, thicknessField_);
    setTabOrder(thicknessField_, countField_);
    setTabOrder(countField_, addButton_);
    setTabOrder(addButton_, removeButton_);
    setTabOrder(removeButton_, setCountButton_);
    // Sets every text once at construction; language_ is Russian until the window applies its own.
    applyLanguage(language_);
}

void TrayPage::applyLanguage(UiLanguage language)
{
    language_ = language;
    const TrayTexts& texts = TrayTextsFor(language);
    const auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };
    table_->setHorizontalHeaderLabels(text(texts.columns).split(u'|'));
    // The diameter items carry the language's unit word, e.g. "7.48 mm", so they are rebuilt; the
    // chosen diameter is kept by its data.
    FillDiameters();
    table_->setToolTip(text(texts.tableHint));
    diameterLabel_->setText(text(texts.diameter));
    thicknessLabel_->setText(text(texts.thickness));
    countLabel_->setText(text(texts.count));
    const struct {
        QWidget* widget;
        const char* hint;
    } hints[]{
        {diameterSelector_, texts.diameterHint}, {thicknessField_, texts.thicknessHint},
        {countField_, texts.countHint},          {addButton_, texts.addHint},
        {removeButton_, texts.removeHint},       {setCountButton_, texts.setCountHint},
    };
    for (const auto& entry : hints)
        entry.widget->setToolTip(text(entry.hint));
    addButton_->setText(text(texts.add));
    removeButton_->setText(text(texts.remove));
    setCountButton_->setText(text(texts.setCount));
}

void TrayPage::reload()
{
    // Opened read-only; a null logbook, as when nothing has been recorded yet, shows an empty tray
    // through readFrom.
    std::unique_ptr<Logbook> logbook = openLogbook_(false);
    readFrom(logbook.get());
}

void TrayPage::readFrom(Logbook* logbook)
{
    // The chosen shim is remembered by value, not by row, since the new tray may gain or lose rows
    // before it; a current row without a selection counts as nothing chosen.
    const int row = table_->currentRow();
    const std::optional<TrayShim> chosen =
        row >= 0 && row < static_cast<int>(tray_.size()) && !table_->selectedItems().isEmpty()
            ? std::optional<TrayShim>(tray_[static_cast<std::size_t>(row)])
            : std::nullopt;
    // Cleared first, so a missing logbook or a refused read leaves an empty tray rather than the
    // old one.
    tray_.clear();
    if (logbook) {
        auto tray = logbook->Tray();
        if (const auto* error = std::get_if<LogbookError>(&tray))
            showError_(*error);
        else
            tray_ = std::move(std::get<std::vector<TrayShim>>(tray));
    }
    ShowTray();
    // If the remembered shim is gone, SelectShim clears the selection instead.
    if (chosen)
        SelectShim(chosen->diameter, chosen->thickness);
}

void TrayPage::ShowTray()
{
    // Blocks itemSelectionChanged while rows are replaced, so TakeRow does not copy a row into the
    // fields mid-rebuild.
    const QSignalBlocker blocker(table_);
    table_->clearSelection();
    table_->setRowCount(static_cast<int>(tray_.size()));
    for (int i = 0; i < static_cast<int>(tray_.size()); ++i) {
        const TrayShim& shim = tray_[static_cast<std::size_t>(i)];
        table_->setItem(i, 0, CellOf(shim.diameter));
        table_->setItem(i, 1, CellOf(ThicknessText(shim.thickness)));
        table_->setItem(i, 2, CellOf(QString::number(shim.count)));
    }
    // The tray may hold a diameter no catalogue has, which the selector must then offer.
    FillDiameters();
}

void TrayPage::FillDiameters()
{
    QStringList diameters = CatalogueDiameters();
    // A diameter of a user's shim set is offered too.
    for (const TrayShim& shim : tray_) {
        if (!diameters.contains(shim.diameter))
            diameters << shim.diameter;
    }
    // TrayDiameterLess orders by size; the stable sort keeps diameters that compare equal in the
    // order gathered.
    std::stable_sort(diameters.begin(), diameters.end(), TrayDiameterLess);
    // Read from the item data, the bare diameter, so the choice survives a language change that
    // alters the shown text.
    const QString chosen = diameterSelector_->currentData().toString();
    const QString item = QString::fromUtf8(TrayTextsFor(language_).diameterItem);
    // Clearing and refilling would otherwise emit an index change for the items.
    const QSignalBlocker blocker(diameterSelector_);
    diameterSelector_->clear();
    for (const QString& diameter : diameters)
        diameterSelector_->addItem(item.arg(diameter), diameter);
    // When the previous diameter is gone or none was chosen, findData gives -1 and the first item
    // is taken.
    diameterSelector_->setCurrentIndex(std::max(0, diameterSelector_->findData(chosen)));
}

void TrayPage::TakeRow(int row)
{
    // Ignores a row tray_ has no entry for.
    if (row < 0 || row >= static_cast<int>(tray_.size()))
        return;
    const TrayShim& shim = tray_[static_cast<std::size_t>(row)];
    // The tray's diameter is in the list, since FillDiameters adds every tray diameter.
    diameterSelector_->setCurrentIndex(diameterSelector_->findData(shim.diameter));
    thicknessField_->setText(ThicknessText(shim.thickness));
}

void TrayPage::SelectShim(const QString& diameter, std::int64_t thickness)
{
    for (int row = 0; row < static_cast<int>(tray_.size()); ++row) {
        const TrayShim& shim = tray_[static_cast<std::size_t>(row)];
        if (shim.diameter == diameter && shim.thickness == thickness) {
            table_->selectRow(row);
            return;
        }
    }
    table_->clearSelection();
}

std::optional<TrayShim> TrayPage::ChosenShim()
{
    // Surrounding spaces go and a comma is read as the decimal point before parsing, e.g. " 1,25 "
    // becomes "1.25".
    QString typed = thicknessField_->text().trimmed();
    typed.replace(u',', u'.');
    const std::optional<std::int64_t> thickness = ParseTrayThickness(typed);
    // On a thickness the parser refuses, the box names the text as typed and the range from
    // kMinTrayThickness to kMaxTrayThickness, and the text is selected for retyping.
    if (!thickness) {
        QMessageBox::warning(this, window()->windowTitle(),
                             QString::fromUtf8(TrayTextsFor(language_).badThickness)
                                 .arg(thicknessField_->text(), ThicknessText(kMinTrayThickness),
                                      ThicknessText(kMaxTrayThickness)));
        thicknessField_->setFocus();
        thicknessField_->selectAll();
        return std::nullopt;
    }
    // The count comes from the spin box as it stands; each caller decides what a count of zero
    // means.
    return TrayShim{diameterSelector_->currentData().toString(), *thickness, countField_->value()};
}

void TrayPage::ChangeTray(const TrayShim& shim, const std::function<LogbookResult<Done>(Logbook&)>& change)
{
    // Opened for writing, which makes the logbook when missing; null means the opener has already
    // said why, and the change is skipped.
    if (std::unique_ptr<Logbook> logbook = openLogbook_(true)) {
        const LogbookResult<Done> changed = change(*logbook);
        if (const auto* error = std::get_if<LogbookError>(&changed))
            showError_(*error);
    }
    // The tray is read back even after a refusal, so the table shows what is stored rather than
    // what was asked.
    reload();
    // Overrides the selection reload restored with the shim just changed; when that shim has left
    // the tray, e.g. set to zero, the selection is cleared.
    SelectShim(shim.diameter, shim.thickness);
}

void TrayPage::addShims()
{
    // Enter in the thickness field reaches here even when the count is zero and the add button is
    // disabled, so zero is rejected again.
    if (const std::optional<TrayShim> shim = ChosenShim(); shim && shim->count > 0)
        ChangeTray(*shim, [&](Logbook& logbook) {
            return logbook.ChangeTray({{shim->diameter, shim->thickness, shim->count}});
        });
}

void TrayPage::removeShims()
{
    const std::optional<TrayShim> shim = ChosenShim();
    if (!shim || shim->count == 0)
        return;
    // Removal is a change by the negated count, e.g. removing 3 sends -3.
    const std::vector<TrayChange> take{{shim->diameter, shim->thickness, -shim->count}};
    // Without a logbook file there is nothing to take; the refusal is built without opening the
    // logbook for writing, so a removal never creates it.
    if (NothingKeptYet()) {
        if (const std::optional<LogbookError> refusal = RefusalWithoutTray(location_(), take))
            showError_(*refusal);
        return;
    }
    ChangeTray(*shim, [&](Logbook& logbook) { return logbook.ChangeTray(take); });
}

void TrayPage::setCount()
{
    const std::optional<TrayShim> shim = ChosenShim();
    // Setting zero with no logbook yet would change nothing, so no logbook is made; a positive
    // count goes on and creates it.
    if (!shim || (shim->count == 0 && NothingKeptYet()))
        return;
    ChangeTray(*shim, [&](Logbook& logbook) { return logbook.SetTrayCount(*shim); });
}

// No logbook file at the location yet; a server's logbook is always there
// to ask.
bool TrayPage::NothingKeptYet() const
{
    // Asked each time, since the window's database setting can change the location between calls.
    const QString location = location_();
    // A server location is taken as always there; a file path counts as nothing kept only when no
    // file exists at it.
    return !IsServerLocation(location) && !QFileInfo::exists(location);
}

} // namespace korvane
