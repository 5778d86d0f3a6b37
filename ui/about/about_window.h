#pragma once

#include "core/settings.h"

#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QPushButton;
class QKeyEvent;
class QShowEvent;

namespace korvane {

// The About window: what the program is for and which engines it knows,
// written anew in the current language at every opening.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(std::function<UiLanguage()> currentLanguage, QWidget* parent = nullptr);

    void setVisible(bool visible) override;

    // Writes the text anew in the current language when the window is open.
    void ApplyLanguage();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildContent();
    void FormShow();
    void Button1Click();

    std::function<UiLanguage()> currentLanguage_;
    // Made at the first opening.
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
};

} // namespace korvane
