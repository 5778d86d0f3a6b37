#pragma once

#include "core/settings.h"
#include "report/report_file.h"
#include "ui/sheet/sheet_canvas.h"

#include <QByteArray>
#include <QDateTime>
#include <QPageSize>
#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace korvane {

// Paints one sheet on a page that has its margins set.
using SheetPainter = std::function<SheetPlaces(QPagedPaintDevice&)>;

// The system's paper size: PAPERSIZE, else /etc/papersize, when either names
// A4 or Letter; otherwise Letter where the locale measures in US units and
// A4 elsewhere.
QPageSize SystemSheetPageSize();

// Gives the device the sheets' margins and paints the sheet on it.
SheetPlaces PaintSheetOn(QPagedPaintDevice& device, const SheetPainter& paint);

// The sheet as a one-page PDF of the given paper size, its text as text,
// created at `created` (written in UTC): the same sheet at the same instant
// is the same bytes. Throws PdfLayoutError should Qt's writer lay the PDF
// out otherwise than it does.
QByteArray SheetPdf(const SheetPainter& paint, const QPageSize& pageSize, const QString& title,
                    const QDateTime& created);

// "Korvane <date>_rus.pdf" or "_eng.pdf", the report's name with ".pdf".
QString SheetPdfFileName(UiLanguage language, const QString& dateText);

// Writes a PDF as reports are written: a temporary file first, an earlier
// file of that name kept as "<name> (2).pdf". Throws ReportFileError.
SavedReport SaveSheetPdf(const QString& path, const QByteArray& pdf);

} // namespace korvane
