#include "ui/kit/masked_field.h"

#include "ui/kit/focus_moves.h"

#include <QFocusEvent>
#include <QValidator>

namespace korvane {

namespace {

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// In Qt's masks '0' is the digit position that may also hold the blank
// character ('9' refuses blanks and shifts a set text left over them).
QString InputMaskFor(const QString& pattern)
{
    QString mask;
    for (QChar c : pattern) {
        mask += c == QLatin1Char('9') ? QLatin1Char('0') : c;
    }
    return mask + QStringLiteral("; ");
}

// The mask lets through anything Unicode calls a number ("²", Arabic-Indic
// digits); the numbers are read as ASCII, so only 0-9 may be typed or pasted.
class AsciiDigitsValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& /*position*/) const override
    {
        for (QChar c : text) {
            if (!IsAsciiDigit(c) && c != QLatin1Char(' ') && c != QLatin1Char('.')) {
                return Invalid;
            }
        }
        return Acceptable;
    }
};

} // namespace

MaskedField::MaskedField(const QString& pattern, QWidget* parent) : QLineEdit(parent)
{
    setInputMask(InputMaskFor(pattern));
    setValidator(new AsciiDigitsValidator(this));
}

QString MaskedField::fieldText() const
{
    // text() drops the blanks; the rules need them.
    return displayText();
}

void MaskedField::setFieldText(const QString& text)
{
    QString laid;
    for (QChar c : text) {
        laid += IsAsciiDigit(c) || c == QLatin1Char('.') ? c : QLatin1Char(' ');
    }
    setText(laid);
}

void MaskedField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (IsFocusMovedWithinWindow(this, event)) {
        emit focusLeft();
    }
}

} // namespace korvane
