// The text utilities of the page object "Me": identifiers for URLs, UTF-8
// coding of one-character-per-byte text, percent decoding tuned for Hungarian
// letters, substring counting, marker cutting and replacing, time differences.
//
// "The character for byte n" is the character byte n denotes in the active
// code page, so that writing it to the response sends exactly byte n.
// Functions documented to fail throw vbs::ScriptError.
#pragma once

#include <string>
#include <string_view>

namespace zezo {

std::u16string textToID(std::u16string_view data);
std::u16string utf8EncodeText(std::u16string_view text);
std::u16string utf8DecodeText(std::u16string_view text);
// Fails with 13 for a "%" not followed by a hexadecimal number.
std::u16string hungarianUrlDecode(std::u16string_view text);
// Overlapping occurrences, capped at 32767; "" matches at every position.
int16_t countOccurrences(std::u16string_view text, std::u16string_view search);
std::u16string cropBetween(std::u16string_view text, std::u16string_view startMarker,
                           std::u16string_view endMarker);
std::u16string elementContent(std::u16string_view text, std::u16string_view tagStart);
// Fails with 5 for startPos < 1 and 13 when either marker is missing.
std::u16string replaceMarkedBlock(std::u16string_view text, std::u16string_view startMarker,
                                  std::u16string_view endMarker, std::u16string_view replacement,
                                  int16_t startPos);
// "HH:MM:SS" from start to end, dates ignored; fails with 13 for a non-time.
std::u16string timeDifference(std::u16string_view startTime, std::u16string_view endTime);

// InStr(start, text, search) with the script function's rules: 1-based, 0
// when not found, when text is "" or start lies past the end; start for "".
size_t findFrom(size_t start, std::u16string_view text, std::u16string_view search);
// Replace(text, find, with): every non-overlapping occurrence, left to right.
std::u16string replaceAll(std::u16string_view text, std::u16string_view find, std::u16string_view with);

}  // namespace zezo
