#pragma once

#include "core/settings.h"

#include <QString>

class QWidget;

namespace korvane {

// Where the main window asks for a job file to open or a name to save under.
// The program uses Qt's standard file dialogs; tests give their own answers.
class JobFileDialogs {
public:
    virtual ~JobFileDialogs() = default;

    // The file chosen, or an empty text when the user cancelled. `start` is a
    // folder to open in, or a file name to offer (save).
    virtual QString fileToOpen(QWidget* parent, const QString& start, UiLanguage language) = 0;
    virtual QString fileToSave(QWidget* parent, const QString& start, UiLanguage language) = 0;
};

// Qt's standard dialogs, filtered to job files.
class StandardJobFileDialogs : public JobFileDialogs {
public:
    QString fileToOpen(QWidget* parent, const QString& start, UiLanguage language) override;
    QString fileToSave(QWidget* parent, const QString& start, UiLanguage language) override;
};

} // namespace korvane
