// The main window's captions, items and hints in both languages. The expected
// names and texts are copied from the program's language tables, not from the
// code under test.

#include "ui/main/main_window_texts.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include <vector>

using korvane::LanguageText;
using korvane::UiLanguage;

// Registers UiLanguage so that addColumn<UiLanguage> and QFETCH can carry it as a data column.
Q_DECLARE_METATYPE(UiLanguage)

namespace {

QStringList NamesOf(const std::vector<LanguageText>& texts)
{
    QStringList names;
    for (const LanguageText& text : texts)
        names << QString::fromLatin1(text.objectName);
    return names;
}

// Returns the first entry with that objectName, or nullptr when there is none. The pointer points
// into the table passed in, and those tables are references returned by MainWindowCaptions() and
// MainWindowHints().
const LanguageText* Find(const std::vector<LanguageText>& texts, const QString& objectName)
{
    for (const LanguageText& text : texts)
        if (objectName == QLatin1String(text.objectName))
            return &text;
    return nullptr;
}

// One Cyrillic character is enough, so a mostly Latin text with two Cyrillic letters still counts.
bool HasCyrillic(const QString& text)
{
    for (QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

} // namespace

// The table checks need no widgets. This class runs as its own executable with QTEST_APPLESS_MAIN
// instead of through main_window_tests_main.
class MainWindowTextsTest : public QObject {
    Q_OBJECT
private slots:
    void eachControlNamedOnce();
    void exactTexts_data();
    void exactTexts();
    void selectionModeItems();
    void eachColumnIsInItsLanguage();
};

// A name given twice would leave one control with the texts meant for two.
void MainWindowTextsTest::eachControlNamedOnce()
{
    // Duplicates are checked within each table separately, because a control may legitimately have
    // both a caption and a hint, as RadioGroup3 does. For example, names {A, B, A} give a set of
    // size 2 against a list of 3, so the check fails. The isEmpty check keeps an empty table from
    // passing trivially.
    for (const QStringList& names : {NamesOf(korvane::MainWindowCaptions()), NamesOf(korvane::MainWindowHints())}) {
        QVERIFY(!names.isEmpty());
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }
}

void MainWindowTextsTest::exactTexts_data()
{
    // The hint column chooses which table the row looks in; the other columns name the entry, the
    // language and the exact text expected.
    QTest::addColumn<bool>("hint");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("expected");

    const auto ru = UiLanguage::Russian;
    const auto en = UiLanguage::English;
    // Captions: leading and trailing blanks, typos and the Cyrillic "Ех" are the program's own.
    QTest::newRow("GroupBox1 ru") << false << "GroupBox1" << ru << QString(" Настройки ");
    QTest::newRow("GroupBox1 en") << false << "GroupBox1" << en << QString(" Settings ");
    QTest::newRow("Label1 en, Cyrillic Ie and Ha")
        << false << "Label1" << en << QString::fromUtf8("\xD0\x95\xD1\x85.clearance:");
    QTest::newRow("Label2 en typo") << false << "Label2" << en << QString("In.clearamce:");
    QTest::newRow("RadioGroup2 en, no trailing blank") << false << "RadioGroup2" << en << QString(" Num of cyl.");
    QTest::newRow("RadioGroup3 ru") << false << "RadioGroup3" << ru << QString(" Диаметр шайб мм. ");
    // The numbers in the group box names do not follow cylinder order, so these rows pin the
    // mapping down.
    QTest::newRow("GroupBox5 is cylinder 3") << false << "GroupBox5" << ru << QString(" Цилиндр 3 ");
    QTest::newRow("GroupBox4 is cylinder 4") << false << "GroupBox4" << en << QString(" Cylinder 4 ");
    QTest::newRow("GroupBox9 results") << false << "GroupBox9" << en << QString(" Calculation results ");
    QTest::newRow("Label38 ru typo") << false << "Label38" << ru << QString("Нужно установить шабу №:");
    QTest::newRow("Label178 ru intake after") << false << "Label178" << ru << QString("Отклон. после замены вп.:");
    QTest::newRow("Label87 en exhaust after") << false << "Label87" << en << QString("Deviation after installing new:");
    QTest::newRow("Button2 en") << false << "Button2" << en << QString("Make shim selection");
    QTest::newRow("LogbookButton ru") << false << "LogbookButton" << ru << QString("Журнал…");
    QTest::newRow("LogbookButton en") << false << "LogbookButton" << en << QString("Logbook…");
    // Hints.
    QTest::newRow("hint MaskEdit1 ru typo")
        << true << "MaskEdit1" << ru
        << QString("Введите сюда нормальный задор для выпускного клапана (смотрите сервис мануал на свой двигатель)");
    QTest::newRow("hint CheckBox1 ru")
        << true << "CheckBox1" << ru
        << QString("Отметить если снятые шайбы не будут использованы, все шабы для регулировки будут новыми");
    QTest::newRow("hint RadioGroup3 en")
        << true << "RadioGroup3" << en << QString("Select shim diameter installed in your engine(can be measured)");
    QTest::newRow("hint MaskEdit35 ru")
        << true << "MaskEdit35" << ru
        << QString("Введите сюда измеренную толщину шайбы если не знаете (или не видно какой) номер");
    QTest::newRow("hint ComboBox16 en")
        << true << "ComboBox16" << en
        << QString("Select shim number from the list if you know it or select blank and type-in shim thickness instead");
    QTest::newRow("hint Label161 en intake deviation")
        << true << "Label161" << en << QString("Calculated clearance deviation of intake valve");
    QTest::newRow("hint Label158 ru exhaust deviation")
        << true << "Label158" << ru << QString("Расчитанное отклонение зазора выпускного клапана от нормального");
    QTest::newRow("hint Label50 en")
        << true << "Label50" << en
        << QString("Calculated clearance deviation after recommended shim will be installed");
    QTest::newRow("hint Button1 en") << true << "Button1" << en << QString("Click it to make recalculation.");
}

void MainWindowTextsTest::exactTexts()
{
    QFETCH(bool, hint);
    QFETCH(QString, objectName);
    QFETCH(UiLanguage, language);
    QFETCH(QString, expected);

    // A name missing from the chosen table fails the row at the QVERIFY instead of dereferencing
    // null.
    const LanguageText* text =
        Find(hint ? korvane::MainWindowHints() : korvane::MainWindowCaptions(), objectName);
    QVERIFY(text != nullptr);
    QCOMPARE(QString::fromUtf8(text->text(language)), expected);
}

void MainWindowTextsTest::selectionModeItems()
{
    // The order of the items matters: index 1 is full selection, which the language test also
    // relies on when it clicks item 1 of RadioGroup1.
    const auto russian = korvane::SelectionModeItems(UiLanguage::Russian);
    QCOMPARE(QString::fromUtf8(russian[0]), QString("Только вне допуска"));
    QCOMPARE(QString::fromUtf8(russian[1]), QString("Полный подбор"));
    const auto english = korvane::SelectionModeItems(UiLanguage::English);
    QCOMPARE(QString::fromUtf8(english[0]), QString("Beyound limits only"));
    QCOMPARE(QString::fromUtf8(english[1]), QString("Full selection"));
}

// A text pasted into the wrong column shows up as English with Cyrillic in
// it or Russian without. The one English text with Cyrillic letters is
// Label1's, whose first two letters only are Cyrillic.
void MainWindowTextsTest::eachColumnIsInItsLanguage()
{
    // Comparing table addresses works because MainWindowCaptions() returns a reference to the same
    // table on every call.
    for (const auto* texts : {&korvane::MainWindowCaptions(), &korvane::MainWindowHints()}) {
        for (const LanguageText& text : *texts) {
            const QString name = QString::fromLatin1(text.objectName);
            const QString russian = QString::fromUtf8(text.russian);
            QString english = QString::fromUtf8(text.english);
            // Only the caption table's Label1 gets this treatment. Dropping its first two
            // characters leaves ".clearance:", which must then contain no Cyrillic.
            if (texts == &korvane::MainWindowCaptions() && name == "Label1")
                english = english.mid(2);
            // Russian needs at least one Cyrillic letter and English none, so a text swapped into
            // the wrong column fails one of these checks.
            QVERIFY2(HasCyrillic(russian), qPrintable(name + ": " + russian));
            QVERIFY2(!HasCyrillic(english), qPrintable(name + ": " + english));
        }
    }
}

QTEST_APPLESS_MAIN(MainWindowTextsTest)
#include "main_window_texts_test.moc"
