#pragma once

#include "core/settings.h"
#include "logbook/logbook.h"
#include "logbook/tray_types.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace korvane {

// The workshop's shim tray as a page of the logbook window: the shims held
// per diameter and thickness, and a shim (diameter, thickness, count) to add,
// remove or set the count of. Choosing a row takes its diameter and
// thickness. Every change is one transaction of the logbook; a logbook not
// yet made shows an empty tray, and adding makes it.
class TrayPage : public QWidget {
    Q_OBJECT
public:
    // `openLogbook(write)` gives the logbook, or none after saying why (none
    // without a word to a reader when nothing has been recorded yet);
    // `showError` says what the logbook refused.
    TrayPage(std::function<QString()> location, std::function<std::unique_ptr<Logbook>(bool write)> openLogbook,
             std::function<void(const LogbookError&)> showError, QWidget* parent = nullptr);

    void applyLanguage(UiLanguage language);
    // Reads the tray again, keeping the chosen shim chosen.
    void reload();
    // The same from a logbook the window has opened (none: an empty tray).
    void readFrom(Logbook* logbook);
    const std::vector<TrayShim>& shownTray() const { return tray_; }

    // The buttons' commands, on the shim the fields give.
    void addShims();
    void removeShims();
    void setCount();

private:
    // The diameter and thickness the fields give; none after a box saying
    // what is wrong with the thickness.
    std::optional<TrayShim> ChosenShim();
    // Runs the change on the logbook (made when missing), then shows the
    // tray with the shim chosen.
    void ChangeTray(const TrayShim& shim, const std::function<LogbookResult<Done>(Logbook&)>& change);
    void ShowTray();
    // The diameter list: the catalogues' and the tray's, by size, "7.48 mm",
    // keeping the chosen one.
    void FillDiameters();
    void TakeRow(int row);
    void SelectShim(const QString& diameter, std::int64_t thickness);

    std::function<QString()> location_; // the window's, which its database setting changes
    bool NothingKeptYet() const;
    std::function<std::unique_ptr<Logbook>(bool write)> openLogbook_;
    std::function<void(const LogbookError&)> showError_;
    UiLanguage language_ = UiLanguage::Russian;
    std::vector<TrayShim> tray_;

    QTableWidget* table_ = nullptr;
    QLabel* diameterLabel_ = nullptr;
    QComboBox* diameterSelector_ = nullptr;
    QLabel* thicknessLabel_ = nullptr;
    QLineEdit* thicknessField_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QSpinBox* countField_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* setCountButton_ = nullptr;
};

} // namespace korvane
