// The phone window over the main window: a real page server on the loopback
// (KORVANE_PHONE_TEST_ADDRESS), a QWebSocket of this test as the phone, the
// values it sends landing in the main window's fields, Calculate, revoking,
// Escape, and the QR code read back by zbarimg.

#include "main_window_fixture.h"
#include "main_window_test_suites.h"

#include "job/job.h"
#include "job/job_writer.h"
#include "logbook/logbook.h"
#include "phone/phone_job_view.h"
#include "phone/phone_message.h"
#include "phone/server/phone_server.h"
#include "ui/kit/drop_down.h"
#include "ui/kit/masked_field.h"
#include "ui/main/main_window_phone_desk.h"
#include "ui/main/main_window_slot_controls.h"
#include "ui/phone/phone_qr_code.h"
#include "ui/phone/phone_window.h"
#include "ui/placement/placement_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <functional>
#include <cstdint>
#include <memory>
#include <variant>

namespace korvane::testing {

class PhoneWindowTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingOfThePhoneIsMadeAtStart();
    void valueLandsInTheFieldAsTyped_data();
    void valueLandsInTheFieldAsTyped();
    void refusedValueLeavesTheFieldAndSaysWhy_data();
    void refusedValueLeavesTheFieldAndSaysWhy();
    void calculateRunsRecalculateAndReturnsThePlan();
    void calculateShowsThePlacementWindowsLongestPlan();
    void calculateSendsTheWarningsWithoutWaiting();
    void revokeClosesThePhonesSocket();
    void escapeStopsServing();
    void qrCodeReadsAsTheAddressShown_data();
    void qrCodeReadsAsTheAddressShown();
    void followsTheLanguageSwitch();
    void severalAddressesOfferAChoiceAndNoneSaysSo();
    void goingWithAPhoneConnectedAsksNothingMore();

private:
    QWidget* openPhoneWindow();
    std::unique_ptr<QWebSocket> connectPhone(QWidget* phone);
    QJsonObject send(QWebSocket& socket, const QJsonObject& message);
    QString openJobFile(int cylinders);
    QString openJob(const Job& job, const QString& name);

    std::vector<QJsonObject> received_;
    QTemporaryDir folder_;
};

namespace {

bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QTest::qWait(10);
    }
    return true;
}

QByteArray Authority(const QString& pairingAddress)
{
    return QUrl(pairingAddress).authority().toLatin1();
}

quint16 PortOf(const QString& pairingAddress) { return static_cast<quint16>(QUrl(pairingAddress).port()); }

// The program's windows come from the separately loaded module, whose classes
// are other copies than this test's: they are told by their class names.
QList<QObject*> ObjectsOfClass(const QObject& root, const char* className)
{
    QList<QObject*> found;
    for (QObject* object : root.findChildren<QObject*>()) {
        if (qstrcmp(object->metaObject()->className(), className) == 0)
            found << object;
    }
    return found;
}

// Whether a phone window serves the page (its server made).
bool Serving(const QWidget* phone) { return phone->property("serving").toBool(); }

QString AddressShown(QWidget* phone) { return phone->findChild<QLabel*>("PhoneAddress")->text(); }

// Whether anything accepts a connection there.
bool Accepts(const QHostAddress& address, quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(address, port);
    return socket.waitForConnected(2000);
}

QJsonObject Value(const QByteArray& field, const QString& value, int seq)
{
    return {{"type", "value"}, {"field", QString::fromLatin1(field)}, {"value", value}, {"seq", seq}};
}

const SlotControlNames& NamesOfField(const QByteArray& id) { return SlotControlNamesOf(PhoneFieldOfId(id)->slot); }

} // namespace

void PhoneWindowTest::initTestCase()
{
    qputenv("KORVANE_PHONE_TEST_ADDRESS", "127.0.0.1");
    QVERIFY(folder_.isValid());
}

QWidget* PhoneWindowTest::openPhoneWindow()
{
    click(button("PhoneButton"));
    auto* phone = window().findChild<QWidget*>("PhoneWindow");
    if (phone && !QTest::qWaitForWindowExposed(phone))
        return nullptr;
    return phone;
}

// The page loaded from the pairing address (its session secret taken from
// it), then the page's WebSocket opened with it; the state message taken.
std::unique_ptr<QWebSocket> PhoneWindowTest::connectPhone(QWidget* phone)
{
    const QString pairing = AddressShown(phone);
    QTcpSocket http;
    http.connectToHost(QHostAddress::LocalHost, PortOf(pairing));
    if (!http.waitForConnected(2000))
        return nullptr;
    http.write("GET " + QUrl(pairing).path().toLatin1() + " HTTP/1.1\r\nHost: " + Authority(pairing) + "\r\n\r\n");
    QByteArray page;
    WaitFor([&] {
        page += http.readAll();
        return http.state() == QAbstractSocket::UnconnectedState;
    });
    page += http.readAll();
    const QRegularExpressionMatch secret =
        QRegularExpression("name=\"korvane-session\" content=\"([A-Za-z0-9_-]+)\"").match(QString::fromLatin1(page));
    if (!secret.hasMatch())
        return nullptr;

    auto socket = std::make_unique<QWebSocket>();
    connect(socket.get(), &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { received_.push_back(QJsonDocument::fromJson(text.toUtf8()).object()); });
    received_.clear();
    socket->open(QUrl("ws://" + Authority(pairing) + "/ws?s=" + secret.captured(1)));
    if (!WaitFor([&] { return !received_.empty(); }) || received_.front().value("type") != "state")
        return nullptr;
    received_.clear();
    return socket;
}

QJsonObject PhoneWindowTest::send(QWebSocket& socket, const QJsonObject& message)
{
    received_.clear();
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    WaitFor([&] { return !received_.empty(); });
    // The socket's handler fills the list while the events are processed.
    // cppcheck-suppress knownConditionTrueFalse
    return received_.empty() ? QJsonObject() : received_.front();
}

// A job of the starting values opened from a file, so that the window has a
// file to count changes against; recalculated, as opening does.
QString PhoneWindowTest::openJobFile(int cylinders)
{
    Job job = StartingJob();
    job.cylinderCount = cylinders;
    return openJob(job, QStringLiteral("job-%1.korvane").arg(cylinders));
}

QString PhoneWindowTest::openJob(const Job& job, const QString& name)
{
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(WriteJob(job)) < 0)
        return {};
    file.close();
    if (!window().OpenJobFile(path))
        return {};
    return path;
}

// No phone window, no page server, before the button is pressed; the button
// makes one window, and a second press brings the same one forward.
void PhoneWindowTest::nothingOfThePhoneIsMadeAtStart()
{
    QVERIFY(ObjectsOfClass(window(), "korvane::PhoneWindow").isEmpty());
    QVERIFY(ObjectsOfClass(window(), "korvane::PhoneServer").isEmpty());
    QVERIFY(window().findChildren<QObject*>("PhoneWindow").isEmpty());

    QWidget* phone = openPhoneWindow();
    QVERIFY(phone);
    QVERIFY(phone->isWindow());
    QCOMPARE(phone->metaObject()->className(), "korvane::PhoneWindow");
    QVERIFY(Serving(phone));
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QCOMPARE(openPhoneWindow(), phone);
    QCOMPARE(ObjectsOfClass(window(), "korvane::PhoneWindow").size(), 1);
}

void PhoneWindowTest::valueLandsInTheFieldAsTyped_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("number");    // the shim selector's text afterwards; empty for a clearance
    QTest::addColumn<QString>("thickness"); // the thickness field's afterwards

    QTest::newRow("clearance, a comma") << QByteArray("measured-1-exhaust-I") << "0,3" << "0.30" << "" << "";
    QTest::newRow("clearance, a leading point") << QByteArray("measured-4-intake-II") << ".27" << "0.27" << "" << "";
    QTest::newRow("clearance above 0.90 held") << QByteArray("measured-2-intake-I") << "0.95" << "0.90" << "" << "";
    QTest::newRow("shim by number") << QByteArray("shim-3-exhaust-II") << "265" << "265" << "265" << "2.65 ";
    QTest::newRow("shim by thickness") << QByteArray("shim-1-intake-I") << "2,668" << "2.668" << "   " << "2.668";
    QTest::newRow("shim thickness held in the catalogue")
        << QByteArray("shim-2-exhaust-I") << "3.5" << "2.900" << "   " << "2.900";
}

// As if typed into the field and the field left: the window's rule makes the
// text, the results go stale, the job counts as changed.
void PhoneWindowTest::valueLandsInTheFieldAsTyped()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(QString, number);
    QFETCH(QString, thickness);

    QVERIFY(!openJobFile(4).isEmpty());
    QVERIFY(!window().resultsOutOfDate());
    QVERIFY(!window().isWindowModified());
    QWidget* phone = openPhoneWindow();
    QVERIFY(phone);
    const std::unique_ptr<QWebSocket> socket = connectPhone(phone);
    QVERIFY(socket);

    const QJsonObject answer = send(*socket, Value(field, typed, 1));
    QCOMPARE(answer.value("type").toString(), QStringLiteral("saved"));
    QCOMPARE(answer.value("value").toString(), saved);

    const SlotControlNames& names = NamesOfField(field);
    if (number.isEmpty()) {
        QCOMPARE(this->field(names.measuredField)->fieldText(), saved);
    } else {
        QCOMPARE(dropDown(names.shimNumberSelector)->shownText(), number);
        QCOMPARE(this->field(names.thicknessField)->fieldText(), thickness);
        // The thickness field is open to typing with the blank item only.
        QCOMPARE(this->field(names.thicknessField)->isEnabled(), number.trimmed().isEmpty());
    }
    QVERIFY(window().resultsOutOfDate());
    QVERIFY(!button("Button2")->isEnabled());
    QVERIFY(window().isWindowModified());
    QVERIFY(takeBoxes().empty());
}

void PhoneWindowTest::refusedValueLeavesTheFieldAndSaysWhy_data()
{
    QTest::addColumn<int>("cylinders");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason"); // a part of it

    QTest::newRow("letters, Russian") << 4 << false << QByteArray("measured-1-exhaust-I") << "abc" << "не зазор";
    QTest::newRow("letters, English") << 4 << true << QByteArray("measured-1-exhaust-I") << "abc" << "is no clearance";
    QTest::newRow("a third decimal") << 4 << true << QByteArray("measured-2-intake-II") << "0.305" << "is no clearance";
    QTest::newRow("no shim of the catalogue") << 4 << true << QByteArray("shim-1-exhaust-II") << "999" << "not in the catalogue";
    QTest::newRow("no shim at all, Russian") << 4 << false << QByteArray("shim-1-exhaust-II") << "2,6,8" << "не шайба";
    QTest::newRow("a valve the engine has not") << 1 << true << QByteArray("measured-2-exhaust-I") << "0.25" << "";
}

void PhoneWindowTest::refusedValueLeavesTheFieldAndSaysWhy()
{
    QFETCH(int, cylinders);
    QFETCH(bool, english);
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    QVERIFY(!openJobFile(cylinders).isEmpty());
    if (english)
        click(control("Image6"));
    const SlotControlNames& names = NamesOfField(field);
    const QString measured = this->field(names.measuredField)->fieldText();
    const QString number = dropDown(names.shimNumberSelector)->shownText();
    const QString thickness = this->field(names.thicknessField)->fieldText();

    QWidget* phone = openPhoneWindow();
    QVERIFY(phone);
    const std::unique_ptr<QWebSocket> socket = connectPhone(phone);
    QVERIFY(socket);
    const QJsonObject answer = send(*socket, Value(field, typed, 1));
    QCOMPARE(answer.value("type").toString(), QStringLiteral("refused"));
    QVERIFY2(answer.value("reason").toString().contains(reason), qPrintable(answer.value("reason").toString()));
    QVERIFY(!answer.value("reason").toString().isEmpty());

    QCOMPARE(this->field(names.measuredField)->fieldText(), measured);
    QCOMPARE(dropDown(names.shimNumberSelector)->shownText(), number);
    QCOMPARE(this->field(names.thicknessField)->fieldText(), thickness);
    QVERIFY(!window().resultsOutOfDate());
    QVERIFY(!window().isWindowModified());
}

// One valve off its clearance, the others at nominal: Calculate recalculates
// the window (its results current again) and the phone is shown every valve
// in use, the changed one with the window's recommended shim, new.
void PhoneWindowTest::calculateRunsRecalculateAndReturnsThePlan()
{
    QVERIFY(!openJobFile(2).isEmpty());
    click(control("Image6"));
    QWidget* phone = openPhoneWindow();
    QVERIFY(phone);
    const std::unique_ptr<QWebSocket> socket = connectPhone(phone);
    QVERIFY(socket);
    QCOMPARE(send(*socket, Value("measured-2-intake-I", "0.32", 1)).value("type").toString(), QStringLiteral("saved"));
    QVERIFY(window().resultsOutOfDate());

    const QJsonObject plan = send(*socket, {{"type", "calculate"}});
    QCOMPARE(plan.value("type").toString(), QStringLiteral("plan"));
    QCOMPARE(plan.value("reason").toString(), QString());
    QVERIFY(!window().resultsOutOfDate());
    QVERIFY(button("Button2")->isEnabled());

    const QJsonArray valves = plan.value("valves").toArray();
    QCOMPARE(valves.size(), 8);
    const int changed = PhoneFieldOfId("measured-2-intake-I")->slot;
    const QString recommended = label(SlotControlNamesOf(changed).recommendedLabel)->text().trimmed();
    QVERIFY(recommended != QStringLiteral("120") && !recommended.isEmpty());
    for (const QJsonValue& each : valves) {
        const QJsonObject valve = each.toObject();
        const QString id = valve.value("valve").toString();
        if (id == QStringLiteral("2-intake-I")) {
            QCOMPARE(valve.value("shim").toString(), recommended);
            QCOMPARE(valve.value("source").toString(), QStringLiteral("new"));
        } else {
            QCOMPARE(valve.value("shim").toString(), QStringLiteral("120"));
            QCOMPARE(valve.value("source").toString(), QStringLiteral("stays"));
        }
    }
    QVERIFY(takeBoxes().empty());
}

namespace {

// A logbook file holding "CBR", one cylinder, every valve on a 125: exhaust I
// read 0.25, 0.225 and 0.20 at 0, 4000 and 8000 km (its stack falling 6.25 µm
// per 1000 km), the other valves 0.20, 0.187 and 0.175 (half as fast).
QString TwoSpeedLogbook(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("logbook.sqlite"));
    auto opened = Logbook::Open(path, LogbookAccess::Write);
    if (!std::holds_alternative<std::unique_ptr<Logbook>>(opened))
        return {};
    Logbook& logbook = *std::get<std::unique_ptr<Logbook>>(opened);
    const std::int64_t readings[][3] = {{250, 200, 0}, {225, 187, 4000}, {200, 175, 8000}};
    int month = 1;
    for (const auto& reading : readings) {
        CheckToRecord check;
        check.engineName = QStringLiteral("CBR");
        check.date = QDate(2025, month, 1);
        month += 4;
        check.odometer = reading[2];
        check.jobText = "{}";
        for (int slot = 1; slot <= 4; ++slot)
            check.valves.push_back({slot, slot == 1 ? reading[0] : reading[1], 125, 1250, 125, 1250, std::nullopt, {}});
        if (!std::holds_alternative<std::int64_t>(logbook.RecordCheck(check)))
            return {};
    }
    return path;
}

// The shim each valve in use gets on the phone's plan, in slot order.
QStringList PlannedShims(const QJsonObject& plan)
{
    QStringList shims;
    for (const QJsonValue& valve : plan.value("valves").toArray())
        shims << valve.toObject().value("shim").toString();
    return shims;
}

} // namespace

// Under the longest-interval plan the phone shows the placement window's plan:
// dated by the sinking of the job's engine, read from the logbook. Exhaust I
// sinks twice as fast as the others, which then need not be as loose as the
// plan without any sinking known fits them.
void PhoneWindowTest::calculateShowsThePlacementWindowsLongestPlan()
{
    const QString logbook = TwoSpeedLogbook(folder_);
    QVERIFY(!logbook.isEmpty());
    placementWindow()->setLogbookEngine([] { return QString(); }, logbook);
    Job job = StartingJob();
    job.cylinderCount = 1;
    job.valves[1] = {"0.25", "125", ""};
    job.valves[2] = {"0.20", "125", ""};
    job.valves[3] = {"0.10", "130", ""};
    job.valves[4] = {job.nominalIntakeText, "125", ""};
    job.engine = "CBR";
    job.odometer = 10000;
    job.plan = PlanStrategy::LongestInterval;
    QVERIFY(!openJob(job, QStringLiteral("longest.korvane")).isEmpty());

    QWidget* phone = openPhoneWindow();
    QVERIFY(phone);
    const std::unique_ptr<QWebSocket> socket = connectPhone(phone);
    QVERIFY(socket);
    const QJsonObject plan = send(*socket, {{"type", "calculate"}});
    QCOMPARE(plan.value("reason").toString(), QString());

    click(button("Button2"));
    QVERIFY(QTest::qWaitForWindowExposed(placementWindow()));
    QStringList mapped;
    for (const char* name : {"Label133", "Label1", "Label2", "Label3"})
        mapped << placementWindow()->findChild<QLabel*>(name)->text();
    QCOMPARE(PlannedShims(plan), mapped);
    // Without the sinking the plan is another (the valves all as loose as
    // their tolerances allow): the engine's reading is what makes them agree.
    QStringList loose;
    for (const PhonePlanValve& valve : PhonePlanOfJob(job, UiLanguage::Russian).valves)
        loose << valve.shim;
    QVERIFY(loose != mapped);
    QVERIFY(takeBoxes().empty());
}

// A typed thickness below the catalogue draws Recalculate's warning. The
// phone has its plan at once, the warning's text along with it; the desk shows
// the same text in a box that holds up nothing (no modal box ran).
void PhoneWindowTest::calculateSendsTheWarningsWithoutWaiting()
{
    QVERIFY(!openJobFile(1).isEmpty());
    const SlotControlNames& names = SlotControlNamesOf(1);
    dropDown(names.shimNumberSelector)->selectItem(0);
    field(names.thicknessField)->setFieldText(QStringLiteral("1.100"));
    QWidget* phone = openPhoneWindow();
    QVERIFY(phone);
    const std::unique_ptr<QWebSocket> socket = connectPhone(phone);
    QVERIFY(socket);

    const QJsonObject plan = send(*socket, {{"type", "calculate"}});
    QCOMPARE(plan.value("type").toString(), QStringLiteral("plan"));
    const QString warning =
        QString::fromUtf8("Проверьте поля ввода номера или толщины шайбы, которая установлена. Ц.1 выпуск I");
    QCOMPARE(plan.value("warnings").toArray(), QJsonArray{warning});
    QCOMPARE(plan.value("valves").toArray().size(), 4);
    QVERIFY(takeBoxes().empty());
    auto* box = window().findChild<QMessageBox*>("RecalculateWarnings");
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QCOMPARE(box->text(), warning);
    box->close();
}

// The window shows the phone; revoking closes its socket and shows a new
// address, which a second phone may take.
void PhoneWindowTest::revokeClosesThePhonesSocket()
{
    QWidget* phone = openPhoneWindow();
    QVERIFY(phone);
    auto* sessions = phone->findChild<QLabel*>("PhoneSessions");
    auto* revoke = phone->findChild<QPushButton*>("RevokeButton");
    QVERIFY(!revoke->isEnabled());
    const QString sessionsAlone = sessions->text();
    const QString first = AddressShown(phone);

    const std::unique_ptr<QWebSocket> socket = connectPhone(phone);
    QVERIFY(socket);
    QVERIFY(WaitFor([&] { return revoke->isEnabled(); }));
    QVERIFY2(sessions->text().contains(QStringLiteral("127.0.0.1")), qPrintable(sessions->text()));

    click(revoke);
    QVERIFY(WaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; }));
    QVERIFY(WaitFor([&] { return !revoke->isEnabled(); }));
    QCOMPARE(sessions->text(), sessionsAlone);
    QVERIFY(AddressShown(phone) != first);
    QVERIFY(connectPhone(phone));
}

// Escape closes the window and the port no longer accepts; opened again, it
// serves on a new address.
void PhoneWindowTest::escapeStopsServing()
{
    QWidget* phone = openPhoneWindow();
    QVERIFY(phone);
    const std::unique_ptr<QWebSocket> socket = connectPhone(phone);
    QVERIFY(socket);
    const QString address = AddressShown(phone);
    QVERIFY(Accepts(QHostAddress::LocalHost, PortOf(address)));

    QVERIFY(QTest::qWaitForWindowActive(phone));
    QTest::keyClick(phone->focusWidget() ? phone->focusWidget() : phone, Qt::Key_Escape);
    QVERIFY(!phone->isVisible());
    QVERIFY(!Serving(phone));
    QVERIFY(WaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; }));
    QVERIFY(!Accepts(QHostAddress::LocalHost, PortOf(address)));
    QVERIFY(window().isVisible());

    QCOMPARE(openPhoneWindow(), phone);
    QVERIFY(AddressShown(phone) != address);
    QVERIFY(Accepts(QHostAddress::LocalHost, PortOf(AddressShown(phone))));
}

void PhoneWindowTest::qrCodeReadsAsTheAddressShown_data()
{
    QTest::addColumn<int>("pixelsPerModule"); // 0: as the window opens
    QTest::newRow("as opened") << 0;
    QTest::newRow("small: two pixels a module") << 2;
}

// The window grabbed to a PNG, read by zbarimg: the address shown, letter
// for letter (the token's case included).
void PhoneWindowTest::qrCodeReadsAsTheAddressShown()
{
    QFETCH(int, pixelsPerModule);
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        QSKIP("zbarimg (zbar-tools) is not installed");
    QWidget* phone = openPhoneWindow();
    QVERIFY(phone);
    auto* code = phone->findChild<QWidget*>("PhoneQrCode");
    if (pixelsPerModule > 0) {
        // One pixel to spare: the module is the largest whole number that fits.
        const int side = code->property("modulesPerSide").toInt() * pixelsPerModule + 1;
        code->setMinimumSize(0, 0);
        code->setFixedSize(side, side);
        QTest::qWait(50);
    }
    const QString address = AddressShown(phone);
    QVERIFY(address.startsWith(QStringLiteral("http://127.0.0.1:")));
    const QString png = folder_.filePath(QStringLiteral("phone-window.png"));
    QVERIFY(phone->grab().save(png));

    QProcess reader;
    reader.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), png});
    QVERIFY(reader.waitForFinished(20000));
    QCOMPARE(reader.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), address);
}

// The window follows the main window's language switch, from either window;
// the phone button is retitled with it.
void PhoneWindowTest::followsTheLanguageSwitch()
{
    QCOMPARE(button("PhoneButton")->text(), QString::fromUtf8("Телефон…"));
    QWidget* phone = openPhoneWindow();
    QVERIFY(phone);
    QCOMPARE(phone->windowTitle(), QString::fromUtf8("Телефон у мотоцикла"));
    QCOMPARE(phone->findChild<QLabel*>("PhoneSessions")->text(), QString::fromUtf8("Телефон не подключён"));

    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    click(control("Image6"));
    QCOMPARE(button("PhoneButton")->text(), QStringLiteral("Phone…"));
    QCOMPARE(button("PhoneButton")->toolTip().startsWith(QStringLiteral("Type the clearances")), true);
    QCOMPARE(phone->windowTitle(), QStringLiteral("Phone at the bike"));
    QCOMPARE(phone->findChild<QLabel*>("PhoneSessions")->text(), QStringLiteral("No phone connected"));
    QCOMPARE(phone->findChild<QPushButton*>("RevokeButton")->text(), QStringLiteral("&Revoke"));

    phone->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(phone));
    QTest::keyClick(phone, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(window().language(), UiLanguage::Russian);
    QCOMPARE(phone->windowTitle(), QString::fromUtf8("Телефон у мотоцикла"));
    QCOMPARE(button("PhoneButton")->text(), QString::fromUtf8("Телефон…"));
}

// Two addresses: a choice, and choosing the other serves there alone, with a
// new address; no address at all: the window says so and serves nothing.
void PhoneWindowTest::severalAddressesOfferAChoiceAndNoneSaysSo()
{
    const QHostAddress second(QStringLiteral("127.0.0.2"));
    PhoneWindow several(std::make_unique<MainWindowPhoneDesk>(window()), [this] { return window().language(); },
                        [second] { return std::vector<QHostAddress>{QHostAddress(QHostAddress::LocalHost), second}; });
    several.show();
    QVERIFY(QTest::qWaitForWindowExposed(&several));
    auto* selector = several.findChild<QComboBox*>("PhoneInterfaceSelector");
    QVERIFY(selector->isVisible());
    QCOMPARE(selector->count(), 2);
    const QString first = AddressShown(&several);
    QVERIFY(first.startsWith(QStringLiteral("http://127.0.0.1:")));

    selector->showPopup();
    QTest::keyClick(selector->view(), Qt::Key_Down);
    QTest::keyClick(selector->view(), Qt::Key_Return);
    const QString chosen = AddressShown(&several);
    QVERIFY2(chosen.startsWith(QStringLiteral("http://127.0.0.2:")), qPrintable(chosen));
    QVERIFY(QUrl(chosen).path() != QUrl(first).path());
    QVERIFY(Accepts(second, PortOf(chosen)));
    QVERIFY(!Accepts(QHostAddress::LocalHost, PortOf(chosen)));
    QVERIFY(!Accepts(QHostAddress::LocalHost, PortOf(first)));
    several.close();

    PhoneWindow none(std::make_unique<MainWindowPhoneDesk>(window()), [this] { return window().language(); },
                     [] { return std::vector<QHostAddress>{}; });
    none.show();
    QVERIFY(QTest::qWaitForWindowExposed(&none));
    QVERIFY(!none.server());
    QVERIFY(!none.findChild<QComboBox*>("PhoneInterfaceSelector")->isVisible());
    QVERIFY(!none.findChild<PhoneQrCode*>("PhoneQrCode")->isVisible());
    auto* message = none.findChild<QLabel*>("PhoneMessage");
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(QString::fromUtf8("Нет сети для телефона")), qPrintable(message->text()));
}

// The server says its phone is gone as it goes, which is while the window is
// being destroyed, its owner (the main window) perhaps already half gone: the
// window must ask nothing more of anyone by then.
void PhoneWindowTest::goingWithAPhoneConnectedAsksNothingMore()
{
    bool going = false;
    int askedWhileGoing = 0;
    auto phone = std::make_unique<PhoneWindow>(
        std::make_unique<MainWindowPhoneDesk>(window()),
        [this, &going, &askedWhileGoing] {
            askedWhileGoing += going ? 1 : 0;
            return window().language();
        },
        [] { return std::vector<QHostAddress>{QHostAddress(QHostAddress::LocalHost)}; });
    phone->show();
    QVERIFY(QTest::qWaitForWindowExposed(phone.get()));
    const std::unique_ptr<QWebSocket> socket = connectPhone(phone.get());
    QVERIFY(socket);
    going = true;
    phone.reset();
    QCOMPARE(askedWhileGoing, 0);
}

int RunPhoneWindowTests(int argc, char** argv)
{
    PhoneWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace korvane::testing

#include "phone_window_test.moc"
