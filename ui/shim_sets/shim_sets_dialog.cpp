/*
 * A modal editor for shim sets. The list on the left shows every set LoadShimSets finds in the
 * user's folder and the shipped folders, with list rows matching indices in shelf_.sets. The
 * fields and table on the right show the set at shownRow_. filling_ silences change signals while
 * code fills widgets, edited_ records unsaved user changes, and MayLeaveSet asks about them before
 * anything replaces the shown set. Every write goes through Store, which reloads the whole shelf
 * and marks setsChanged_.
 */
#include "ui/shim_sets/shim_sets_dialog.h"

#include "job/shim_set_file.h"
#include "ui/kit/general_error.h"
#include "ui/kit/save_file_dialog.h"
#include "ui/shim_sets/shim_set_problem_text.h"
#include "ui/shim_sets/shim_sets_dialog_texts.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <variant>

namespace korvane {

namespace {

// The column order matches the header labels set in ApplyTexts.
constexpr int kNumberColumn = 0;
constexpr int kThicknessColumn = 1;
constexpr int kPartNumberColumn = 2;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString CellText(const QTableWidget* table, int row, int column)
{
    // A cell the user never typed into has no item and reads as empty text.
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

// Millimetres as the user types them, "1.2" or "1,225", in micrometres.
std::optional<std::int32_t> Micrometres(QString text)
{
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    return SetThicknessFromText(text.toStdString());
}

ShimSetsDialog::FileDialogs StandardFileDialogs()
{
    return {[](QWidget* parent, const QString& title, const QString& filter) {
                return QFileDialog::getOpenFileName(parent, title, QString(), filter);
            },
            [](QWidget* parent, const QString& title, const QString& offered, const QString& filter) {
                // Passes the extension constant without its first character as the default suffix.
                return AskFileToSave(parent, title, offered, filter, QString::fromLatin1(kShimSetFileExtension + 1));
            }};
}

} // namespace

ShimSetsDialog::ShimSetsDialog(UiLanguage language, QString userFolder, QStringList shippedFolders, QWidget* parent)
    : QDialog(parent),
      language_(language),
      userFolder_(std::move(userFolder)),
      shippedFolders_(std::move(shippedFolders)),
      fileDialogs_(StandardFileDialogs())
{
    setObjectName(QStringLiteral("ShimSetsDialog"));
    setModal(true);
    // The widgets must exist before ApplyTexts labels them and before Reload fills them.
    BuildControls();
    ApplyTexts();
    // An empty name makes RowOf choose the first set, or no row when the shelf is empty.
    Reload({});
}

void ShimSetsDialog::BuildControls()
{
    // Each button made here calls a void member through RunCommand. autoDefault is turned off so
    // the button does not become the dialog's default button.
    const auto button = [this](const char* name, void (ShimSetsDialog::*command)()) {
        auto* made = new QPushButton(this);
        made->setObjectName(QLatin1String(name));
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, [this, command] { RunCommand(this, [&] { (this->*command)(); }); });
        return made;
    };
    setsLabel_ = new QLabel(this);
    setList_ = new QListWidget(this);
    setList_->setObjectName(QStringLiteral("ShimSetList"));
    setsLabel_->setBuddy(setList_);
    nameLabel_ = new QLabel(this);
    nameField_ = new QLineEdit(this);
    nameField_->setObjectName(QStringLiteral("ShimSetNameField"));
    // The name field cannot exceed the longest name a set may have, so that check rarely fires on
    // typed names.
    nameField_->setMaxLength(static_cast<int>(kShimSetNameMaxCharacters));
    nameLabel_->setBuddy(nameField_);
    diameterLabel_ = new QLabel(this);
    diameterField_ = new QLineEdit(this);
    diameterField_->setObjectName(QStringLiteral("ShimSetDiameterField"));
    diameterField_->setMaxLength(5);
    diameterLabel_->setBuddy(diameterField_);
    shimTable_ = new QTableWidget(0, 3, this);
    shimTable_->setObjectName(QStringLiteral("ShimTable"));
    shimTable_->horizontalHeader()->setStretchLastSection(true);
    shimTable_->verticalHeader()->setDefaultSectionSize(20);

    newButton_ = button("NewShimSetButton", &ShimSetsDialog::NewSetCommand);
    addShimButton_ = button("AddShimButton", &ShimSetsDialog::AddShimCommand);
    removeShimButton_ = button("RemoveShimButton", &ShimSetsDialog::RemoveShimCommand);
    // Save is wired by hand because SaveSetCommand returns bool and the helper takes only void
    // members.
    saveButton_ = new QPushButton(this);
    saveButton_->setObjectName(QStringLiteral("SaveShimSetButton"));
    saveButton_->setAutoDefault(false);
    connect(saveButton_, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { SaveSetCommand(); }); });
    deleteButton_ = button("DeleteShimSetButton", &ShimSetsDialog::DeleteSetCommand);
    importButton_ = button("ImportShimSetButton", &ShimSetsDialog::ImportSetCommand);
    exportButton_ = button("ExportShimSetButton", &ShimSetsDialog::ExportSetCommand);
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("CloseShimSetsButton"));
    // Close goes to the overridden reject, so unsaved edits are asked about first.
    connect(closeButton_, &QPushButton::clicked, this, &ShimSetsDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(setsLabel_);
    left->addWidget(setList_, 1);
    for (QPushButton* b : {newButton_, importButton_, exportButton_, deleteButton_})
        left->addWidget(b);
    auto* fields = new QFormLayout;
    fields->addRow(nameLabel_, nameField_);
    fields->addRow(diameterLabel_, diameterField_);
    auto* tableButtons = new QHBoxLayout;
    tableButtons->addWidget(addShimButton_);
    tableButtons->addWidget(removeShimButton_);
    tableButtons->addStretch(1);
    tableButtons->addWidget(saveButton_);
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(shimTable_, 1);
    right->addLayout(tableButtons);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(closeButton_);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(columns, 1);
    whole->addLayout(bottom);
    resize(780, 460);

    // Suppose a click moves the list from shownRow_ 1 to row 3. The handler reads the clicked
    // name, puts the list back on row 1 so that a save from the question stores the shown set, and
    // then, if leaving is allowed, looks row 3's set up again by name, because a save reloads the
    // shelf and can shift rows.
    connect(setList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // filling_ is also true while this handler resets the list itself, so those nested signals
        // return here.
        if (filling_ || row == shownRow_)
            return;
        // Until the set being edited is left, the list stands on it: a save
        // or a question works on the set shown, never on the one clicked.
        const std::string clicked = SetName(row);
        filling_ = true;
        setList_->setCurrentRow(shownRow_);
        filling_ = false;
        if (!MayLeaveSet())
            return;
        // A save reads the sets again: the one clicked is found by its name.
        filling_ = true;
        setList_->setCurrentRow(RowOf(clicked));
        filling_ = false;
        ShowSelectedSet();
    });
    // textEdited fires only for user typing. itemChanged also fires for setItem, which is why
    // MarkEdited checks filling_.
    connect(nameField_, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    connect(diameterField_, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    connect(shimTable_, &QTableWidget::itemChanged, this, [this] { MarkEdited(); });
}

void ShimSetsDialog::ApplyTexts()
{
    const ShimSetsDialogTexts& t = ShimSetsDialogTextsFor(language_);
    setWindowTitle(QString::fromUtf8(t.title));
    setsLabel_->setText(QString::fromUtf8(t.setsLabel));
    nameLabel_->setText(QString::fromUtf8(t.nameLabel));
    diameterLabel_->setText(QString::fromUtf8(t.diameterLabel));
    shimTable_->setHorizontalHeaderLabels({QString::fromUtf8(t.numberColumn), QString::fromUtf8(t.thicknessColumn),
                                           QString::fromUtf8(t.partNumberColumn)});
    newButton_->setText(QString::fromUtf8(t.newButton));
    addShimButton_->setText(QString::fromUtf8(t.addShimButton));
    removeShimButton_->setText(QString::fromUtf8(t.removeShimButton));
    saveButton_->setText(QString::fromUtf8(t.saveButton));
    deleteButton_->setText(QString::fromUtf8(t.deleteButton));
    importButton_->setText(QString::fromUtf8(t.importButton));
    exportButton_->setText(QString::fromUtf8(t.exportButton));
    closeButton_->setText(QString::fromUtf8(t.closeButton));
}

void ShimSetsDialog::Reload(const std::string& select)
{
    // Replacing shelf_ frees the old vector, so pointers from SelectedSet or Find taken before a
    // Reload must not be used after it.
    shelf_ = LoadShimSets(userFolder_, shippedFolders_);
    const ShimSetsDialogTexts& t = ShimSetsDialogTextsFor(language_);
    filling_ = true;
    setList_->clear();
    for (const StoredShimSet& stored : shelf_.sets)
        setList_->addItem(Q(stored.set.name) + (stored.shipped ? QString::fromUtf8(t.shippedMark) : QString()));
    // A name that is not found, or an empty one, selects row 0, or -1 when there are no sets.
    setList_->setCurrentRow(RowOf(select));
    filling_ = false;
    ShowSelectedSet();
}

void ShimSetsDialog::selectSet(const std::string& name)
{
    if (const StoredShimSet* stored = shelf_.Find(name)) {
        // The row is the element's index in shelf_.sets. This runs without filling_, so the
        // row-change handler runs and may ask about unsaved edits.
        setList_->setCurrentRow(static_cast<int>(stored - shelf_.sets.data()));
    }
}

const StoredShimSet* ShimSetsDialog::SelectedSet() const
{
    const int row = setList_->currentRow();
    // currentRow is -1 when nothing is selected, and that also gives null.
    if (row < 0 || row >= static_cast<int>(shelf_.sets.size()))
        return nullptr;
    return &shelf_.sets[static_cast<std::size_t>(row)];
}

std::string ShimSetsDialog::SetName(int row) const
{
    if (row < 0 || row >= static_cast<int>(shelf_.sets.size()))
        return {};
    return shelf_.sets[static_cast<std::size_t>(row)].set.name;
}

int ShimSetsDialog::RowOf(const std::string& name) const
{
    // An empty name is never looked up, so it always falls to the first row.
    const StoredShimSet* stored = name.empty() ? nullptr : shelf_.Find(name);
    if (!stored)
        return shelf_.sets.empty() ? -1 : 0;
    return static_cast<int>(stored - shelf_.sets.data());
}

void ShimSetsDialog::ShowSelectedSet()
{
    // filling_ stays set for the whole fill, so the itemChanged signals from setItem do not count
    // as edits.
    filling_ = true;
    const StoredShimSet* stored = SelectedSet();
    shownRow_ = setList_->currentRow();
    // Clearing the row count first removes the previous set's items before the new ones are
    // placed.
    shimTable_->setRowCount(0);
    nameField_->setText(stored ? Q(stored->set.name) : QString());
    diameterField_->setText(stored ? Q(stored->set.diameterText) : QString());
    if (stored) {
        shimTable_->setRowCount(static_cast<int>(stored->set.shims.size()));
        int row = 0;
        for (const SetShim& shim : stored->set.shims) {
            shimTable_->setItem(row, kNumberColumn, new QTableWidgetItem(QString::number(shim.number)));
            shimTable_->setItem(row, kThicknessColumn, new QTableWidgetItem(Q(SetThicknessText(shim.thickness))));
            shimTable_->setItem(row, kPartNumberColumn, new QTableWidgetItem(Q(shim.partNumber)));
            ++row;
        }
    }
    // Only the user's own sets are editable. A shipped set shows read-only shims and diameter and
    // cannot be deleted.
    const bool own = stored && !stored->shipped;
    const QString hint = stored && stored->shipped
                             ? QString::fromUtf8(ShimSetsDialogTextsFor(language_).shippedHint) : QString();
    shimTable_->setEditTriggers(own ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    shimTable_->setToolTip(hint);
    diameterField_->setReadOnly(!own);
    for (QPushButton* b : {addShimButton_, removeShimButton_, deleteButton_})
        b->setEnabled(own);
    // A shipped kit may be saved under another name.
    nameField_->setEnabled(stored != nullptr);
    saveButton_->setEnabled(stored != nullptr);
    exportButton_->setEnabled(stored != nullptr);
    // The editor now matches the stored set, so nothing is unsaved.
    edited_ = false;
    filling_ = false;
}

void ShimSetsDialog::MarkEdited()
{
    if (!filling_)
        edited_ = true;
}

// Reads the name, diameter and table; the first problem is shown in an error
// box naming its row and column, and nothing is returned.
std::optional<ShimSet> ShimSetsDialog::SetShown()
{
    // Checks run in a fixed order: each row's number, then its thickness, then the whole set. Only
    // the first failure is reported.
    const ShimSetsDialogTexts& t = ShimSetsDialogTextsFor(language_);
    ShimSet set;
    set.name = nameField_->text().trimmed().toStdString();
    set.diameterText = diameterField_->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    for (int row = 0; row < shimTable_->rowCount(); ++row) {
        SetShim shim;
        bool numberRead = false;
        // toInt fails on an empty cell as well, so a new row left blank is refused at its number.
        shim.number = CellText(shimTable_, row, kNumberColumn).toInt(&numberRead);
        const auto thickness = Micrometres(CellText(shimTable_, row, kThicknessColumn));
        const auto refuse = [&](int column, const char* columnName, const QString& reason) {
            ShowError(QString::fromUtf8(t.rowProblem).arg(row + 1).arg(QString::fromUtf8(columnName), reason));
            shimTable_->setFocus(Qt::OtherFocusReason);
            shimTable_->setCurrentCell(row, column);
        };
        if (!numberRead) {
            refuse(kNumberColumn, t.numberColumn, QStringLiteral("'%1'").arg(CellText(shimTable_, row, kNumberColumn)));
            return std::nullopt;
        }
        if (!thickness) {
            // For example, "abc" in the thickness cell of the third row is reported as row 3,
            // thickness column, "'abc' (d.ddd)".
            refuse(kThicknessColumn, t.thicknessColumn,
                   QStringLiteral("'%1' (d.ddd)").arg(CellText(shimTable_, row, kThicknessColumn)));
            return std::nullopt;
        }
        shim.thickness = *thickness;
        shim.partNumber = CellText(shimTable_, row, kPartNumberColumn).toStdString();
        set.shims.push_back(shim);
    }
    // Rules that involve several shims, or the name and diameter, are checked by ShimSetProblemOf
    // on the assembled set.
    if (const auto problem = ShimSetProblemOf(set)) {
        ShowProblem(*problem);
        return std::nullopt;
    }
    return set;
}

// A problem of the set shown named as the dialog shows the place: the
// table's row (from 1) and column, or the field, in the dialog's language,
// the focus put there.
void ShimSetsDialog::ShowProblem(const ShimSetProblem& problem)
{
    const ShimSetsDialogTexts& t = ShimSetsDialogTextsFor(language_);
    const QString key = Q(problem.key);
    const QString reason = ShimSetProblemText(problem, t);
    if (problem.shim) {
        // problem.shim counts from 0, and the message shows rows from 1.
        const int row = static_cast<int>(*problem.shim);
        // The column is taken from the key's suffix. A key ending ".number" or ".thickness" picks
        // that column, and any other key falls to the part-number column.
        const int column = key.endsWith(QLatin1String(".number"))      ? kNumberColumn
                           : key.endsWith(QLatin1String(".thickness")) ? kThicknessColumn
                                                                       : kPartNumberColumn;
        const char* columnName = column == kNumberColumn      ? t.numberColumn
                                 : column == kThicknessColumn ? t.thicknessColumn
                                                              : t.partNumberColumn;
        ShowError(QString::fromUtf8(t.rowProblem).arg(row + 1).arg(QString::fromUtf8(columnName), reason));
        // The focus moves only when the row exists in the table.
        if (row < shimTable_->rowCount()) {
            shimTable_->setFocus(Qt::OtherFocusReason);
            shimTable_->setCurrentCell(row, column);
        }
        return;
    }
    // Only "name" and "diameter" map to fields. Any other key, such as one about the shims as a
    // whole, is named with shimsPlace and puts the focus on the table.
    QLineEdit* field = key == QLatin1String("name") ? nameField_ : key == QLatin1String("diameter") ? diameterField_ : nullptr;
    const QLabel* label = field == nameField_ ? nameLabel_ : field == diameterField_ ? diameterLabel_ : setsLabel_;
    QString place = field ? label->text() : QString::fromUtf8(t.shimsPlace);
    // A label like "Name:" loses its colon, so the message reads "Name: reason" rather than
    // "Name:: reason".
    if (place.endsWith(QLatin1Char(':')))
        place.chop(1);
    ShowError(place + QStringLiteral(": ") + reason);
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    } else {
        shimTable_->setFocus(Qt::OtherFocusReason);
    }
}

bool ShimSetsDialog::MayLeaveSet()
{
    if (!edited_)
        return true;
    const auto answer = QMessageBox::question(this, windowTitle(),
                                              QString::fromUtf8(ShimSetsDialogTextsFor(language_).unsavedQuestion),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                              QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    // Leaving is allowed only if the save succeeds. A refused or failed save keeps the user on the
    // set with the edits intact.
    if (answer == QMessageBox::Save)
        return SaveSetCommand();
    // Discard drops the edits, and clearing the flag keeps a later check from asking again.
    edited_ = false;
    return true;
}

void ShimSetsDialog::reject()
{
    // QDialog routes Escape through reject as well, so it also asks before closing.
    if (MayLeaveSet())
        QDialog::reject();
}

void ShimSetsDialog::ShowError(const QString& text) { ShowGeneralError(this, text); }

// Stores the set, refusing a name another stored set has; the user's file it
// replaces (a set renamed) goes once the new one is written.
bool ShimSetsDialog::Store(ShimSet set, const QString& replacedPath)
{
    // A clash is allowed only with the user's own file at replacedPath, which is the same set
    // saved again. Saving "A" as "B" while another "B" exists is refused, and a shipped set's name
    // is always refused.
    const StoredShimSet* same = shelf_.Find(set.name);
    if (same && (same->shipped || same->path != replacedPath)) {
        ShowError(QString::fromUtf8(ShimSetsDialogTextsFor(language_).nameTaken).arg(Q(set.name)));
        nameField_->setFocus(Qt::OtherFocusReason);
        nameField_->selectAll();
        return false;
    }
    // StoreShimSet yields either a JobError or the path written.
    const auto stored = StoreShimSet(set, userFolder_);
    if (const auto* error = std::get_if<JobError>(&stored)) {
        ShowError(QDir::toNativeSeparators(userFolder_) + QStringLiteral(": ") + Q(JobErrorText(*error, language_)));
        return false;
    }
    // The old file is removed only after the new one is written and only when the path changed (a
    // rename), so a failed write leaves the old file in place.
    if (!replacedPath.isEmpty() && replacedPath != std::get<QString>(stored))
        QFile::remove(replacedPath);
    setsChanged_ = true;
    edited_ = false;
    // Selects the stored set by its name. This reloads the shelf, so callers must not use earlier
    // pointers afterwards.
    Reload(set.name);
    return true;
}

// Saves the set in the editor under its own identity: a new name replaces
// the user's file of that set, a shipped kit is saved as a set of the user's.
bool ShimSetsDialog::SaveSetCommand()
{
    const StoredShimSet* stored = SelectedSet();
    // While the list is not on the shown row, a save is refused and reported as a failure.
    if (!stored || setList_->currentRow() != shownRow_)
        return false;
    std::optional<ShimSet> set = SetShown();
    if (!set)
        return false;
    // A shipped set passes no replaced path, so nothing is removed and its own name counts as
    // taken.
    return Store(std::move(*set), stored->shipped ? QString() : stored->path);
}

bool ShimSetsDialog::CreateSet(const QString& name, const QString& diameter, const QString& first,
                               const QString& last, const QString& step)
{
    // Any of the three values that fails to parse stops the creation; the first of first, last and
    // step that fails is the one named.
    const auto firstUm = Micrometres(first);
    const auto lastUm = Micrometres(last);
    const auto stepUm = Micrometres(step);
    const ShimSetsDialogTexts& t = ShimSetsDialogTextsFor(language_);
    if (!firstUm || !lastUm || !stepUm) {
        ShowError(NewSetPlace(!firstUm ? "first" : !lastUm ? "last" : "step") + QStringLiteral(": ")
                  + QString::fromUtf8(t.notMillimetres));
        return false;
    }
    // Range rules are checked before a set is generated, and the problem's key names the field at
    // fault.
    if (const auto problem = ShimSetRangeProblem(*firstUm, *lastUm, *stepUm)) {
        ShowError(NewSetPlace(problem->key) + QStringLiteral(": ") + ShimSetProblemText(*problem, t));
        return false;
    }
    ShimSet set = GenerateShimSet(name.trimmed().toStdString(),
                                  diameter.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString(),
                                  *firstUm, *lastUm, *stepUm);
    if (const auto problem = ShimSetProblemOf(set)) {
        ShowError(NewSetPlace(problem->key) + QStringLiteral(": ") + ShimSetProblemText(*problem, t));
        return false;
    }
    // A new set replaces no file. A taken name shows an error and leaves the ask dialog open with
    // its values.
    return Store(std::move(set), {});
}

QString ShimSetsDialog::NewSetPlace(const std::string& key) const
{
    const ShimSetsDialogTexts& t = ShimSetsDialogTextsFor(language_);
    const char* label = key == "name"       ? t.nameLabel
                        : key == "diameter" ? t.diameterLabel
                        : key == "first"    ? t.firstLabel
                        : key == "last"     ? t.lastLabel
                        : key == "step"     ? t.stepLabel
                        : key == "shims"    ? t.shimsPlace
                                            : nullptr;
    // A key with no label is shown as it stands.
    if (!label)
        return Q(key);
    QString place = QString::fromUtf8(label);
    if (place.endsWith(QLatin1Char(':')))
        place.chop(1);
    return place;
}

void ShimSetsDialog::NewSetCommand()
{
    // A created set becomes the shown one, so unsaved edits are asked about first.
    if (!MayLeaveSet())
        return;
    const ShimSetsDialogTexts& t = ShimSetsDialogTextsFor(language_);
    // The dialog lives on the stack and its line edits are its children. The by-reference captures
    // below stay valid because exec blocks until it closes.
    QDialog ask(this);
    ask.setObjectName(QStringLiteral("NewShimSetDialog"));
    ask.setWindowTitle(QString::fromUtf8(t.newTitle));
    auto* form = new QFormLayout(&ask);
    const auto field = [&](const char* label, const char* name, const QString& text) {
        auto* edit = new QLineEdit(text, &ask);
        edit->setObjectName(QLatin1String(name));
        form->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    QLineEdit* name = field(t.nameLabel, "NewShimSetName", QString::fromUtf8(t.newName));
    QLineEdit* diameter = field(t.diameterLabel, "NewShimSetDiameter", QStringLiteral("7.48"));
    QLineEdit* first = field(t.firstLabel, "NewShimSetFirst", QStringLiteral("1.200"));
    QLineEdit* last = field(t.lastLabel, "NewShimSetLast", QStringLiteral("3.500"));
    QLineEdit* step = field(t.stepLabel, "NewShimSetStep", QStringLiteral("0.025"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
    form->addRow(buttons);
    // OK closes the dialog only when CreateSet succeeds; otherwise its error shows and the entered
    // values stay for correction.
    connect(buttons, &QDialogButtonBox::accepted, &ask, [&] {
        if (CreateSet(name->text(), diameter->text(), first->text(), last->text(), step->text()))
            ask.accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
    ask.exec();
}

void ShimSetsDialog::AddShimCommand()
{
    const int row = shimTable_->rowCount();
    shimTable_->insertRow(row);
    // The next shim a step on from the last, as a start for the user to change.
    if (row >= 2) {
        const auto a = Micrometres(CellText(shimTable_, row - 2, kThicknessColumn));
        const auto b = Micrometres(CellText(shimTable_, row - 1, kThicknessColumn));
        if (a && b && *b > *a && *b + (*b - *a) <= kShimSetMaxThickness) {
            const std::int32_t next = *b + (*b - *a);
            shimTable_->setItem(row, kNumberColumn, new QTableWidgetItem(QString::number(GeneratedShimNumber(next))));
            shimTable_->setItem(row, kThicknessColumn, new QTableWidgetItem(Q(SetThicknessText(next))));
        }
    }
    shimTable_->setCurrentCell(row, kNumberColumn);
    shimTable_->editItem(shimTable_->item(row, kNumberColumn));
    // The added row counts as an edit even if it is left blank.
    edited_ = true;
}

void ShimSetsDialog::RemoveShimCommand()
{
    const int row = shimTable_->currentRow();
    // With no current row there is nothing to remove.
    if (row < 0)
        return;
    shimTable_->removeRow(row);
    edited_ = true;
}

void ShimSetsDialog::DeleteSetCommand()
{
    const StoredShimSet* stored = SelectedSet();
    // Shipped sets are never deleted from here; their button is disabled as well.
    if (!stored || stored->shipped)
        return;
    const auto answer = QMessageBox::question(
        this, windowTitle(), QString::fromUtf8(ShimSetsDialogTextsFor(language_).deleteQuestion).arg(Q(stored->set.name)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    QFile file(stored->path);
    // If the file cannot be removed, the list and selection stay as they were.
    if (!file.remove()) {
        ShowError(QDir::toNativeSeparators(stored->path) + QStringLiteral(": ") + file.errorString());
        return;
    }
    setsChanged_ = true;
    // Edits to the deleted set go with it, so leaving does not ask about them.
    edited_ = false;
    Reload({});
}

void ShimSetsDialog::ImportSetCommand()
{
    // An imported set becomes the shown one, so unsaved edits are asked about first.
    if (!MayLeaveSet())
        return;
    const ShimSetsDialogTexts& t = ShimSetsDialogTextsFor(language_);
    const QString path = fileDialogs_.fileToOpen(this, QString::fromUtf8(t.importTitle), QString::fromUtf8(t.fileFilter));
    if (path.isEmpty())
        return;
    ShimSetReading reading = ReadShimSetFile(path);
    if (const auto* error = std::get_if<JobError>(&reading)) {
        ShowError(QDir::toNativeSeparators(path) + QStringLiteral(": ") + Q(JobErrorText(*error, language_)));
        return;
    }
    ShimSet set = std::get<ShimSet>(std::move(reading));
    // A set of a name already stored comes in beside it, never over it, and
    // the dialog says under which name.
    const std::string fileName = set.name;
    // A file equal to a stored set of the same name only selects that set and stores nothing. A
    // different set of the same name gets a free name from FreeShimSetName.
    if (const StoredShimSet* same = shelf_.Find(set.name); same && same->set != set)
        set.name = FreeShimSetName(set.name, shelf_);
    else if (same)
        return selectSet(set.name);
    const std::string storedName = set.name;
    // The user is told only when the set was stored under a name other than the file's.
    if (Store(std::move(set), {}) && storedName != fileName)
        QMessageBox::information(this, windowTitle(),
                                 QString::fromUtf8(t.importedAs).arg(Q(fileName), Q(storedName)));
}

void ShimSetsDialog::ExportSetCommand()
{
    const StoredShimSet* stored = SelectedSet();
    if (!stored)
        return;
    const ShimSetsDialogTexts& t = ShimSetsDialogTextsFor(language_);
    // Offers the stored file's own name, which for a shipped set is the shipped file's name.
    const QString path = fileDialogs_.fileToSave(this, QString::fromUtf8(t.exportTitle),
                                                 QFileInfo(stored->path).fileName(), QString::fromUtf8(t.fileFilter));
    if (path.isEmpty())
        return;
    // SaveShimSetFile yields an error only on failure; on success the saved path is confirmed.
    if (const auto error = SaveShimSetFile(path, stored->set))
        return ShowError(QDir::toNativeSeparators(path) + QStringLiteral(": ") + Q(JobErrorText(*error, language_)));
    QMessageBox::information(this, windowTitle(), QString::fromUtf8(t.saved).arg(QDir::toNativeSeparators(path)));
}

} // namespace korvane
