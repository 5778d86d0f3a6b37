#include "ui/kit/label_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMargins>
#include <QString>
#include <QStyle>
#include <QTextDocument>

namespace korvane {

namespace {

// A line of plain text with QLabel's default settings: no frame, margin,
// indent, word wrap, buddy or minimum size. Empty labels are left out: Qt
// sizes them in one of two ways, depending on whether they ever had a text.
bool IsPlainLine(const QLabel& label)
{
    const QString text = label.text();
    const bool richText = label.textFormat() == Qt::RichText
                          || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return !text.isEmpty() && !richText && label.pixmap().isNull() && !label.wordWrap() && label.margin() == 0
           && label.indent() < 0 && label.frameWidth() == 0 && label.contentsMargins().isNull()
           && label.minimumSize().isNull() && label.buddy() == nullptr;
}

} // namespace

void FitToText(QLabel* label)
{
    if (!IsPlainLine(*label)) {
        label->adjustSize();
        return;
    }
    label->ensurePolished();
    const QString text = label->text();
    // The flags and the 2000-pixel box of QLabel's own measurement; centring
    // is left out there as well, so no half pixels are rounded.
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int flags = int(QStyle::visualAlignment(direction, label->alignment()));
    flags = (flags & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    label->resize(label->fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text).size());
}

} // namespace korvane
