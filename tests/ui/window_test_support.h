#pragma once

// Helpers for window tests: message boxes answered and recorded, and guards
// that put global state back whatever a test does.

#include <QApplication>
#include <QDesktopServices>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <vector>

namespace korvane::testing {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
};

// Answers every modal message box that opens while it lives, pressing its
// default (or only) button, and records what each box said.
class ModalBoxAnswerer : public QObject {
public:
    ModalBoxAnswerer()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
        timer_.start();
    }

    const std::vector<SeenBox>& boxes() const { return boxes_; }
    void clear() { boxes_.clear(); }

    // The next box is answered with this button instead of its default one.
    void answerNextWith(QMessageBox::StandardButton button) { answers_.push_back(button); }

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxes_.push_back({box->windowTitle(), box->text(), box->icon(),
                          static_cast<int>(box->buttons().size())});
        if (!answers_.empty()) {
            QAbstractButton* chosen = box->button(answers_.front());
            answers_.erase(answers_.begin());
            if (chosen) {
                chosen->click();
                return;
            }
        }
        if (auto* button = box->defaultButton())
            button->click();
        else
            box->done(0);
    }

    QTimer timer_;
    std::vector<SeenBox> boxes_;
    std::vector<QMessageBox::StandardButton> answers_;
};

// The whole file, or nothing when it cannot be read.
inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Catches the files handed to the desktop instead of opening a viewer.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler("file"); }

    std::vector<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

// Runs the test in a fresh working directory and returns to the old one.
class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(const QString& path) : old_(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~ScopedWorkingDirectory() { QDir::setCurrent(old_); }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    QString old_;
};

} // namespace korvane::testing
