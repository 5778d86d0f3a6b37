#pragma once

#include <QApplication>

class QEvent;
class QObject;

namespace korvane {

// The program's application object: its title is "Korvane", and it is the
// general error handler. An exception that leaves any event handler is shown
// in the error box and the program goes on with the next event.
class KorvaneApplication : public QApplication {
public:
    KorvaneApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace korvane
