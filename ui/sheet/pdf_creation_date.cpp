/*
 * Rewrites the creation date in a PDF made by Qt's writer and repairs the byte offsets that the
 * change of length moves. It finds the date inside the first object, then checks that startxref
 * names a single cross-reference section from object 0 with fixed-width entries. It then splices
 * in the UTC date and rewrites each entry and the startxref number, shifted by the difference in
 * length. Any layout that does not match throws PdfLayoutError rather than returning a file with
 * wrong offsets.
 */
#include "ui/sheet/pdf_creation_date.h"

#include <QByteArrayView>

#include <string>

namespace korvane {

namespace {

constexpr QByteArrayView kDateKey = "/CreationDate (D:";
// A cross-reference entry is a ten-digit offset, generation and flag with its line end: 20 bytes,
// so entry n starts 20 * n bytes after the section line.
constexpr qsizetype kEntryLength = 20; // "0000001234 00000 n \n"

[[noreturn]] void Refuse(const std::string& what) { throw PdfLayoutError("The PDF's " + what); }

// The whole number of decimal digits at `at`, or -1.
qint64 NumberAt(const QByteArray& text, qsizetype at, qsizetype digits)
{
    // Reads past either end, or any non-digit, give -1, which callers treat as no number.
    if (at < 0 || at + digits > text.size())
        return -1;
    qint64 number = 0;
    for (qsizetype i = at; i < at + digits; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

// The length of the run of digits at `at`.
qsizetype DigitsAt(const QByteArray& text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return end - at;
}

QByteArray TenDigits(qint64 offset) { return QByteArray::number(offset).rightJustified(10, '0'); }

} // namespace

QByteArray PdfWithCreationDate(const QByteArray& pdf, const QDateTime& created)
{
    // The date stands in the first object, Qt's information dictionary.
    const qsizetype key = pdf.indexOf(kDateKey);
    const qsizetype firstEnd = pdf.indexOf("endobj");
    if (key < 0 || firstEnd < 0 || key > firstEnd)
        Refuse("first object holds no creation date");
    const qsizetype dateStart = key + kDateKey.size();
    const qsizetype dateEnd = pdf.indexOf(')', dateStart);
    if (dateEnd < 0 || dateEnd > firstEnd)
        Refuse("creation date is not closed");
    const QByteArray date = created.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + 'Z';
    // The header's local date has 21 bytes between "D:" and ")" and the UTC date has 15, so shift
    // is -6 and every byte after the date moves 6 earlier.
    const qsizetype shift = date.size() - (dateEnd - dateStart);

    // One table at the end, as "startxref" names it.
    const QByteArrayView startKey = "startxref\n";
    const qsizetype start = pdf.lastIndexOf(startKey);
    if (start < 0)
        Refuse("end names no cross-reference table");
    const qsizetype startNumber = start + startKey.size();
    const qsizetype startDigits = DigitsAt(pdf, startNumber);
    const qint64 table = NumberAt(pdf, startNumber, startDigits);
    // The table must lie after the date and before startxref, and begin with "xref" on its own
    // line.
    if (startDigits == 0 || table <= dateEnd || table >= start || pdf.mid(table, 5) != "xref\n")
        Refuse("cross-reference table is not where its end says");
    const qsizetype sectionLine = table + 5;
    const qsizetype lineEnd = pdf.indexOf('\n', sectionLine);
    const QList<QByteArray> section = pdf.mid(sectionLine, lineEnd - sectionLine).split(' ');
    bool firstOk = false;
    bool countOk = false;
    const int first = section.size() == 2 ? section[0].toInt(&firstOk) : -1;
    const int count = section.size() == 2 ? section[1].toInt(&countOk) : -1;
    const qsizetype entries = lineEnd + 1;
    // Only one section starting at object 0 is handled, and all of its entries must end before
    // startxref.
    if (!firstOk || !countOk || first != 0 || count < 1 || entries + count * kEntryLength > start)
        Refuse("cross-reference table is not one section from object 0");

    QByteArray result = pdf.left(dateStart) + date + pdf.mid(dateEnd);
    // Offsets past the date's closing parenthesis move by shift; earlier ones keep their place.
    const auto moved = [&](qint64 offset) { return offset > dateEnd ? offset + shift : offset; };
    // Entry 0, the free-list head, is left as it is; every other entry must be in use, and its
    // moved offset must land on "N 0 obj".
    for (int object = 1; object < count; ++object) {
        const qsizetype entry = entries + object * kEntryLength;
        const qint64 offset = NumberAt(pdf, entry, 10);
        if (offset < 0 || pdf.mid(entry + 10, 10) != " 00000 n \n")
            Refuse("cross-reference entry " + std::to_string(object) + " is not an object in use");
        const qint64 now = moved(offset);
        if (!result.mid(now).startsWith(QByteArray::number(object) + " 0 obj"))
            Refuse("cross-reference entry " + std::to_string(object) + " does not lead to its object");
        // The table lies after the date, so the entry is found at its moved place in result;
        // TenDigits keeps each entry 20 bytes wide.
        result.replace(moved(entry), 10, TenDigits(now));
    }
    // The startxref number is rewritten with the moved table offset; its digit count may change,
    // since it is the last thing in the file that holds an offset.
    result.replace(moved(startNumber), startDigits, QByteArray::number(moved(table)));
    return result;
}

} // namespace korvane
