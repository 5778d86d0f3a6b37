// The spare-shims dialog on its own: editing the box with the mouse and the
// keyboard, numbers of another catalogue kept and marked, its texts.

#include "placement_fixture.h"
#include "placement_tests.h"

#include "core/shim_catalogue.h"
#include "ui/placement/spare_shims_dialog.h"
#include "window_test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTest>

namespace korvane::testing {

namespace {

// Drives the spare-shims dialog, TForm4, the way a user would. Find looks up the child widgets by
// object name, and QTest sends them clicks and keys. Items returns the list's row texts in row
// order, and Add picks a number and a count and then clicks Add. ShownDialog shows the dialog
// without a modal loop, so each test can act on it and then read dialog.spares(). init gives each
// test a new ModalBoxAnswerer, and cleanup fails the test if a message box opened.
QStringList Items(TForm4& dialog)
{
    QStringList items;
    auto* list = Find<QListWidget>(dialog, "SpareList");
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

void Click(QAbstractButton* button)
{
    // Clicks at the button's own centre, so the press and the release both land inside it and the
    // button emits clicked.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// Chooses a number and a count and presses Add.
void Add(TForm4& dialog, const QString& number, int count)
{
    auto* numbers = Find<QComboBox>(dialog, "SpareNumberBox");
    // findText gives -1 for a number the combo box does not offer, and that index clears the
    // choice.
    numbers->setCurrentIndex(numbers->findText(number));
    // On failure QVERIFY records it and returns from Add alone, so Add is not clicked; the calling
    // test still goes on.
    QVERIFY(numbers->currentIndex() >= 0);
    Find<QSpinBox>(dialog, "SpareCountBox")->setValue(count);
    Click(Find<QPushButton>(dialog, "AddSpareButton"));
}

// A dialog shown without its own event loop, so that a test drives it.
struct ShownDialog {
    // The dialog gets the Honda catalogue with index 0, which otherCatalogueEntries reads through
    // CatalogueFor. Russian is the default language.
    explicit ShownDialog(std::vector<SpareBoxEntry> spares, UiLanguage language = UiLanguage::Russian)
        : dialog(std::move(spares), {Brand::Honda, 0}, language)
    {
        // show() rather than exec() keeps control with the test. Waiting for the window to become
        // active lets focus and key events reach the dialog. A failed wait only warns, and the
        // test goes on.
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog))
            qWarning("the dialog did not become active");
    }
    TForm4 dialog;
};

} // namespace

void SpareShimsDialogTest::init()
{
    boxes_ = std::make_unique<ModalBoxAnswerer>();
}

void SpareShimsDialogTest::cleanup()
{
    QVERIFY2(boxes_->boxes().empty(), "an unexpected message box opened");
    boxes_.reset();
}

// A number added again counts up, to 99 at most; Remove and Delete take the
// selected entry out.
void SpareShimsDialogTest::addAndRemove()
{
    ShownDialog shown({});
    TForm4& dialog = shown.dialog;
    auto* remove = Find<QPushButton>(dialog, "RemoveSpareButton");
    QVERIFY(!remove->isEnabled());

    // Adding 125 twice, 2 and then 3, gives one row of 5 that keeps the place 125 first took. The
    // selection moves to that updated row, 0.
    Add(dialog, "125", 2);
    Add(dialog, "130", 1);
    Add(dialog, "125", 3);
    QCOMPARE(Items(dialog), (QStringList{"125 — 5 шт.", "130 — 1 шт."}));
    QCOMPARE(Find<QListWidget>(dialog, "SpareList")->currentRow(), 0);
    // 5 + 97 = 102 is capped at 99.
    Add(dialog, "125", 97);
    QCOMPARE(dialog.spares(), (std::vector<SpareBoxEntry>{{125, 99}, {130, 1}}));
    // Adding 140 at 99 fills a row to the cap at once; the list is now 125, 130, 140.
    Add(dialog, "140", 99);

    auto* list = Find<QListWidget>(dialog, "SpareList");
    // Row 1 is 130; selecting it enables Remove.
    list->setCurrentRow(1);
    QVERIFY(remove->isEnabled());
    Click(remove);
    QCOMPARE(dialog.spares(), (std::vector<SpareBoxEntry>{{125, 99}, {140, 99}}));
    // After 130 is removed, row 1 stays current and now holds 140.
    QCOMPARE(list->currentRow(), 1);

    list->setFocus();
    // Delete acts only while the list has focus, so focus is set first. This Delete removes 140,
    // and the next one removes 125 from row 0.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(dialog.spares(), (std::vector<SpareBoxEntry>{{125, 99}}));
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(dialog.spares().empty());
    // With the box empty nothing is selected, so Remove turns disabled again.
    QVERIFY(!remove->isEnabled());
    QTest::keyClick(list, Qt::Key_Delete); // nothing left: nothing happens
    QVERIFY(dialog.spares().empty());
}

void SpareShimsDialogTest::otherCatalogueEntries_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QStringList>("items");
    // An entry outside the catalogue gets a marker in the dialog's language. The count word
    // follows the language as well.
    QTest::newRow("russian") << UiLanguage::Russian
                             << QStringList{"307 — 2 шт. (нет в этом каталоге)", "125 — 1 шт."};
    QTest::newRow("english") << UiLanguage::English
                             << QStringList{"307 — 2 pcs (not in this catalogue)", "125 — 1 pcs"};
}

// The numbers offered are the catalogue's; an entry of another catalogue
// stays in the box, greyed and marked, through adding and removing others.
void SpareShimsDialogTest::otherCatalogueEntries()
{
    QFETCH(UiLanguage, language);
    QFETCH(QStringList, items);
    ShownDialog shown({{307, 2}, {125, 1}}, language);
    TForm4& dialog = shown.dialog;

    auto* numbers = Find<QComboBox>(dialog, "SpareNumberBox");
    // The combo box offers exactly the catalogue's selector numbers, in the catalogue's order, so
    // 307 cannot be chosen.
    const std::vector<ShimNumber>& catalogue = CatalogueFor(Brand::Honda, 0).selectorNumbers;
    QCOMPARE(numbers->count(), static_cast<int>(catalogue.size()));
    QCOMPARE(numbers->itemText(0), QString::number(catalogue.front()));
    QCOMPARE(numbers->findText("307"), -1);

    QCOMPARE(Items(dialog), items);
    auto* list = Find<QListWidget>(dialog, "SpareList");
    // An entry outside the catalogue is drawn in the palette's disabled text colour; an entry in
    // the catalogue is drawn in another colour.
    QCOMPARE(list->item(0)->foreground().color(), dialog.palette().color(QPalette::Disabled, QPalette::Text));
    QVERIFY(list->item(1)->foreground().color() != list->item(0)->foreground().color());

    // The box becomes 307, 125, 130. Row 1, which is 125, is then removed, and 307 stays through
    // both edits.
    Add(dialog, "130", 1);
    list->setCurrentRow(1);
    Click(Find<QPushButton>(dialog, "RemoveSpareButton"));
    QCOMPARE(dialog.spares(), (std::vector<SpareBoxEntry>{{307, 2}, {130, 1}}));
    // Accepting keeps the entry outside the catalogue in spares() as well.
    Click(Find<QPushButton>(dialog, "OkButton"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.spares(), (std::vector<SpareBoxEntry>{{307, 2}, {130, 1}}));
}

void SpareShimsDialogTest::keyboard_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // Only the list gets an Enter row, because Enter in the two fields adds an entry (see
    // enterInAFieldAdds).
    QTest::addRow("Enter in SpareList") << QString("SpareList") << int(Qt::Key_Return) << int(QDialog::Accepted);
    for (const char* control : {"SpareList", "SpareNumberBox", "SpareCountBox"})
        QTest::addRow("Escape in %s", control) << QString(control) << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

// Escape is Cancel wherever the focus is but on another button; Enter is OK
// in the list (in the fields it adds, below).
void SpareShimsDialogTest::keyboard()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, result);
    ShownDialog shown({{125, 1}});
    TForm4& dialog = shown.dialog;
    // The object name is passed as a char pointer, the same form the other Find calls use.
    auto* control = Find<QWidget>(dialog, focus.toLatin1().constData());
    control->setFocus();
    QTest::keyClick(control, static_cast<Qt::Key>(key));
    // Accepting and rejecting both hide the dialog; result() tells which of the two happened.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
}

void SpareShimsDialogTest::enterInAFieldAdds_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in the number") << QString("SpareNumberBox") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the number") << QString("SpareNumberBox") << int(Qt::Key_Enter);
    QTest::newRow("Return in the count") << QString("SpareCountBox") << int(Qt::Key_Return);
}

// Enter in the number or the count field adds the entry, with the count as
// typed, and leaves the dialog open.
void SpareShimsDialogTest::enterInAFieldAdds()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    ShownDialog shown({{125, 1}});
    TForm4& dialog = shown.dialog;
    auto* numbers = Find<QComboBox>(dialog, "SpareNumberBox");
    // The number 135 is chosen first. Ctrl+A then selects the count's text, so the typed 3
    // replaces the value rather than being added to it.
    numbers->setCurrentIndex(numbers->findText("135"));
    auto* count = Find<QSpinBox>(dialog, "SpareCountBox");
    count->setFocus();
    QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(count, "3");
    // Focus then moves to the field the row names, and Enter is pressed there. Key_Enter is the
    // keypad key and Key_Return the main one.
    auto* control = Find<QWidget>(dialog, focus.toLatin1().constData());
    control->setFocus();
    QTest::keyClick(control, static_cast<Qt::Key>(key));
    // The dialog stays open, because the key adds {135, 3} instead of pressing the default OK
    // button.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.spares(), (std::vector<SpareBoxEntry>{{125, 1}, {135, 3}}));
}

// Choosing by keys alone: type the number, Tab to the count, Tab to Add.
void SpareShimsDialogTest::addByKeyboardAndTabOrder()
{
    ShownDialog shown({{125, 1}});
    TForm4& dialog = shown.dialog;
    // The number box has focus as soon as the dialog opens.
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(dialog, "SpareNumberBox"));

    // Typing 135 into the combo box selects the item whose text is 135.
    QTest::keyClicks(QApplication::focusWidget(), "135");
    QCOMPARE(Find<QComboBox>(dialog, "SpareNumberBox")->currentText(), QString("135"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(dialog, "SpareCountBox"));
    // Ctrl+A selects the spin box's text, so the 4 replaces the old count.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(dialog, "AddSpareButton"));
    // Space presses the focused Add button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(dialog.spares(), (std::vector<SpareBoxEntry>{{125, 1}, {135, 4}}));

    // The tab order after Add runs through the remaining buttons and the list, then wraps back to
    // the number box; the dialog stays open all the way round.
    const QStringList order{"RemoveSpareButton", "FromTrayButton", "OkButton", "CancelButton", "SpareList", "SpareNumberBox"};
    for (const QString& name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    QVERIFY(dialog.isVisible());
}

void SpareShimsDialogTest::texts_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("russian") << UiLanguage::Russian
                             << QStringList{"Шайбы в запасе", "В запасе:", "Номер шайбы:", "Количество:",
                                            "Добавить", "Удалить", "OK", "Отмена"};
    QTest::newRow("english") << UiLanguage::English
                             << QStringList{"Spare shims", "In the box:", "Shim number:", "Quantity:", "Add",
                                            "Remove", "OK", "Cancel"};
}

// Every text in the dialog's language, each within its control and the
// dialog.
void SpareShimsDialogTest::texts()
{
    QFETCH(UiLanguage, language);
    QFETCH(QStringList, texts);
    ShownDialog shown({}, language);
    TForm4& dialog = shown.dialog;
    // The dialog's object name is Form4.
    QCOMPARE(dialog.objectName(), QString("Form4"));
    // The texts are gathered in a fixed order: title, three labels, four buttons. This is the
    // order of each data row.
    QStringList shownTexts{dialog.windowTitle()};
    for (const char* name : {"SpareListLabel", "SpareNumberLabel", "SpareCountLabel"}) {
        auto* label = Find<QLabel>(dialog, name);
        shownTexts << label->text();
        // The label's rectangle must lie wholly inside the dialog, so no text is cut off at its
        // edge.
        QVERIFY2(dialog.rect().contains(label->geometry()), name);
    }
    for (const char* name : {"AddSpareButton", "RemoveSpareButton", "OkButton", "CancelButton"}) {
        auto* button = Find<QPushButton>(dialog, name);
        shownTexts << button->text();
        // The style asks 80 pixels of any push button; the text needs less.
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 12 <= button->width(), name);
        QVERIFY2(dialog.rect().contains(button->geometry()), name);
    }
    QCOMPARE(shownTexts, texts);
    // OK is the default button, which is why Enter in the list accepts the dialog.
    QVERIFY(Find<QPushButton>(dialog, "OkButton")->isDefault());
}

} // namespace korvane::testing
