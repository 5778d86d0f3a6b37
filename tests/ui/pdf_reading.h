#pragma once

// Reading a PDF back as a person or a search would: its text through
// poppler's pdftotext (columns kept), its pages through pdfinfo, a page as a
// picture through pdftoppm.

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

namespace korvane::testing {

// The text of a PDF's pages, laid out as on the page; empty when pdftotext fails.
QString PdfText(const QByteArray& pdf);

// The number of pages; 0 when pdfinfo cannot read it.
int PdfPageCount(const QByteArray& pdf);

// The page's size in points, as pdfinfo gives it.
QSizeF PdfPageSize(const QByteArray& pdf);

// The first page rendered at `dotsPerInch`; a null image when pdftoppm fails.
QImage PdfPageImage(const QByteArray& pdf, int dotsPerInch);

} // namespace korvane::testing
