#include "ui/about/about_window.h"

#include "ui/about/about_texts.h"
#include "ui/kit/pictures.h"
#include "ui/kit/screen_fit.h"

#include <QFont>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QString>
#include <QTextCursor>

#include <string>

namespace korvane {

TForm2::TForm2(std::function<UiLanguage()> currentLanguage, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      currentLanguage_(std::move(currentLanguage))
{
    setObjectName(QStringLiteral("Form2"));
    setFixedSize(641, 330);
    setWindowIcon(ProgramIcon());
    // An open About window must not keep the program running once the main
    // window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);

    FitOnScreen(*this);
}

// The text and the button are made, and the fonts matched, when the window is
// first shown: most runs never open it, and the text view with its fonts costs
// more than all the rest of the window.
void TForm2::setVisible(bool visible)
{
    if (visible)
        BuildContent();
    QWidget::setVisible(visible);
}

void TForm2::BuildContent()
{
    if (Memo1)
        return;
    // The lines of the text are broken by hand for an 11-pixel "MS Sans
    // Serif". Where it is missing, Arial or its metric twin Liberation Sans
    // stands in, a little narrowed: it runs wider, and the longest lines would
    // wrap.
    QFont windowFont = font();
    windowFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                            QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    windowFont.setStyleHint(QFont::SansSerif);
    windowFont.setPixelSize(11);
    setFont(windowFont);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 625, 273);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setPalette(palette());
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    if (!QFontInfo(windowFont).family().contains(QStringLiteral("MS Sans Serif"))) {
        QFont narrowed = windowFont;
        narrowed.setStretch(94);
        Memo1->setFont(narrowed);
    }

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(264, 296, 75, 25);
    QFont bold = Button1->font();
    bold.setBold(true);
    Button1->setFont(bold);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

}

void TForm2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a real opening rebuilds the text, not the window system giving
    // back a minimised window.
    if (!event->spontaneous())
        FormShow();
}

void TForm2::FormShow()
{
    const UiLanguage language = currentLanguage_();
    if (language != UiLanguage::Russian && language != UiLanguage::English)
        return;
    Memo1->clear();
    for (const std::string& line : AboutLines(language))
        Memo1->appendPlainText(QString::fromStdString(line));
    // Read from the top, wherever the last line left the view.
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->ensureCursorVisible();
    setWindowTitle(QString::fromUtf8(AboutCaption(language)));
}

void TForm2::ApplyLanguage()
{
    if (Memo1 && isVisible())
        FormShow();
}

// Escape and Enter, wherever the focus is in the window, answer it as OK does.
void TForm2::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool answers = key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (answers && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Button1Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm2::Button1Click()
{
    close();
}

} // namespace korvane
