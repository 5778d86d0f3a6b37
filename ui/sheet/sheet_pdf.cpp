/*
 * Lays sheets out on PDF pages. The page size comes from PAPERSIZE, then /etc/papersize, then the
 * locale's measurement system. PaintSheetOn sets the fixed half-inch margins and then calls the
 * painter, and both the PDF writer and the Qt printer go through it. SheetPdf renders into an
 * in-memory buffer with a fixed creator and the given title, then stamps the creation date on the
 * finished bytes. Naming and saving build on the text report's helpers.
 */
#include "ui/sheet/sheet_pdf.h"

#include "ui/sheet/pdf_creation_date.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include <optional>

namespace korvane {

namespace {

// At 72 points to the inch, 36 points give half an inch on each of the four sides.
constexpr double kMargin = 36; // points: half an inch

std::optional<QPageSize> NamedPageSize(QByteArray name)
{
    // Matching is loose about whitespace and case: " A4\n" and "LETTER" are both recognised. Any
    // other name, such as "legal", gives nullopt and lets the caller fall through.
    name = name.trimmed().toLower();
    if (name == "a4")
        return QPageSize(QPageSize::A4);
    if (name == "letter")
        return QPageSize(QPageSize::Letter);
    return std::nullopt;
}

} // namespace

QPageSize SystemSheetPageSize()
{
    // An unset PAPERSIZE comes back from qgetenv as empty bytes, which match neither name.
    if (const auto named = NamedPageSize(qgetenv("PAPERSIZE")))
        return *named;
    QFile file(QStringLiteral("/etc/papersize"));
    if (file.open(QIODevice::ReadOnly)) {
        // The first line that is not a comment.
        while (!file.atEnd()) {
            // Reads a bounded chunk so that a file with one very long line cannot be read whole.
            const QByteArray line = file.readLine(256).trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            if (const auto named = NamedPageSize(line))
                return *named;
            // Only the first meaningful line counts. If it names an unknown size, later lines are
            // not tried and the locale decides.
            break;
        }
    }
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                         : QPageSize::A4);
}

SheetPlaces PaintSheetOn(QPagedPaintDevice& device, const SheetPainter& paint)
{
    // The margins are set before painting, so the painter sees a page already narrowed by 36
    // points on each side.
    device.setPageMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Point);
    return paint(device);
}

QByteArray SheetPdf(const SheetPainter& paint, const QPageSize& pageSize, const QString& title,
                    const QDateTime& created)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // The creator is fixed and the date is stamped afterwards, so the output depends only on
        // the painter, page size, title and `created`.
        writer.setCreator(QStringLiteral("Korvane"));
        writer.setTitle(title);
        writer.setPageSize(pageSize);
        writer.setPageOrientation(QPageLayout::Portrait);
        PaintSheetOn(writer, paint);
    }
    return PdfWithCreationDate(pdf, created);
}

QString SheetPdfFileName(UiLanguage language, const QString& dateText)
{
    QString name = ReportFileName(language, dateText);
    // Chops four characters, the length of ".txt", on the assumption that the report name ends in
    // ".txt". "Korvane x_eng.txt" becomes "Korvane x_eng.pdf".
    name.chop(QStringLiteral(".txt").size());
    return name + QStringLiteral(".pdf");
}

SavedReport SaveSheetPdf(const QString& path, const QByteArray& pdf) { return WriteReportBytes(path, pdf); }

} // namespace korvane
