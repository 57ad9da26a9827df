// Numbers as text and text as numbers, with the separators, money forms and
// negative forms of a locale.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/locale.h"

namespace vbs {

namespace {

// A finite nonzero number as significant digits: the first digit has the
// weight 10^exponent.
struct Digits {
  char digit[32];
  int count = 0;
  int exponent = 0;
  bool negative = false;
};

template <typename Float>
Digits significantDigits(Float value, int significant) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
  Digits d;
  const char* p = buf;
  if (*p == '-') { d.negative = true; ++p; }
  for (; p < res.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digit[d.count++] = *p;
  int exponent = 0;
  if (p < res.ptr) std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exponent);
  d.exponent = exponent;
  while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
  return d;
}

void appendExponent(ustring& out, int exponent) {
  out += u'E';
  out += exponent < 0 ? u'-' : u'+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += u'0';
  for (char c : std::to_string(magnitude)) out += static_cast<char16_t>(c);
}

// Plain notation while the number fits `positions` digit positions,
// otherwise d.dddE+XX.
ustring layout(const Digits& d, int positions, char16_t decimal) {
  ustring out;
  if (d.negative) out += u'-';
  const bool plain = d.exponent >= 0 ? d.exponent < positions
                                     : (-d.exponent - 1) + d.count <= positions;
  if (!plain) {
    out += static_cast<char16_t>(d.digit[0]);
    if (d.count > 1) {
      out += decimal;
      for (int i = 1; i < d.count; ++i) out += static_cast<char16_t>(d.digit[i]);
    }
    appendExponent(out, d.exponent);
    return out;
  }
  if (d.exponent < 0) {
    out += u'0';
    out += decimal;
    out.append(static_cast<size_t>(-d.exponent - 1), u'0');
    for (int i = 0; i < d.count; ++i) out += static_cast<char16_t>(d.digit[i]);
    return out;
  }
  for (int i = 0; i <= d.exponent; ++i) out += i < d.count ? static_cast<char16_t>(d.digit[i]) : u'0';
  if (d.count > d.exponent + 1) {
    out += decimal;
    for (int i = d.exponent + 1; i < d.count; ++i) out += static_cast<char16_t>(d.digit[i]);
  }
  return out;
}

template <typename Float>
ustring formatFloat(Float value, int significant, char16_t decimal) {
  if (value == 0) return u"0";  // also negative zero
  if (std::isnan(value)) return u"NaN";
  if (std::isinf(value)) return value < 0 ? u"-Infinity" : u"Infinity";
  return layout(significantDigits(value, significant), significant, decimal);
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// "&H..." / "&O..." after the '&': wraps like the literals (&HFFFF = -1,
// &H10000 = 65536, &HFFFFFFFF = -1).
std::optional<double> parseRadix(ustring_view text) {
  if (text.empty()) return std::nullopt;
  const char16_t kind = text[0];
  const int radix = (kind == u'H' || kind == u'h') ? 16 : (kind == u'O' || kind == u'o') ? 8 : 0;
  if (radix == 0 || text.size() == 1) return std::nullopt;
  uint64_t value = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    const int digit = hexValue(text[i]);
    if (digit < 0 || digit >= radix) return std::nullopt;
    value = value * radix + digit;
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (value <= 0xFFFF) return static_cast<double>(static_cast<int16_t>(value));
  return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

}  // namespace

namespace {

bool isSpace(char16_t c) { return c == u' '; }

ustring_view trimSpaces(ustring_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The locale's currency symbol where the locale writes it (before or after
// the number), with the spaces around it, removed.
ustring_view withoutCurrency(ustring_view text, const Locale& loc) {
  const ustring_view symbol = loc.currency;
  const bool before = loc.positiveCurrency == 0 || loc.positiveCurrency == 2;
  if (before && text.starts_with(symbol)) {
    text.remove_prefix(symbol.size());
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  } else if (!before && text.ends_with(symbol)) {
    text.remove_suffix(symbol.size());
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  }
  return text;
}

}  // namespace

namespace {

// A number as text, read: its sign, and either the digits after & of a radix
// form or the decimal number in the form from_chars reads (digits, '.', 'e',
// exponent).
struct ScannedNumber {
  bool negative = false;
  bool radix = false;
  ustring_view radixText;
  std::string ascii;
};

// Fills n (fresh) from text; false when text is no number.
// Inlined into both callers: parseNumber is on the path of every text read
// as a number.
[[gnu::always_inline]] inline bool scanNumber(ustring_view text, const Locale& loc, bool groups,
                                              ScannedNumber& n) {
  text = trimSpaces(text);
  if (text.empty()) return false;

  if (text.size() >= 2 && text.front() == u'(' && text.back() == u')') {
    // Accounting form: (12) is -12.
    n.negative = true;
    text = text.substr(1, text.size() - 2);
  } else if (text.front() == u'-' || text.front() == u'+') {
    n.negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  text = withoutCurrency(text, loc);
  if (text.empty()) return false;

  if (text.front() == u'&') {
    n.radix = true;
    n.radixText = text.substr(1);
    return true;
  }

  // A group separator that is a no-break space is also typed as a space.
  auto isGroup = [&](char16_t c) {
    return groups && (c == loc.group || (loc.group == 0x00A0 && c == u' '));
  };
  std::string& ascii = n.ascii;
  ascii.reserve(text.size());
  size_t i = 0;
  bool mantissaDigits = false;
  while (i < text.size() && (isDigit(text[i]) || (mantissaDigits && isGroup(text[i])))) {
    if (isDigit(text[i])) {
      ascii += static_cast<char>(text[i]);
      mantissaDigits = true;
    }
    ++i;
  }
  if (i < text.size() && text[i] == loc.decimal) {
    ascii += '.';
    ++i;
    while (i < text.size() && isDigit(text[i])) {
      ascii += static_cast<char>(text[i++]);
      mantissaDigits = true;
    }
  }
  if (!mantissaDigits) return false;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
    ascii += 'e';
    ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ascii += static_cast<char>(text[i++]);
    if (i >= text.size() || !isDigit(text[i])) return false;
    while (i < text.size() && isDigit(text[i])) ascii += static_cast<char>(text[i++]);
  }
  return i == text.size();
}

}  // namespace

std::optional<double> parseNumber(ustring_view text, const Locale& loc, bool groups) {
  // The common case, a short plain number ("7", "-12.5"), read without
  // building the text from_chars takes: up to 15 digits are exact in a
  // double, and dividing by an exact power of ten rounds correctly.
  if (!text.empty() && text.size() <= 16) {
    static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool minus = text[0] == u'-';
    size_t i = minus ? 1 : 0;
    uint64_t digits = 0;
    int count = 0, decimals = -1;
    for (; i < text.size(); ++i) {
      if (isDigit(text[i])) {
        digits = digits * 10 + (text[i] - u'0');
        ++count;
        if (decimals >= 0) ++decimals;
      } else if (text[i] == loc.decimal && decimals < 0) {
        decimals = 0;
      } else {
        break;
      }
    }
    if (i == text.size() && count > 0) {
      const double value = static_cast<double>(digits) / kPowers[decimals > 0 ? decimals : 0];
      return minus ? -value : value;
    }
  }
  ScannedNumber n;
  if (!scanNumber(text, loc, groups, n)) return std::nullopt;
  if (n.radix) {
    std::optional<double> v = parseRadix(n.radixText);
    if (v && n.negative) *v = -*v;
    return v;
  }
  const std::string& ascii = n.ascii;
  double value = 0;
  auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large overflows (the caller raises 6); too small is zero.
    const bool huge = ascii.find('e') != std::string::npos && ascii[ascii.find('e') + 1] != '-';
    value = huge ? HUGE_VAL : 0.0;
  } else if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size()) {
    return std::nullopt;
  }
  return n.negative ? -value : value;
}

std::optional<int64_t> parseCurrencyExact(ustring_view text, const Locale& loc) {
  ScannedNumber n;
  if (!scanNumber(text, loc, true, n) || n.radix || n.ascii.find('e') != std::string::npos)
    return std::nullopt;
  // Digits straight into the scaled integer: a double holds only 15 or 16 of
  // the 19 digits a Currency has. Past the fourth decimal, half to even.
  const std::string& ascii = n.ascii;
  const size_t point = std::min(ascii.find('.'), ascii.size());
  constexpr uint64_t kLimit = uint64_t{1} << 63;  // magnitude of the most negative value
  uint64_t scaled = 0;
  auto push = [&](char c) {
    if (scaled > (kLimit - (c - '0')) / 10) return false;
    scaled = scaled * 10 + (c - '0');
    return true;
  };
  for (size_t i = 0; i < point; ++i)
    if (!push(ascii[i])) return std::nullopt;
  size_t i = point + 1;
  for (int decimals = 0; decimals < 4; ++decimals, ++i)
    if (!push(i < ascii.size() ? ascii[i] : '0')) return std::nullopt;
  if (i < ascii.size()) {
    const bool above = ascii[i] > '5' ||
                       (ascii[i] == '5' && ascii.find_first_not_of('0', i + 1) != std::string::npos);
    const bool half = ascii[i] == '5' && !above;
    if (above || (half && scaled % 2 == 1)) {
      if (scaled == kLimit) return std::nullopt;
      ++scaled;
    }
  }
  if (scaled == kLimit) {
    if (!n.negative) return std::nullopt;
    return INT64_MIN;
  }
  const int64_t v = static_cast<int64_t>(scaled);
  return n.negative ? -v : v;
}

ustring formatDouble(double d, const Locale& loc) { return formatFloat(d, 15, loc.decimal); }

ustring formatSingle(float f, const Locale& loc) { return formatFloat(f, 7, loc.decimal); }

ustring formatInteger(int64_t n) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, n);
  return ustring(buf, res.ptr);
}

ustring formatCurrency(int64_t scaled, const Locale& loc) {
  const bool negative = scaled < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude / 10000);
  ustring out;
  if (negative) out += u'-';
  out.append(buf, res.ptr);
  unsigned fraction = static_cast<unsigned>(magnitude % 10000);
  if (fraction != 0) {
    out += loc.decimal;
    for (unsigned weight = 1000; fraction != 0; weight /= 10) {
      out += static_cast<char16_t>(u'0' + fraction / weight);
      fraction %= weight;
    }
  }
  return out;
}

namespace {

// The forms of a negative number ('n' the digits), of positive money and of
// negative money ('$' the symbol), in the numbering of the regional settings.
constexpr std::u16string_view kNegativeNumberForms[] = {u"(n)", u"-n", u"- n", u"n-", u"n -"};
constexpr std::u16string_view kPositiveCurrencyForms[] = {u"$n", u"n$", u"$ n", u"n $"};
constexpr std::u16string_view kNegativeCurrencyForms[] = {
    u"($n)", u"-$n", u"$-n", u"$n-", u"(n$)", u"-n$", u"n-$", u"n$-",
    u"-n $", u"-$ n", u"n $-", u"$ n-", u"$ -n", u"n- $", u"($ n)", u"(n $)"};

ustring fillForm(std::u16string_view form, const ustring& number, std::u16string_view symbol) {
  ustring out;
  for (char16_t c : form) {
    if (c == u'n') out += number;
    else if (c == u'$') out += symbol;
    else out += c;
  }
  return out;
}

// The digits of |value| rounded half away from zero to `digits` places,
// grouped and with the locale's decimal separator; negative tells whether
// anything non-zero is left of a negative value.
ustring styledDigits(const Digits* source, int digits, bool showLeadingZero, bool group,
                     const Locale& loc, bool& negative) {
  // The magnitude as decimal digits scaled by 10^digits; source is null for
  // zero.
  std::string scaled;
  negative = false;
  if (source) {
    const Digits& d = *source;
    negative = d.negative;
    const int top = d.exponent > 0 ? d.exponent : 0;
    for (int weight = top; weight >= -digits; --weight) {
      const int index = d.exponent - weight;
      scaled += (index >= 0 && index < d.count) ? d.digit[index] : '0';
    }
    const int next = d.exponent + digits + 1;  // index of the first dropped digit
    if (next >= 0 && next < d.count && d.digit[next] >= '5') {
      int k = static_cast<int>(scaled.size()) - 1;
      while (k >= 0 && scaled[k] == '9') scaled[k--] = '0';
      if (k >= 0) ++scaled[k];
      else scaled.insert(scaled.begin(), '1');
    }
  } else {
    scaled.assign(static_cast<size_t>(digits) + 1, '0');
  }
  if (scaled.find_first_not_of('0') == std::string::npos) negative = false;

  std::string whole = scaled.substr(0, scaled.size() - digits);
  const std::string fraction = scaled.substr(scaled.size() - digits);
  const size_t firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? (showLeadingZero ? "0" : "") : whole.substr(firstNonZero);

  ustring number;
  const size_t size = loc.groupSize;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (group && i > 0 && (whole.size() - i) % size == 0) number += loc.group;
    number += static_cast<char16_t>(whole[i]);
  }
  if (digits > 0) {
    number += loc.decimal;
    for (char c : fraction) number += static_cast<char16_t>(c);
  }
  return number;
}

}  // namespace

namespace {

ustring formatStyled(const Digits* value, NumberStyle style, int digits, int leadingDigit,
                     int parensForNegative, int groupDigits, const Locale& loc) {
  const bool money = style == NumberStyle::Currency;
  if (digits == -1) digits = money ? loc.currencyDigits : loc.digits;
  bool negative;
  ustring number = styledDigits(value, digits, leadingDigit != 0, groupDigits != 0, loc, negative);
  if (style == NumberStyle::Percent) number += u'%';

  // Negative values take the locale's form; asking for parentheses puts the
  // positive form in them, refusing them turns "(n)" forms into "-n".
  std::u16string_view form;
  if (money) {
    const std::u16string_view positive = kPositiveCurrencyForms[loc.positiveCurrency];
    if (!negative) return fillForm(positive, number, loc.currency);
    form = kNegativeCurrencyForms[loc.negativeCurrency];
    if (parensForNegative == -1) return u"(" + fillForm(positive, number, loc.currency) + u")";
    if (parensForNegative == 0 && form.front() == u'(') return u"-" + fillForm(positive, number, loc.currency);
    return fillForm(form, number, loc.currency);
  }
  if (!negative) return number;
  form = kNegativeNumberForms[loc.negativeNumber];
  if (parensForNegative == -1) return u"(" + number + u")";
  if (parensForNegative == 0 && form.front() == u'(') return u"-" + number;
  return fillForm(form, number, {});
}

}  // namespace

ustring formatNumberStyled(double value, NumberStyle style, int digits, int leadingDigit,
                           int parensForNegative, int groupDigits, const Locale& loc) {
  // More digits than any double carries would only build a huge string.
  if (digits < -1 || digits > 255) raise(errInvalidCall);
  if (style == NumberStyle::Percent) value *= 100;
  if (!std::isfinite(value)) raise(errOverflow);
  // From the 15 significant digits the number displays with, so that 1.005
  // rounds like the 1.005 a reader sees.
  Digits d;
  if (value != 0) d = significantDigits(value, 15);
  return formatStyled(value != 0 ? &d : nullptr, style, digits, leadingDigit, parensForNegative,
                      groupDigits, loc);
}

ustring formatCurrencyStyled(int64_t scaled, NumberStyle style, int digits, int leadingDigit,
                             int parensForNegative, int groupDigits, const Locale& loc) {
  if (digits < -1 || digits > 255) raise(errInvalidCall);
  // All of its up to 19 digits: a double would round the largest amounts.
  Digits d;
  if (scaled != 0) {
    d.negative = scaled < 0;
    const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    auto res = std::to_chars(d.digit, d.digit + sizeof d.digit, magnitude);
    d.count = static_cast<int>(res.ptr - d.digit);
    d.exponent = d.count - 1 - 4 + (style == NumberStyle::Percent ? 2 : 0);
    while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
  }
  return formatStyled(scaled != 0 ? &d : nullptr, style, digits, leadingDigit, parensForNegative,
                      groupDigits, loc);
}

}  // namespace vbs
