// The interface language: the flags switch it, ApplyLanguage relabels the
// window from the text tables.

#include "ui/main/main_window.h"

#include "ui/kit/clickable_picture.h"
#include "ui/kit/label_fit.h"
#include "ui/main/main_window_texts.h"
#include "ui/kit/radio_group.h"
#include "ui/main/companion_windows.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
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

// Captions, the selection-mode items (back to the first one), then the hints;
// nothing else of the window changes.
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
    selectionModeGroup_->setItems({QString::fromUtf8(items[0]), QString::fromUtf8(items[1])});
    selectionModeGroup_->setItemIndex(0);

    // The items just set are controls of their own.
    const QHash<QString, QWidget*> hinted = ControlsByName(this);
    for (const LanguageText& hint : MainWindowHints())
        if (QWidget* control = hinted.value(QString::fromLatin1(hint.objectName)))
            control->setToolTip(QString::fromUtf8(hint.text(uiLanguage)));
    ShowJobFileHint();

    ApplyTabOrder();
    if (companions_)
        companions_->languageChanged();
}

void TForm1::Image5Click()
{
    russianFlag_->hide();
    englishFlag_->show();
    valveSet_.settings.uiLanguage = UiLanguage::Russian;
    ApplyLanguage();
}

void TForm1::Image6Click()
{
    englishFlag_->hide();
    russianFlag_->show();
    valveSet_.settings.uiLanguage = UiLanguage::English;
    ApplyLanguage();
}

} // namespace korvane
