#include "pdf_reading.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>

namespace korvane::testing {

namespace {

// Runs a poppler tool on the PDF written to a temporary folder; its standard
// output, or nothing when it fails. `file` is where the tool may write.
QByteArray RunOn(const QByteArray& pdf, const QString& tool, QStringList arguments, QString* file = nullptr)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size())
        return {};
    out.close();
    arguments.replaceInStrings(QStringLiteral("PDF"), path);
    arguments.replaceInStrings(QStringLiteral("OUT"), folder.filePath(QStringLiteral("page")));
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    if (file) {
        QFile written(folder.filePath(*file));
        if (!written.open(QIODevice::ReadOnly))
            return {};
        return written.readAll();
    }
    return process.readAllStandardOutput();
}

QString PdfInfo(const QByteArray& pdf, const QString& key)
{
    const QString info = QString::fromUtf8(RunOn(pdf, QStringLiteral("pdfinfo"), {QStringLiteral("PDF")}));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption).match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

} // namespace

QString PdfText(const QByteArray& pdf)
{
    return QString::fromUtf8(
        RunOn(pdf, QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                  QStringLiteral("PDF"), QStringLiteral("-")}));
}

int PdfPageCount(const QByteArray& pdf) { return PdfInfo(pdf, QStringLiteral("Pages")).toInt(); }

QSizeF PdfPageSize(const QByteArray& pdf)
{
    // "Page size:      595.276 x 841.89 pts (A4)"
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts"))
                                              .match(PdfInfo(pdf, QStringLiteral("Page size")));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QImage PdfPageImage(const QByteArray& pdf, int dotsPerInch)
{
    QString file = QStringLiteral("page.png");
    const QByteArray png =
        RunOn(pdf, QStringLiteral("pdftoppm"),
              {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-singlefile"),
               QStringLiteral("PDF"), QStringLiteral("OUT")},
              &file);
    return QImage::fromData(png, "PNG");
}

} // namespace korvane::testing
