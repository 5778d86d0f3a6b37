#pragma once

// What each kind of pattern field makes of the text the user left in it.
// Pure text rules over the field's full text, blanks included; each returns
// the text to write back into the field. Standard library only.

#include <cstddef>
#include <string>

namespace korvane {

// Turns every blank among the first `positions` characters into "0", in
// place; characters further on are left as they are.
std::string BlankRepair(std::string text, std::size_t positions);

// Lays a number's text into a d.dd / d.ddd pattern: the digit before the
// point first, then the decimals in order; decimal places the text does not
// fill stay blank, decimals beyond the pattern are dropped.
// "2.9",3 -> "2.9  "; "3",3 -> "3.   "; "1.275",3 -> "1.275".
std::string LayIntoPattern(const std::string& numberText, int decimals);

// Nominal clearance (d.dd): blanks become "0"; then 0 and anything above
// 0.6 mm fall back to `resetText`.
std::string NominalRule(const std::string& text, const std::string& resetText);

// Tolerance digit (d): a cleared field reads 3, a 0 reads 1.
std::string ToleranceRule(const std::string& text);

// Measured clearance (d.dd): blanks become "0"; anything above 0.9 mm is
// held at "0.90".
std::string MeasuredRule(const std::string& text);

// Installed thickness (d.ddd): blanks become "0"; then the value is held
// inside the catalogue's limits (both inclusive), a limit being written the
// way a computed value is (LayIntoPattern), so it may carry blanks.
std::string ThicknessRule(const std::string& text, long double minThickness,
                          long double maxThickness);

// What a thickness field shows for a computed thickness, e.g. a shim picked
// by its number.
std::string ThicknessText(long double thickness);

} // namespace korvane
