// The standard dialog for a name to save under, driven as a person would:
// the name typed into its file field, then Save (or Escape).

#include "ui/kit/save_file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace korvane::testing {

class SaveFileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void namesTheFileTyped_data();
    void namesTheFileTyped();
    void cancelledGivesNothing();

private:
    // Answers the next modal file dialog: types `name` and presses Enter, or
    // Escape when `name` is empty.
    static void AnswerNextDialog(const QString& name);
};

// Runs the answer later rather than now: this is called just before AskFileToSave, which blocks
// until its modal dialog closes, so a zero-delay timer fires once the dialog is up and its event
// loop runs.
void SaveFileDialogTest::AnswerNextDialog(const QString& name)
{
    QTimer::singleShot(0, [name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        if (name.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        // Selects whatever name the field already holds, so the typed text replaces it instead of
        // being added to it.
        field->selectAll();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

void SaveFileDialogTest::namesTheFileTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    // The last argument to AskFileToSave is the default suffix: a bare "kit" becomes
    // "kit.korvane-shims", while a name with any suffix of its own stays as typed.
    QTest::newRow("no suffix: the filter's is added") << "kit" << "kit.korvane-shims";
    QTest::newRow("the suffix typed") << "kit.korvane-shims" << "kit.korvane-shims";
    QTest::newRow("another suffix is kept") << "kit.json" << "kit.json";
}

void SaveFileDialogTest::namesTheFileTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Must come before AskFileToSave, since nothing after it runs until the dialog is answered.
    AnswerNextDialog(typed);
    const QString path = AskFileToSave(nullptr, QStringLiteral("Export"), folder.filePath(QStringLiteral("offered.korvane-shims")),
                                       QStringLiteral("Shim sets (*.korvane-shims)"), QStringLiteral("korvane-shims"));
    // The chosen name lands in the temporary folder because the offered path places the dialog
    // there.
    QCOMPARE(path, folder.filePath(chosen));
}

void SaveFileDialogTest::cancelledGivesNothing()
{
    QTemporaryDir folder;
    // An empty name makes the answer Escape, and a cancelled dialog yields an empty path.
    AnswerNextDialog(QString());
    QVERIFY(AskFileToSave(nullptr, QStringLiteral("Export"), folder.filePath(QStringLiteral("offered.pdf")),
                          QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"))
                .isEmpty());
}

} // namespace korvane::testing

QTEST_MAIN(korvane::testing::SaveFileDialogTest)
#include "save_file_dialog_test.moc"
