// The separately loaded module: where it is looked for, its entry
// functions found once it is there, and an error box naming it and the
// folders looked in when it or a function is missing.

#include "window_test_support.h"

#include "ui/kit/later_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using korvane::LaterModuleFolders;
using korvane::LaterModuleFunction;
using korvane::UiLanguage;
using korvane::testing::ModalBoxAnswerer;

// Qt Test runs private slots in the order they are declared. The missing-module check therefore
// runs before entryFunctionsFoundInQtsLibraryPaths loads the module, and missingFunctionSaysSo
// runs after it.
class LaterModuleTest : public QObject {
    Q_OBJECT

private slots:
    void looksBesideTheProgramThenInThePackageFolder();
    // Before the module is ever loaded: the process keeps it once it is.
    void missingModuleSaysWhereItWasLookedFor_data();
    void missingModuleSaysWhereItWasLookedFor();
    void entryFunctionsFoundInQtsLibraryPaths();
    void missingFunctionSaysSo();
};

// The first folder must be exactly the program's own directory. The second must be that directory
// joined with the package folder macro. Further entries are allowed.
void LaterModuleTest::looksBesideTheProgramThenInThePackageFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QStringList folders = LaterModuleFolders();
    QVERIFY(folders.size() >= 2);
    QCOMPARE(folders.at(0), program.path());
    // cleanPath collapses any "." or ".." segments the join produces, so the comparison is made on
    // the normalised path.
    QCOMPARE(folders.at(1), QDir::cleanPath(program.filePath(QStringLiteral(KORVANE_LATER_MODULE_PACKAGE_FOLDER))));
    QVERIFY(folders.at(1).endsWith(QStringLiteral("/korvane")));
}

// There is one row per interface language; advice is the reinstall sentence expected in that
// language's text.
void LaterModuleTest::missingModuleSaysWhereItWasLookedFor_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("advice");
    QTest::newRow("Russian") << UiLanguage::Russian << QStringLiteral("Переустановите Korvane");
    QTest::newRow("English") << UiLanguage::English << QStringLiteral("Reinstall Korvane");
}

void LaterModuleTest::missingModuleSaysWhereItWasLookedFor()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, advice);
    // An empty temporary folder as the only Qt library path means the module cannot be found
    // there. The box must still name this folder, the program folder and the module file.
    const QTemporaryDir empty;
    QCoreApplication::setLibraryPaths({empty.path()});
    // boxes() lists each message box shown while the answerer exists, with its text and icon.
    // Exactly one critical box is expected.
    ModalBoxAnswerer boxes;
    QVERIFY(LaterModuleFunction(nullptr, "korvane_print_sheet", language) == nullptr);
    QCOMPARE(boxes.boxes().size(), 1U);
    const QString text = boxes.boxes().front().text;
    QCOMPARE(boxes.boxes().front().icon, QMessageBox::Critical);
    QVERIFY2(text.contains(QStringLiteral("korvane_later.so")), qPrintable(text));
    QVERIFY2(text.contains(empty.path()), qPrintable(text));
    QVERIFY2(text.contains(QCoreApplication::applicationDirPath()), qPrintable(text));
    QVERIFY2(text.contains(advice), qPrintable(text));
}

void LaterModuleTest::entryFunctionsFoundInQtsLibraryPaths()
{
    // The build-time module folder is the only library path. All four entry names must resolve
    // without any box.
    QCoreApplication::setLibraryPaths({QStringLiteral(KORVANE_LATER_MODULE_DIR)});
    ModalBoxAnswerer boxes;
    for (const char* name : {"korvane_make_logbook_window", "korvane_print_sheet", "korvane_make_phone_window",
                             "korvane_run_phone_command"})
        QVERIFY2(LaterModuleFunction(nullptr, name, UiLanguage::English) != nullptr, name);
    QVERIFY(boxes.boxes().empty());
}

void LaterModuleTest::missingFunctionSaysSo()
{
    // No library paths are set here; the module loaded by the previous slot stays in the process,
    // so only the function name can be missing. The box must name that function.
    ModalBoxAnswerer boxes;
    QVERIFY(LaterModuleFunction(nullptr, "korvane_no_such_function", UiLanguage::English) == nullptr);
    QCOMPARE(boxes.boxes().size(), 1U);
    QVERIFY2(boxes.boxes().front().text.contains(QStringLiteral("korvane_no_such_function")),
             qPrintable(boxes.boxes().front().text));
}

QTEST_MAIN(LaterModuleTest)
#include "later_module_test.moc"
