// Whatever digits and blanks a pattern field holds, its rule leaves a text of
// the same pattern that parses and lies in the field's range.

#include "core/number_text.h"
#include "core/field_rules.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace korvane;

namespace {

// Builds a field text of the pattern from the fuzzer's bytes: each digit
// position holds a digit or a blank.
std::string PatternText(const std::uint8_t* data, std::size_t size, int decimals)
{
    std::string text;
    for (int position = 0; position <= decimals; ++position) {
        const std::uint8_t byte = static_cast<std::size_t>(position) < size ? data[position] : 0;
        text += byte % 11 == 10 ? ' ' : static_cast<char>('0' + byte % 11);
        if (position == 0)
            text += '.';
    }
    return text;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6)
        return 0;
    const std::string twoDecimals = PatternText(data, size, 2);
    const std::string threeDecimals = PatternText(data + 1, size - 1, 3);
    const std::string digit(1, data[5] % 11 == 10 ? ' ' : static_cast<char>('0' + data[5] % 11));

    const long double nominal = ParseDecimal(NominalRule(twoDecimals, "0.20"));
    Check(nominal > 0 && nominal <= 0.6L);

    const long double measured = ParseDecimal(MeasuredRule(twoDecimals));
    Check(measured >= 0 && measured <= 0.9L);

    const std::string tolerance = ToleranceRule(digit);
    Check(tolerance.size() == 1 && tolerance[0] >= '1' && tolerance[0] <= '9');

    const long double limits[][2] = {{1.2L, 2.9L}, {1.2L, 3.0L}, {2.15L, 3.1L}, {2.5L, 3.5L}};
    const auto& range = limits[data[0] % 4];
    const std::string thickness = ThicknessRule(threeDecimals, range[0], range[1]);
    Check(thickness.size() == 5 && thickness[1] == '.');
    const long double value = ParseDecimal(thickness);
    Check(value >= range[0] && value <= range[1]);
    return 0;
}
