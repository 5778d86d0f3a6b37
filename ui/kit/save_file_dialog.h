#pragma once

#include <QString>

class QWidget;

namespace korvane {

// Qt's standard dialog for a name to save under: it opens in the folder of
// `offered` with its file name filled in, asks before it replaces a file, and
// adds `suffix` ("pdf", without the dot) when the user types a name without
// one. The file chosen, or an empty text when the user cancelled.
QString AskFileToSave(QWidget* parent, const QString& title, const QString& offered, const QString& filter,
                      const QString& suffix);

} // namespace korvane
