/*
 * Lets the user choose where the logbook lives: a file or a database server. AskDatabaseSetting
 * builds a modal dialog with a file row and server fields, checks the server entries on OK and
 * returns the new setting, or none on cancel. AskLogbookFile picks a file for it and checks that
 * it can be read as a logbook. LogbookWindow::ChooseDatabase starts from the saved setting, hands
 * a server choice to ReachServer, and for a file saves the setting through KeepDatabaseSetting
 * before switching and reloading.
 */
#include "ui/logbook/database_setting_dialog.h"

#include "logbook/logbook_location.h"
#include "logbook/server_location.h"
#include "ui/logbook/database_setting_texts.h"
#include "ui/logbook/logbook_window.h"

#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>

namespace korvane {

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Sets the object name and tooltip and returns the same widget, so creating, naming and hinting
// stay in one expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name, const char* hint)
{
    widget->setObjectName(QLatin1String(name));
    widget->setToolTip(Text(hint));
    return widget;
}

// Asks for a logbook file in Qt's own file dialog, starting at `start`; the
// file chosen, after a box saying why when it cannot be a logbook (it is
// only read, left byte for byte as it was), or none.
std::optional<QString> AskLogbookFile(QWidget* parent, const QString& start, UiLanguage language)
{
    const DatabaseSettingTexts& texts = DatabaseSettingTextsFor(language);
    QFileDialog dialog(parent, Text(texts.fileDialogTitle));
    dialog.setObjectName("LogbookFileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // an existing logbook is opened, not replaced
    // A save-mode dialog lets the user type the name of a file that does not exist yet, and
    // AnyFile accepts such a name.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(Text(texts.fileFilter).split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(QStringLiteral("sqlite"));
    dialog.selectFile(start);
    // Cancel, or an accept with no file selected, gives none.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = QDir::cleanPath(dialog.selectedFiles().constFirst());
    // A file not made yet becomes a logbook on the first record.
    auto opened = Logbook::Open(path, LogbookAccess::Read);
    // Only the Missing error is let through; any other error shows its reason in a warning box and
    // gives none.
    if (const auto* error = std::get_if<LogbookError>(&opened); error && error->kind != LogbookErrorKind::Missing) {
        QString why = QString::fromStdString(LogbookErrorText(*error, language));
        // The reason gets a capital first letter; the empty check keeps why[0] from indexing an
        // empty string.
        if (!why.isEmpty())
            why[0] = why[0].toUpper();
        QMessageBox::warning(parent, Text(texts.title), Text(texts.notTaken).arg(why));
        return std::nullopt;
    }
    return path;
}

} // namespace

void LabelDatabaseButton(QPushButton* button, UiLanguage language)
{
    button->setText(Text(DatabaseSettingTextsFor(language).button));
    button->setToolTip(Text(DatabaseSettingTextsFor(language).buttonHint));
}


std::optional<DatabaseSetting> AskDatabaseSetting(QWidget* parent, const DatabaseSetting& start, UiLanguage language)
{
    const DatabaseSettingTexts& texts = DatabaseSettingTextsFor(language);
    QDialog dialog(parent);
    dialog.setObjectName("DatabaseSettingDialog");
    dialog.setWindowTitle(Text(texts.title));
    auto* layout = new QVBoxLayout(&dialog);

    auto* file = Named(new QRadioButton(Text(texts.file), &dialog), "DatabaseFileRadio", texts.fileHint);
    // Captured by reference in the lambdas below; they run only inside dialog.exec(), while this
    // frame is still alive.
    QString chosenFile = SettingFile(start);
    auto* fileField = Named(new QLineEdit(QDir::toNativeSeparators(chosenFile), &dialog), "DatabaseFileField",
                            texts.fileHint);
    fileField->setReadOnly(true);
    // Wide enough for the starting path plus 24 pixels, so the path shows whole when the dialog
    // opens.
    fileField->setMinimumWidth(fileField->fontMetrics().horizontalAdvance(fileField->text()) + 24);
    auto* chooseFile =
        Named(new QPushButton(Text(texts.chooseFile), &dialog), "DatabaseFileButton", texts.chooseFileHint);
    QObject::connect(chooseFile, &QPushButton::clicked, &dialog, [&] {
        if (const std::optional<QString> path = AskLogbookFile(&dialog, chosenFile, language)) {
            chosenFile = *path;
            fileField->setText(QDir::toNativeSeparators(chosenFile));
            // Picking a file also selects the file option, which unchecks the server option and so
            // disables its fields through the toggle handler.
            file->setChecked(true);
        }
    });
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileField, 1);
    fileRow->addWidget(chooseFile);
    auto* server = Named(new QRadioButton(Text(texts.server), &dialog), "DatabaseServerRadio", texts.serverHint);
    auto* host = Named(new QLineEdit(start.server.host, &dialog), "ServerHostField", texts.hostHint);
    auto* port = Named(new QSpinBox(&dialog), "ServerPortField", texts.portHint);
    port->setRange(1, 65535);
    port->setValue(start.server.port);
    auto* database = Named(new QLineEdit(start.server.database, &dialog), "ServerDatabaseField", texts.databaseHint);
    auto* user = Named(new QLineEdit(start.server.user, &dialog), "ServerUserField", texts.userHint);
    auto* tls = Named(new QComboBox(&dialog), "ServerTlsSelector", texts.tlsHint);
    for (const char* mode : kSslModes)
        tls->addItem(QLatin1String(mode));
    // An empty mode starts at "prefer"; a text that matches no item leaves the first item
    // selected.
    tls->setCurrentText(start.server.sslMode.isEmpty() ? QStringLiteral("prefer") : start.server.sslMode);

    auto* form = new QFormLayout;
    form->addRow(Text(texts.host), host);
    form->addRow(Text(texts.port), port);
    form->addRow(Text(texts.database), database);
    form->addRow(Text(texts.user), user);
    form->addRow(Text(texts.tls), tls);
    auto* note = new QLabel(Text(texts.passwordNote), &dialog);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(file);
    layout->addLayout(fileRow);
    layout->addWidget(server);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);

    // Server fields are usable only while the server option is checked.
    const auto enable = [&] {
        for (QWidget* field : std::initializer_list<QWidget*>{host, port, database, user, tls})
            field->setEnabled(server->isChecked());
    };
    QObject::connect(server, &QRadioButton::toggled, &dialog, enable);
    (start.onServer ? server : file)->setChecked(true);
    // Called directly because when the file option starts checked, the server option never toggles
    // and the handler would not run.
    enable();

    // OK first checks that a server choice has a host and a database; returning without accept
    // keeps the dialog open so the user can complete them.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (server->isChecked() && (host->text().trimmed().isEmpty() || database->text().trimmed().isEmpty())) {
            QMessageBox::warning(&dialog, dialog.windowTitle(), Text(texts.missing));
            return;
        }
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    DatabaseSetting setting;
    // The server fields are stored, trimmed, even when the file is chosen, so they come back the
    // next time.
    setting.onServer = server->isChecked();
    setting.server.host = host->text().trimmed();
    setting.server.port = port->value();
    setting.server.database = database->text().trimmed();
    setting.server.user = user->text().trimmed();
    setting.server.sslMode = tls->currentText();
    // The default file is kept as none, so that it follows the data folder.
    setting.file = IsDefaultLogbookLocation(chosenFile) ? QString() : chosenFile;
    return setting;
}

void LogbookWindow::ChooseDatabase()
{
    // The dialog starts from the stored setting; cancelling leaves everything as it was.
    const std::optional<DatabaseSetting> chosen = AskDatabaseSetting(this, LoadDatabaseSetting(), language());
    if (!chosen)
        return;
    // A server is kept once it has answered (logbook_window_reach.cpp).
    if (chosen->onServer)
        return ReachServer(chosen->server, chosen);
    // False means the setting was saved but a logbook named at start stays in use, so nothing
    // switches.
    if (!KeepDatabaseSetting(*chosen))
        return;
    // Switching to the file drops any held password and the server-answered mark, then reloads
    // from the new location.
    location_ = SettingFile(*chosen);
    password_.clear();
    serverAnswered_ = false;
    ShowReach(ReachState::Shown);
    reload();
}

bool LogbookWindow::KeepDatabaseSetting(const DatabaseSetting& setting)
{
    // The setting is saved in both cases; the return value only says whether this window may
    // switch now.
    SaveDatabaseSetting(setting);
    // A logbook named at the start (--database, KORVANE_DATABASE) stays, as
    // it does for every other window of this run.
    if (IsDefaultLogbookLocation(given_))
        return true;
    // The message names the location given at start, with any password left out.
    QMessageBox::information(this, windowTitle(),
                             Text(DatabaseSettingTextsFor(language()).namedAtStart)
                                 .arg(QDir::toNativeSeparators(LocationWithoutPassword(given_))));
    return false;
}

} // namespace korvane
