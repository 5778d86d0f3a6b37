// The main window's captions, items and hints in both languages. The expected
// names and texts are copied from the program's language tables, not from the
// code under test.

#include "ui/main/main_window_texts.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <vector>

using korvane::LanguageText;
using korvane::UiLanguage;

// Lets UiLanguage be a column type in exactTexts_data and be read back with QFETCH.
Q_DECLARE_METATYPE(UiLanguage)

namespace {

// Keeps table order, so comparing with the expected lists checks order as well as membership;
// fromLatin1 works because the object names are plain ASCII.
QStringList NamesOf(const std::vector<LanguageText>& texts)
{
    QStringList names;
    for (const LanguageText& text : texts)
        names << QString::fromLatin1(text.objectName);
    return names;
}

// Returns the first entry with that name, or null when none has it; exactTexts then fails on its
// QVERIFY rather than dereferencing null.
const LanguageText* Find(const std::vector<LanguageText>& texts, const QString& objectName)
{
    for (const LanguageText& text : texts)
        if (objectName == QLatin1String(text.objectName))
            return &text;
    return nullptr;
}

// True as soon as one character is in the Cyrillic script; an empty text gives false.
bool HasCyrillic(const QString& text)
{
    for (QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

} // namespace

class MainWindowTextsTest : public QObject {
    Q_OBJECT
private slots:
    void captionsFollowTheTableOrder();
    void hintsFollowTheTableOrder();
    void exactTexts_data();
    void exactTexts();
    void selectionModeItems();
    void eachColumnIsInItsLanguage();
};

void MainWindowTextsTest::captionsFollowTheTableOrder()
{
    // The cylinder boxes come in cylinder order, GroupBox2, 3, 5, 4, not in name order, since
    // GroupBox5 is cylinder 3 and GroupBox4 is cylinder 4. The label rows hold four names each.
    // That gives 12 + 32 + 4 + 32 + 2 = 82 names.
    const QStringList expected = {
        "GroupBox1", "Label1", "Label2", "RadioGroup1", "CheckBox1", "Label181", "RadioGroup2", "RadioGroup3",
        "GroupBox2", "GroupBox3", "GroupBox5", "GroupBox4",
        "Label5", "Label29", "Label93", "Label113",
        "Label3", "Label59", "Label103", "Label123",
        "Label13", "Label30", "Label94", "Label114",
        "Label17", "Label31", "Label95", "Label115",
        "Label18", "Label49", "Label96", "Label116",
        "Label4", "Label60", "Label104", "Label124",
        "Label6", "Label61", "Label105", "Label125",
        "Label7", "Label62", "Label106", "Label126",
        "GroupBox6", "GroupBox7", "GroupBox8", "GroupBox9",
        "Label11", "Label70", "Label134", "Label158",
        "Label32", "Label75", "Label139", "Label163",
        "Label38", "Label81", "Label145", "Label169",
        "Label44", "Label87", "Label151", "Label175",
        "Label27", "Label73", "Label137", "Label161",
        "Label37", "Label80", "Label144", "Label168",
        "Label41", "Label84", "Label148", "Label172",
        "Label50", "Label90", "Label154", "Label178",
        "Button1", "Button2",
    };
    // QCOMPARE on two QStringLists also reports a difference in length, so an extra or missing
    // caption fails here.
    QCOMPARE(NamesOf(korvane::MainWindowCaptions()), expected);
}

void MainWindowTextsTest::hintsFollowTheTableOrder()
{
    const QStringList expected = {
        "MaskEdit1", "MaskEdit2", "RadioGroup1", "CheckBox1", "RadioGroup3",
        // measured clearance fields, slots 1 to 16
        "MaskEdit3", "MaskEdit4", "MaskEdit9", "MaskEdit14", "MaskEdit10", "MaskEdit16", "MaskEdit17", "MaskEdit20",
        "MaskEdit21", "MaskEdit24", "MaskEdit25", "MaskEdit28", "MaskEdit29", "MaskEdit32", "MaskEdit33", "MaskEdit36",
        // thickness fields, slots 1 to 16
        "MaskEdit8", "MaskEdit6", "MaskEdit11", "MaskEdit13", "MaskEdit12", "MaskEdit15", "MaskEdit18", "MaskEdit19",
        "MaskEdit22", "MaskEdit23", "MaskEdit26", "MaskEdit27", "MaskEdit30", "MaskEdit31", "MaskEdit34", "MaskEdit35",
        "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7", "ComboBox8",
        "ComboBox9", "ComboBox10", "ComboBox11", "ComboBox12", "ComboBox13", "ComboBox14", "ComboBox15", "ComboBox16",
        "Label11", "Label70", "Label134", "Label158",
        "Label27", "Label73", "Label137", "Label161",
        "Label38", "Label81", "Label145", "Label169", "Label41", "Label84", "Label148", "Label172",
        "Label44", "Label87", "Label151", "Label175", "Label50", "Label90", "Label154", "Label178",
        "Button1", "Button2",
    };
    // 5 settings hints, 16 clearance fields, 16 thickness fields, 16 combo boxes, label groups of
    // 4, 4, 8 and 8, and 2 buttons make 79. The sum keeps the literal list in step with its
    // grouping comments.
    QCOMPARE(expected.size(), 5 + 16 + 16 + 16 + 4 + 4 + 8 + 8 + 2);
    QCOMPARE(expected.size(), 79);
    QCOMPARE(NamesOf(korvane::MainWindowHints()), expected);
}

void MainWindowTextsTest::exactTexts_data()
{
    QTest::addColumn<bool>("hint");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("expected");

    const auto ru = UiLanguage::Russian;
    const auto en = UiLanguage::English;
    // Captions: leading and trailing blanks, typos and the Cyrillic "Ех" are the program's own.
    QTest::newRow("GroupBox1 ru") << false << "GroupBox1" << ru << QString(" Настройки ");
    QTest::newRow("GroupBox1 en") << false << "GroupBox1" << en << QString(" Settings ");
    // Written as UTF-8 bytes so the two Cyrillic letters cannot be confused with Latin look-alikes
    // in the source.
    QTest::newRow("Label1 en, Cyrillic Ie and Ha")
        << false << "Label1" << en << QString::fromUtf8("\xD0\x95\xD1\x85.clearance:");
    QTest::newRow("Label2 en typo") << false << "Label2" << en << QString("In.clearamce:");
    // Unlike the other group captions, this one has a leading blank but no trailing blank.
    QTest::newRow("RadioGroup2 en, no trailing blank") << false << "RadioGroup2" << en << QString(" Num of cyl.");
    QTest::newRow("RadioGroup3 ru") << false << "RadioGroup3" << ru << QString(" Диаметр шайб мм. ");
    QTest::newRow("GroupBox5 is cylinder 3") << false << "GroupBox5" << ru << QString(" Цилиндр 3 ");
    QTest::newRow("GroupBox4 is cylinder 4") << false << "GroupBox4" << en << QString(" Cylinder 4 ");
    QTest::newRow("GroupBox9 results") << false << "GroupBox9" << en << QString(" Calculation results ");
    QTest::newRow("Label38 ru typo") << false << "Label38" << ru << QString("Нужно установить шабу №:");
    QTest::newRow("Label178 ru intake after") << false << "Label178" << ru << QString("Отклон. после замены вп.:");
    QTest::newRow("Label87 en exhaust after") << false << "Label87" << en << QString("Deviation after installing new:");
    QTest::newRow("Button2 en") << false << "Button2" << en << QString("Make shim selection");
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

    // Names such as Label11 and Button1 appear in both tables, so the hint flag must pick the
    // table before the lookup.
    const LanguageText* text =
        Find(hint ? korvane::MainWindowHints() : korvane::MainWindowCaptions(), objectName);
    QVERIFY(text != nullptr);
    // The entry's text is converted from UTF-8 before comparison, so the Cyrillic expectations
    // compare as characters, not bytes.
    QCOMPARE(QString::fromUtf8(text->text(language)), expected);
}

void MainWindowTextsTest::selectionModeItems()
{
    // Checks only items 0 and 1 of each language's list.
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
    // The Label1 test further down compares addresses, so it holds only if MainWindowCaptions()
    // returns a reference to the same table on each call.
    for (const auto* texts : {&korvane::MainWindowCaptions(), &korvane::MainWindowHints()}) {
        for (const LanguageText& text : *texts) {
            const QString name = QString::fromLatin1(text.objectName);
            const QString russian = QString::fromUtf8(text.russian);
            QString english = QString::fromUtf8(text.english);
            if (texts == &korvane::MainWindowCaptions() && name == "Label1")
                english = english.mid(2);
            // Every Russian text needs at least one Cyrillic letter, and every English text, after
            // the Label1 trim, none.
            QVERIFY2(HasCyrillic(russian), qPrintable(name + ": " + russian));
            QVERIFY2(!HasCyrillic(english), qPrintable(name + ": " + english));
        }
    }
}

QTEST_APPLESS_MAIN(MainWindowTextsTest)
#include "main_window_texts_test.moc"
