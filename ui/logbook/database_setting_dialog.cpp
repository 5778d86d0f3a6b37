#include "ui/logbook/database_setting_dialog.h"

#include "logbook/logbook_location.h"
#include "logbook/server_location.h"
#include "ui/logbook/logbook_window.h"

#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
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

struct SettingTexts {
    const char* button;
    const char* buttonHint;
    const char* title;
    const char* file;
    const char* fileHint; // %1 the file
    const char* server;
    const char* serverHint;
    const char* host;
    const char* hostHint;
    const char* port;
    const char* portHint;
    const char* database;
    const char* databaseHint;
    const char* user;
    const char* userHint;
    const char* tls;
    const char* tlsHint;
    const char* passwordNote;
    const char* missing;
    const char* namedAtStart; // %1 the logbook named when Korvane started
};

constexpr SettingTexts kRussian{
    "База данных…",
    "Где хранится журнал: файл этого компьютера или сервер PostgreSQL мастерской",
    "База данных журнала",
    "Файл этого компьютера",
    "Журнал в файле %1",
    "Сервер PostgreSQL",
    "Один журнал и один лоток для всех рабочих мест мастерской",
    "Сервер:",
    "Имя или адрес сервера",
    "Порт:",
    "Порт сервера; обычно 5432",
    "База данных:",
    "Имя базы данных на сервере",
    "Пользователь:",
    "Имя пользователя на сервере; пусто — имя входа в систему",
    "Шифрование (TLS):",
    "verify-full проверяет сертификат и имя сервера; require только шифрует",
    "Пароль не сохраняется: его спросят, когда сервер его потребует.",
    "Укажите сервер и имя базы данных.",
    "Настройка сохранена. Это окно работает с журналом, указанным при запуске Korvane (%1); настройка "
    "действует, когда журнал не указан (--database, KORVANE_DATABASE).",
};

constexpr SettingTexts kEnglish{
    "Database…",
    "Where the logbook is kept: this computer's file or the workshop's PostgreSQL server",
    "Logbook database",
    "This computer's file",
    "The logbook in the file %1",
    "PostgreSQL server",
    "One logbook and one tray for every bench of the workshop",
    "Host:",
    "The server's name or address",
    "Port:",
    "The server's port; usually 5432",
    "Database:",
    "The database's name on the server",
    "User:",
    "The user name on the server; empty: the login name",
    "Encryption (TLS):",
    "verify-full checks the server's certificate and name; require only encrypts",
    "The password is never stored: it is asked for when the server wants one.",
    "Give the server's host and the database's name.",
    "The setting is saved. This window keeps the logbook named when Korvane started (%1); the setting "
    "applies when no logbook is named (--database, KORVANE_DATABASE).",
};

const SettingTexts& TextsFor(UiLanguage language) { return language == UiLanguage::English ? kEnglish : kRussian; }

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

template <class Widget>
Widget* Named(Widget* widget, const char* name, const char* hint)
{
    widget->setObjectName(QLatin1String(name));
    widget->setToolTip(Text(hint));
    return widget;
}

} // namespace

void LabelDatabaseButton(QPushButton* button, UiLanguage language)
{
    button->setText(Text(TextsFor(language).button));
    button->setToolTip(Text(TextsFor(language).buttonHint));
}


std::optional<DatabaseSetting> AskDatabaseSetting(QWidget* parent, const DatabaseSetting& start, UiLanguage language)
{
    const SettingTexts& texts = TextsFor(language);
    QDialog dialog(parent);
    dialog.setObjectName("DatabaseSettingDialog");
    dialog.setWindowTitle(Text(texts.title));
    auto* layout = new QVBoxLayout(&dialog);

    auto* file = Named(new QRadioButton(Text(texts.file), &dialog), "DatabaseFileRadio", texts.fileHint);
    file->setToolTip(file->toolTip().arg(DefaultLogbookPath()));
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
    layout->addWidget(server);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);

    const auto enable = [&] {
        for (QWidget* field : std::initializer_list<QWidget*>{host, port, database, user, tls})
            field->setEnabled(server->isChecked());
    };
    QObject::connect(server, &QRadioButton::toggled, &dialog, enable);
    (start.onServer ? server : file)->setChecked(true);
    enable();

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
    setting.onServer = server->isChecked();
    setting.server.host = host->text().trimmed();
    setting.server.port = port->value();
    setting.server.database = database->text().trimmed();
    setting.server.user = user->text().trimmed();
    setting.server.sslMode = tls->currentText();
    return setting;
}

void LogbookWindow::ChooseDatabase()
{
    const std::optional<DatabaseSetting> chosen = AskDatabaseSetting(this, LoadDatabaseSetting(), language());
    if (!chosen)
        return;
    SaveDatabaseSetting(*chosen);
    // A logbook named at the start (--database, KORVANE_DATABASE) stays, as
    // it does for every other window of this run.
    if (!IsDefaultLogbookLocation(given_)) {
        QMessageBox::information(this, windowTitle(),
                                 Text(TextsFor(language()).namedAtStart)
                                     .arg(QDir::toNativeSeparators(LocationWithoutPassword(given_))));
        return;
    }
    location_ = WindowLogbookLocation(given_);
    password_.clear();
    reload();
}

} // namespace korvane
