#pragma once
// UTF-8 checks shared by the text readers.
#include <cstddef>
#include <string>
#include <string_view>

namespace Utf8 {

// The text with every malformed sequence replaced by U+FFFD (one per maximal invalid
// subpart, as .NET and the Unicode standard recommend).
std::string Sanitize(std::string_view bytes);

// Number of code points (an ill-formed byte counts as one).
std::size_t Length(std::string_view text);

} // namespace Utf8
