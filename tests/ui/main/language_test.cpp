// The interface language: the flags and Ctrl+L switch it and relabel every
// window of the program, and nothing else changes.

#include "main_window_fixture.h"
#include "main_window_test_suites.h"

#include "ui/kit/drop_down.h"
#include "ui/about/about_window.h"
#include "ui/main/main_window_texts.h"
#include "ui/placement/placement_window.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace korvane::testing {

class LanguageTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void startsInRussian();
    void switchRoundTrip();
    void onlyTheListedControlsHaveHints();
    void keysSwitchLanguageAndOpenAbout();
    void ctrlLSwitchesLanguageFromTheLogbookWindow();
    void openWindowsFollowTheSwitch();
    void qtsOwnTextsFollowTheSwitch();

private:
    QString captionOf(const char* objectName) const;
    void checkLanguage(UiLanguage language) const;
    // Every value, state and colour the window shows, captions left out.
    QStringList valuesShown() const;
};

QString LanguageTest::captionOf(const char* objectName) const
{
    QWidget* shown = control(objectName);
    if (auto* group = qobject_cast<QGroupBox*>(shown))
        return group->title();
    if (auto* label = qobject_cast<QLabel*>(shown))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(shown))
        return button->text();
    return QStringLiteral("<no caption>");
}

void LanguageTest::checkLanguage(UiLanguage language) const
{
    QCOMPARE(window().language(), language);
    for (const LanguageText& caption : MainWindowCaptions())
        QCOMPARE(captionOf(caption.objectName), QString::fromUtf8(caption.text(language)));
    for (const LanguageText& hint : MainWindowHints())
        QCOMPARE(control(hint.objectName)->toolTip(), QString::fromUtf8(hint.text(language)));
    const auto items = SelectionModeItems(language);
    QCOMPARE(radioGroup("RadioGroup1")->items(),
             QStringList({QString::fromUtf8(items[0]), QString::fromUtf8(items[1])}));
    // The visible flag switches to the other language.
    QCOMPARE(control("Image6")->isVisible(), language == UiLanguage::Russian);
    QCOMPARE(control("Image5")->isVisible(), language == UiLanguage::English);
}

QStringList LanguageTest::valuesShown() const
{
    QSet<QString> captioned;
    for (const LanguageText& caption : MainWindowCaptions())
        captioned.insert(QString::fromLatin1(caption.objectName));

    QStringList values{window().windowTitle()};
    for (QWidget* shown : window().findChildren<QWidget*>()) {
        const QString name = shown->objectName();
        // The flags are the switch itself.
        if (shown->window() != &window() || name == QLatin1String("Image5") || name == QLatin1String("Image6"))
            continue;
        QString value;
        if (auto* edit = qobject_cast<MaskedField*>(shown))
            value = edit->fieldText();
        else if (auto* selector = qobject_cast<DropDown*>(shown))
            value = selector->shownText() + " items=" + QString::number(selector->count());
        else if (auto* mode = qobject_cast<RadioGroup*>(shown); mode && name == QLatin1String("RadioGroup1"))
            value = "#" + QString::number(mode->itemIndex());
        else if (auto* group = qobject_cast<RadioGroup*>(shown))
            value = group->items().join('|') + " #" + QString::number(group->itemIndex());
        else if (auto* box = qobject_cast<QCheckBox*>(shown))
            value = box->isChecked() ? "checked" : "unchecked";
        else if (auto* label = qobject_cast<QLabel*>(shown))
            value = (captioned.contains(name) ? QString() : label->text()) + " " + backgroundOf(label).name();
        values << QStringLiteral("%1: %2 enabled=%3 visible=%4")
                      .arg(name, value)
                      .arg(shown->isEnabled())
                      .arg(shown->isVisible());
    }
    return values;
}

void LanguageTest::startsInRussian() { checkLanguage(UiLanguage::Russian); }

void LanguageTest::switchRoundTrip()
{
    // A state of the user's: typed values, full selection, all new, a
    // recalculation with red and lime results, two cylinders.
    typeInto(field("MaskEdit1"), QStringLiteral("030"));
    typeInto(field("MaskEdit3"), QStringLiteral("031"));
    pick(dropDown("ComboBox2"), 0);
    clickItem(radioGroup("RadioGroup1"), 1);
    auto* allNew = qobject_cast<QCheckBox*>(control("CheckBox1"));
    QTest::mouseClick(allNew, Qt::LeftButton, {}, QPoint(7, allNew->height() / 2));
    click(button("Button1"));
    clickItem(radioGroup("RadioGroup2"), 1);
    const QStringList before = valuesShown();
    const bool selectionEnabled = button("Button2")->isEnabled();
    const bool modified = window().isWindowModified();

    click(control("Image6"));
    checkLanguage(UiLanguage::English);
    QCOMPARE(valuesShown(), before);

    click(control("Image5"));
    checkLanguage(UiLanguage::Russian);
    QCOMPARE(valuesShown(), before);
    QCOMPARE(button("Button2")->isEnabled(), selectionEnabled);
    QCOMPARE(window().isWindowModified(), modified);
    // A language is no setting: the full selection chosen stays.
    QCOMPARE(radioGroup("RadioGroup1")->itemIndex(), 1);
    QCOMPARE(window().currentValveSet().settings.selectionMode, SelectionMode::Full);
}

void LanguageTest::onlyTheListedControlsHaveHints()
{
    QSet<QString> hinted;
    for (const LanguageText& hint : MainWindowHints())
        hinted.insert(QString::fromLatin1(hint.objectName));
    // The 79 hints of the designed controls, the two job buttons, the logbook
    // button, the blank measuring sheet's, the shim sets button, the phone
    // button, the four logos and the two flags.
    QCOMPARE(hinted.size(), 91);
    for (QWidget* shown : window().findChildren<QWidget*>()) {
        if (shown->window() == &window() && !hinted.contains(shown->objectName()))
            QVERIFY2(shown->toolTip().isEmpty(), qPrintable(shown->objectName() + " has a hint"));
    }
}

// The flag and the logo are pictures out of the keyboard order; Ctrl+L and
// F1 do what clicking them does, and the focus stays where it was.
void LanguageTest::keysSwitchLanguageAndOpenAbout()
{
    MaskedField* focused = field("MaskEdit3");
    click(focused);
    QTest::keyClick(focused, Qt::Key_L, Qt::ControlModifier);
    checkLanguage(UiLanguage::English);
    QVERIFY(focused->hasFocus());
    QTest::keyClick(focused, Qt::Key_L, Qt::ControlModifier);
    checkLanguage(UiLanguage::Russian);

    QTest::keyClick(focused, Qt::Key_F1);
    QVERIFY(QTest::qWaitForWindowExposed(aboutWindow()));
    QVERIFY(control("Image1")->toolTip().contains("F1"));
    QVERIFY(control("Image6")->toolTip().contains("Ctrl+L"));
}

// Ctrl+L in the logbook window switches the program's language as it does
// in the main window, the logbook window following at once.
void LanguageTest::ctrlLSwitchesLanguageFromTheLogbookWindow()
{
    click(button("LogbookButton"));
    QWidget* logbook = nullptr;
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->objectName() == QLatin1String("LogbookWindow"))
            logbook = shown;
    QVERIFY(logbook);
    QVERIFY(QTest::qWaitForWindowExposed(logbook));
    logbook->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(logbook));
    const QString russianTitle = logbook->windowTitle();
    QTest::keyClick(logbook, Qt::Key_L, Qt::ControlModifier);
    checkLanguage(UiLanguage::English);
    QCOMPARE(logbook->windowTitle(), QStringLiteral("Engine logbook"));
    QTest::keyClick(logbook, Qt::Key_L, Qt::ControlModifier);
    checkLanguage(UiLanguage::Russian);
    QCOMPARE(logbook->windowTitle(), russianTitle);
    logbook->close();
}

// The About and placement windows, open, take the new language at once.
void LanguageTest::openWindowsFollowTheSwitch()
{
    typeInto(field("MaskEdit3"), QStringLiteral("031"));
    click(button("Button1"));
    click(button("Button2"));
    QVERIFY(QTest::qWaitForWindowExposed(placementWindow()));
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    click(control("Image1"));
    QVERIFY(QTest::qWaitForWindowExposed(aboutWindow()));
    QCOMPARE(aboutWindow()->windowTitle(), QString::fromUtf8("О программе :)"));
    QCOMPARE(placementWindow()->windowTitle(), QString::fromUtf8("Расположение и замена шайб"));

    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    click(control("Image6"));
    QCOMPARE(aboutWindow()->windowTitle(), QString("About program :)"));
    QCOMPARE(placementWindow()->windowTitle(), QString("Shim interchange and placement"));
    auto* save = placementWindow()->findChild<QPushButton*>("Button2");
    QCOMPARE(save->text(), QString("Save results to file"));
}

// Qt's standard buttons speak the interface language.
void LanguageTest::qtsOwnTextsFollowTheSwitch()
{
    const auto saveText = [] {
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Save | QMessageBox::Cancel);
        return box.button(QMessageBox::Save)->text() + "|" + box.button(QMessageBox::Cancel)->text();
    };
    QCOMPARE(saveText(), QString::fromUtf8("Сохранить|Отмена"));
    click(control("Image6"));
    QCOMPARE(saveText(), QString("Save|Cancel"));
    click(control("Image5"));
    QCOMPARE(saveText(), QString::fromUtf8("Сохранить|Отмена"));
}

int RunLanguageTests(int argc, char** argv)
{
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace korvane::testing

#include "language_test.moc"
