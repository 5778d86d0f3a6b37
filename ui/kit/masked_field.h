#pragma once

#include <QLineEdit>
#include <QString>

class QFocusEvent;
class QWidget;

namespace korvane {

// A line edit with a fixed digit pattern ("9.99", "9.999" or "9"): each digit
// position holds a digit or a blank, the point is fixed. The field rules read
// the text with its blanks and run when the focus moves to another control of
// the same window.
class MaskedField : public QLineEdit {
    Q_OBJECT
public:
    // pattern: '9' for a digit position, '.' for the fixed point.
    explicit MaskedField(const QString& pattern, QWidget* parent = nullptr);

    // The full text with its blanks, e.g. " .  ", "0. 5", "2.9  ".
    QString fieldText() const;
    // Lays the text into the pattern as given, blanks kept; emits none of the
    // user's signals.
    void setFieldText(const QString& text);

signals:
    // The focus moved to another control of the same window; not when another
    // window was activated and not when a popup opened.
    void focusLeft();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace korvane
