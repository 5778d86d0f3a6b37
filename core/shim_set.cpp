/*
 * Checks a mechanic's shim set and builds sets from a thickness range. ShimSetProblemOf checks the
 * name, then the diameter text, then the shim count, then each shim in order, and returns only the
 * first problem found. That problem carries a key such as "shims[2].thickness", a reason code, the
 * values shown, and a message; the ShimSet*Problem wrappers keep just the message. Thicknesses are
 * whole micrometres throughout. GenerateShimSet runs ShimSetRangeProblem itself and throws on what
 * it reports, and NearestSetShim and SetShimThickness look shims up in a built set.
 */
#include "core/shim_set.h"

#include "core/character_count.h"
#include "core/micrometres.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace korvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Catches bytes below 0x20 and DEL. Every byte of a multi-byte UTF-8 character is 0x80 or above,
// so Cyrillic passes.
bool HasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char byte) {
        const auto c = static_cast<unsigned char>(byte);
        return c < 0x20U || c == 0x7FU;
    });
}

// Only spaces are trimmed; a tab stays and is caught as a control character instead.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Folds only A to Z. Sizes are compared in bytes first, and all other bytes must match exactly.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// ShimKey(3, "thickness") gives "shims[3].thickness".
std::string ShimKey(std::size_t index, const char* member)
{
    return "shims[" + std::to_string(index) + "]." + member;
}

ShimSetProblem Problem(std::string key, ShimSetReason code, std::vector<std::string> values, std::string reason)
{
    // shim and otherShim are left empty; ShimProblem and the repeat check fill them in.
    return ShimSetProblem{std::move(key), std::move(reason), code, std::move(values), std::nullopt, std::nullopt};
}

std::optional<ShimSetProblem> NameProblem(std::string_view name)
{
    const std::size_t characters = CharacterCount(name);
    // Checked first so an all-blank name reads as missing, not as blanks at its ends. The length
    // limit counts characters, not bytes.
    if (Trimmed(name).empty())
        return Problem("name", ShimSetReason::NameMissing, {}, "expected a name of 1 to 60 characters, found none");
    if (characters > kShimSetNameMaxCharacters)
        return Problem("name", ShimSetReason::NameTooLong, {std::to_string(characters)},
                       "expected a name of 1 to 60 characters, found " + std::to_string(characters) + " characters");
    if (HasControlCharacter(name))
        return Problem("name", ShimSetReason::ControlCharacter, {},
                       "expected printable characters, found a control character");
    // Any space before the first or after the last character makes the trimmed view shorter.
    if (Trimmed(name).size() != name.size())
        return Problem("name", ShimSetReason::NameBlankAtEnd, {}, "expected a name without blanks at its ends");
    // Compared without ASCII case, so "honda" is refused too.
    if (IsMakerName(name))
        return Problem("name", ShimSetReason::MakerName, {std::string(name)},
                       "'" + std::string(name) + "' is a maker's catalogue; choose another name");
    return std::nullopt;
}

std::optional<ShimSetProblem> DiameterProblem(std::string_view text)
{
    const std::size_t point = text.find('.');
    // Needs one or two digits, the point, then exactly two digits: "7.48" and "29.50" pass, while
    // "7.5", ".48" and "100.00" fail. The second find refuses another point among the decimals,
    // which all_of lets through.
    const bool form = point != std::string_view::npos && point >= 1 && point <= 2
                      && text.size() == point + 3
                      && std::all_of(text.begin(), text.end(),
                                     [](char c) { return IsDigit(c) || c == '.'; })
                      && text.find('.', point + 1) == std::string_view::npos;
    const std::string found = "'" + std::string(text) + "'";
    if (!form)
        return Problem("diameter", ShimSetReason::DiameterForm, {std::string(text)},
                       "expected millimetres with two decimals from 1.00 to 50.00, as \"7.48\", found " + found);
    // Both parts are digits only by now: "07.48" gives 7 * 100 + 48 = 748.
    const int hundredths = std::atoi(std::string(text.substr(0, point)).c_str()) * 100
                           + std::atoi(std::string(text.substr(point + 1)).c_str());
    if (hundredths < kShimSetMinDiameterHundredths || hundredths > kShimSetMaxDiameterHundredths)
        return Problem("diameter", ShimSetReason::DiameterRange, {std::string(text)},
                       "expected 1.00 to 50.00 mm, found " + found);
    return std::nullopt;
}

std::optional<ShimSetProblem> PartNumberProblem(std::string_view partNumber, std::string key)
{
    const std::size_t characters = CharacterCount(partNumber);
    // An empty part number passes; only length and control characters are checked.
    if (characters > kShimSetPartNumberMaxCharacters)
        return Problem(std::move(key), ShimSetReason::PartNumberTooLong, {std::to_string(characters)},
                       "expected at most 40 characters, found " + std::to_string(characters) + " characters");
    if (HasControlCharacter(partNumber))
        return Problem(std::move(key), ShimSetReason::ControlCharacter, {},
                       "expected printable characters, found a control character");
    return std::nullopt;
}

std::optional<ShimSetProblem> ShimProblemWithoutIndex(const ShimSet& set, std::size_t i)
{
    const SetShim& shim = set.shims[i];
    // A number out of range is reported before any repeat of it.
    if (shim.number < 1 || shim.number > kShimSetMaxNumber)
        return Problem(ShimKey(i, "number"), ShimSetReason::NumberRange, {std::to_string(shim.number)},
                       "expected a whole number from 1 to " + std::to_string(kShimSetMaxNumber) + ", found "
                           + std::to_string(shim.number));
    // Searches only earlier shims, so of two equal numbers the later is reported and otherShim
    // points at the first.
    for (std::size_t j = 0; j < i; ++j) {
        if (set.shims[j].number == shim.number) {
            ShimSetProblem problem = Problem(ShimKey(i, "number"), ShimSetReason::NumberRepeated,
                                             {std::to_string(shim.number)},
                                             "shim number " + std::to_string(shim.number) + " is also shims["
                                                 + std::to_string(j) + "]");
            problem.otherShim = j;
            return problem;
        }
    }
    if (shim.thickness < kShimSetMinThickness || shim.thickness > kShimSetMaxThickness)
        return Problem(ShimKey(i, "thickness"), ShimSetReason::ThicknessRange, {SetThicknessText(shim.thickness)},
                       "expected 0.500 to 9.999 mm, found " + SetThicknessText(shim.thickness));
    // Strictly ascending: a thickness equal to the one before fails too. The one before has
    // already passed its own range check, since shims are checked in order and the first problem
    // ends the search.
    if (i > 0 && shim.thickness <= set.shims[i - 1].thickness)
        return Problem(ShimKey(i, "thickness"), ShimSetReason::ThicknessNotAbove,
                       {SetThicknessText(set.shims[i - 1].thickness), SetThicknessText(shim.thickness)},
                       "expected more than the shim before, " + SetThicknessText(set.shims[i - 1].thickness)
                           + ", found " + SetThicknessText(shim.thickness));
    return PartNumberProblem(shim.partNumber, ShimKey(i, "partNumber"));
}

std::optional<ShimSetProblem> ShimProblem(const ShimSet& set, std::size_t i)
{
    std::optional<ShimSetProblem> problem = ShimProblemWithoutIndex(set, i);
    // Set for every problem of the shim, part-number ones included.
    if (problem)
        problem->shim = i;
    return problem;
}

} // namespace

bool IsMakerName(std::string_view name)
{
    static constexpr std::array<std::string_view, 4> kMakers{"Honda", "Yamaha", "Kawasaki", "Suzuki"};
    // Trimmed before comparing, so " Honda " also counts as a maker's name.
    const std::string_view trimmed = Trimmed(name);
    return std::any_of(kMakers.begin(), kMakers.end(),
                       [trimmed](std::string_view maker) { return EqualIgnoringAsciiCase(trimmed, maker); });
}

std::optional<std::string> ShimSetNameProblem(std::string_view name)
{
    // Only the message is kept; key, code and values are dropped.
    if (auto problem = NameProblem(name))
        return std::move(problem->reason);
    return std::nullopt;
}

std::optional<std::string> ShimSetDiameterProblem(std::string_view text)
{
    if (auto problem = DiameterProblem(text))
        return std::move(problem->reason);
    return std::nullopt;
}

std::optional<std::string> ShimSetPartNumberProblem(std::string_view partNumber)
{
    if (auto problem = PartNumberProblem(partNumber, "partNumber"))
        return std::move(problem->reason);
    return std::nullopt;
}

std::optional<ShimSetProblem> ShimSetProblemOf(const ShimSet& set)
{
    if (auto problem = NameProblem(set.name))
        return problem;
    if (auto problem = DiameterProblem(set.diameterText))
        return problem;
    // Checked before the loop, so a set with no shims reports its count rather than reaching the
    // per-shim checks.
    if (set.shims.size() < kShimSetMinShims || set.shims.size() > kShimSetMaxShims)
        return Problem("shims", ShimSetReason::ShimCount, {std::to_string(set.shims.size())},
                       "expected 2 to 500 shims, found " + std::to_string(set.shims.size()));
    for (std::size_t i = 0; i < set.shims.size(); ++i) {
        if (auto problem = ShimProblem(set, i))
            return problem;
    }
    return std::nullopt;
}

// 1200 gives "1.200", and 50 gives "0.050".
std::string SetThicknessText(std::int32_t micrometres) { return MillimetreText(micrometres); }

std::optional<std::int32_t> SetThicknessFromText(std::string_view text)
{
    // Takes one digit, the point and one to three decimals, and a missing decimal counts as zero.
    // "1.2" reads 1200, and "1.25" reads 1000 + 2 * 100 + 5 * 10 = 1250. Two whole digits, a sign
    // or blanks give none.
    if (text.size() < 3 || text.size() > 5 || !IsDigit(text[0]) || text[1] != '.')
        return std::nullopt;
    std::int32_t micrometres = (text[0] - '0') * 1000;
    std::int32_t place = 100;
    for (const char c : text.substr(2)) {
        if (!IsDigit(c))
            return std::nullopt;
        micrometres += (c - '0') * place;
        place /= 10;
    }
    return micrometres;
}

ShimNumber GeneratedShimNumber(std::int32_t micrometres)
{
    // Hundredths rounded half to even: 1225 µm is 122 rest 5, and 122 is even, so 122. 1275 µm is
    // 127 rest 5, odd, so 128, giving the makers' last digits 2 and 8.
    ShimNumber number = micrometres / 10;
    const std::int32_t rest = micrometres % 10;
    if (rest > 5 || (rest == 5 && number % 2 != 0))
        ++number;
    return number;
}

std::optional<ShimSetProblem> ShimSetRangeProblem(std::int32_t first, std::int32_t last, std::int32_t step)
{
    // The step is checked first, so a zero or negative step never reaches the division or the loop
    // below.
    if (step < kShimSetMinStep)
        return Problem("step", ShimSetReason::StepTooSmall, {SetThicknessText(step)},
                       "expected at least 0.010 mm, found " + SetThicknessText(step));
    if (first < kShimSetMinThickness || first > kShimSetMaxThickness)
        return Problem("first", ShimSetReason::ThicknessRange, {SetThicknessText(first)},
                       "expected 0.500 to 9.999 mm, found " + SetThicknessText(first));
    if (last < kShimSetMinThickness || last > kShimSetMaxThickness)
        return Problem("last", ShimSetReason::ThicknessRange, {SetThicknessText(last)},
                       "expected 0.500 to 9.999 mm, found " + SetThicknessText(last));
    if (last <= first)
        return Problem("last", ShimSetReason::LastNotAboveFirst, {SetThicknessText(first), SetThicknessText(last)},
                       "expected more than the first thickness, " + SetThicknessText(first) + ", found "
                           + SetThicknessText(last));
    // Computed in 64 bits, and the remainder is dropped: 1.200 to 1.520 by 0.050 holds 7 shims and
    // ends at 1.500, not at last.
    const std::int64_t count = (static_cast<std::int64_t>(last) - first) / step + 1;
    if (count > static_cast<std::int64_t>(kShimSetMaxShims))
        return Problem("step", ShimSetReason::TooManyShims, {std::to_string(count)},
                       "the range would hold " + std::to_string(count) + " shims, more than 500");
    if (count < static_cast<std::int64_t>(kShimSetMinShims))
        return Problem("step", ShimSetReason::OneShimOnly, {}, "the range holds one shim only, expected at least 2");
    // At 0.010 mm from a thickness ending in 5 µm every other pair rounds
    // to one number (1.015 and 1.025 mm are both 102).
    for (std::int32_t thickness = first + step; thickness <= last; thickness += step) {
        const ShimNumber number = GeneratedShimNumber(thickness);
        if (GeneratedShimNumber(thickness - step) == number)
            return Problem("step", ShimSetReason::NumbersCollide,
                           {SetThicknessText(thickness - step), SetThicknessText(thickness), std::to_string(number)},
                           SetThicknessText(thickness - step) + " and " + SetThicknessText(thickness)
                               + " mm would both be number " + std::to_string(number)
                               + "; start at another thickness or take a larger step");
    }
    return std::nullopt;
}

ShimSet GenerateShimSet(std::string name, std::string diameterText, std::int32_t first,
                        std::int32_t last, std::int32_t step)
{
    // The thrown message is the problem's key and reason, as "step: ...".
    if (const auto problem = ShimSetRangeProblem(first, last, step))
        throw std::invalid_argument(problem->key + ": " + problem->reason);
    // Name and diameter are taken as given, not checked; part numbers stay empty.
    ShimSet set{std::move(name), std::move(diameterText), {}};
    // Same walk as the count above, so the set holds exactly count shims, from first up to the
    // last step not past last.
    for (std::int32_t thickness = first; thickness <= last; thickness += step)
        set.shims.push_back({GeneratedShimNumber(thickness), thickness, {}});
    return set;
}

std::optional<long double> SetShimThickness(const ShimSet& set, ShimNumber number)
{
    // First match wins; the thickness comes back in millimetres.
    for (const SetShim& shim : set.shims) {
        if (shim.number == number)
            return static_cast<long double>(shim.thickness) / 1000.0L;
    }
    return std::nullopt;
}

// Compared in whole micrometres, where every thickness of the set lies: the
// ideal thickness is a sum of texts of at most three decimals, so one rounding
// takes away only the binary noise of the sum.
const SetShim& NearestSetShim(const ShimSet& set, long double millimetres)
{
    if (set.shims.empty())
        throw std::invalid_argument("the shim set '" + set.name + "' holds no shim");
    const long double scaled = millimetres * 1000.0L;
    // Bounding keeps llround inside long long. A NaN passes clamp unchanged and is then taken as
    // 0, which picks the shim nearest 0.
    const long double bounded = std::clamp(scaled, -1.0e12L, 1.0e12L);
    const long long target = std::isnan(bounded) ? 0 : std::llround(bounded);
    const SetShim* best = &set.shims.front();
    for (const SetShim& shim : set.shims) {
        const long long distance = std::llabs(shim.thickness - target);
        const long long bestDistance = std::llabs(best->thickness - target);
        // Equal distances go to the thicker shim: with 1.200 and 1.250 in the set, 1.225 mm picks
        // 1.250.
        if (distance < bestDistance || (distance == bestDistance && shim.thickness > best->thickness))
            best = &shim;
    }
    return *best;
}

} // namespace korvane
