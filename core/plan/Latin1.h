// The plan keeps its texts one byte a character (Latin-1); what leaves the program for other
// programs (JSON, CSV) is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace korvela {

// A plan text as UTF-8: every byte is the code point of the same number.
std::string latin1ToUtf8(std::string_view text);

}  // namespace korvela
