#pragma once

// Why a job file was refused (or could not be written), as facts; the words
// for the user come from JobErrorText in either interface language.

#include "core/settings.h"
#include "core/shim_set.h"

#include <optional>
#include <string>

namespace korvane {

// The key path of whole-file problems.
inline constexpr const char* kWholeFileKey = "(file)";

enum class JobErrorKind {
    TooLarge,          // the file is larger than kMaxJobFileBytes
    ShimSetTooLarge,   // a shim set file is larger than kMaxShimSetFileBytes
    Unreadable,        // the file cannot be opened or read; `found` the system's reason
    Unwritable,        // the file cannot be written; `found` the system's reason
    NotUtf8,           // an invalid UTF-8 sequence at `line`, `column`
    NotJson,           // not JSON text; the parser stopped at `line`, `column`
    Missing,           // a required key is not there; `expected` what it must hold
    Unexpected,        // the key holds `found` where `expected` is allowed
    RepeatedKey,       // the key appears twice in one object
    RepeatedValve,     // valve `slot` was already given at `firstKey`
    RepeatedSpare,     // the spare number `found` was already given at `firstKey`
    ShimAndThickness,  // a valve gives both its shim number and a thickness
    NoShimOrThickness, // a valve gives neither
    BadShimSet,        // the shim set at `key` is not a valid set; `found` says why (English)
    ShimSetAndBrand,   // the file gives a shim set and a brand or shim size
};

// What a key may hold.
enum class JobExpected {
    Object,         // a JSON object: the file, a valve, spare shims
    FormatName,     // "korvane-job"
    Version,        // 1
    Nominal,        // d.dd, 0.01 to 0.60
    ToleranceDigit, // one digit, 1 to 9
    SelectionMode,
    Boolean,
    Cylinders, // 1, 2 or 4
    Brand,
    ShimSize,
    ValveList,
    Cylinder, // 1 to 4
    Side,
    ValveName, // I or II
    Measured,  // d.dd, 0.00 to 0.90
    ShimNumber, // a number of the list of `brand`, `shimSize`
    Thickness,  // d.ddd within the limits of `brand`, `shimSize`
    Plan,
    SpareList,
    SpareCount, // a whole number, 1 to kMaxSpareCount
    EngineName, // a text of at least one visible character
    Odometer,   // a whole number, 0 to kMaxOdometer
    AimPoint,   // d.dd strictly inside `nominalText` ± `toleranceDigit` hundredths
};

struct JobError {
    JobErrorKind kind = JobErrorKind::NotJson;
    // Where: "brand", "valves[3].measured" (valves counted from 0), or
    // kWholeFileKey.
    std::string key = kWholeFileKey;
    JobExpected expected = JobExpected::Object;
    // The value as the file has it ("\"0.255\"", "12", "true", "[…]", "{…}",
    // long texts shortened), or the system's reason for Unreadable and
    // Unwritable.
    std::string found;
    // The catalogue meant by ShimNumber and Thickness (and shimSet below).
    Brand brand = Brand::Honda;
    int shimSize = 0;
    // NotUtf8 and NotJson: where in the text, both counted from 1, the
    // column in characters.
    int line = 0;
    int column = 0;
    // RepeatedValve and RepeatedSpare: where the valve or number came first.
    std::string firstKey;
    int slot = 0; // RepeatedValve
    // ShimNumber and Thickness of a job made with a shim set: that set, in
    // place of the brand and size.
    std::optional<ShimSet> shimSet;
    // AimPoint: the side's nominal clearance (d.dd) and tolerance digit.
    std::string nominalText;
    std::string toleranceDigitText;

    friend bool operator==(const JobError&, const JobError&) = default;
};

// "valves[3].measured: expected a clearance of the form d.dd from 0.00 to
// 0.90, found \"0.255\"". The caller puts the file's path in front.
std::string JobErrorText(const JobError& error, UiLanguage language);

} // namespace korvane
