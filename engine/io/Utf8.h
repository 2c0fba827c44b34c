#pragma once
#include <string>
#include <string_view>

namespace eng {

/// Length of the well-formed UTF-8 sequence at the start of text, 0 when there is none there.
size_t Utf8SequenceLength(std::string_view text);
/// Whether text is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsValidUtf8(std::string_view text);
/// text with every byte that is not part of a well-formed UTF-8 sequence replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);

}  // namespace eng
