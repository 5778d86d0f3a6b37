// The logbook window's connection: the status line naming the logbook, and a
// server tried in a worker thread before the window reads it, so that one
// that accepts and stays silent never stops the program's windows.
//
// The reading itself stays on the window's thread, where its Qt SQL
// connection must live: the probe only learns, within a few seconds and
// without blocking, whether the server lets the user in. Once it has, the
// window reads as it reads a file; a server that then cannot be opened turns
// the window back to "cannot be reached".

#include "ui/logbook/logbook_window.h"

#include "ui/kit/general_error.h"
#include "logbook/logbook_location.h"
#include "logbook/server_location.h"
#include "ui/database/server_reach.h"
#include "ui/logbook/reach_texts.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korvane {

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The logbook as the status line names it: a file's path, or a server as
// user@host:port/dbname, never with its password.
QString ShownLocation(const QString& location)
{
    if (IsServerLocation(location)) {
        const auto parsed = ParseServerLocation(location);
        if (const auto* server = std::get_if<ServerLocation>(&parsed))
            return ServerName(*server);
        return LocationWithoutPassword(location);
    }
    return QDir::toNativeSeparators(location);
}

} // namespace

void LogbookWindow::BuildReachControls(QLayout* layout)
{
    reach_ = new ServerReach(this);
    reachPanel_ = new QWidget(this);
    reachPanel_->setObjectName("LogbookReachPanel");
    reachText_ = new QLabel(reachPanel_);
    reachText_->setObjectName("LogbookReachText");
    reachText_->setWordWrap(true);
    reachText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    reachBusy_ = new QProgressBar(reachPanel_);
    reachBusy_->setObjectName("LogbookReachBusy");
    reachBusy_->setRange(0, 0); // busy, no measure of how far
    reachBusy_->setTextVisible(false);
    cancelReachButton_ = new QPushButton(reachPanel_);
    cancelReachButton_->setObjectName("CancelReachButton");
    retryButton_ = new QPushButton(reachPanel_);
    retryButton_->setObjectName("RetryReachButton");
    useFileButton_ = new QPushButton(reachPanel_);
    useFileButton_->setObjectName("UseFileButton");
    auto* panel = new QVBoxLayout(reachPanel_);
    panel->addStretch(1);
    panel->addWidget(reachText_);
    panel->addWidget(reachBusy_);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cancelReachButton_);
    row->addWidget(retryButton_);
    row->addWidget(useFileButton_);
    row->addStretch(1);
    panel->addLayout(row);
    panel->addStretch(2);
    reachPanel_->hide();
    layout->addWidget(reachPanel_);

    locationLabel_ = new QLabel(this);
    locationLabel_->setObjectName("LogbookLocation");
    locationLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(locationLabel_);

    connect(cancelReachButton_, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { CancelReaching(); }); });
    connect(retryButton_, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { reload(); }); });
    connect(useFileButton_, &QPushButton::clicked, this,
            [this] { RunCommand(this, [this] { UseThisComputersFile(); }); });
    setTabOrder(cancelReachButton_, retryButton_);
    setTabOrder(retryButton_, useFileButton_);
}

void LogbookWindow::ApplyReachTexts()
{
    const ReachTexts& texts = ReachTextsFor(language());
    locationLabel_->setToolTip(Text(texts.locationHint));
    cancelReachButton_->setText(Text(texts.cancel));
    cancelReachButton_->setToolTip(Text(texts.cancelHint));
    retryButton_->setText(Text(texts.retry));
    retryButton_->setToolTip(Text(texts.retryHint));
    useFileButton_->setText(Text(texts.useFile));
    useFileButton_->setToolTip(
        Text(texts.useFileHint).arg(QDir::toNativeSeparators(SettingFile(LoadDatabaseSetting()))));
    ShowReach(reachState_);
}

void LogbookWindow::ShowReach(ReachState state)
{
    const ReachTexts& texts = ReachTextsFor(language());
    reachState_ = state;
    locationLabel_->setText(Text(texts.location).arg(ShownLocation(location_)));
    const bool panel = state != ReachState::Shown;
    const bool hadFocus = reachPanel_->isAncestorOf(QApplication::focusWidget());
    // The tabs give way to the panel: no empty list that looks like a
    // logbook without records.
    tabs_->setVisible(!panel);
    reachPanel_->setVisible(panel);
    reachBusy_->setVisible(state == ReachState::Reaching);
    cancelReachButton_->setVisible(state == ReachState::Reaching);
    retryButton_->setVisible(state == ReachState::Unreachable);
    useFileButton_->setVisible(state == ReachState::Unreachable);
    if (state == ReachState::Reaching)
        reachText_->setText(Text(texts.reaching).arg(reachServer_));
    else if (state == ReachState::Unreachable)
        reachText_->setText(Text(texts.unreachable)
                                .arg(reachServer_, unreachableWhy_.isEmpty() ? Text(texts.cancelled) : unreachableWhy_));
    if (state == ReachState::Reaching)
        cancelReachButton_->setFocus(Qt::OtherFocusReason);
    else if (state == ReachState::Unreachable)
        retryButton_->setFocus(Qt::OtherFocusReason);
    else if (hadFocus)
        tabs_->currentWidget()->setFocus(Qt::OtherFocusReason);
}

bool LogbookWindow::LogbookReady()
{
    if (!IsServerLocation(location_) || serverAnswered_)
        return true;
    if (reach_->busy())
        return false;
    auto parsed = ParseServerLocation(location_);
    if (!std::holds_alternative<ServerLocation>(parsed))
        return true; // the opening says what is wrong with it
    ReachServer(std::get<ServerLocation>(std::move(parsed)), std::nullopt);
    return false;
}

void LogbookWindow::ReachServer(ServerLocation server, const std::optional<DatabaseSetting>& chosen)
{
    // The window's own server gets the password asked for before; a server
    // just chosen starts without one.
    if (server.password.isEmpty() && !chosen)
        server.password = password_;
    reachServer_ = ServerName(server);
    ShowReach(ReachState::Reaching);
    reach_->start(server, [this, server, chosen](const std::optional<LogbookError>& refusal) {
        RunCommand(this, [&] { Reached(server, chosen, refusal); });
    });
}

void LogbookWindow::Reached(ServerLocation server, const std::optional<DatabaseSetting>& chosen,
                            const std::optional<LogbookError>& refusal)
{
    if (refusal && RefusedForPassword(*refusal)) {
        const bool ownPassword = !chosen && IsServerLocation(location_)
                                 && !std::get<ServerLocation>(ParseServerLocation(location_)).password.isEmpty();
        if (!ownPassword)
            if (const std::optional<QString> asked = AskServerPassword(this, server, language())) {
                server.password = *asked;
                return ReachServer(server, chosen);
            }
    }
    if (chosen) {
        // Back to the logbook shown, whatever the answer: a new setting is
        // kept only once its server has answered.
        if (refusal) {
            ShowReach(ReachState::Shown);
            QMessageBox::warning(this, windowTitle(),
                                 Text(ReachTextsFor(language()).notKept).arg(ServerName(server), refusal->detail));
            return;
        }
        const bool kept = KeepDatabaseSetting(*chosen);
        if (kept) {
            location_ = ServerUrl(chosen->server);
            password_ = server.password;
            serverAnswered_ = true;
        }
        ShowReach(ReachState::Shown);
        if (kept)
            reload();
        return;
    }
    if (refusal) {
        unreachableWhy_ = refusal->detail.isEmpty() ? QString::fromStdString(LogbookErrorText(*refusal, language()))
                                                    : refusal->detail;
        return ShowReach(ReachState::Unreachable);
    }
    password_ = server.password;
    serverAnswered_ = true;
    ShowReach(ReachState::Shown);
    reload();
}

void LogbookWindow::CancelReaching()
{
    reach_->cancel();
    // A server just chosen is dropped, the logbook shown stays; the window's
    // own says it was not reached.
    if (!IsServerLocation(location_) || serverAnswered_)
        return ShowReach(ReachState::Shown);
    unreachableWhy_.clear();
    ShowReach(ReachState::Unreachable);
}

void LogbookWindow::UseThisComputersFile()
{
    reach_->cancel();
    DatabaseSetting setting = LoadDatabaseSetting();
    // A logbook named at the start is left for this window only; else the
    // setting turns to the file, the server's details kept to choose again.
    if (IsDefaultLogbookLocation(given_)) {
        setting.onServer = false;
        SaveDatabaseSetting(setting);
    }
    location_ = SettingFile(setting);
    password_.clear();
    serverAnswered_ = false;
    ShowReach(ReachState::Shown);
    reload();
}

bool LogbookWindow::LostServer(const LogbookError& error)
{
    if (!IsServerLocation(location_) || error.kind != LogbookErrorKind::CannotOpen || RefusedForPassword(error))
        return false;
    serverAnswered_ = false;
    reachServer_ = error.location;
    unreachableWhy_ = error.detail;
    ShowReach(ReachState::Unreachable);
    return true;
}

} // namespace korvane
