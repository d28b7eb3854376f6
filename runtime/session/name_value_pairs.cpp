#include "runtime/session/name_value_pairs.h"

#include "platform/text.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace cvm {

// Finds the matches of [^,=]+=[^,=]+ by hand: std::regex recurses once for each character, and a client's string can
// be long enough to overflow the stack.
std::vector<NameValuePair> ParseNameValuePairs(std::string_view text)
{
    const std::wstring wide = Widen(text);
    std::wstring_view rest = wide;
    const auto takeWord = [&] {
        const std::wstring_view word = rest.substr(0, rest.find_first_of(L",="));
        rest.remove_prefix(word.size());
        return word;
    };

    std::vector<std::pair<std::wstring_view, std::wstring_view>> matches;
    for (std::wstring_view name = takeWord(); !rest.empty();) {
        const bool joined = rest.front() == L'=' && !name.empty();
        rest.remove_prefix(1);
        const std::wstring_view word = takeWord();
        if (joined && !word.empty()) {
            matches.emplace_back(Trim(name), Trim(word));
            name = {};
        } else {
            name = word;
        }
    }

    std::vector<NameValuePair> pairs;
    std::set<std::wstring_view> seen;
    for (const auto& [name, value] : matches | std::views::reverse) {
        if (seen.insert(name).second)
            pairs.push_back({Narrow(name), Narrow(value)});
    }
    std::ranges::reverse(pairs);
    return pairs;
}

} // namespace cvm
