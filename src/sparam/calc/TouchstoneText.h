#pragma once
// The text rules of Touchstone files, without copying the text: lines, the
// comment and separator rules, fields, and the numbers in them.
//
// - Lines end at CR LF, LF or CR; they are numbered from 0. (The reader
//   ignores a UTF-8 byte-order mark at the start of the text.)
// - Blanks, TABs and commas separate fields; "!" ends the line's content; an
//   apostrophe is a field of its own, and a line whose first field is one is a
//   comment line.
// - Numbers always use "." as the decimal point, whatever the user's locale.
#include <cstddef>
#include <optional>
#include <string_view>

namespace quobix::sparam {

// The line that starts at p (before end): at most `max` of its fields are put
// into `fields`, `count` receives the number of all its fields (blanks, TABs
// and commas separate, "!" ends the content, "'" stands alone). Returns the start of the next line: past its CR LF, LF or CR,
// or end when the line runs to the end of the text.
const char* ScanLine(const char* p, const char* end, std::string_view* fields, int max, int& count);

// The data line that starts at p: the leading numbers of at most `max` of its
// fields go to `values` (as LeadingNumber reads them), `count` receives the
// number of all its fields. Returns the start of the next line, as ScanLine.
// A field that names a value that is no number or an infinity ("nan", "inf",
// "infinity", "nan(...)", any case, with or without a sign) raises Type
// mismatch (13): Type mismatch: "<field>" is not a number.
// Numbers of up to 19 digits with an exponent that keeps them exact are read
// by one exact multiplication or division (correctly rounded, so the same to
// the bit as LeadingNumber); every other field goes through LeadingNumber.
const char* ReadLineNumbers(const char* p, const char* end, double* values, int max, int& count);

// The same line walk as ScanLine for a line's first field and the count of
// its fields, eight bytes at a time where it can.
const char* CountLineFields(const char* p, const char* end, std::string_view& first, int& count);

// The leading number of a field as ReadLineNumbers reads it (the same value
// as LeadingNumber, faster for plain decimal numbers; "nan" and "inf" refused
// as there).
double FieldNumber(std::string_view field);

// Whether some line of the text is an option line (first field starting with
// "#"), found without walking every line.
bool HasOptionLine(std::string_view text);

// Whether the text starts with a UTF-16 byte-order mark (either byte order).
bool IsUtf16(std::string_view text);

// Whether a line (after any leading separators) starts with one of the
// bracketed keywords of Touchstone 2.0, in any case: "[Version]",
// "[Number of Ports]", "[Two-Port Data Order]", "[Number of Frequencies]",
// "[Number of Noise Frequencies]", "[Reference]", "[Matrix Format]",
// "[Mixed-Mode Order]", "[Begin Information]", "[End Information]",
// "[Network Data]", "[Noise Data]", "[End]".
bool IsTouchstone2Keyword(std::string_view line);

// The leading number of a field: optional sign, digits with "." as the decimal
// point, optional exponent ("E", or "D" as older tools write it); the parse stops at the first character that does
// not fit, and a field that does not start with a number gives 0. A number
// beyond double precision raises Overflow (6); one too small for it gives 0.
double LeadingNumber(std::string_view field);
// The whole field as such a number, or nullopt when anything else is in it.
std::optional<double> WholeNumber(std::string_view field);

}  // namespace quobix::sparam
