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

// What one run of a poppler tool gave: its standard output (or the file it
// wrote), or why it failed.
struct ToolRun {
    QByteArray output;
    QString failure;
};

// One run of the tool on the PDF written to a fresh temporary folder; `file`
// is the file the tool writes there, when its output is a file.
ToolRun RunOnce(const QByteArray& pdf, const QString& tool, QStringList arguments, const QString* file)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return {{}, QStringLiteral("no temporary folder: ") + folder.errorString()};
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size() || !out.flush())
        return {{}, path + QStringLiteral(": ") + out.errorString()};
    out.close();
    arguments.replaceInStrings(QStringLiteral("PDF"), path);
    arguments.replaceInStrings(QStringLiteral("OUT"), folder.filePath(QStringLiteral("page")));
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {{},
                QStringLiteral("exit %1 (%2): %3")
                    .arg(process.exitCode())
                    .arg(process.errorString(), QString::fromUtf8(process.readAllStandardError()).trimmed())};
    if (!file)
        return {process.readAllStandardOutput(), {}};
    QFile written(folder.filePath(*file));
    if (!written.open(QIODevice::ReadOnly))
        return {{}, written.fileName() + QStringLiteral(": ") + written.errorString()};
    return {written.readAll(), {}};
}

// Runs the tool, again when a run fails: on a loaded machine a start or a
// read can falter on its own. A PDF the tool cannot read fails every time.
// Each failed run is told on the test's output, with the PDF's size and ends.
QByteArray RunOn(const QByteArray& pdf, const QString& tool, const QStringList& arguments, const QString* file = nullptr)
{
    constexpr int kRuns = 3;
    for (int run = 1; run <= kRuns; ++run) {
        const ToolRun result = RunOnce(pdf, tool, arguments, file);
        if (result.failure.isEmpty())
            return result.output;
        qWarning("%s, run %d of %d, on a PDF of %lld bytes (%s ... %s): %s", qPrintable(tool), run, kRuns,
                 static_cast<long long>(pdf.size()), pdf.left(8).toPercentEncoding().constData(),
                 pdf.right(8).toPercentEncoding().constData(), qPrintable(result.failure));
    }
    return {};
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
    const QString file = QStringLiteral("page.png");
    const QByteArray png =
        RunOn(pdf, QStringLiteral("pdftoppm"),
              {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-singlefile"),
               QStringLiteral("PDF"), QStringLiteral("OUT")},
              &file);
    return QImage::fromData(png, "PNG");
}

} // namespace korvane::testing
