// The locale table: the regional defaults of each locale SetLocale knows.
#include "vbscript/locale.h"

#include "vbscript/text.h"

namespace vbs {

namespace {

using Names = std::u16string_view;

// The group separator of the French, Hungarian, Polish and Czech entries below.
constexpr char16_t kNoBreakSpace = 0x00A0;

// ---- English ----
constexpr Names kEnglishMonths[12] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                      u"July",    u"August",   u"September", u"October", u"November", u"December"};
// Like every month table here, 12 entries with January at index 0, as Locale::months is read.
constexpr Names kEnglishMonthsAbbrev[12] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                            u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
// Sunday at index 0, matching firstDayOfWeek, where 1 means Sunday.
constexpr Names kEnglishDays[7] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                   u"Thursday", u"Friday", u"Saturday"};
constexpr Names kEnglishDaysAbbrev[7] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};

// ---- German ----
constexpr Names kGermanMonths[12] = {u"Januar", u"Februar", u"März",      u"April",   u"Mai",      u"Juni",
                                     u"Juli",   u"August",  u"September", u"Oktober", u"November", u"Dezember"};
constexpr Names kGermanMonthsAbbrev[12] = {u"Jan", u"Feb", u"Mrz", u"Apr", u"Mai", u"Jun",
                                           u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"};
constexpr Names kGermanDays[7] = {u"Sonntag",    u"Montag",  u"Dienstag", u"Mittwoch",
                                  u"Donnerstag", u"Freitag", u"Samstag"};
constexpr Names kGermanDaysAbbrev[7] = {u"So", u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa"};

// ---- French ----
constexpr Names kFrenchMonths[12] = {u"janvier", u"février", u"mars",      u"avril",   u"mai",      u"juin",
                                     u"juillet", u"août",    u"septembre", u"octobre", u"novembre", u"décembre"};
// The abbreviations keep their trailing period, and short names such as "mars" and "août" appear
// whole.
constexpr Names kFrenchMonthsAbbrev[12] = {u"janv.", u"févr.", u"mars",  u"avr.", u"mai",  u"juin",
                                           u"juil.", u"août",  u"sept.", u"oct.", u"nov.", u"déc."};
constexpr Names kFrenchDays[7] = {u"dimanche", u"lundi",    u"mardi", u"mercredi",
                                  u"jeudi",    u"vendredi", u"samedi"};
constexpr Names kFrenchDaysAbbrev[7] = {u"dim.", u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam."};

// ---- Italian ----
constexpr Names kItalianMonths[12] = {u"gennaio", u"febbraio", u"marzo",     u"aprile",  u"maggio",   u"giugno",
                                      u"luglio",  u"agosto",   u"settembre", u"ottobre", u"novembre", u"dicembre"};
constexpr Names kItalianMonthsAbbrev[12] = {u"gen", u"feb", u"mar", u"apr", u"mag", u"giu",
                                            u"lug", u"ago", u"set", u"ott", u"nov", u"dic"};
constexpr Names kItalianDays[7] = {u"domenica", u"lunedì",  u"martedì", u"mercoledì",
                                   u"giovedì",  u"venerdì", u"sabato"};
constexpr Names kItalianDaysAbbrev[7] = {u"dom", u"lun", u"mar", u"mer", u"gio", u"ven", u"sab"};

// ---- Spanish ----
constexpr Names kSpanishMonths[12] = {u"enero", u"febrero", u"marzo",      u"abril",   u"mayo",      u"junio",
                                      u"julio", u"agosto",  u"septiembre", u"octubre", u"noviembre", u"diciembre"};
constexpr Names kSpanishMonthsAbbrev[12] = {u"ene", u"feb", u"mar", u"abr", u"may", u"jun",
                                            u"jul", u"ago", u"sep", u"oct", u"nov", u"dic"};
constexpr Names kSpanishDays[7] = {u"domingo", u"lunes",   u"martes", u"miércoles",
                                   u"jueves",  u"viernes", u"sábado"};
constexpr Names kSpanishDaysAbbrev[7] = {u"dom", u"lun", u"mar", u"mié", u"jue", u"vie", u"sáb"};

// ---- Hungarian ----
constexpr Names kHungarianMonths[12] = {u"január",    u"február", u"március",  u"április",
                                        u"május",     u"június",  u"július",   u"augusztus",
                                        u"szeptember", u"október", u"november", u"december"};
constexpr Names kHungarianMonthsAbbrev[12] = {u"jan.", u"febr.", u"márc.",  u"ápr.", u"máj.", u"jún.",
                                              u"júl.", u"aug.",  u"szept.", u"okt.", u"nov.", u"dec."};
constexpr Names kHungarianDays[7] = {u"vasárnap",  u"hétfő",  u"kedd",    u"szerda",
                                     u"csütörtök", u"péntek", u"szombat"};
// Hungarian uses one- to three-letter day abbreviations.
constexpr Names kHungarianDaysAbbrev[7] = {u"V", u"H", u"K", u"Sze", u"Cs", u"P", u"Szo"};

// ---- Polish ----
constexpr Names kPolishMonths[12] = {u"styczeń", u"luty",     u"marzec",    u"kwiecień",
                                     u"maj",     u"czerwiec", u"lipiec",    u"sierpień",
                                     u"wrzesień", u"październik", u"listopad", u"grudzień"};
// The Polish genitive forms fill the monthsGenitive slot of kPolish; locales without such a table
// repeat their plain month names there.
constexpr Names kPolishMonthsGenitive[12] = {u"stycznia", u"lutego",    u"marca",       u"kwietnia",
                                             u"maja",     u"czerwca",   u"lipca",       u"sierpnia",
                                             u"września", u"października", u"listopada", u"grudnia"};
constexpr Names kPolishMonthsAbbrev[12] = {u"sty", u"lut", u"mar", u"kwi", u"maj", u"cze",
                                           u"lip", u"sie", u"wrz", u"paź", u"lis", u"gru"};
constexpr Names kPolishDays[7] = {u"niedziela", u"poniedziałek", u"wtorek", u"środa",
                                  u"czwartek",  u"piątek",       u"sobota"};
constexpr Names kPolishDaysAbbrev[7] = {u"N", u"Pn", u"Wt", u"Śr", u"Cz", u"Pt", u"So"};

// ---- Czech ----
constexpr Names kCzechMonths[12] = {u"leden",    u"únor",  u"březen", u"duben", u"květen",   u"červen",
                                    u"červenec", u"srpen", u"září",   u"říjen", u"listopad", u"prosinec"};
// The Czech genitive forms, used in the monthsGenitive slot of kCzech.
constexpr Names kCzechMonthsGenitive[12] = {u"ledna",    u"února",  u"března", u"dubna", u"května",    u"června",
                                            u"července", u"srpna",  u"září",   u"října", u"listopadu", u"prosince"};
constexpr Names kCzechMonthsAbbrev[12] = {u"led", u"úno", u"bře", u"dub", u"kvě", u"čvn",
                                          u"čvc", u"srp", u"zář", u"říj", u"lis", u"pro"};
constexpr Names kCzechDays[7] = {u"neděle",  u"pondělí", u"úterý", u"středa",
                                 u"čtvrtek", u"pátek",   u"sobota"};
constexpr Names kCzechDaysAbbrev[7] = {u"ne", u"po", u"út", u"st", u"čt", u"pá", u"so"};

// ---- Japanese ----
constexpr Names kJapaneseMonths[12] = {u"1月", u"2月", u"3月", u"4月",  u"5月",  u"6月",
                                       u"7月", u"8月", u"9月", u"10月", u"11月", u"12月"};
// No Japanese month abbreviation table exists; kJapanese puts kJapaneseMonths in all three month
// slots.
constexpr Names kJapaneseDays[7] = {u"日曜日", u"月曜日", u"火曜日", u"水曜日", u"木曜日", u"金曜日", u"土曜日"};
constexpr Names kJapaneseDaysAbbrev[7] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};

using enum DateOrder;

// Positional, in Locale's field order: LCID 1033, decimal '.', group ',' every 3 digits, 2 default
// digits, negativeNumber 1 ("-1.1"), "$" with 2 digits and currency forms 0 and 0, then the
// patterns, '/' and month-day-year order, the name tables, and firstDayOfWeek and firstWeekOfYear
// both 1.
constexpr Locale kEnglishUS{
    1033, u"en-US", u'.', u',', 3, 2, 1, u"$", 2, 0, 0,
    u"M/d/yyyy", u"dddd, MMMM d, yyyy", u"h:mm:ss tt", u"AM", u"PM", u'/', MonthDayYear,
    kEnglishMonths, kEnglishMonthsAbbrev, kEnglishMonths, kEnglishDays, kEnglishDaysAbbrev, 1, 1};
// Same numbers and names as en-US, but negative currency form 1, day-month-year order, 24-hour
// time, and weeks starting on Monday (2) with the first four-day week as week 1.
constexpr Locale kEnglishGB{
    2057, u"en-GB", u'.', u',', 3, 2, 1, u"£", 2, 0, 1,
    u"dd/MM/yyyy", u"dd MMMM yyyy", u"HH:mm:ss", u"AM", u"PM", u'/', DayMonthYear,
    kEnglishMonths, kEnglishMonthsAbbrev, kEnglishMonths, kEnglishDays, kEnglishDaysAbbrev, 2, 2};
// ',' is the decimal and '.' the group separator, the reverse of en-US; the symbol follows the
// amount with a space (positive form 3) and negatives use form 8.
constexpr Locale kGerman{
    1031, u"de-DE", u',', u'.', 3, 2, 1, u"€", 2, 3, 8,
    u"dd.MM.yyyy", u"dddd, d. MMMM yyyy", u"HH:mm:ss", u"", u"", u'.', DayMonthYear,
    kGermanMonths, kGermanMonthsAbbrev, kGermanMonths, kGermanDays, kGermanDaysAbbrev, 2, 2};
constexpr Locale kFrench{
    1036, u"fr-FR", u',', kNoBreakSpace, 3, 2, 1, u"€", 2, 3, 8,
    u"dd/MM/yyyy", u"dddd d MMMM yyyy", u"HH:mm:ss", u"", u"", u'/', DayMonthYear,
    kFrenchMonths, kFrenchMonthsAbbrev, kFrenchMonths, kFrenchDays, kFrenchDaysAbbrev, 2, 2};
// Italian puts the symbol before the amount with a space (positive form 2), and negatives use form
// 9.
constexpr Locale kItalian{
    1040, u"it-IT", u',', u'.', 3, 2, 1, u"€", 2, 2, 9,
    u"dd/MM/yyyy", u"dddd d MMMM yyyy", u"HH:mm:ss", u"", u"", u'/', DayMonthYear,
    kItalianMonths, kItalianMonthsAbbrev, kItalianMonths, kItalianDays, kItalianDaysAbbrev, 2, 2};
// The quoted ' de ' parts of the long date are literal text between the day, month and year.
constexpr Locale kSpanish{
    3082, u"es-ES", u',', u'.', 3, 2, 1, u"€", 2, 3, 8,
    u"dd/MM/yyyy", u"dddd, d' de 'MMMM' de 'yyyy", u"H:mm:ss", u"", u"", u'/', DayMonthYear,
    kSpanishMonths, kSpanishMonthsAbbrev, kSpanishMonths, kSpanishDays, kSpanishDaysAbbrev, 2, 2};
// Year-month-day order with '.' between the numbers and after the day, as in "yyyy.MM.dd.".
constexpr Locale kHungarian{
    1038, u"hu-HU", u',', kNoBreakSpace, 3, 2, 1, u"Ft", 2, 3, 8,
    u"yyyy.MM.dd.", u"yyyy. MMMM d.", u"H:mm:ss", u"de.", u"du.", u'.', YearMonthDay,
    kHungarianMonths, kHungarianMonthsAbbrev, kHungarianMonths, kHungarianDays, kHungarianDaysAbbrev, 2, 2};
// The only entry with '-' as the date separator.
constexpr Locale kPolish{
    1045, u"pl-PL", u',', kNoBreakSpace, 3, 2, 1, u"zł", 2, 3, 8,
    u"yyyy-MM-dd", u"d MMMM yyyy", u"HH:mm:ss", u"", u"", u'-', YearMonthDay,
    kPolishMonths, kPolishMonthsAbbrev, kPolishMonthsGenitive, kPolishDays, kPolishDaysAbbrev, 2, 2};
constexpr Locale kCzech{
    1029, u"cs-CZ", u',', kNoBreakSpace, 3, 2, 1, u"Kč", 2, 3, 8,
    u"d.M.yyyy", u"d. MMMM yyyy", u"H:mm:ss", u"dop.", u"odp.", u'.', DayMonthYear,
    kCzechMonths, kCzechMonthsAbbrev, kCzechMonthsGenitive, kCzechDays, kCzechDaysAbbrev, 2, 2};
// Japanese money shows no decimals (currencyDigits 0); the long date puts quoted 年, 月 and 日 after
// the year, month and day.
constexpr Locale kJapanese{
    1041, u"ja-JP", u'.', u',', 3, 2, 1, u"¥", 0, 0, 1,
    u"yyyy/MM/dd", u"yyyy'年'M'月'd'日'", u"H:mm:ss", u"午前", u"午後", u'/', YearMonthDay,
    kJapaneseMonths, kJapaneseMonths, kJapaneseMonths, kJapaneseDays, kJapaneseDaysAbbrev, 1, 1};

// Both findLocale overloads and allLocales read this array, so a locale is found only once it is
// listed here; findLocale returns the first match.
constexpr const Locale* kLocales[] = {&kEnglishUS, &kEnglishGB, &kGerman,  &kFrench, &kItalian,
                                      &kSpanish,   &kHungarian, &kPolish, &kCzech,  &kJapanese};

}  // namespace

namespace detail {
// Both pointers hold address constants, so they are set before any dynamic initialiser in the
// program runs.
const Locale* currentLocale = &kEnglishUS;
const Locale* defaultLocale = &kEnglishUS;
}  // namespace detail

const Locale& englishUS() { return kEnglishUS; }

// Ten entries, in the order of kLocales.
std::span<const Locale* const> allLocales() { return kLocales; }

// A linear search by LCID, returning nullptr when no entry matches.
const Locale* findLocale(int32_t lcid) {
  for (const Locale* l : kLocales)
    if (l->lcid == lcid) return l;
  return nullptr;
}

const Locale* findLocale(std::u16string_view tagOrNumber) {
  // A tag match is tried first, comparing folded forms, so "DE-de" finds the German entry.
  const std::u16string folded = foldName(tagOrNumber);
  for (const Locale* l : kLocales)
    if (foldName(l->tag) == folded) return l;
  // Only U+0020 is trimmed; tabs and other blanks make the text fail the digit check.
  std::u16string_view digits = tagOrNumber;
  while (!digits.empty() && digits.front() == u' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == u' ') digits.remove_suffix(1);
  // At most nine digits keeps the value below 10^9, inside int32_t, so the accumulation below
  // cannot overflow.
  if (digits.empty() || digits.size() > 9) return nullptr;
  int32_t lcid = 0;
  for (char16_t c : digits) {
    // Any non-digit gives nullptr, so "+1033" and "10 33" fail, while "  1031 " yields 1031.
    if (c < u'0' || c > u'9') return nullptr;
    lcid = lcid * 10 + (c - u'0');
  }
  // A well-formed number that no entry carries still returns nullptr.
  return findLocale(lcid);
}

}  // namespace vbs
