// Recording and reading checks: engines by name, the refusals that change
// nothing, and deleting.

#include "logbook_fixture.h"

#include "logbook/logbook_values.h"

#include <string>

namespace korvane::logbook_test {
namespace {

// Compares both names through EngineNameKey, so the name passed may differ from the kept one as
// the logbook allows. An engine not found counts as 0 checks, which lets a refused first check
// read as nothing recorded.
int CheckCountOf(const Logbook& logbook, const QString& name)
{
    const auto engines = Expect(logbook.Engines());
    for (const EngineSummary& summary : engines)
        if (EngineNameKey(summary.engine.fields.name) == EngineNameKey(name))
            return summary.checkCount;
    return 0;
}

TEST_P(LogbookBackendTest, ChecksComeBackOldestFirstWithTheirValvesAndJob)
{
    ASSERT_TRUE(folder_.isValid());
    auto logbook = OpenForWriting(Path());
    ASSERT_TRUE(logbook);
    // Recorded first though it is later by date, so the order Checks returns must come from the
    // dates and not from the ids.
    CheckToRecord later = CheckOf(QStringLiteral("CB 500"), "2026-06-01", 12000);
    later.unit = OdometerUnit::Miles;
    later.serviceInterval = 8000;
    later.valves[0].clearanceAfter = 210;
    // Nearly every valve's note is empty; one that is not comes back.
    later.valves[1].note = QStringLiteral("shim chipped");
    later.note = QStringLiteral("  after the trip  ");
    const std::int64_t first = Expect(logbook->RecordCheck(later));
    // The same engine written in another case and with blanks: it joins CB 500 rather than making
    // a second engine, as the single entry in Engines below confirms.
    const CheckToRecord earlier = CheckOf(QStringLiteral(" cb 500 "), "2026-01-15", 4000);
    const std::int64_t second = Expect(logbook->RecordCheck(earlier));
    // Ids grow with each recording, so the earlier-dated check holds the larger id.
    EXPECT_GT(second, first);

    // The unit and interval are the ones the first check set; the second, built plainly by
    // CheckOf, sets neither of them.
    const Engine engine = Expect(logbook->FindEngine(QStringLiteral("CB 500")));
    EXPECT_EQ(engine.fields.name, QStringLiteral("CB 500"));
    EXPECT_EQ(engine.fields.unit, OdometerUnit::Miles);
    EXPECT_EQ(engine.fields.serviceInterval, 8000);
    const std::vector<Check> checks = Expect(logbook->Checks(engine.id));
    ASSERT_EQ(checks.size(), 2u);
    // The second check recorded comes back first, because it is the oldest by date.
    EXPECT_EQ(checks[0].id, second);
    EXPECT_EQ(checks[0].date, QDate(2026, 1, 15));
    EXPECT_EQ(checks[0].odometer, 4000);
    EXPECT_EQ(checks[0].valves, earlier.valves);
    EXPECT_EQ(checks[1].id, first);
    EXPECT_EQ(checks[1].valves, later.valves);
    // The note comes back with its surrounding blanks trimmed.
    EXPECT_EQ(checks[1].note, QStringLiteral("after the trip"));
    EXPECT_EQ(checks[1].jobText, later.jobText);
    EXPECT_EQ(Expect(logbook->CheckJob(first)), later.jobText);

    const auto engines = Expect(logbook->Engines());
    ASSERT_EQ(engines.size(), 1u);
    EXPECT_EQ(engines[0].checkCount, 2);
    // 12000 is the later-dated check's odometer, although that check was recorded before the one
    // at 4000.
    EXPECT_EQ(engines[0].lastOdometer, 12000);
}

// Read for the drift alone, the checks are the same but for their jobs: only
// the last check holding each valve has its own.
TEST_P(LogbookBackendTest, ChecksReadForTheDriftHoldTheLastJobOfEachValveOnly)
{
    ASSERT_TRUE(folder_.isValid());
    auto logbook = OpenForWriting(Path());
    ASSERT_TRUE(logbook);
    CheckToRecord all = CheckOf(QStringLiteral("CB 500"), "2026-01-15", 4000);
    CheckToRecord exhaust = CheckOf(QStringLiteral("CB 500"), "2026-03-01", 6000);
    // Keeps only the first two valves, the ones the expectations below treat as exhaust, so this
    // check holds no intake valve.
    exhaust.valves.resize(2);
    // The appended blanks make each job text distinct, so the expectations can tell which check's
    // job came back.
    exhaust.jobText += ' ';
    CheckToRecord exhaustAgain = CheckOf(QStringLiteral("CB 500"), "2026-06-01", 9000);
    exhaustAgain.valves.resize(2);
    exhaustAgain.jobText += "  ";
    for (const CheckToRecord* check : {&all, &exhaust, &exhaustAgain})
        Expect(logbook->RecordCheck(*check));
    const Engine engine = Expect(logbook->FindEngine(QStringLiteral("CB 500")));
    const std::vector<Check> whole = Expect(logbook->Checks(engine.id));
    // With LastOfEachValve every field but jobText must match the full read, as the loop checks
    // for each index.
    const std::vector<Check> forDrift = Expect(logbook->Checks(engine.id, Logbook::CheckJobs::LastOfEachValve));
    ASSERT_EQ(forDrift.size(), 3u);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(forDrift[i].id, whole[i].id) << i;
        EXPECT_EQ(forDrift[i].date, whole[i].date) << i;
        EXPECT_EQ(forDrift[i].odometer, whole[i].odometer) << i;
        EXPECT_EQ(forDrift[i].note, whole[i].note) << i;
        EXPECT_EQ(forDrift[i].valves, whole[i].valves) << i;
    }
    EXPECT_EQ(forDrift[0].jobText, all.jobText); // the intake valves' last
    // The June check holds the same two valves again, so the March check is no valve's last and
    // comes back with an empty job.
    EXPECT_TRUE(forDrift[1].jobText.isEmpty());
    EXPECT_EQ(forDrift[2].jobText, exhaustAgain.jobText);
}

TEST_P(LogbookBackendTest, EngineNamesAreOneWhateverTheirCaseAndSurroundingBlanks)
{
    ASSERT_TRUE(folder_.isValid());
    auto logbook = OpenForWriting(Path());
    ASSERT_TRUE(logbook);
    // One hundred Cyrillic characters, the longest name accepted; one more is refused, and blanks
    // around it do not count towards the length.
    const QString hundred(100, QChar(u'Ж'));
    struct Case {
        const char* why;
        QString name;
        bool accepted;
    };
    const Case cases[] = {
        {"a name", QStringLiteral("Honda CB 500"), true},
        {"the same in other case and blanks", QStringLiteral("  honda cb 500\t"), true},
        {"a hundred characters", hundred, true},
        {"a hundred characters and blanks", QStringLiteral("  ") + hundred + QStringLiteral(" "), true},
        {"a hundred and one characters", hundred + QStringLiteral("ж"), false},
        {"empty", QString(), false},
        {"blanks only", QStringLiteral("   "), false},
    };
    // Each attempt takes a new odometer, so that no two accepted checks of one engine share a date
    // and odometer and get refused as duplicates.
    std::int64_t odometer = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const LogbookResult<std::int64_t> recorded =
            logbook->RecordCheck(CheckOf(c.name, "2026-01-01", odometer++));
        if (c.accepted) {
            Expect(recorded);
        } else {
            EXPECT_EQ(Refused(recorded).kind, LogbookErrorKind::BadEngineName);
        }
    }
    const auto engines = Expect(logbook->Engines());
    // The four accepted names fold into two engines of two checks each; the three refused names
    // make none.
    ASSERT_EQ(engines.size(), 2u);
    EXPECT_EQ(CheckCountOf(*logbook, QStringLiteral("HONDA CB 500")), 2);
    EXPECT_EQ(CheckCountOf(*logbook, hundred.toLower()), 2);
    // A second engine may not take an existing name.
    EngineFields taken;
    // Differs from the first name only in case and a trailing blank, so it is taken.
    taken.name = QStringLiteral("Honda cb 500 ");
    EXPECT_EQ(Refused(logbook->AddEngine(taken)).kind, LogbookErrorKind::EngineExists);
}

// A name holding a control or invisible character is refused saying which
// and where (among the characters of the name as kept); the characters that
// merely look unusual are names like any other.
TEST_P(LogbookBackendTest, ANameWithAControlOrInvisibleCharacterIsRefusedSayingWhichAndWhere)
{
    ASSERT_TRUE(folder_.isValid());
    auto logbook = OpenForWriting(Path());
    ASSERT_TRUE(logbook);
    struct Case {
        const char* why;
        QString name;
        const char* character; // none: accepted
        int position;
    };
    // A UTF-16 high surrogate with no low surrogate after it.
    const QChar lone = QChar(0xD800);
    // Positions count the characters of the trimmed name from 1. The tab's two leading blanks go,
    // putting it at 7; U+1D400 counts as one character though it takes two UTF-16 units, putting
    // the tag at 4.
    const Case cases[] = {
        {"a newline", QStringLiteral("CB\n500"), "U+000A", 3},
        {"a tab inside, after blanks that go", QStringLiteral("  CB 500\tR"), "U+0009", 7},
        {"a carriage return", QStringLiteral("CB 500\r\nold"), "U+000D", 7},
        {"an escape", QStringLiteral("\x1b[31mCB"), "U+001B", 1},
        {"a delete", QStringLiteral("CB\x7f"), "U+007F", 3},
        {"a C1 control", QStringLiteral("CB") + QChar(0x85) + QStringLiteral("500"), "U+0085", 3},
        {"a zero-width space at the end", QStringLiteral("CB 500") + QChar(0x200B), "U+200B", 7},
        {"a right-to-left override", QChar(0x202E) + QStringLiteral("005 BC"), "U+202E", 1},
        {"a byte order mark", QChar(0xFEFF) + QStringLiteral("CB"), "U+FEFF", 1},
        {"a soft hyphen", QStringLiteral("CB") + QChar(0x00AD) + QStringLiteral("500"), "U+00AD", 3},
        {"a line separator inside", QStringLiteral("CB") + QChar(0x2028) + QStringLiteral("500"), "U+2028", 3},
        {"a paragraph separator inside", QStringLiteral("CB") + QChar(0x2029) + QStringLiteral("500"), "U+2029", 3},
        {"a variation selector", QStringLiteral("CB 500") + QChar(0xFE0F), "U+FE0F", 7},
        {"a Hangul filler", QStringLiteral("CB") + QChar(0x3164), "U+3164", 3},
        {"a tag character after a letter beyond the first plane",
         QString::fromUcs4(U"\U0001D400CB\U000E0041"), "U+E0041", 4},
        {"a lone surrogate", QStringLiteral("CB") + lone, "U+D800", 3},
        {"a noncharacter", QStringLiteral("CB") + QChar(0xFFFE), "U+FFFE", 3},
        {"Cyrillic, a no-break space and a letter beyond the first plane",
         QStringLiteral("Урал") + QChar(0x00A0) + QString::fromUcs4(U"\U0001D400"), nullptr, 0},
        {"blanks around, which go", QStringLiteral("\t CB 500 \n"), nullptr, 0},
    };
    // A fresh odometer each time, for the same reason as in the test above.
    std::int64_t odometer = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const LogbookResult<std::int64_t> recorded = logbook->RecordCheck(CheckOf(c.name, "2026-01-01", odometer++));
        // A null character marks a name the logbook must accept.
        if (!c.character) {
            Expect(recorded);
            continue;
        }
        const LogbookError error = Refused(recorded);
        EXPECT_EQ(error.kind, LogbookErrorKind::BadEngineCharacter);
        EXPECT_EQ(error.detail, QLatin1String(c.character));
        EXPECT_EQ(error.position, c.position);
        for (const UiLanguage language : {UiLanguage::English, UiLanguage::Russian}) {
            const std::string text = LogbookErrorText(error, language);
            EXPECT_NE(text.find(c.character), std::string::npos) << text;
            // The position appears after a blank in both languages' texts.
            EXPECT_NE(text.find(" " + std::to_string(c.position)), std::string::npos) << text;
            // The text stays on one line even when the name held a newline or a tab; the texts
            // below show such a character written as <U+000A>.
            EXPECT_EQ(text.find_first_of("\t\n\r"), std::string::npos) << "one line: " << text;
        }
        EngineFields fields;
        fields.name = c.name;
        // AddEngine applies the same character rule as RecordCheck.
        EXPECT_EQ(Refused(logbook->AddEngine(fields)).kind, LogbookErrorKind::BadEngineCharacter);
    }
    EXPECT_EQ(LogbookErrorText(Refused(logbook->RecordCheck(CheckOf(QStringLiteral("CB\n500"), "2026-01-01", 1))),
                               UiLanguage::English),
              "an engine's name cannot hold control or invisible characters: 'CB<U+000A>500' has U+000A at "
              "character 3");
    EXPECT_EQ(LogbookErrorText(Refused(logbook->RecordCheck(CheckOf(QStringLiteral("CB\n500"), "2026-01-01", 1))),
                               UiLanguage::Russian),
              "название двигателя не может содержать управляющие и невидимые символы: в 'CB<U+000A>500' символ "
              "U+000A стоит на позиции 3");
    // An engine's name is changed under the same rule.
    const Engine engine = Expect(logbook->FindEngine(QStringLiteral("CB 500")));
    // Starts from the engine the accepted blank-surrounded name made, keeping its other fields, so
    // only the name breaks the rule.
    EngineFields renamed = engine.fields;
    renamed.name = QStringLiteral("CB\t500");
    EXPECT_EQ(Refused(logbook->UpdateEngine(engine.id, renamed)).kind, LogbookErrorKind::BadEngineCharacter);
    // Two engines remain, the Cyrillic one and CB 500, so the refused rename made or changed none.
    EXPECT_EQ(Expect(logbook->Engines()).size(), 2u);
}

// Checks of 10 January at 10,000 and 10 March at 15,000.
TEST_P(LogbookBackendTest, ADateAndOdometerThatContradictAnotherCheckAreRefusedNamingIt)
{
    ASSERT_TRUE(folder_.isValid());
    auto logbook = OpenForWriting(Path());
    ASSERT_TRUE(logbook);
    const QString name = QStringLiteral("XJ 600");
    const std::int64_t january = Expect(logbook->RecordCheck(CheckOf(name, "2026-01-10", 10000)));
    const std::int64_t march = Expect(logbook->RecordCheck(CheckOf(name, "2026-03-10", 15000)));
    struct Case {
        const char* date;
        std::int64_t odometer;
        std::int64_t contradicts; // 0: accepted
    };
    // A check contradicts another when it is earlier by date yet further by odometer, or later yet
    // behind. A check on the same day as another is not ordered against it. When both checks are
    // contradicted, the one named is the earlier by date.
    const Case cases[] = {
        {"2026-02-01", 16000, march},  // earlier than March, yet further
        {"2026-04-01", 9000, january}, // later than both, yet behind both: the first by date
        {"2026-04-01", 14999, march},
        {"2025-12-31", 10001, january},
        {"2026-03-10", 15001, 0},      // the same day as March, a little further
        {"2026-01-10", 12000, 0},      // the same day as January, between the two
        {"2026-06-01", 15001, 0},      // not ridden since
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + std::to_string(c.odometer));
        // Counted first, so that a refusal can be shown to add no check.
        const int before = CheckCountOf(*logbook, name);
        const LogbookResult<std::int64_t> recorded = logbook->RecordCheck(CheckOf(name, c.date, c.odometer));
        if (c.contradicts == 0) {
            Expect(recorded);
            continue;
        }
        const LogbookError error = Refused(recorded);
        EXPECT_EQ(error.kind, LogbookErrorKind::Contradiction);
        EXPECT_EQ(error.checkId, c.contradicts);
        EXPECT_NE(LogbookErrorText(error, UiLanguage::English).find("check " + std::to_string(c.contradicts)),
                  std::string::npos);
        EXPECT_EQ(CheckCountOf(*logbook, name), before);
    }
}

// A check of the engine at the date and odometer of one it has is the same
// check recorded twice: refused naming that one, with nothing changed, not
// even the tray the second would have taken from. Another date or another
// odometer is another check.
TEST_P(LogbookBackendTest, ACheckRecordedTwiceIsRefusedNamingTheFirst)
{
    ASSERT_TRUE(folder_.isValid());
    auto logbook = OpenForWriting(Path());
    ASSERT_TRUE(logbook);
    // Two shims of this size go into the tray before any check.
    const TrayShim shim{QStringLiteral("7.48"), 1300, 2};
    Expect(logbook->ChangeTray({{shim.diameter, shim.thickness, 2}}));
    CheckToRecord check = CheckOf(QStringLiteral("CB 500"), "2026-03-01", 12000);
    // The -1 takes one of the two shims when this check is recorded, leaving 1.
    check.trayChanges = {{shim.diameter, shim.thickness, -1}};
    const std::int64_t first = Expect(logbook->RecordCheck(check));
    // The same odometer on another date, another odometer on that date, and the same date and
    // odometer on another engine: each one is a distinct check.
    Expect(logbook->RecordCheck(CheckOf(QStringLiteral("CB 500"), "2026-04-01", 12000)));
    Expect(logbook->RecordCheck(CheckOf(QStringLiteral("CB 500"), "2026-04-01", 12500)));
    Expect(logbook->RecordCheck(CheckOf(QStringLiteral("Other"), "2026-03-01", 12000)));

    // Same engine in another case and with blanks, and same date and odometer as the first; a note
    // of its own does not make it a different check.
    check.engineName = QStringLiteral(" cb 500 ");
    check.note = QStringLiteral("a note of its own");
    const LogbookError error = Refused(logbook->RecordCheck(check));
    EXPECT_EQ(error.kind, LogbookErrorKind::DuplicateCheck);
    EXPECT_EQ(error.checkId, first);
    EXPECT_EQ(error.checkDate, QDate(2026, 3, 1));
    EXPECT_EQ(error.checkOdometer, 12000);
    // The text names the engine as kept, "CB 500", not as the refused check wrote it.
    EXPECT_EQ(LogbookErrorText(error, UiLanguage::English),
              "check " + std::to_string(first)
                  + " of CB 500 already has this date and odometer (2026-03-01, 12000); a check is recorded once");
    EXPECT_NE(LogbookErrorText(error, UiLanguage::Russian).find("у проверки " + std::to_string(first)),
              std::string::npos);
    // Still three checks: the duplicate added none.
    EXPECT_EQ(CheckCountOf(*logbook, QStringLiteral("CB 500")), 3);
    // The tray still holds 1, so the duplicate's -1 was not applied.
    EXPECT_EQ(Expect(logbook->Tray()), (std::vector<TrayShim>{{shim.diameter, shim.thickness, 1}}));
}

TEST_P(LogbookBackendTest, AnExistingEnginesUnitAndIntervalCannotChangeWithACheck)
{
    ASSERT_TRUE(folder_.isValid());
    auto logbook = OpenForWriting(Path());
    ASSERT_TRUE(logbook);
    CheckToRecord check = CheckOf(QStringLiteral("KLR"), "2026-01-01", 100);
    check.unit = OdometerUnit::Hours;
    check.serviceInterval = 50;
    Expect(logbook->RecordCheck(check));
    check.odometer = 150;
    // The same unit and interval as the engine's are accepted.
    Expect(logbook->RecordCheck(check)); // the same again
    check.unit = OdometerUnit::Kilometres;
    EXPECT_EQ(Refused(logbook->RecordCheck(check)).kind, LogbookErrorKind::UnitDiffers);
    // With the unit left out, only the interval differs.
    check.unit.reset();
    check.serviceInterval = 60;
    EXPECT_EQ(Refused(logbook->RecordCheck(check)).kind, LogbookErrorKind::IntervalDiffers);
    check.serviceInterval.reset();
    check.odometer = 200;
    // With both unit and interval left out, the engine's own apply and the check is accepted.
    Expect(logbook->RecordCheck(check)); // left out: the engine's own
    EXPECT_EQ(CheckCountOf(*logbook, QStringLiteral("KLR")), 3);
}

TEST_P(LogbookBackendTest, DeletingAnEngineTakesItsChecksAndNumbersAreNeverGivenAgain)
{
    ASSERT_TRUE(folder_.isValid());
    auto logbook = OpenForWriting(Path());
    ASSERT_TRUE(logbook);
    Expect(logbook->RecordCheck(CheckOf(QStringLiteral("A"), "2026-01-01", 100)));
    const std::int64_t last = Expect(logbook->RecordCheck(CheckOf(QStringLiteral("A"), "2026-02-01", 200)));
    Expect(logbook->RecordCheck(CheckOf(QStringLiteral("B"), "2026-01-01", 100)));
    const Engine a = Expect(logbook->FindEngine(QStringLiteral("a")));
    // Found by "a" although it was recorded as "A".
    EXPECT_EQ(Expect(logbook->CheckCount(a.id)), 2);

    // After a check is deleted, reading or deleting it again is refused as unknown.
    Expect(logbook->DeleteCheck(last));
    EXPECT_EQ(Refused(logbook->CheckJob(last)).kind, LogbookErrorKind::UnknownCheck);
    EXPECT_EQ(Refused(logbook->DeleteCheck(last)).kind, LogbookErrorKind::UnknownCheck);
    // Recording the deleted check's date and odometer again is accepted and gets a larger id, so
    // the deleted id is not given out again.
    EXPECT_GT(Expect(logbook->RecordCheck(CheckOf(QStringLiteral("A"), "2026-02-01", 200))), last);

    Expect(logbook->DeleteEngine(a.id));
    EXPECT_EQ(Refused(logbook->FindEngine(QStringLiteral("A"))).kind, LogbookErrorKind::UnknownEngine);
    // Reading the checks of a deleted engine's id gives an empty list rather than a refusal.
    EXPECT_TRUE(Expect(logbook->Checks(a.id)).empty());
    EXPECT_EQ(Expect(logbook->Engines()).size(), 1u);
}

TEST_P(LogbookBackendTest, AnEngineIsEditedUnderTheSameRules)
{
    ASSERT_TRUE(folder_.isValid());
    auto logbook = OpenForWriting(Path());
    ASSERT_TRUE(logbook);
    EngineFields fields;
    fields.name = QStringLiteral(" Transalp ");
    fields.maker = QStringLiteral("Honda");
    // A VIN of blanks only is kept as none.
    fields.vin = QStringLiteral("  ");
    const std::int64_t id = Expect(logbook->AddEngine(fields));
    EngineFields other;
    other.name = QStringLiteral("Africa Twin");
    Expect(logbook->AddEngine(other));

    Engine engine = Expect(logbook->FindEngine(QStringLiteral("transalp")));
    EXPECT_EQ(engine.fields.name, QStringLiteral("Transalp"));
    EXPECT_FALSE(engine.fields.vin) << "a blank VIN is none";
    fields.name = QStringLiteral("AFRICA TWIN");
    // Another engine's name in another case is refused as taken.
    EXPECT_EQ(Refused(logbook->UpdateEngine(id, fields)).kind, LogbookErrorKind::EngineExists);
    fields.name = QStringLiteral("TRANSALP 650");
    fields.serviceInterval = 0;
    // An interval of 0 is refused.
    EXPECT_EQ(Refused(logbook->UpdateEngine(id, fields)).kind, LogbookErrorKind::BadInterval);
    fields.serviceInterval = 12000;
    fields.vin = QStringLiteral("JH2RD06");
    Expect(logbook->UpdateEngine(id, fields));
    // The renamed engine is found by its new name in lower case.
    engine = Expect(logbook->FindEngine(QStringLiteral("transalp 650")));
    EXPECT_EQ(engine.fields.serviceInterval, 12000);
    EXPECT_EQ(engine.fields.vin, QStringLiteral("JH2RD06"));

    // Its unit changes while it has no check; with one its odometers are in
    // that unit, and another is refused naming the engine's, changing nothing.
    fields.unit = OdometerUnit::Miles;
    // With no check yet, the unit can change either way.
    Expect(logbook->UpdateEngine(id, fields));
    fields.unit = OdometerUnit::Kilometres;
    Expect(logbook->UpdateEngine(id, fields));
    // Recording under "Transalp 650" joins the renamed engine, which now has a check in km.
    Expect(logbook->RecordCheck(CheckOf(QStringLiteral("Transalp 650"), "2026-01-01", 100)));
    fields.unit = OdometerUnit::Miles;
    fields.maker = QStringLiteral("Not kept");
    const LogbookError refused = Refused(logbook->UpdateEngine(id, fields));
    EXPECT_EQ(refused.kind, LogbookErrorKind::UnitDiffers);
    // The refusal names the engine as kept, "TRANSALP 650", and gives its current unit, "km", in
    // detail.
    EXPECT_EQ(refused.engineName, QStringLiteral("TRANSALP 650"));
    EXPECT_EQ(refused.detail, QStringLiteral("km"));
    engine = Expect(logbook->FindEngine(QStringLiteral("transalp 650")));
    EXPECT_EQ(engine.fields.unit, OdometerUnit::Kilometres);
    // The maker is still Honda: the refused update changed no field.
    EXPECT_EQ(engine.fields.maker, QStringLiteral("Honda"));
}

TEST(CheckValues, DatesAndOdometersAreCheckedWhole)
{
    // 2024 is a leap year, so this 29 February is valid; the 2026 one below is not.
    EXPECT_EQ(CheckDate(QStringLiteral("2024-02-29")), QDate(2024, 2, 29));
    // Refused: a day missing from the calendar, month 13, an unpadded month, a two-digit year, a
    // trailing blank, slashes and full-width digits.
    for (const char* text : {"2026-02-29", "2026-13-01", "2026-1-01", "26-01-01", "2026-01-01 ", "2026/01/01", "",
                             "２０２６-01-01"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(CheckDate(QString::fromUtf8(text)));
    }
    // The upper end, 99999999, is accepted; 100000000 below is not.
    EXPECT_EQ(CheckedUnits(QStringLiteral("0"), 0), 0);
    EXPECT_EQ(CheckedUnits(QStringLiteral("99999999"), 0), 99999999);
    // Only plain digits pass: a sign, a fraction, an exponent, a leading blank, nine digits or an
    // empty text are refused.
    for (const char* text : {"-1", "1.5", "1e3", " 12", "100000000", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(CheckedUnits(QString::fromLatin1(text), 0));
    }
    // "0" passes with 0 as the second argument but not with 1, so that argument acts here as a
    // lower bound.
    EXPECT_FALSE(CheckedUnits(QStringLiteral("0"), 1));
}

} // namespace
} // namespace korvane::logbook_test
