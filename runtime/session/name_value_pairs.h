#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cvm {

struct NameValuePair
{
    std::string name;
    std::string value;
};

/// The trimmed pairs of a text such as "Cache=0, Simulate = 1", in the order written. What is not a pair is skipped;
/// of two pairs with the very same name only the later counts.
std::vector<NameValuePair> ParseNameValuePairs(std::string_view text);

} // namespace cvm
