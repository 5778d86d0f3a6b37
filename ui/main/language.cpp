// The interface language: the flags switch it, ApplyLanguage relabels the
// window from the text tables.

#include "ui/main/main_window.h"

#include "ui/main/clickable_picture.h"
#include "ui/main/main_window_texts.h"
#include "ui/main/radio_group.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace korvane {

namespace {

// The control of this window (not of the About or placement window) with the name.
QWidget* ControlNamed(const QWidget* window, const char* objectName)
{
    for (QWidget* control : window->findChildren<QWidget*>(QString::fromLatin1(objectName)))
        if (control->window() == window)
            return control;
    return nullptr;
}

void SetCaption(QWidget* control, const QString& text)
{
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        label->adjustSize();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    }
}

} // namespace

// Captions, the selection-mode items (back to the first one), then the hints;
// nothing else of the window changes.
void TForm1::ApplyLanguage()
{
    const UiLanguage language = valveSet_.settings.uiLanguage;
    if (language != UiLanguage::Russian && language != UiLanguage::English)
        return;

    for (const LanguageText& caption : MainWindowCaptions())
        if (QWidget* control = ControlNamed(this, caption.objectName))
            SetCaption(control, QString::fromUtf8(caption.text(language)));

    const auto items = SelectionModeItems(language);
    selectionModeGroup_->setItems({QString::fromUtf8(items[0]), QString::fromUtf8(items[1])});
    selectionModeGroup_->setItemIndex(0);

    for (const LanguageText& hint : MainWindowHints())
        if (QWidget* control = ControlNamed(this, hint.objectName))
            control->setToolTip(QString::fromUtf8(hint.text(language)));

    ApplyTabOrder();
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
