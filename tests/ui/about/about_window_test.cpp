// The About window: its fixed layout, and the text it writes anew in the
// language in force at every opening. Expected lines and blank counts come
// from the program's About text as written down for it, not from the code.

#include "ui/about/about_window.h"

#include <QFont>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

using korvane::TForm2;
using korvane::UiLanguage;

// Registers UiLanguage with Qt's meta-type system so that QTest::addColumn<UiLanguage> and QFETCH
// can carry it in the data-driven rows below.
Q_DECLARE_METATYPE(UiLanguage)

namespace {

// Returns true at the first character whose Unicode script is Cyrillic; an empty string gives
// false. It is used to catch Russian left over in a text that should be English.
bool HasCyrillic(const QString& text)
{
    for (QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

// Counts only U+0020 spaces from the start; a tab or a no-break space stops the count. A line of
// nothing but blanks gives its whole length, so "ru 4 blanks only" expects 24.
int LeadingBlanks(const QString& line)
{
    int count = 0;
    while (count < line.size() && line.at(count) == u' ')
        ++count;
    return count;
}

// Counts U+0020 spaces backwards from the end. On an all-blank line it equals LeadingBlanks, which
// is why the blanks-only rows expect the same number twice, as in 24/24 or 81/81.
int TrailingBlanks(const QString& line)
{
    int count = 0;
    while (count < line.size() && line.at(line.size() - 1 - count) == u' ')
        ++count;
    return count;
}

} // namespace

// Qt Test runs init before every test function and cleanup after it. Each test therefore starts
// with a new, never-shown window whose language is Russian.
class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layoutAndWindowKind();
    void centredBeforeFirstShow();
    void createdHiddenAndEmpty();
    void openingWritesTheLanguageInForce_data();
    void openingWritesTheLanguageInForce();
    void languageSwitchShowsAtNextOpening();
    void openingTwiceDoesNotDoubleTheText();
    void unknownLanguageChangesNothing();
    void okAndCloseBoxHide();
    void keysAnswerLikeOk_data();
    void keysAnswerLikeOk();
    void openWindowFollowsALanguageSwitch();
    void lineShapes_data();
    void lineShapes();
    void engineListSharedBetweenLanguages();
    void contactBlockNamesOnlyTheProject();

private:
    QStringList openAndReadLines();
    // Looks the view up by object name. It returns null until the first show, because the window
    // makes its text view only at the first opening.
    QPlainTextEdit* memo() const { return window_->findChild<QPlainTextEdit*>("Memo1"); }

    // The window reads this field through the lambda given to its constructor whenever it writes
    // its text. A test switches language just by assigning it before the next show or
    // ApplyLanguage.
    UiLanguage language_ = UiLanguage::Russian;
    std::unique_ptr<TForm2> window_;
};

void AboutWindowTest::init()
{
    language_ = UiLanguage::Russian;
    // The lambda captures this, so the window must not outlive the fixture; cleanup destroys it at
    // the end of every test.
    window_ = std::make_unique<TForm2>([this] { return language_; });
}

void AboutWindowTest::cleanup()
{
    // Dropping the window here keeps text, visibility and language from leaking into the next test
    // function.
    window_.reset();
}

// Showing the window is what writes its text. Splitting on '\n' yields one string per document
// block, so a 58-block text gives 58 strings, counting empty lines.
QStringList AboutWindowTest::openAndReadLines()
{
    window_->show();
    return memo()->toPlainText().split(u'\n');
}

void AboutWindowTest::layoutAndWindowKind()
{
    QCOMPARE(window_->objectName(), QString("Form2"));
    // Size, minimum and maximum are all 641x330, so the window cannot be resized.
    QCOMPARE(window_->size(), QSize(641, 330));
    QCOMPARE(window_->minimumSize(), QSize(641, 330));
    QCOMPARE(window_->maximumSize(), QSize(641, 330));
    QVERIFY(window_->isWindow());

    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window_->windowIcon().isNull());

    // The text view and the button are made at the first opening.
    window_->show();
    QPlainTextEdit* memo1 = memo();
    QVERIFY(memo1 != nullptr);
    QCOMPARE(memo1->geometry(), QRect(8, 8, 625, 273));
    QVERIFY(memo1->isReadOnly());
    QCOMPARE(memo1->frameShape(), QFrame::NoFrame);
    QCOMPARE(memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Button face behind the text, as behind the window.
    QCOMPARE(memo1->palette().color(QPalette::Base), window_->palette().color(QPalette::Button));
    QCOMPARE(window_->palette().color(QPalette::Window), window_->palette().color(QPalette::Button));

    auto* button1 = window_->findChild<QPushButton*>("Button1");
    QVERIFY(button1 != nullptr);
    QCOMPARE(button1->geometry(), QRect(264, 296, 75, 25));
    QCOMPARE(button1->text(), QString("OK"));
    QVERIFY(button1->font().bold());
}

void AboutWindowTest::centredBeforeFirstShow()
{
    // The window is never shown here, so this checks the position it gets at construction. A
    // tolerance of 2 in Manhattan length absorbs the halving of odd sizes such as the 641-pixel
    // width.
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offset = window_->geometry().center() - desktop.center();
    QVERIFY2(offset.manhattanLength() <= 2, "not centred on the desktop");
}

void AboutWindowTest::createdHiddenAndEmpty()
{
    QVERIFY(!window_->isVisible());
    // No text before the first opening: the text view is made only then.
    QVERIFY(!memo());
}

void AboutWindowTest::openingWritesTheLanguageInForce_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("firstLine");
    // Both first lines open with 7 blanks, matching the "ru 1" row of lineShapes. The misspellings
    // are part of the program's text and must be kept.
    QTest::newRow("Russian") << UiLanguage::Russian << QString("О программе :)")
                             << QString("       Данная программа предназначена для подбора регулировочних шайб, "
                                        "которые нужны при регулировке зазоров в");
    QTest::newRow("English") << UiLanguage::English << QString("About program :)")
                             << QString("       This program is for making selection of shims for clearamce "
                                        "corrections in valves of engines");
}

void AboutWindowTest::openingWritesTheLanguageInForce()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, caption);
    QFETCH(QString, firstLine);

    language_ = language;
    const QStringList lines = openAndReadLines();
    QVERIFY(window_->isVisible());
    QCOMPARE(window_->windowTitle(), caption);
    // Checking the block count and the split size together catches a trailing newline, which would
    // add an empty 59th string.
    QCOMPARE(memo()->document()->blockCount(), 58);
    QCOMPARE(lines.size(), 58);
    QCOMPARE(lines.first(), firstLine);
    // The view starts at the top of the text.
    QCOMPARE(memo()->textCursor().position(), 0);
}

void AboutWindowTest::languageSwitchShowsAtNextOpening()
{
    const QStringList russian = openAndReadLines();
    QCOMPARE(window_->windowTitle(), QString("О программе :)"));
    window_->hide();

    // An open window keeps its language; the next opening takes the new one.
    language_ = UiLanguage::English;
    const QStringList english = openAndReadLines();
    QCOMPARE(window_->windowTitle(), QString("About program :)"));
    QCOMPARE(english.size(), 58);
    for (const QString& line : english)
        QVERIFY2(!HasCyrillic(line), qPrintable("Russian left over: " + line));
    QCOMPARE(english.at(3), QString("Here is list of currently supported motorcycles:"));

    window_->hide();
    language_ = UiLanguage::Russian;
    // After English and back, the Russian text equals the first one exactly, so a switch leaves no
    // residue.
    QCOMPARE(openAndReadLines(), russian);
    QCOMPARE(window_->windowTitle(), QString("О программе :)"));
}

void AboutWindowTest::openingTwiceDoesNotDoubleTheText()
{
    const QStringList first = openAndReadLines();
    window_->hide();
    const QStringList second = openAndReadLines();
    QCOMPARE(memo()->document()->blockCount(), 58);
    QCOMPARE(second, first);
}

void AboutWindowTest::unknownLanguageChangesNothing()
{
    const QStringList russian = openAndReadLines();
    window_->hide();
    // A value that is neither of the two languages used elsewhere; the window keeps its previous
    // Russian text and title rather than clearing them.
    language_ = static_cast<UiLanguage>(2);
    QCOMPARE(openAndReadLines(), russian);
    QCOMPARE(window_->windowTitle(), QString("О программе :)"));
}

void AboutWindowTest::okAndCloseBoxHide()
{
    window_->show();
    QTest::mouseClick(window_->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QVERIFY(!window_->isVisible());

    // The close box hides it too; it opens again with its text.
    window_->show();
    // close() returning true means the close was accepted; the window then hides and can still
    // reopen with all 58 lines.
    QVERIFY(window_->close());
    QVERIFY(!window_->isVisible());
    QCOMPARE(openAndReadLines().size(), 58);
}

void AboutWindowTest::keysAnswerLikeOk_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // Builds six rows: Return, keypad Enter and Escape, each with focus on the text view and on
    // the button.
    for (const char* focus : {"Memo1", "Button1"}) {
        QTest::addRow("Return in %s", focus) << QString(focus) << int(Qt::Key_Return);
        QTest::addRow("keypad Enter in %s", focus) << QString(focus) << int(Qt::Key_Enter);
        QTest::addRow("Escape in %s", focus) << QString(focus) << int(Qt::Key_Escape);
    }
}

void AboutWindowTest::keysAnswerLikeOk()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    window_->show();
    // Keys reach the focused widget only once the window is active; without this wait the key
    // click could go nowhere and the test would fail on timing.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* control = window_->findChild<QWidget*>(focus);
    control->setFocus();
    // A real keypad Enter arrives with KeypadModifier, so the row sends it that way; Return and
    // Escape carry no modifier.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(control, static_cast<Qt::Key>(key), modifiers);
    QVERIFY(!window_->isVisible());
}

// A switch while the window is open rewrites it at once.
void AboutWindowTest::openWindowFollowsALanguageSwitch()
{
    openAndReadLines();
    language_ = UiLanguage::English;
    // Calling ApplyLanguage while the window is visible rewrites its title and text immediately,
    // with no reopening.
    window_->ApplyLanguage();
    QCOMPARE(window_->windowTitle(), QString("About program :)"));
    QCOMPARE(memo()->document()->blockCount(), 58);
    QCOMPARE(memo()->document()->findBlockByNumber(3).text(),
             QString("Here is list of currently supported motorcycles:"));

    // A closed window stays as it is until its next opening.
    window_->hide();
    language_ = UiLanguage::Russian;
    window_->ApplyLanguage();
    // The hidden window ignores ApplyLanguage and keeps its English title until it is shown again.
    QCOMPARE(window_->windowTitle(), QString("About program :)"));
}

void AboutWindowTest::lineShapes_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<int>("lineNumber"); // 1-based, as the text is numbered
    QTest::addColumn<int>("leading");
    QTest::addColumn<int>("trailing");
    QTest::addColumn<QString>("content"); // the line without its leading blanks; null: not checked

    const auto ru = UiLanguage::Russian;
    const auto en = UiLanguage::English;
    // A null content string means only the blank counts are checked for this row.
    QTest::newRow("ru 1") << ru << 1 << 7 << 0 << QString();
    QTest::newRow("ru 4 blanks only") << ru << 4 << 24 << 24 << QString("");
    QTest::newRow("en 3 blanks only") << en << 3 << 24 << 24 << QString("");
    QTest::newRow("ru 6 Honda") << ru << 6 << 51 << 0 << QString("Honda");
    QTest::newRow("en 5 Honda") << en << 5 << 51 << 0 << QString("Honda");
    QTest::newRow("ru 12 25mm, no colon") << ru << 12 << 0 << 0 << QString("25mm шайбы");
    QTest::newRow("en 11 25mm, no colon") << en << 11 << 0 << 0 << QString("25mm shims");
    QTest::newRow("ru 15 Yamaha") << ru << 15 << 50 << 0 << QString("Yamaha");
    QTest::newRow("en 23 Kawasaki") << en << 23 << 49 << 0 << QString("Kawasaki");
    QTest::newRow("ru 33 Suzuki") << ru << 33 << 49 << 0 << QString("Suzuki");
    QTest::newRow("en 32 Suzuki") << en << 32 << 49 << 0 << QString("Suzuki");
    QTest::newRow("ru 40 last model line")
        << ru << 40 << 0 << 0
        << QString("GS400, GS425, GS450, GS550, GS650, GS750, GS850, GS1000, GS1100, XN85, GS500, GR650");
    QTest::newRow("ru 41") << ru << 41 << 0 << 0 << QString("это далеко не полный список :)");
    QTest::newRow("en 40") << en << 40 << 0 << 0 << QString("and this is far not full list of supporten models :)");
    QTest::newRow("ru 43") << ru << 43 << 3 << 0 << QString();
    QTest::newRow("ru 46 three trailing blanks")
        << ru << 46 << 0 << 3
        << QString("Honda, Yamaha, Kawasaki и Suzuki.Также программа проводит расчет погрешности ПОСЛЕ замены шайб.   ");
    QTest::newRow("ru 47 quotes")
        << ru << 47 << 0 << 0
        << QString("Полезной функцией является алгоритм \"перестановки\" шайб с одних клапанов на другие, если они "
                   "подходят по");
    QTest::newRow("en 47 quotes")
        << en << 47 << 0 << 1
        << QString("Also very usefull feature of the program is \"interchange \" algorythm, which uses removed shims to ");
    QTest::newRow("ru 49 empty") << ru << 49 << 0 << 0 << QString("");
    QTest::newRow("ru 50") << ru << 50 << 3 << 0 << QString();
    QTest::newRow("en 50 one trailing blank") << en << 50 << 3 << 1 << QString();
    QTest::newRow("en 52 empty") << en << 52 << 0 << 0 << QString("");
    for (const auto& [name, language] : {std::pair{"ru", ru}, std::pair{"en", en}}) {
        for (int line = 53; line <= 56; ++line)
            QTest::addRow("%s %d", name, line) << language << line << 81 << (line == 54 ? 1 : 0) << QString();
        QTest::addRow("%s 57 blanks only", name) << language << 57 << 81 << 81 << QString("");
    }
    QTest::newRow("ru 58") << ru << 58 << 34 << 1 << QString();
    QTest::newRow("en 58") << en << 58 << 16 << 1 << QString();
}

void AboutWindowTest::lineShapes()
{
    QFETCH(UiLanguage, language);
    QFETCH(int, lineNumber);
    QFETCH(int, leading);
    QFETCH(int, trailing);
    QFETCH(QString, content);

    language_ = language;
    const QString line = openAndReadLines().at(lineNumber - 1);
    QCOMPARE(LeadingBlanks(line), leading);
    QCOMPARE(TrailingBlanks(line), trailing);
    // Skipped when the line is all blanks, since then leading equals the length. Otherwise the
    // first non-blank character must not be some other whitespace, such as a tab, that
    // LeadingBlanks would not count.
    if (leading < line.size())
        QVERIFY2(line.at(leading) != u' ' && !line.at(leading).isSpace(), "blanks of another kind");
    // A null QString() skips the check, but an empty QString("") is not null. For the blanks-only
    // rows, mid(leading) must then come out empty.
    if (!content.isNull())
        QCOMPARE(line.mid(leading), content);
}

// The model lines are the same in both languages; only the shim-size headers
// differ, Russian "шайбы" against English "shims".
void AboutWindowTest::engineListSharedBetweenLanguages()
{
    const QStringList russian = openAndReadLines();
    window_->hide();
    language_ = UiLanguage::English;
    const QStringList english = openAndReadLines();

    const QStringList russianList = russian.mid(5, 35);
    const QStringList englishList = english.mid(4, 35);
    int headers = 0;
    for (int i = 0; i < 35; ++i) {
        if (russianList.at(i) == englishList.at(i))
            continue;
        QVERIFY2(russianList.at(i).endsWith("шайбы:") || russianList.at(i).endsWith("шайбы"),
                 qPrintable(russianList.at(i)));
        // The English header must be the Russian one with only the word swapped. For example,
        // "25mm шайбы" becomes "25mm shims", matching the rows ru 12 and en 11.
        QCOMPARE(QString(russianList.at(i)).replace("шайбы", "shims"), englishList.at(i));
        ++headers;
    }
    QCOMPARE(headers, 12); // three shim sizes for each of the four makers
}

void AboutWindowTest::contactBlockNamesOnlyTheProject()
{
    for (UiLanguage language : {UiLanguage::Russian, UiLanguage::English}) {
        language_ = language;
        const QStringList lines = openAndReadLines();
        window_->hide();
        for (const QString& line : lines.mid(49)) {
            QVERIFY2(!line.contains('@') && !line.contains("http") && !line.contains("www."), qPrintable(line));
        }
        QVERIFY(lines.at(49).contains("Korvane"));
        // The last line, index 57, must already be all upper case.
        QCOMPARE(lines.at(57), lines.at(57).toUpper());
    }
}

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
