#pragma once

#include "core/settings.h"
#include "job/job.h"
#include "logbook/logbook_types.h"
#include "logbook/tray_types.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace korvane {

// Records the main window's job as a check: the engine (one of the logbook's
// or a new one by name), the date, the odometer, the shims the job's plan
// fits per valve, and per valve the clearance measured after fitting when
// there is one. The job's own clearances after fitting are offered.
// "Update the tray" records with the check what fitting the plan takes from
// the shim tray and puts into it; it starts ticked when the job's spare box
// looks filled from the tray (`tray`, as it was when the dialog opened).
//
// OK hands the check to the recorder; a check it refuses (having said why)
// leaves the dialog open as it was, the focus in the field at fault.
class RecordCheckDialog : public QDialog {
    Q_OBJECT
public:
    // Records the check; none when recorded, or the kind of the refusal,
    // which the recorder has shown.
    using Recorder = std::function<std::optional<LogbookErrorKind>(const CheckToRecord&)>;

    RecordCheckDialog(const Job& job, const QStringList& engineNames, const QString& selectedEngine,
                      const std::vector<TrayShim>& tray, UiLanguage language, QWidget* parent = nullptr);

    // The recorder may hold references to the caller's locals: the dialog
    // lives no longer than the caller's frame that made it.
    // cppcheck-suppress danglingLifetime
    void setRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

    // The check as entered, the job holding the clearances after fitting
    // (each written d.dd); none (after saying why, the focus in the cell)
    // when a clearance is no d.dd of 0.00 to 0.90.
    std::optional<CheckToRecord> check();

    // The odometer field names the unit of the engine chosen: `units` per
    // engine of the list given, in its order; a new engine counts in km.
    void showOdometerUnits(const std::vector<OdometerUnit>& units);

    void accept() override;

private:
    // Puts the focus in the field a refusal of that kind is about.
    void FocusFieldAtFault(LogbookErrorKind kind);

    Job job_;
    UiLanguage language_;
    Recorder recorder_;
    std::vector<CheckValve> valves_;
    QComboBox* engineSelector_ = nullptr;
    QLineEdit* newEngineField_ = nullptr;
    QDateEdit* dateField_ = nullptr;
    QSpinBox* odometerField_ = nullptr;
    QTableWidget* valveTable_ = nullptr;
    QCheckBox* updateTray_ = nullptr;
};

} // namespace korvane
