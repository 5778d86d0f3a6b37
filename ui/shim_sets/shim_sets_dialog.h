#pragma once

// The mechanic's shim sets: the stored sets and the shipped kits, a new set
// from a range and a step, editing a set's shims and part numbers, deleting
// (asked first), import and export of set files. Opened by the main window's
// ShimSetsButton; modal.

#include "core/settings.h"
#include "core/shim_set.h"
#include "job/shim_set_store.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace korvane {

class ShimSetsDialog : public QDialog {
    Q_OBJECT
public:
    // Where the dialog asks for file names: Qt's standard dialogs unless
    // replaced (tests give their own answers). Empty for cancelled.
    struct FileDialogs {
        std::function<QString(QWidget* parent, const QString& title, const QString& filter)> fileToOpen;
        std::function<QString(QWidget* parent, const QString& title, const QString& offered, const QString& filter)>
            fileToSave;
    };

    ShimSetsDialog(UiLanguage language, QString userFolder, QStringList shippedFolders, QWidget* parent = nullptr);

    void setFileDialogs(FileDialogs dialogs) { fileDialogs_ = std::move(dialogs); }
    // The set shown in the list (selects nothing when there is none of that name).
    void selectSet(const std::string& name);
    // Whether a set was stored, changed or deleted while the dialog was open.
    bool setsChanged() const { return setsChanged_; }

    // Creating a set from a range and step without the small dialog, as its
    // OK does (tests, and the small dialog itself): false, with the error box
    // shown, when the set cannot be made or stored.
    bool CreateSet(const QString& name, const QString& diameter, const QString& first, const QString& last,
                   const QString& step);

protected:
    void reject() override;

private:
    void BuildControls();
    void ApplyTexts();
    void Reload(const std::string& select);
    void ShowSelectedSet();
    // The set the list stands on, which is always the set in the editor.
    const StoredShimSet* SelectedSet() const;
    // A set's name by its row (empty for none), and the row of a set (the
    // first row when there is no set of that name).
    std::string SetName(int row) const;
    int RowOf(const std::string& name) const;
    std::optional<ShimSet> SetShown();
    bool MayLeaveSet();
    void MarkEdited();

    void NewSetCommand();
    void AddShimCommand();
    void RemoveShimCommand();
    bool SaveSetCommand();
    void DeleteSetCommand();
    void ImportSetCommand();
    void ExportSetCommand();
    bool Store(ShimSet set, const QString& replacedPath);
    void ShowError(const QString& text);
    void ShowProblem(const ShimSetProblem& problem);
    // The field of the new-set dialog a problem's key ("last", "name") is
    // about, as that dialog labels it.
    QString NewSetPlace(const std::string& key) const;

    UiLanguage language_;
    QString userFolder_;
    QStringList shippedFolders_;
    ShimSetShelf shelf_;
    FileDialogs fileDialogs_;
    bool setsChanged_ = false;
    bool edited_ = false;
    bool filling_ = false;
    int shownRow_ = -1;

    QLabel* setsLabel_ = nullptr;
    QListWidget* setList_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QLabel* diameterLabel_ = nullptr;
    QLineEdit* diameterField_ = nullptr;
    QTableWidget* shimTable_ = nullptr;
    QPushButton* newButton_ = nullptr;
    QPushButton* addShimButton_ = nullptr;
    QPushButton* removeShimButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace korvane
