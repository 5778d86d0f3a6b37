/*
 * Declares six Qt Test classes for the placement window, its sheets and the spare-shims dialog;
 * placement_tests_main runs them one after another in one program. moc turns each private slot
 * into a test function. QTest calls init before every test and cleanup after it. A slot ending in
 * _data fills the table of rows for the slot of the same name, which reads each row with QFETCH.
 * SpareShimsTrayTest also points the logbook variable at a file in its temporary folder for each
 * test.
 */
#pragma once

#include "core/settings.h"
#include "window_test_support.h"

#include <QMetaType>
#include <QObject>
#include <QTemporaryDir>

#include <memory>

// Registers UiLanguage with the meta-type system, so a test can use it as a QTest::addColumn
// column and read it back with QFETCH.
Q_DECLARE_METATYPE(korvane::UiLanguage)

namespace korvane::testing {

class PlacementOpeningTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cylinders_data();
    void cylinders();
    void noChange();
    void allNew();
    void workedExample();
    void cellPainting();
    void planningOncePerOpening();
    void captions_data();
    void captions();
    void gridsAndWarning_data();
    void gridsAndWarning();
    void numbersReadOnEveryCircle();

private:
    std::unique_ptr<ModalBoxAnswerer> boxes_;
};

class PlacementSaveTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void savesRussianReport();
    void failureLeavesEverythingForAnotherTry();
    void reportKeepsTheOpeningsInputs();
    void memoSaysInputsChangedAndWhereTheReportWent();
    void russianReportAfterEnglishOpening();
    void desktopRefusalShowsWhereTheReportIs();
    void secondReportKeepsTheFirst();
    void reportIntoFifoKeepsTheFifo();
    void reportThroughLinkKeepsTheEarlierReport();
    void danglingLinkIsAnError();

private:
    std::unique_ptr<ModalBoxAnswerer> boxes_;
};

class PlacementPlanTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void boxRowsInTheLists_data();
    void boxRowsInTheLists();
    void fewerPurchasesMemo_data();
    void fewerPurchasesMemo();
    void tickAndUntickReplanFromTheHandOff();
    void spareShimsDialogAnswers();
    void languageSwitchRelabelsWindowAndDialog();
    void measuredShim_data();
    void measuredShim();
    void keptShim();
    void typedShimOutOfTolerance_data();
    void typedShimOutOfTolerance();
    void longestIntervalReadsTheEngine_data();
    void longestIntervalReadsTheEngine();
    void aimPointsRetargetTheExactPlan();

private:
    std::unique_ptr<ModalBoxAnswerer> boxes_;
};

class PlacementSheetTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonAndMenu_data();
    void buttonAndMenu();
    void savesPdf_data();
    void savesPdf();
    void pdfIntoMissingFolderShowsThePath();
    void prints();

private:
    std::unique_ptr<ModalBoxAnswerer> boxes_;
};

class SpareShimsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addAndRemove();
    void otherCatalogueEntries_data();
    void otherCatalogueEntries();
    void keyboard_data();
    void keyboard();
    void enterInAFieldAdds_data();
    void enterInAFieldAdds();
    void addByKeyboardAndTabOrder();
    void texts_data();
    void texts();

private:
    // Made afresh by init for each test; cleanup fails the test if it caught any message box, then
    // drops it.
    std::unique_ptr<ModalBoxAnswerer> boxes_;
};

// The spare-shims dialog and the logbook's shim tray (KORVANE_DATABASE in
// a folder of its own).
class SpareShimsTrayTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fillsTheBoxFromTheTray_data();
    void fillsTheBoxFromTheTray();
    void aFileThatIsNotALogbookIsNamed();

private:
    // Lives as long as the test object, so every test of the class shares the one folder; cleanup
    // deletes the logbook file in it so the next test starts without one.
    QTemporaryDir folder_;
    std::unique_ptr<ModalBoxAnswerer> boxes_;
};

} // namespace korvane::testing
