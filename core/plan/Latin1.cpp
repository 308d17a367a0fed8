#include "plan/Latin1.h"

namespace korvela {

std::string latin1ToUtf8(std::string_view text) {
    // Below 0x80 one UTF-8 byte, above it two.
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out.push_back(c);
        } else {
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

}  // namespace korvela
