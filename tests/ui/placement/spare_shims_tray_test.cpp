// The spare-shims dialog filled from the workshop's shim tray: the tray's
// shims of the catalogue in force replace the box; a logbook that cannot be
// read is named in a warning and the box stays as it was.

#include "placement_fixture.h"
#include "placement_tests.h"

#include "logbook/logbook.h"
#include "logbook/logbook_location.h"
#include "ui/placement/spare_shims_dialog.h"
#include "window_test_support.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace korvane::testing {

namespace {

// Fills the spare-shims dialog from the shim tray of a logbook. init points kDatabaseVariable at
// logbook.sqlite inside the class's temporary folder, and cleanup unsets it and deletes that file.
// fillsTheBoxFromTheTray writes a tray through Logbook::Open and ChangeTray, shows the dialog and
// clicks the button through ClickFromTray. aFileThatIsNotALogbookIsNamed writes plain text to the
// same path instead, so the click meets a file it cannot read.
void ClickFromTray(TForm4& dialog)
{
    auto* button = Find<QPushButton>(dialog, "FromTrayButton");
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

} // namespace

void SpareShimsTrayTest::init()
{
    QVERIFY(folder_.isValid());
    // The variable is set before any dialog or logbook is made. The tests read the path back from
    // it rather than from folder_.
    qputenv(kDatabaseVariable, folder_.filePath(QStringLiteral("logbook.sqlite")).toUtf8());
    boxes_ = std::make_unique<ModalBoxAnswerer>();
}

void SpareShimsTrayTest::cleanup()
{
    boxes_.reset();
    qunsetenv(kDatabaseVariable);
    // The file is removed while the folder is kept, because folder_ serves every test of the
    // class.
    QFile::remove(folder_.filePath(QStringLiteral("logbook.sqlite")));
}

void SpareShimsTrayTest::fillsTheBoxFromTheTray_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("russian") << UiLanguage::Russian << QString("Из лотка");
    QTest::newRow("english") << UiLanguage::English << QString("From the tray");
}

// Only 7.48 shims of catalogue thicknesses enter the Honda 7.48 box, and
// they replace what it held.
void SpareShimsTrayTest::fillsTheBoxFromTheTray()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, text);
    {
        // Inside its own block, the logbook object is released before the dialog opens the same
        // file.
        auto opened = Logbook::Open(qEnvironmentVariable(kDatabaseVariable), LogbookAccess::Write);
        QVERIFY(std::holds_alternative<std::unique_ptr<Logbook>>(opened));
        // The dialog keeps only two of the four entries: 1250 ×2 becomes 125 ×2 and 1275 becomes
        // 128. The 1303 shim and the 9.48 shim are left out, and the box's earlier 130 is gone.
        const auto changed = std::get<std::unique_ptr<Logbook>>(opened)->ChangeTray(
            {{"7.48", 1250, 2}, {"7.48", 1275, 1}, {"7.48", 1303, 1}, {"9.48", 1300, 1}});
        QVERIFY(std::holds_alternative<Done>(changed));
    }
    TForm4 dialog({{130, 1}}, {Brand::Honda, 0}, language);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* button = Find<QPushButton>(dialog, "FromTrayButton");
    QCOMPARE(button->text(), text);
    // The button carries a tooltip, and its caption fits inside the button with 12 pixels of
    // margin.
    QVERIFY(!button->toolTip().isEmpty());
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 12 <= button->width());
    QVERIFY(dialog.rect().contains(button->geometry()));

    ClickFromTray(dialog);
    QCOMPARE(dialog.spares(), (std::vector<SpareBoxEntry>{{125, 2}, {128, 1}}));
    QCOMPARE(Find<QListWidget>(dialog, "SpareList")->count(), 2);
    // Filling from the tray opens no message box.
    QVERIFY(boxes_->boxes().empty());
}

void SpareShimsTrayTest::aFileThatIsNotALogbookIsNamed()
{
    const QString path = qEnvironmentVariable(kDatabaseVariable);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Plain text at the logbook's path gives the dialog a file that exists but is not a
        // logbook.
        file.write("not a logbook\n");
    }
    TForm4 dialog({{130, 1}}, {Brand::Honda, 0}, UiLanguage::English);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    ClickFromTray(dialog);
    // QTRY_COMPARE keeps running the event loop until the box appears or its timeout passes.
    QTRY_COMPARE(boxes_->boxes().size(), std::size_t(1));
    // The warning names the file's path, and the box keeps what it held before.
    QVERIFY(boxes_->boxes()[0].text.contains(path));
    QCOMPARE(dialog.spares(), (std::vector<SpareBoxEntry>{{130, 1}}));
}

} // namespace korvane::testing
