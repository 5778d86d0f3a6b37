// MaskedField: a digit pattern whose positions may hold blanks, read with its
// blanks; typing, Backspace and Delete as the field rules expect to find them.

#include "ui/kit/masked_field.h"

#include "adapter_test_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using korvane::MaskedField;
using korvane::testing::ReturnCountingWindow;
using korvane::testing::ShowActive;

namespace {

// Keys to press: printable characters are typed, '\b' is Backspace and
// '\x7f' is Delete.
void PressKeys(QWidget* target, const QString& keys)
{
    // Any other character is sent as its Latin-1 char, so the rows use plain ASCII keys, including
    // the refused ones.
    for (QChar c : keys) {
        if (c == QLatin1Char('\b')) {
            QTest::keyClick(target, Qt::Key_Backspace);
        } else if (c == QChar(0x7f)) {
            QTest::keyClick(target, Qt::Key_Delete);
        } else {
            QTest::keyClick(target, c.toLatin1());
        }
    }
}

} // namespace

// The three fields cover the 9.99, 9.999 and single-digit patterns. The window counts Return
// presses for returnReachesTheWindow.
class MaskedFieldTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window_ = new ReturnCountingWindow;
        auto* layout = new QVBoxLayout(window_);
        // The fields are created without a parent; the layout puts them in window_, so cleanup
        // deleting window_ deletes them too.
        clearance_ = new MaskedField(QStringLiteral("9.99"));
        thickness_ = new MaskedField(QStringLiteral("9.999"));
        digit_ = new MaskedField(QStringLiteral("9"));
        layout->addWidget(clearance_);
        layout->addWidget(thickness_);
        layout->addWidget(digit_);
        QVERIFY(ShowActive(*window_));
    }

    void cleanup() { delete window_; }

    // start is put in with setFieldText, and cursor is the position before the keys. For example,
    // "125" typed at 0 into " .  " writes 1 at 0, steps over the point, then writes 2 and 5,
    // giving "1.25".
    void typing_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");

        QTest::newRow("digits step over the point") << "9.99" << " .  " << 0 << "125" << "1.25";
        // '1' fills position 0, the typed '.' steps over the fixed point, and '5' fills position
        // 2, leaving the last position blank.
        QTest::newRow("a typed point steps over") << "9.99" << " .  " << 0 << "1.5" << "1.5 ";
        QTest::newRow("a typed blank holds a position") << "9.99" << " .  " << 0 << "1 5" << "1. 5";
        // Cursor 4 is past the last digit. Backspace blanks position 3 rather than shortening the
        // text.
        QTest::newRow("backspace leaves a blank") << "9.99" << "1.25" << 4 << "\b" << "1.2 ";
        // From cursor 2 the first Backspace passes over the fixed point, and the second blanks the
        // 1.
        QTest::newRow("backspace over the point") << "9.99" << "1.25" << 2 << "\b\b" << " .25";
        QTest::newRow("delete leaves a blank") << "9.99" << "1.25" << 0 << "\x7f" << " .25";
        // From position 2, '3' replaces the 2 and '5' replaces the 0, with no insertion.
        QTest::newRow("typing overwrites") << "9.99" << "0.20" << 2 << "35" << "0.35";
        QTest::newRow("thickness pattern") << "9.999" << " .   " << 0 << "1275" << "1.275";
        QTest::newRow("thickness blank decimal") << "9.999" << "1.200" << 4 << "\b" << "1.2 0";
        QTest::newRow("digit cleared") << "9" << "3" << 0 << "\x7f" << " ";
        QTest::newRow("digit typed") << "9" << " " << 0 << "7" << "7";
        // None of the five keys enters, so the text stays exactly as it started.
        QTest::newRow("letters, signs and comma refused") << "9.99" << " .  " << 0 << "a-+,x" << " .  ";
    }

    void typing()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, keys);
        QFETCH(QString, expected);

        MaskedField* field = fieldFor(pattern);
        // Focus is given first so the keys reach the field as user typing. The cursor is set after
        // the text so the row's cursor position is the one in effect.
        field->setFocus(Qt::TabFocusReason);
        field->setFieldText(start);
        field->setCursorPosition(cursor);
        PressKeys(field, keys);
        QCOMPARE(field->fieldText(), expected);
    }

    // Qt's digit positions take anything Unicode calls a number; the numbers
    // are read as ASCII digits.
    void onlyAsciiDigitsGetIn()
    {
        clearance_->setFocus(Qt::TabFocusReason);
        clearance_->setFieldText(QStringLiteral(" .  "));
        clearance_->setCursorPosition(0);
        // These three characters are ones Unicode counts as numbers. They are sent as raw key
        // events with key code 0 and only the text set, and none of them may enter.
        for (QChar c : QString::fromUtf8("²٣½")) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(clearance_, &press);
        }
        QCOMPARE(clearance_->fieldText(), QStringLiteral(" .  "));

        // A paste holding one non-ASCII digit is refused whole, leaving the blanks. The ASCII
        // paste after it fills the field.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("٣.45"));
        clearance_->paste();
        QCOMPARE(clearance_->fieldText(), QStringLiteral(" .  "));

        QGuiApplication::clipboard()->setText(QStringLiteral("0.45"));
        clearance_->paste();
        QCOMPARE(clearance_->fieldText(), QStringLiteral("0.45"));
    }

    void setFieldText_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // Text put in from code keeps its blanks where they are and is padded with blanks up to
        // the pattern's length, as the short "2.9" row shows.
        QTest::newRow("cleared") << "9.99" << " .  " << " .  ";
        QTest::newRow("blank inside kept in place") << "9.99" << "0. 5" << "0. 5";
        QTest::newRow("computed thickness with blanks") << "9.999" << "2.9  " << "2.9  ";
        QTest::newRow("a whole limit") << "9.999" << "3.   " << "3.   ";
        QTest::newRow("full thickness") << "9.999" << "1.275" << "1.275";
        QTest::newRow("short text padded with blanks") << "9.999" << "2.9" << "2.9  ";
        QTest::newRow("fixed text") << "9.99" << "0.20" << "0.20";
        QTest::newRow("digit blank") << "9" << " " << " ";
    }

    void setFieldText()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, expected);

        MaskedField* field = fieldFor(pattern);
        // Text set from code must emit neither textEdited nor focusLeft.
        QSignalSpy edited(field, &QLineEdit::textEdited);
        QSignalSpy left(field, &MaskedField::focusLeft);
        field->setFieldText(text);
        QCOMPARE(field->fieldText(), expected);
        QCOMPARE(edited.count(), 0);
        QCOMPARE(left.count(), 0);
    }

    // The window decides what Enter does: the field lets it through.
    void returnReachesTheWindow()
    {
        clearance_->setFocus(Qt::TabFocusReason);
        clearance_->setFieldText(QStringLiteral("0. 5"));
        // Return and the keypad Enter must both reach the window, giving 2, and must leave the
        // text unchanged.
        QTest::keyClick(clearance_, Qt::Key_Return);
        QTest::keyClick(clearance_, Qt::Key_Enter);
        QCOMPARE(window_->returnPresses, 2);
        QCOMPARE(clearance_->fieldText(), QStringLiteral("0. 5"));
    }

private:
    // Any pattern other than the first two, "9" included, maps to digit_.
    MaskedField* fieldFor(const QString& pattern) const
    {
        if (pattern == QLatin1String("9.99"))
            return clearance_;
        if (pattern == QLatin1String("9.999"))
            return thickness_;
        return digit_;
    }

    ReturnCountingWindow* window_ = nullptr;
    MaskedField* clearance_ = nullptr;
    MaskedField* thickness_ = nullptr;
    MaskedField* digit_ = nullptr;
};

QTEST_MAIN(MaskedFieldTest)
#include "masked_field_test.moc"
