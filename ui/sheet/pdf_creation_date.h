#pragma once

// The creation date of a PDF that Qt's writer made. The writer dates a
// document by the clock, in the local zone, and has no way to be given
// another instant: its information dictionary holds "/CreationDate
// (D:20261215033057+03'00')". A sheet dated by SOURCE_DATE_EPOCH must be the
// same bytes from run to run and in every zone.

#include <QByteArray>
#include <QDateTime>

#include <stdexcept>

namespace korvane {

// The PDF's layout is not the one Qt's writer makes (no creation date in the
// first object, no single cross-reference table whose entries lead to their
// objects); the message says which.
class PdfLayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The PDF with its creation date set to `created` in UTC
// ("D:20260101000000Z") and its cross-reference table and start moved by the
// change of length, every entry checked to lead to its object. Throws
// PdfLayoutError.
QByteArray PdfWithCreationDate(const QByteArray& pdf, const QDateTime& created);

} // namespace korvane
