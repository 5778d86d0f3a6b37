#pragma once

#include <QObject>

namespace korvane::testing {

// --report: the bytes the window saves, the date, the output options.
class CommandLineReportTest : public QObject {
    Q_OBJECT
private slots:
    void reportEqualsWindowSave_data();
    void reportEqualsWindowSave();
    void reportFollowsTheJobsPlanAndBox();
    void standardOutputAndUtf8();
    void outputFileKeepsTheEarlierOne();
    void unwritableOutput();
    void invalidSourceDateEpoch_data();
    void invalidSourceDateEpoch();
    void presentTimeWithoutSourceDateEpoch();
};

// --plan: the JSON contract against the placement window's lists, the
// shopping list, the other formats.
class CommandLinePlanTest : public QObject {
    Q_OBJECT
private slots:
    void jsonAgreesWithInterchangePlan_data();
    void jsonAgreesWithInterchangePlan();
    void purchaseAddsUpToNewShims_data();
    void purchaseAddsUpToNewShims();
    void textAndCsv();
    void jobFileIsOnlyRead();
    void measuredShim_data();
    void measuredShim();
    void keptShim();
    void typedShimOutOfTolerance_data();
    void typedShimOutOfTolerance();
};

// Exit statuses 1 and 2, help and version, and the choice of the
// application object.
class CommandLineUsageTest : public QObject {
    Q_OBJECT
private slots:
    void badUsage_data();
    void badUsage();
    void refusedJob_data();
    void refusedJob();
    void helpAndVersion_data();
    void helpAndVersion();
    void runsWithoutWindow_data();
    void runsWithoutWindow();
    void windowArguments();
};

// Where --report writes, and the real binary where its standard output or
// its arguments are the trouble.
class CommandLineOutputTest : public QObject {
    Q_OBJECT
private slots:
    void outputNamingTheJob_data();
    void outputNamingTheJob();
    void deviceNodes();
    void fifoWithAReader();
    void links();
    void ownStandardOutput_data();
    void ownStandardOutput();
    void nameOf255Bytes();
    void unwritableStandardOutput_data();
    void unwritableStandardOutput();
    void namesThatAreNotUtf8_data();
    void namesThatAreNotUtf8();
};

// --report --format pdf and --worksheet: the sheets as PDF files.
class CommandLineSheetTest : public QObject {
    Q_OBJECT
private slots:
    void reportPdfUnderTheReportsName();
    void worksheetFromTheJob_data();
    void worksheetFromTheJob();
    void unwritableFolder_data();
    void unwritableFolder();
    void sameBytesUnderSourceDateEpoch_data();
    void sameBytesUnderSourceDateEpoch();
    void sourceDateEpochRefusedAlike_data();
    void sourceDateEpochRefusedAlike();
    void noDisplayNeeded_data();
    void noDisplayNeeded();
};

// The real binary with no display in its environment.
// --shim-sets, --plan with --shim-set, and jobs that carry their shim set.
class CommandLineShimSetTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheUsersSetsThenTheShippedKits();
    void plansAJobWithASetFile();
    void shimsTheSetLacksAreSaidInTheRunsLanguage_data();
    void shimsTheSetLacksAreSaidInTheRunsLanguage();
    void refusals();
};

class CommandLineProcessTest : public QObject {
    Q_OBJECT
private slots:
    void noDisplayNeeded_data();
    void noDisplayNeeded();
};

} // namespace korvane::testing
