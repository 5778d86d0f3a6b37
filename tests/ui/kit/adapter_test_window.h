#pragma once

// A small top-level window for the adapter tests: shown, active, and counting
// the Return presses that reach it (the window runs its default command on
// them, so a control must let them through).

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace korvane::testing {

class ReturnCountingWindow : public QWidget {
public:
    int returnPresses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            ++returnPresses;
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

// Keys go only to an exposed, active window.
inline bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window);
}

} // namespace korvane::testing
