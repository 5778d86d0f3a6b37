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

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <variant>

using namespace korvane;
using korvane::testing::ModalBoxAnswerer;
using korvane::testing::OnNextDialog;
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
    void anotherBenchsWritesAppearOnActivationAndF5();
    void anExportSaysWhereItSaved();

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

// Another bench records while the window is open: the check shows once the
// window is active again after another window, and with F5; the window's
// own boxes and dialogs bring no reading.
void LogbookReadingTest::anotherBenchsWritesAppearOnActivationAndF5()
{
    const auto logbook = Open(path_);
    QVERIFY(logbook);
    Record(*logbook, QStringLiteral("CBR600"), "2024-03-10", 5000);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(window_->shownChecks().size(), std::size_t{1});

    Record(*logbook, QStringLiteral("CBR600"), "2024-04-10", 6000);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(window_->shownChecks().size(), std::size_t{1});
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(window_->shownChecks().size(), std::size_t{2});

    Record(*logbook, QStringLiteral("CBR600"), "2024-05-10", 7000);
    QTest::keyClick(window_.get(), Qt::Key_F5);
    QCOMPARE(window_->shownChecks().size(), std::size_t{3});
}

// The export's file is named in a box once written.
void LogbookReadingTest::anExportSaysWhereItSaved()
{
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        Record(*logbook, QStringLiteral("CBR600"), "2024-03-10", 5000);
    }
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QString target = folder_.filePath(QStringLiteral("cbr600-history.csv"));
    OnNextDialog([&](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (qobject_cast<QFileDialog*>(&dialog) && name) {
            name->setText(target); // typed whole, no completion list over it
            QTest::keyClick(name, Qt::Key_Return);
            return;
        }
        dialog.reject();
        QFAIL(qPrintable(QStringLiteral("no file dialog but %1").arg(dialog.metaObject()->className())));
    });
    QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("ExportCsvButton")), Qt::LeftButton);
    QVERIFY(QFile::exists(target));
    const std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].icon, QMessageBox::Information);
    QVERIFY2(boxes[0].text.contains(QDir::toNativeSeparators(target)), qPrintable(boxes[0].text));
}

QTEST_MAIN(LogbookReadingTest)

#include "logbook_reading_test.moc"
