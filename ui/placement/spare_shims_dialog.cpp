/*
 * Builds and runs the spare-shims dialog TForm4. It keeps its own copy of the box in spares_,
 * changes that vector in AddClick, RemoveClick and FromTrayClick, and after each change rebuilds
 * the list widget from the vector with ShowSpares, so the vector holds the entries and the list
 * only mirrors them. Texts come from SpareShimsTextsFor for language_, and ApplyTexts sets them
 * again without touching any entry. The Add, Remove and From-tray buttons, and the Delete and
 * Enter keys caught in eventFilter, run their work through RunCommand, while OK and Cancel only
 * close the dialog and leave spares() for the caller.
 */
#include "ui/placement/spare_shims_dialog.h"

#include "ui/kit/general_error.h"
#include "ui/kit/pictures.h"
#include "ui/placement/placement_fonts.h"
#include "ui/placement/spare_shims_texts.h"
#include "ui/placement/spare_shims_tray.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <utility>

namespace korvane {

namespace {

// Gives the label only a name and a position; SetText later fills and sizes it, so a change of
// language can resize it.
QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    return label;
}

// adjustSize after setText makes the label fit the new text, which can be longer or shorter in the
// other language.
void SetText(QLabel* label, const char* text)
{
    label->setText(QString::fromUtf8(text));
    label->adjustSize();
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& place)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

// Both the main Return key and the keypad Enter count; any event that is not a key press returns
// false before the cast, so the static_cast only ever sees a QKeyEvent.
bool IsEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TForm4::TForm4(std::vector<SpareBoxEntry> spares, CatalogueInForce catalogue, UiLanguage language, QWidget* parent)
    : QDialog(parent), spares_(std::move(spares)), catalogue_(std::move(catalogue)), language_(language)
{
    setObjectName(QStringLiteral("Form4"));
    // CustomizeWindowHint with only the title and close hints leaves the frame a title bar and a
    // close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowIcon(ProgramIcon());
    setFont(PlacementFont());
    // Every control below is placed at absolute coordinates inside this fixed 352 by 250 area.
    setFixedSize(352, 250);

    listLabel_ = MakeLabel(this, "SpareListLabel", 8, 8);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("SpareList"));
    list_->setGeometry(8, 24, 224, 184);
    // Lets eventFilter catch Delete in the list before the list handles it.
    list_->installEventFilter(this);

    numberLabel_ = MakeLabel(this, "SpareNumberLabel", 240, 24);
    number_ = new QComboBox(this);
    number_->setObjectName(QStringLiteral("SpareNumberBox"));
    number_->setGeometry(240, 40, 104, 21);
    // Each item carries the shim number as its data, and AddClick reads it back with currentData
    // rather than parsing the shown text.
    for (const ShimNumber shim : catalogue_.SelectorNumbers())
        number_->addItem(QString::number(shim), shim);
    // The number and count fields are filtered so that Enter in them adds an entry instead of
    // pressing the default OK.
    number_->installEventFilter(this);

    countLabel_ = MakeLabel(this, "SpareCountLabel", 240, 68);
    count_ = new QSpinBox(this);
    count_->setObjectName(QStringLiteral("SpareCountBox"));
    count_->setGeometry(240, 84, 104, 21);
    // The spin box keeps the count typed or stepped within kMinSpareCount to kMaxSpareCount.
    count_->setRange(kMinSpareCount, kMaxSpareCount);
    count_->installEventFilter(this);

    add_ = MakeButton(this, "AddSpareButton", QRect(240, 116, 104, 25));
    remove_ = MakeButton(this, "RemoveSpareButton", QRect(240, 148, 104, 25));
    ok_ = MakeButton(this, "OkButton", QRect(188, 218, 75, 25));
    cancel_ = MakeButton(this, "CancelButton", QRect(269, 218, 75, 25));
    // Enter anywhere but the number and count fields presses OK; in those two fields eventFilter
    // takes Enter first and returns true.
    ok_->setDefault(true);
    fromTray_ = MakeButton(this, "FromTrayButton", QRect(240, 180, 104, 25));
    // ApplyTexts uses every label and button, so it runs only after all of them exist.
    ApplyTexts();

    setTabOrder(list_, number_);
    setTabOrder(number_, count_);
    setTabOrder(count_, add_);
    setTabOrder(add_, remove_);
    setTabOrder(remove_, fromTray_);
    setTabOrder(fromTray_, ok_);
    setTabOrder(ok_, cancel_);

    connect(add_, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { AddClick(); }); });
    connect(remove_, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { RemoveClick(); }); });
    connect(fromTray_, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { FromTrayClick(); }); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Remove is enabled only while a row is selected; currentRowChanged passes -1 when the
    // selection goes.
    connect(list_, &QListWidget::currentRowChanged, this,
            [this](int row) { remove_->setEnabled(row >= 0); });

    // Selects the first entry, or no row (-1) when the box is empty, which also leaves Remove
    // disabled.
    ShowSpares(spares_.empty() ? -1 : 0);
    number_->setFocus();
}

void TForm4::ApplyTexts()
{
    const SpareShimsTexts& texts = SpareShimsTextsFor(language_);
    setWindowTitle(QString::fromUtf8(texts.caption));
    SetText(listLabel_, texts.listLabel);
    list_->setToolTip(QString::fromUtf8(texts.listHint));
    SetText(numberLabel_, texts.numberLabel);
    SetText(countLabel_, texts.countLabel);
    add_->setText(QString::fromUtf8(texts.addButton));
    remove_->setText(QString::fromUtf8(texts.removeButton));
    ok_->setText(QString::fromUtf8(texts.okButton));
    cancel_->setText(QString::fromUtf8(texts.cancelButton));
    fromTray_->setText(QString::fromUtf8(texts.fromTrayButton));
    fromTray_->setToolTip(QString::fromUtf8(texts.fromTrayHint));
}

// Rebuilds the list as well as the labels, because each entry's text and its not-in-catalogue mark
// come from the language's texts; the selected row is kept.
void TForm4::ApplyLanguage(UiLanguage language)
{
    language_ = language;
    ApplyTexts();
    ShowSpares(list_->currentRow());
}

// List row i always shows spares_[i], since the list is cleared and refilled in vector order;
// RemoveClick relies on that to erase the right entry.
void TForm4::ShowSpares(int currentRow)
{
    const SpareShimsTexts& texts = SpareShimsTextsFor(language_);
    const QColor greyed = palette().color(QPalette::Disabled, QPalette::Text);
    list_->clear();
    for (const SpareBoxEntry& entry : spares_) {
        // With the English pattern "%1 — %2 pcs", shim 250 with count 3 shows as "250 — 3 pcs".
        QString text = QString::fromUtf8(texts.entry).arg(entry.shim).arg(entry.count);
        auto* item = new QListWidgetItem(list_);
        // An entry of a number the catalogue lacks stays in the box but is marked and greyed with
        // the palette's disabled text colour.
        if (!catalogue_.Has(entry.shim)) {
            text += QLatin1Char(' ') + QString::fromUtf8(texts.notInCatalogue);
            item->setForeground(greyed);
        }
        item->setText(text);
    }
    // setCurrentRow(-1) clears the selection; Remove then follows the row actually selected.
    list_->setCurrentRow(currentRow);
    remove_->setEnabled(list_->currentRow() >= 0);
}

void TForm4::AddClick()
{
    // With no number chosen, as when the catalogue offers none, nothing is added.
    if (number_->currentIndex() < 0)
        return;
    const ShimNumber shim = number_->currentData().toInt();
    const int count = count_->value();
    const auto same = std::find_if(spares_.begin(), spares_.end(),
                                   [shim](const SpareBoxEntry& entry) { return entry.shim == shim; });
    int row = 0;
    if (same != spares_.end()) {
        // Adding to a number already in the box never makes a second entry: 3 of shim 250 plus 2
        // more gives one entry of 5, cut to kMaxSpareCount if that is lower.
        same->count = std::min(kMaxSpareCount, same->count + count);
        row = static_cast<int>(same - spares_.begin());
    } else {
        spares_.push_back({shim, count});
        row = static_cast<int>(spares_.size()) - 1;
    }
    ShowSpares(row);
}

void TForm4::RemoveClick()
{
    const int row = list_->currentRow();
    // Guards both no selection (-1) and a row past the vector's end.
    if (row < 0 || row >= static_cast<int>(spares_.size()))
        return;
    spares_.erase(spares_.begin() + row);
    // Keeps a selection near the removed row: erasing row 2 of three entries leaves size 2 and
    // selects row min(2, 1) = 1, the new last; erasing the only entry gives min(0, -1) = -1, no
    // selection.
    ShowSpares(std::min(row, static_cast<int>(spares_.size()) - 1));
}

void TForm4::FromTrayClick()
{
    // nullopt, after the tray's own warning, leaves the box as it was; an empty vector, the case
    // of no logbook yet, empties the box.
    if (auto fromTray = SparesFromTray(catalogue_, language_, this)) {
        spares_ = std::move(*fromTray);
        ShowSpares(spares_.empty() ? -1 : 0);
    }
}

bool TForm4::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        RunCommand(this, [this] { RemoveClick(); });
        return true;
    }
    // In the fields Enter adds what they show; the count typed counts.
    if ((watched == number_ || watched == count_) && IsEnterKey(event)) {
        RunCommand(this, [this] {
            // interpretText makes the spin box take the text typed so far, so AddClick's value()
            // reads the count the user sees.
            count_->interpretText();
            AddClick();
        });
        return true;
    }
    // Every other event goes on to the normal handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace korvane
