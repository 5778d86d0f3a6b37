#pragma once

#include "calc/interchange_plan.h"
#include "core/settings.h"
#include "ui/kit/placement_source.h"

#include <QWidget>

#include <memory>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;

namespace korvane {

class ResultGrid;
class ValveMap;

// The placement window: the valve map, the new-shim and interchange lists,
// rebuilt at every opening, and the command that saves the report.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(PlacementSource& source, QWidget* parent = nullptr);
    ~TForm3() override;

    // Writes the report of the valve set as the main window shows it now and
    // of the lists as the grids show them, then hands the file to the desktop.
    void ResultsReport();

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildContent();
    void FormShow();
    void Button2Click();

    PlacementSource& source_;
    std::unique_ptr<ValveMap> map_;
    QPlainTextEdit* warning_ = nullptr;
    QGroupBox* results_ = nullptr;
    QLabel* newShimsCaption_ = nullptr;
    QLabel* interchangeCaption_ = nullptr;
    ResultGrid* newShims_ = nullptr;
    ResultGrid* interchanges_ = nullptr;
    QPushButton* save_ = nullptr;

    // The plan of the last opening, which the grids show and the report lists.
    ShimPlan plan_;
    Brand planBrand_ = Brand::Honda;
};

} // namespace korvane
