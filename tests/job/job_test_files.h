#pragma once

// Small job files written out in the tests.

#include <QByteArray>

#include <string>

namespace korvane::job_test {

// A job file with the two required keys and then `members`, if any.
inline QByteArray File(const std::string& members = {})
{
    std::string text = R"({"format": "korvane-job", "version": 1)";
    if (!members.empty())
        text += ", " + members;
    return QByteArray::fromStdString(text + "}");
}

// `"valves": [...]` holding the given valve objects.
inline std::string Valves(const std::string& objects) { return R"("valves": [)" + objects + "]"; }

// A valve object: its place, then `rest`.
inline std::string Valve(const std::string& rest, int cylinder = 1, const char* side = "exhaust",
                         const char* valve = "I")
{
    return R"({"cylinder": )" + std::to_string(cylinder) + R"(, "side": ")" + side + R"(", "valve": ")" + valve
           + R"(", )" + rest + "}";
}

} // namespace korvane::job_test
