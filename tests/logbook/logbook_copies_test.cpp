// The program and its separately loaded module each carry the logbook layer;
// Qt's database connections are one list per process, so a connection one
// copy opens must never take the place of one the other holds.

#include "logbook/logbook.h"

#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <variant>

namespace korvane {
namespace {

bool ReadsEngines(const Logbook& logbook)
{
    return std::holds_alternative<std::vector<EngineSummary>>(logbook.Engines());
}

TEST(LogbookCopies, EachCopyKeepsItsOwnConnection)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("logbook.sqlite"));
    // This process's first connection, held open.
    auto opened = Logbook::Open(path, LogbookAccess::Write);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Logbook>>(opened));
    const std::unique_ptr<Logbook> mine = std::move(std::get<std::unique_ptr<Logbook>>(opened));
    ASSERT_TRUE(ReadsEngines(*mine));

    QLibrary module(QStringLiteral(KORVANE_SECOND_COPY_MODULE));
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    const auto open = reinterpret_cast<bool (*)(const char*)>(module.resolve("KorvaneSecondCopyOpen"));
    const auto close = reinterpret_cast<void (*)()>(module.resolve("KorvaneSecondCopyClose"));
    ASSERT_TRUE(open && close);

    // The other copy's first connection while this one's is open.
    EXPECT_TRUE(open(path.toUtf8().constData()));
    EXPECT_TRUE(ReadsEngines(*mine));
    close();
    EXPECT_TRUE(ReadsEngines(*mine));
}

} // namespace
} // namespace korvane
