// The application object as the general error handler: an exception leaving
// any event handler is shown in the error box titled "Korvane" and the
// program goes on. Runs under KorvaneApplication itself, hence its own main.

#include "app/application.h"
#include "ui/kit/general_error.h"

#include "window_test_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using korvane::KorvaneApplication;
using korvane::RunCommand;
using korvane::testing::ModalBoxAnswerer;

namespace {

const QEvent::Type ThrowStdException = QEvent::Type(QEvent::User + 1);
const QEvent::Type ThrowSomethingElse = QEvent::Type(QEvent::User + 2);
const QEvent::Type Harmless = QEvent::Type(QEvent::User + 3);

// An event handler that fails on demand and counts what it handled.
class FailingHandler : public QObject {
public:
    int handled = 0;

    bool event(QEvent* event) override
    {
        if (event->type() == ThrowStdException)
            throw std::runtime_error("'1,25' is not a valid floating point value");
        if (event->type() == ThrowSomethingElse)
            throw 42;
        if (event->type() == Harmless) {
            ++handled;
            return true;
        }
        return QObject::event(event);
    }
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void title()
    {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Korvane"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Korvane"));
    }

    void errorShownAndProgramGoesOn_data()
    {
        QTest::addColumn<int>("eventType");
        QTest::addColumn<QString>("text");

        QTest::newRow("standard exception")
            << int(ThrowStdException) << "'1,25' is not a valid floating point value";
        QTest::newRow("anything else thrown") << int(ThrowSomethingElse) << "Unknown error";
    }

    void errorShownAndProgramGoesOn()
    {
        QFETCH(int, eventType);
        QFETCH(QString, text);

        ModalBoxAnswerer answerer;
        FailingHandler handler;
        QEvent failing{QEvent::Type(eventType)};
        QCOMPARE(QCoreApplication::sendEvent(&handler, &failing), false);
        QCOMPARE(answerer.boxes().size(), std::size_t(1));
        QCOMPARE(answerer.boxes()[0].title, QStringLiteral("Korvane"));
        QCOMPARE(answerer.boxes()[0].text, text);
        QCOMPARE(answerer.boxes()[0].icon, QMessageBox::Critical);
        QCOMPARE(answerer.boxes()[0].buttonCount, 1);

        // The next event is handled as usual, by the same handler.
        QEvent harmless{Harmless};
        QVERIFY(QCoreApplication::sendEvent(&handler, &harmless));
        QCOMPARE(handler.handled, 1);
        QCOMPARE(answerer.boxes().size(), std::size_t(1));
    }

    // The way the program meets it: posted events and a window's slots, run
    // by the event loop.
    void errorFromTheEventLoop()
    {
        ModalBoxAnswerer answerer;
        FailingHandler handler;
        QCoreApplication::postEvent(&handler, new QEvent(ThrowStdException));
        QCoreApplication::postEvent(&handler, new QEvent(Harmless));
        QTRY_COMPARE(handler.handled, 1);
        QCOMPARE(answerer.boxes().size(), std::size_t(1));
        QCOMPARE(answerer.boxes()[0].title, QStringLiteral("Korvane"));
    }

    // A slot may not let an exception out (Qt leaves that undefined): a
    // window's command runs through RunCommand, which ends the command with
    // the error box, and the button works again the next time.
    void errorFromAButtonsSlot()
    {
        static_assert(noexcept(RunCommand(nullptr, {})));
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Go"), &window);
        int clicks = 0;
        int finished = 0;
        connect(button, &QPushButton::clicked, &window, [&] {
            RunCommand(&window, [&] {
                ++clicks;
                throw std::runtime_error("cannot write the report");
                ++finished;
            });
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        ModalBoxAnswerer answerer;
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QCOMPARE(finished, 0);
        QCOMPARE(answerer.boxes().size(), std::size_t(2));
        QCOMPARE(answerer.boxes()[0].title, QStringLiteral("Korvane"));
        QCOMPARE(answerer.boxes()[1].text, QStringLiteral("cannot write the report"));
        QVERIFY(!button->isDown());
    }
};

int main(int argc, char** argv)
{
    KorvaneApplication app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
