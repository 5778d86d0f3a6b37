// The interface language: the flags switch it, ApplyLanguage relabels the
// window from the text tables.

#include "ui/main/main_window.h"

#include "ui/kit/clickable_picture.h"
#include "ui/kit/general_error.h"
#include "ui/main/companion_windows.h"
#include "ui/kit/label_fit.h"
#include "ui/main/main_window_texts.h"
#include "ui/kit/radio_group.h"
#include "ui/main/companion_windows.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QString>

namespace korvane {

namespace {

// The controls of this window (not of the About or placement window) by name,
// gathered in one pass; where names repeat, the first found is kept.
QHash<QString, QWidget*> ControlsByName(const QWidget* window)
{
    QHash<QString, QWidget*> controls;
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->window() == window && !controls.contains(control->objectName()))
            controls.insert(control->objectName(), control);
    return controls;
}

void SetCaption(QWidget* control, const QString& text)
{
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        FitToText(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    }
}

} // namespace

// Captions, the selection-mode items (the selected one kept), then the hints;
// nothing else of the window changes: a language is no setting of the job.
void TForm1::ApplyLanguage()
{
    const UiLanguage uiLanguage = valveSet_.settings.uiLanguage;
    if (uiLanguage != UiLanguage::Russian && uiLanguage != UiLanguage::English)
        return;

    const QHash<QString, QWidget*> captioned = ControlsByName(this);
    for (const LanguageText& caption : MainWindowCaptions())
        if (QWidget* control = captioned.value(QString::fromLatin1(caption.objectName)))
            SetCaption(control, QString::fromUtf8(caption.text(uiLanguage)));

    const auto items = SelectionModeItems(uiLanguage);
    const int selectionMode = selectionModeGroup_->itemIndex();
    selectionModeGroup_->setItems({QString::fromUtf8(items[0]), QString::fromUtf8(items[1])});
    selectionModeGroup_->setItemIndex(selectionMode < 0 ? 0 : selectionMode);

    // The items just set are controls of their own.
    const QHash<QString, QWidget*> hinted = ControlsByName(this);
    for (const LanguageText& hint : MainWindowHints())
        if (QWidget* control = hinted.value(QString::fromLatin1(hint.objectName)))
            control->setToolTip(QString::fromUtf8(hint.text(uiLanguage)));
    ShowJobFileHint();
    ShowBlankSheetTexts();
    ShowCatalogueNotice();

    ApplyTabOrder();
}

void TForm1::Image5Click() { SwitchLanguage(UiLanguage::Russian); }

void TForm1::Image6Click() { SwitchLanguage(UiLanguage::English); }

// The visible flag offers the other language; the program's other windows
// follow the switch.
void TForm1::SwitchLanguage(UiLanguage language)
{
    russianFlag_->setVisible(language == UiLanguage::English);
    englishFlag_->setVisible(language == UiLanguage::Russian);
    valveSet_.settings.uiLanguage = language;
    ApplyLanguage();
    if (companions_)
        companions_->languageChanged(language);
}

void TForm1::AddLanguageKeyTo(QWidget* window)
{
    auto* languageKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), window);
    connect(languageKey, &QShortcut::activated, this, [this] {
        RunCommand(this, [this] {
            SwitchLanguage(language() == UiLanguage::Russian ? UiLanguage::English : UiLanguage::Russian);
        });
    });
}

// The flags and the logo are pictures, out of the keyboard order: their
// commands have keys of their own.
void TForm1::ConnectPictureKeys()
{
    AddLanguageKeyTo(this);
    auto* aboutKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(aboutKey, &QShortcut::activated, this, [this] { RunCommand(this, [this] { Image1Click(); }); });
}

} // namespace korvane
