// Writes the program's icon, drawn in code by ProgramIcon(), as the PNG files
// of the freedesktop hicolor theme, and checks such files after installation.
//
//   korvane_icon_export <folder> <size>...
//       writes <folder>/<size>x<size>/apps/korvane.png for every size, and
//       <folder>/raw/<size>.argb, the pixels the program carries for its
//       windows;
//   korvane_icon_export --check <file> <size>
//       succeeds when <file> is a PNG of <size> x <size> pixels that is not
//       fully transparent.
//
// It needs no display: without QT_QPA_PLATFORM it uses the offscreen platform.

#include "ui/kit/pictures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMessageLogContext>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

QtMessageHandler qtHandler = nullptr;

// Passes Qt's messages on, except the offscreen platform's note that it has no
// runtime folder, which it never uses here and which would clutter the build.
void MessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qtHandler(type, context, message);
}

// A positive whole number of pixels, or 0 when the text is not one.
int ParseSize(const QString& text)
{
    bool ok = false;
    const int size = text.toInt(&ok);
    return ok && size > 0 && size <= 4096 ? size : 0;
}

void Fail(const QString& message)
{
    std::fprintf(stderr, "korvane_icon_export: %s\n", qPrintable(message));
}

int Export(const QString& folder, const QStringList& sizeTexts)
{
    const QIcon icon = korvane::ProgramIcon();
    for (const QString& sizeText : sizeTexts) {
        const int size = ParseSize(sizeText);
        if (size == 0) {
            Fail(QStringLiteral("not a size: '%1'").arg(sizeText));
            return 1;
        }
        // One device pixel per pixel, whatever scale factor the environment asks for.
        const QPixmap pixmap = icon.pixmap(QSize(size, size), 1.0);
        if (pixmap.size() != QSize(size, size)) {
            Fail(QStringLiteral("the icon has no %1x%1 picture (got %2x%3)")
                     .arg(size)
                     .arg(pixmap.width())
                     .arg(pixmap.height()));
            return 1;
        }
        const QString subfolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString file = subfolder + QStringLiteral("/korvane.png");
        if (!QDir().mkpath(subfolder) || !pixmap.save(file, "PNG")) {
            Fail(QStringLiteral("cannot write %1").arg(file));
            return 1;
        }
        // The same picture as the program's windows take it: raw
        // premultiplied ARGB32 pixels in this machine's byte order, read
        // without a decoder (the image plugins' loading alone costs more at
        // start than drawing the icon).
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QString rawFolder = folder + QStringLiteral("/raw");
        QFile raw(QStringLiteral("%1/%2.argb").arg(rawFolder).arg(size));
        if (!QDir().mkpath(rawFolder) || !raw.open(QIODevice::WriteOnly)
            || raw.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes()
            || !raw.flush()) {
            Fail(QStringLiteral("cannot write %1").arg(raw.fileName()));
            return 1;
        }
    }
    return 0;
}

int Check(const QString& file, const QString& sizeText)
{
    const int size = ParseSize(sizeText);
    if (size == 0) {
        Fail(QStringLiteral("not a size: '%1'").arg(sizeText));
        return 1;
    }
    QImageReader reader(file);
    if (reader.format() != "png") {
        Fail(QStringLiteral("%1 is not a PNG file").arg(file));
        return 1;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        Fail(QStringLiteral("cannot read %1: %2").arg(file, reader.errorString()));
        return 1;
    }
    if (image.size() != QSize(size, size)) {
        Fail(QStringLiteral("%1 is %2x%3, not %4x%4")
                 .arg(file)
                 .arg(image.width())
                 .arg(image.height())
                 .arg(size));
        return 1;
    }
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0)
                return 0;
    Fail(QStringLiteral("%1 is fully transparent").arg(file));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qtHandler = qInstallMessageHandler(MessageHandler);
    const QGuiApplication app(argc, argv);

    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    if (arguments.size() == 3 && arguments.at(0) == QStringLiteral("--check"))
        return Check(arguments.at(1), arguments.at(2));
    if (arguments.size() >= 2 && !arguments.at(0).startsWith(QLatin1Char('-')))
        return Export(arguments.at(0), arguments.mid(1));
    Fail(QStringLiteral("usage: korvane_icon_export <folder> <size>... | --check <file> <size>"));
    return 2;
}
