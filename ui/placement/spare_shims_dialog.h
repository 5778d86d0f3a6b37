#pragma once

#include "calc/spare_box.h"
#include "core/catalogue_in_force.h"
#include "core/settings.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace korvane {

// The spare-shims dialog of the placement window: the box as a list of shim
// numbers with their counts, edited with numbers from the selector list of
// the catalogue in force. Entries of numbers that catalogue lacks (kept from
// another brand or size) stay in the box, greyed and marked, until removed.
//
// Enter in the number or count field adds the entry; elsewhere Enter is OK
// and Escape Cancel, as in any dialog; Delete in the list removes the
// selected entry. The caller reads spares() after OK.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    // `catalogue`: the one in force, a maker's or the mechanic's shim set. The
    // number box offers its numbers, entries it lacks are marked, and the
    // tray offers its shims of the catalogue's diameter and thicknesses.
    TForm4(std::vector<SpareBoxEntry> spares, CatalogueInForce catalogue, UiLanguage language,
           QWidget* parent = nullptr);

    // The box as the list shows it now, in its order.
    const std::vector<SpareBoxEntry>& spares() const { return spares_; }

    // Relabels the dialog; its entries and fields stay.
    void ApplyLanguage(UiLanguage language);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Adds the chosen count of the chosen number: a new entry at the end, or
    // more of an entry already there, up to kMaxSpareCount.
    void AddClick();
    void RemoveClick();
    // Replaces the box with the tray's shims of the catalogue in force.
    void FromTrayClick();
    void ShowSpares(int currentRow);
    void ApplyTexts();

    std::vector<SpareBoxEntry> spares_;
    CatalogueInForce catalogue_;
    UiLanguage language_;

    QLabel* listLabel_ = nullptr;
    QLabel* numberLabel_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QListWidget* list_ = nullptr;
    QComboBox* number_ = nullptr;
    QSpinBox* count_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* fromTray_ = nullptr;
};

} // namespace korvane
