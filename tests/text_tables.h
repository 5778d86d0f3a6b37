#pragma once

// Checks a window's or a layer's bilingual text table: a struct made only of
// texts (`const char*` or `std::string_view`, and std::arrays of them), one
// object per language. Every text of both languages must be there (not null,
// not empty) and carry the same placeholders %1 to %9, each as many times, so
// that a text left out of one language or an argument lost in translation
// shows as the index of its entry in the struct, counted from 0 in
// declaration order (an array's texts one by one).
//
// The struct is read as its object representation: standard layout, copied
// with std::memcpy into an array of its entries. That it holds nothing but
// entries is checked when the test compiles: it must be brace-initialisable
// from exactly sizeof(Table) / sizeof(Entry) entries (an int, a bool or a
// std::string member refuses one entry, or takes the room of several).

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvane::testing {

namespace text_tables_detail {

template <class Table, class Entry, std::size_t... I>
constexpr bool InitialisableFrom(std::index_sequence<I...>)
{
    return requires { Table{(static_cast<void>(I), std::declval<Entry>())...}; };
}

template <class Entry>
std::string_view View(Entry entry)
{
    if constexpr (std::is_same_v<Entry, const char*>)
        return entry ? std::string_view(entry) : std::string_view();
    else
        return entry;
}

template <class Entry>
bool Missing(Entry entry)
{
    if constexpr (std::is_same_v<Entry, const char*>)
        return entry == nullptr || *entry == '\0';
    else
        return entry.data() == nullptr || entry.empty();
}

// How many times %1 .. %9 occur; "%%" is no placeholder.
inline std::array<int, 10> Placeholders(std::string_view text)
{
    std::array<int, 10> counts{};
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        if (text[i + 1] == '%') {
            ++i;
        } else if (text[i + 1] >= '1' && text[i + 1] <= '9') {
            ++counts[static_cast<std::size_t>(text[i + 1] - '0')];
            ++i;
        }
    }
    return counts;
}

} // namespace text_tables_detail

template <class Table, class Entry = const char*>
constexpr std::size_t kTextTableEntries = sizeof(Table) / sizeof(Entry);

// What is wrong with the two tables, one line per entry at fault: its index
// and both texts. Empty when both languages are whole and agree.
template <class Table, class Entry = const char*>
std::vector<std::string> TextTableProblems(const Table& russian, const Table& english)
{
    static_assert(std::is_same_v<Entry, const char*> || std::is_same_v<Entry, std::string_view>,
                  "a text table's entries are const char* or std::string_view");
    static_assert(std::is_standard_layout_v<Table> && std::is_trivially_copyable_v<Table>,
                  "a text table is a plain struct of texts");
    static_assert(sizeof(Table) % sizeof(Entry) == 0 && alignof(Table) == alignof(Entry),
                  "a text table holds texts only");
    constexpr std::size_t count = kTextTableEntries<Table, Entry>;
    static_assert(text_tables_detail::InitialisableFrom<Table, Entry>(std::make_index_sequence<count>{})
                      && !text_tables_detail::InitialisableFrom<Table, Entry>(std::make_index_sequence<count + 1>{}),
                  "a text table holds texts only, each an entry");

    std::array<Entry, count> ru{};
    std::array<Entry, count> en{};
    // std::string_view is trivially copyable: its bytes are the view.
    std::memcpy(static_cast<void*>(ru.data()), &russian, sizeof(Table));
    std::memcpy(static_cast<void*>(en.data()), &english, sizeof(Table));

    using text_tables_detail::Missing;
    using text_tables_detail::Placeholders;
    using text_tables_detail::View;
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < count; ++i) {
        std::string fault;
        if (Missing(ru[i]))
            fault = "no Russian text";
        else if (Missing(en[i]))
            fault = "no English text";
        else if (Placeholders(View(ru[i])) != Placeholders(View(en[i])))
            fault = "placeholders differ";
        if (!fault.empty())
            problems.push_back("entry " + std::to_string(i) + ": " + fault + ": \"" + std::string(View(ru[i]))
                               + "\" / \"" + std::string(View(en[i])) + "\"");
    }
    return problems;
}

// The problems as one text for a test's failure message.
inline std::string TextTableReport(const std::vector<std::string>& problems)
{
    std::string text;
    for (const std::string& problem : problems)
        text += problem + "\n";
    return text;
}

} // namespace korvane::testing
