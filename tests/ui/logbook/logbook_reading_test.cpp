// When the logbook window reads the logbook: once per show and per refresh,
// whatever it then draws; and a slot that meets an exception ends in the
// program's error box, not in Qt's undefined behaviour. A message box a test
// does not take fails it.

#include "ui/logbook/logbook_window.h"

#include "job/job_writer.h"
#include "logbook/check_of_job.h"
#include "logbook/logbook.h"
#include "logbook_window_fixture.h"
#include "window_test_support.h"

#include <QFile>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <variant>

using namespace korvane;
using korvane::testing::ModalBoxAnswerer;
using korvane::testing::OneCylinderJob;
using korvane::testing::Open;
using korvane::testing::SeenBox;

namespace {

void Record(Logbook& logbook, const QString& engine, const char* date, std::int64_t odometer,
            std::int64_t measured = -1)
{
    CheckToRecord check;
    check.engineName = engine;
    check.date = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    check.odometer = odometer;
    const Job job = OneCylinderJob();
    check.jobText = WriteJob(job);
    check.valves = CheckValvesOfJob(job);
    if (measured >= 0)
        check.valves[0].measured = measured;
    QVERIFY(std::holds_alternative<std::int64_t>(logbook.RecordCheck(check)));
}

} // namespace

class LogbookReadingTest : public QObject, korvane::testing::LogbookWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aShowReadsTheLogbookOnce();
    void aSlotThatMeetsAnExceptionEndsInTheErrorBox();

private:
    std::vector<SeenBox> takeBoxes()
    {
        std::vector<SeenBox> seen = boxes_->boxes();
        boxes_->clear();
        return seen;
    }
    // The logbook's file overwritten with what is no logbook, as a disk
    // gone bad or a server gone down would leave every opening refused.
    void spoilLogbook()
    {
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path_ + suffix);
        QFile file(path_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }

    std::unique_ptr<ModalBoxAnswerer> boxes_;
};

void LogbookReadingTest::init()
{
    QVERIFY(MakeWindow());
    boxes_ = std::make_unique<ModalBoxAnswerer>();
}

void LogbookReadingTest::cleanup()
{
    const std::vector<SeenBox> unexpected = takeBoxes();
    window_.reset();
    boxes_.reset();
    QVERIFY2(unexpected.empty(), qPrintable(QStringLiteral("unexpected message box: ")
                                                + (unexpected.empty() ? QString() : unexpected.front().text)));
}

// Shown again over a logbook that can no longer be opened: one box, for
// one opening (the window showed the engine's checks and read it again).
void LogbookReadingTest::aShowReadsTheLogbookOnce()
{
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        Record(*logbook, QStringLiteral("CBR600"), "2024-03-10", 5000);
    }
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(window_->shownChecks().size(), std::size_t{1});
    window_->hide();
    spoilLogbook();

    window_->show();
    const std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QVERIFY2(boxes[0].text.contains(QStringLiteral("not a Korvane logbook")), qPrintable(boxes[0].text));
    QVERIFY(window_->shownChecks().empty());
    QCOMPARE(window_->findChild<QTableWidget*>(QStringLiteral("CheckTable"))->rowCount(), 0);
}

// A check whose clearance no drift is worked out for (5 m: the logbook takes
// what it is given, which no check this program records holds): selecting
// its engine stops in the error box, naming the value, and the window goes
// on showing the other engine's checks when it is selected again.
void LogbookReadingTest::aSlotThatMeetsAnExceptionEndsInTheErrorBox()
{
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        Record(*logbook, QStringLiteral("Broken"), "2024-03-10", 5000, 5'000'000);
        Record(*logbook, QStringLiteral("CBR600"), "2024-03-10", 5000);
    }
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The first engine, "Broken", is selected as the window opens.
    std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QVERIFY2(boxes[0].text.contains(QStringLiteral("out of range for the drift")), qPrintable(boxes[0].text));

    auto* engines = window_->findChild<QListWidget*>(QStringLiteral("EngineList"));
    QVERIFY(engines);
    const auto clickEngine = [engines](int row) {
        QTest::mouseClick(engines->viewport(), Qt::LeftButton, {}, engines->visualItemRect(engines->item(row)).center());
    };
    clickEngine(1);
    QVERIFY(takeBoxes().empty());
    QCOMPARE(window_->shownChecks().size(), std::size_t{1});
    clickEngine(0);
    boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QVERIFY2(boxes[0].text.contains(QStringLiteral("5000000")), qPrintable(boxes[0].text));
}

QTEST_MAIN(LogbookReadingTest)

#include "logbook_reading_test.moc"
