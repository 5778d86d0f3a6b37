#pragma once

#include <memory>
#include <string>

namespace korvane {

struct ShimSet; // core/shim_set.h

enum class Brand { Honda = 0, Yamaha = 1, Kawasaki = 2, Suzuki = 3 };
inline constexpr int kBrandCount = 4;
inline constexpr int kShimSizeCount = 3;

enum class SelectionMode { OutOfToleranceOnly = 0, Full = 1 };
enum class UiLanguage { Russian = 0, English = 1 };

// The settings of one calculation. The four texts are the settings fields as
// the user left them; they are parsed only when a recalculation runs.
struct CalcSettings {
    std::string nominalExhaustText = "0.20";
    std::string nominalIntakeText = "0.15";
    std::string toleranceDigitExhaustText = "3";
    std::string toleranceDigitIntakeText = "3";
    SelectionMode selectionMode = SelectionMode::OutOfToleranceOnly;
    bool allNew = false;
    int cylinderCount = 4;
    Brand brand = Brand::Honda;
    int shimSize = 0; // 0..2, the shim diameter within the brand
    long double minThickness = 1.2L;
    long double maxThickness = 2.9L;
    // The mechanic's shim set in force in place of the brand's catalogue;
    // none while a maker's catalogue is chosen (brand and shimSize then hold).
    std::shared_ptr<const ShimSet> shimSet;
    UiLanguage uiLanguage = UiLanguage::Russian;
};

} // namespace korvane
