#include "ui/kit/window_style.h"

#include <QApplication>
#include <QBrush>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QProxyStyle>
#include <QRectF>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOption>

namespace korvane {

namespace {

QFont PixelFont(const char* family, int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(false);
    return font;
}

// The frame starts this far below the group's top edge, so the caption drawn
// across it keeps the controls placed under it inside the frame.
constexpr int kFrameTop = 6;
constexpr int kFrameLine = 1;
constexpr qreal kFrameCornerRadius = 2;
constexpr int kCaptionLeft = 7;
// Radio items stand a little off the frame and close to their marks, so the
// four shim diameters fit their narrow columns.
constexpr int kRadioLeftMargin = 4;
constexpr int kRadioLabelSpacing = 3;

// One straight side of the frame, drawn as a filled strip.
void FillSide(QPainter& painter, const QRectF& side, const QColor& colour)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(side);
    painter.restore();
}

// One rounded corner: a quarter arc of the frame line.
void DrawCorner(QPainter& painter, const QRectF& circle, int startAngle, int spanAngle, const QColor& colour)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    QPen pen(QBrush(colour), kFrameLine, Qt::SolidLine, Qt::SquareCap);
    painter.setPen(pen);
    painter.drawArc(circle, startAngle * 16, spanAngle * 16);
    painter.restore();
}

// The frame line with rounded corners, side by side and corner by corner:
// bottom, right, left, top, each side with its two corners, antialiased.
void DrawFrameLine(QPainter& painter, const QRect& frame, const QColor& colour)
{
    const QRectF box(frame);
    const qreal r = kFrameCornerRadius;
    const qreal line = kFrameLine;
    const qreal half = line / 2;
    const qreal diameter = 2 * r - line;
    const qreal left = box.x();
    const qreal top = box.y();
    const qreal right = box.x() + box.width();
    const qreal bottom = box.y() + box.height();

    const bool wasAntialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing);

    // Bottom side and its corners.
    FillSide(painter, QRectF(left + r, bottom - line, box.width() - 2 * r, line), colour);
    DrawCorner(painter, QRectF(left + r - r + half, bottom - 2 * r + half, diameter, diameter), -90, -45, colour);
    DrawCorner(painter, QRectF(right - r - r + half, bottom - 2 * r + half, diameter, diameter), -90, 45, colour);
    // Right side.
    FillSide(painter, QRectF(right - line, top + r, line, box.height() - 2 * r), colour);
    DrawCorner(painter, QRectF(right - 2 * r + half, top + r - r + half, diameter, diameter), 45, -45, colour);
    DrawCorner(painter, QRectF(right - 2 * r + half, bottom - r - r + half, diameter, diameter), 315, 45, colour);
    // Left side.
    FillSide(painter, QRectF(left, top + r, line, box.height() - 2 * r), colour);
    DrawCorner(painter, QRectF(left + half, top + r - r + half, diameter, diameter), 135, 45, colour);
    DrawCorner(painter, QRectF(left + half, bottom - r - r + half, diameter, diameter), 180, 45, colour);
    // Top side.
    FillSide(painter, QRectF(left + r, top, box.width() - 2 * r, line), colour);
    DrawCorner(painter, QRectF(left + r - r + half, top + half, diameter, diameter), 135, -45, colour);
    DrawCorner(painter, QRectF(right - r - r + half, top + half, diameter, diameter), 45, 45, colour);

    painter.setRenderHint(QPainter::Antialiasing, wasAntialiased);
}

class GroupBoxProxyStyle final : public QProxyStyle {
public:
    explicit GroupBoxProxyStyle(QStyle* base) : QProxyStyle(base) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return kRadioLabelSpacing;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control == CC_GroupBox) {
            if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
                switch (part) {
                case SC_GroupBoxFrame:
                    return FrameRect(group->rect);
                case SC_GroupBoxContents:
                    return FrameRect(group->rect).adjusted(kFrameLine, kFrameLine, -kFrameLine, -kFrameLine);
                case SC_GroupBoxLabel:
                case SC_GroupBoxCheckBox: // the groups here are never checkable
                    return CaptionRect(*group);
                default:
                    break;
                }
            }
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !group) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The caption gets the room of its text and one blank; the frame line
        // stops short of it.
        QRect caption = CaptionRect(*group);
        const int roomy = group->fontMetrics.size(Qt::TextShowMnemonic, group->text + QLatin1Char(' ')).width();
        caption.setSize(caption.size().expandedTo(QSize(roomy, group->fontMetrics.height())));
        const bool hasCaption = !group->text.isEmpty();

        painter->save();
        if (hasCaption)
            painter->setClipRegion(QRegion(group->rect) - caption);
        DrawFrameLine(*painter, FrameRect(group->rect), group->palette.color(QPalette::Mid));
        painter->restore();

        if (hasCaption) {
            int alignment = int(Qt::AlignCenter | Qt::TextShowMnemonic);
            if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget))
                alignment |= Qt::TextHideMnemonic;
            QPalette palette = group->palette;
            if (group->textColor.isValid())
                palette.setColor(QPalette::WindowText, group->textColor);
            proxy()->drawItemText(painter, caption, alignment, palette, group->state & State_Enabled, group->text,
                                  QPalette::WindowText);
            if (group->state & State_HasFocus) {
                QStyleOptionFocusRect focus;
                focus.QStyleOption::operator=(*group);
                focus.rect = caption;
                proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
            }
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        if (type == CT_RadioButton && qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const int markWidth = pixelMetric(PM_ExclusiveIndicatorWidth, option, widget);
            const int markHeight = pixelMetric(PM_ExclusiveIndicatorHeight, option, widget);
            return {kRadioLeftMargin + markWidth + kRadioLabelSpacing + contents.width(),
                    qMax(contents.height(), markHeight)};
        }
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (element) {
        case SE_RadioButtonIndicator:
            return MarkRect(*option, widget);
        case SE_RadioButtonContents: {
            const QRect mark = visualRect(option->direction, option->rect, MarkRect(*option, widget));
            const QRect inside = RadioInside(option->rect);
            const QRect text(mark.left() + mark.width() + kRadioLabelSpacing, inside.y(),
                             inside.width() - mark.width() - kRadioLabelSpacing, inside.height());
            return visualRect(option->direction, option->rect, text);
        }
        // The whole item takes clicks and shows the focus.
        case SE_RadioButtonFocusRect:
        case SE_RadioButtonClickRect:
            return option->rect;
        default:
            return QProxyStyle::subElementRect(element, option, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button || (element != CE_RadioButton && element != CE_RadioButtonLabel)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        if (element == CE_RadioButtonLabel) {
            DrawRadioText(*button, painter, widget);
            return;
        }
        // The mark, the text beside it and, with the focus, a frame round the
        // whole item; no highlight under the pointer.
        QStyleOptionButton part = *button;
        part.rect = subElementRect(SE_RadioButtonIndicator, button, widget);
        proxy()->drawPrimitive(PE_IndicatorRadioButton, &part, painter, widget);
        part.rect = subElementRect(SE_RadioButtonContents, button, widget);
        DrawRadioText(part, painter, widget);
        if (button->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*button);
            focus.rect = subElementRect(SE_RadioButtonFocusRect, button, widget);
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

private:
    static QRect FrameRect(const QRect& group) { return group.adjusted(0, kFrameTop, 0, 0); }

    static QRect CaptionRect(const QStyleOptionGroupBox& group)
    {
        return {group.rect.left() + kCaptionLeft, group.rect.top(), group.fontMetrics.horizontalAdvance(group.text),
                group.fontMetrics.height()};
    }

    static QRect RadioInside(const QRect& item) { return item.adjusted(kRadioLeftMargin, 0, 0, 0); }

    // The round mark, at the left of the item and centred in its height.
    QRect MarkRect(const QStyleOption& option, const QWidget* widget) const
    {
        const QSize mark(baseStyle()->pixelMetric(PM_ExclusiveIndicatorWidth, nullptr, widget),
                         baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight, nullptr, widget));
        return alignedRect(option.direction, Qt::AlignLeft | Qt::AlignVCenter, mark, RadioInside(option.rect));
    }

    // Radio items here carry text only, never an icon.
    void DrawRadioText(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const
    {
        if (button.text.isEmpty())
            return;
        int alignment = int(visualAlignment(button.direction, Qt::AlignLeft | Qt::AlignVCenter));
        if (!proxy()->styleHint(SH_UnderlineShortcut, &button, widget))
            alignment |= Qt::TextHideMnemonic;
        proxy()->drawItemText(painter, button.rect, alignment | Qt::TextShowMnemonic, button.palette,
                              button.state & State_Enabled, button.text, QPalette::WindowText);
    }
};

} // namespace

QFont WindowFont() { return PixelFont("Liberation Sans", 11, false); }

QFont BoldWindowFont() { return PixelFont("Liberation Sans", 11, true); }

QFont GroupCaptionFont() { return PixelFont("Liberation Sans", 11, true); }

QFont BrandSelectorFont() { return PixelFont("Liberation Sans", 11, true); }

QStyle* GroupBoxStyle()
{
    // Over a fresh instance of the application's style: a proxy takes its base
    // style over, and the application's own must stay as it is. Widgets keep a
    // pointer to their style until they are gone, so it is never deleted.
    static QStyle* const style = new GroupBoxProxyStyle(QStyleFactory::create(QApplication::style()->name()));
    return style;
}

} // namespace korvane
