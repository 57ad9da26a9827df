/*
 * Writes a byte count as text in bytes, KB or MB. Auto chooses the unit by size, and
 * roundedQuotient gives the fraction, rounded half to even in integer arithmetic.
 */
#include "data/file_size_text.h"

#include "vbscript/convert.h"

namespace zezo {

namespace {

// bytes / divisor to `decimals` places, half to even, in exact integers.
std::u16string roundedQuotient(int64_t bytes, int64_t divisor, int decimals) {
  int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // 128 bits keep bytes times scale from overflowing. Trace: 1536 bytes over 1024 to 3 places
  // gives numerator 1536000 and units 1500 with rest 0, so "1" and fraction 500.
  const __int128 numerator = static_cast<__int128>(bytes) * scale;
  __int128 units = numerator / divisor;
  const __int128 rest = numerator % divisor;
  if (rest * 2 > divisor || (rest * 2 == divisor && units % 2 != 0)) ++units;
  std::u16string text = vbs::formatInteger(static_cast<int64_t>(units / scale));
  int64_t fraction = static_cast<int64_t>(units % scale);
  if (fraction == 0) return text;
  std::u16string digits = vbs::formatInteger(fraction);
  // Leading zeros are restored and trailing ones dropped: fraction 5 at 3 places gives "005", and
  // 500 gives "5", so "1.5 KB".
  digits.insert(0, static_cast<size_t>(decimals) - digits.size(), u'0');
  while (digits.back() == u'0') digits.pop_back();
  return text + u"." + digits;
}

}  // namespace

std::u16string fileSizeText(int64_t bytes, SizeForm form) {
  if (form == SizeForm::Auto)
    form = bytes < 1024 ? SizeForm::Bytes : bytes < 1048576 ? SizeForm::Kilobytes : SizeForm::Megabytes;
  switch (form) {
    case SizeForm::Kilobytes: return roundedQuotient(bytes, 1024, 3) + u" KB";
    case SizeForm::Megabytes: return roundedQuotient(bytes, 1048576, 2) + u" MB";
    // Exactly 1 reads "1 Byte"; every other count, 0 included, takes "Bytes".
    default: return vbs::formatInteger(bytes) + (bytes == 1 ? u" Byte" : u" Bytes");
  }
}

}  // namespace zezo
