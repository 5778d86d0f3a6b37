#pragma once

// A shim set as JSON, the same in a set file (.korvane-shims) and in a job
// made with the set: {"name", "diameter", "shims": [{"number", "thickness",
// "partNumber"}]}. Numbers are JSON numbers, thicknesses texts of up to three
// decimals ("1.225"), the part number a text, left out when there is none.

#include "core/shim_set.h"

#include <QByteArray>
#include <QJsonValue>

#include <string>
#include <variant>

namespace korvane {

// Keys of a shim set object, in the writer's order.
namespace shim_set_words {
inline constexpr const char* kName = "name";
inline constexpr const char* kDiameter = "diameter";
inline constexpr const char* kShims = "shims";
inline constexpr const char* kNumber = "number";
inline constexpr const char* kThickness = "thickness";
inline constexpr const char* kPartNumber = "partNumber";
} // namespace shim_set_words

// The set the value holds, checked whole (ShimSetProblemOf), or the first
// problem, its key under `path` ("shimSet.shims[2].thickness"; the bare key
// when `path` is empty). `json` is the text the value was read from, in
// which it lies at `path`: a number the problem names is shown as written
// there.
std::variant<ShimSet, ShimSetProblem> ShimSetFromJson(const QJsonValue& value, const std::string& path,
                                                      const QByteArray& json);

// The set as a JSON object: its three members one to a line, each shim one
// object on one line, `indent` blanks before the members' lines (the closing
// brace two fewer). No newline after the closing brace.
std::string ShimSetJsonText(const ShimSet& set, int indent);

} // namespace korvane
