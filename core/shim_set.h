#pragma once

// A shim set the mechanic defines: any engine's shims, with the maker's part
// numbers where he has them, planned with exactly as a maker's catalogue.
// Standard library only; its file lives in job/.

#include "core/slots.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr std::size_t kShimSetNameMaxCharacters = 60;
inline constexpr std::size_t kShimSetPartNumberMaxCharacters = 40;
inline constexpr std::size_t kShimSetMinShims = 2;
inline constexpr std::size_t kShimSetMaxShims = 500;
inline constexpr int kShimSetMinDiameterHundredths = 100;   // 1.00 mm
inline constexpr int kShimSetMaxDiameterHundredths = 5000;  // 50.00 mm
inline constexpr std::int32_t kShimSetMinThickness = 500;   // micrometres, 0.500 mm
inline constexpr std::int32_t kShimSetMaxThickness = 9999;  // 9.999 mm
inline constexpr ShimNumber kShimSetMaxNumber = 999999;
// Below a hundredth of a millimetre two shims of a generated set would get
// the same number (at a hundredth, from a thickness ending in 5 µm, too).
inline constexpr std::int32_t kShimSetMinStep = 10;

struct SetShim {
    ShimNumber number = 0;             // as printed on the shim, 1..kShimSetMaxNumber
    std::int32_t thickness = 0;        // whole micrometres
    std::string partNumber;            // "" when the mechanic has none

    friend bool operator==(const SetShim&, const SetShim&) = default;
};

struct ShimSet {
    std::string name;          // 1 to 60 characters, not a maker's name
    std::string diameterText;  // millimetres with two decimals, "7.48", "13.00"
    std::vector<SetShim> shims; // thickness strictly increasing in list order

    friend bool operator==(const ShimSet&, const ShimSet&) = default;
};

// Why a set, a field of it or a range of a new set is refused: each reason
// with the values it names, so that a window can word it in its language.
enum class ShimSetReason {
    Other,              // a file's form, worded in `reason` only
    NameMissing,        // no values
    NameTooLong,        // {characters}
    ControlCharacter,   // no values (a name or a part number)
    NameBlankAtEnd,     // no values
    MakerName,          // {name}
    DiameterForm,       // {text}
    DiameterRange,      // {text}
    ShimCount,          // {count}
    NumberRange,        // {number}
    NumberRepeated,     // {number}; otherShim: the earlier shim of that number
    ThicknessRange,     // {thickness} (a shim's, or a new set's first or last)
    ThicknessNotAbove,  // {the shim before's thickness, thickness}
    PartNumberTooLong,  // {characters}
    StepTooSmall,       // {step}
    LastNotAboveFirst,  // {first, last}
    TooManyShims,       // {count}
    OneShimOnly,        // no values
    NumbersCollide,     // {thickness, next thickness, number}
};

// What is wrong with a set: the key of the set file it concerns ("name",
// "diameter", "shims", "shims[3].number", ..., and for a range "first",
// "last", "step") and the reason in English; the same as a fact: the reason's
// code, its values as text (millimetres with three decimals, counts) and
// the shims concerned, counted from 0.
struct ShimSetProblem {
    std::string key;
    std::string reason;
    ShimSetReason code = ShimSetReason::Other;
    std::vector<std::string> values;
    std::optional<std::size_t> shim;
    std::optional<std::size_t> otherShim;

    friend bool operator==(const ShimSetProblem&, const ShimSetProblem&) = default;
};

// The first problem of the set in file order, or none. Whether its name is
// free among the stored sets is the store's business.
std::optional<ShimSetProblem> ShimSetProblemOf(const ShimSet& set);

// Problems of single fields, as the set's editor checks them while typing.
std::optional<std::string> ShimSetNameProblem(std::string_view name);
std::optional<std::string> ShimSetDiameterProblem(std::string_view diameterText);
std::optional<std::string> ShimSetPartNumberProblem(std::string_view partNumber);

// Whether the name is one of the four makers' (without case and blanks around).
bool IsMakerName(std::string_view name);

// Millimetres with three decimals, "1.225", from whole micrometres, and back:
// a text of one digit, a point and one to three decimals ("1.2", "1.225");
// none for anything else.
std::string SetThicknessText(std::int32_t micrometres);
std::optional<std::int32_t> SetThicknessFromText(std::string_view text);

// The number a shim of that thickness gets in a generated set: hundredths of
// a millimetre rounded half to even, as the makers number their quarter steps
// (1.225 mm is 122, 1.275 mm is 128).
ShimNumber GeneratedShimNumber(std::int32_t micrometres);

// Why `first` to `last` every `step` micrometres cannot give a set of 2 to
// 500 shims of distinct numbers (key "first", "last" or "step"), or none.
std::optional<ShimSetProblem> ShimSetRangeProblem(std::int32_t first, std::int32_t last, std::int32_t step);

// A set from `first` to at most `last` every `step` micrometres, without part
// numbers. Throws std::invalid_argument, its message the range's problem as
// "key: reason" ("last: expected more ..."), when ShimSetRangeProblem finds
// one; the name and diameter are the caller's to check (ShimSetProblemOf).
ShimSet GenerateShimSet(std::string name, std::string diameterText, std::int32_t first,
                        std::int32_t last, std::int32_t step);

// The thickness in millimetres of the set's shim of that number, or none.
std::optional<long double> SetShimThickness(const ShimSet& set, ShimNumber number);

// The set's shim nearest to the thickness, a tie going to the thicker one;
// beyond either end of the list, the shim at that end. The set is not empty.
const SetShim& NearestSetShim(const ShimSet& set, long double millimetres);

} // namespace korvane
