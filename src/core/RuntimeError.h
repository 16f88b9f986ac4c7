#pragma once
// Checked arithmetic. The calculators branch on failures that plain IEEE
// arithmetic would hide as inf or NaN: every checked operation below throws a
// RuntimeError carrying our error number and its description (the table in
// rterr below: 5 invalid argument, 6 overflow, 11 division by zero ...; the
// numbers appear in the program's error messages), so a procedure can catch
// failures at its boundary (or per step) and no non-finite value ever reaches
// a label, a comparison or a stored result.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace quobix {

struct RuntimeError : std::runtime_error {
    int number;
    std::string description;
    RuntimeError(int num, std::string desc)
        : std::runtime_error(desc), number(num), description(std::move(desc)) {}
};

namespace rterr {
inline constexpr int InvalidCall = 5;       // "Invalid procedure call or argument"
inline constexpr int Overflow = 6;          // "Overflow"
inline constexpr int SubscriptRange = 9;    // "Subscript out of range"
inline constexpr int DivisionByZero = 11;   // "Division by zero"
inline constexpr int TypeMismatch = 13;     // "Type mismatch"

std::string describe(int number);
[[noreturn]] void raise(int number);
}  // namespace rterr

namespace rt {
// Each returns a finite result or throws RuntimeError.
double checked(double x);                 // Overflow (6) for inf/NaN
double Div(double a, double b);           // b == 0: 11 (a != 0) or 6 (0/0)
double Pow(double base, double exponent); // negative base, fractional exponent: 5; 0^neg: 5; overflow: 6
double Sqrt(double x);                    // x < 0: 5
double Log(double x);                     // natural log, x <= 0: 5
double Exp(double x);                     // overflow: 6
double Mul(double a, double b);
double Add(double a, double b);
double Sub(double a, double b);
float CSng(double x);                     // outside single range: 6
std::int16_t CInt(double x);              // banker's rounding, outside 16 bits: 6
std::int32_t CLng(double x);              // banker's rounding, outside 32 bits: 6
// A value that must be there (a number read from text): Type mismatch (13) when it is not.
double Required(const std::optional<double>& value);
}  // namespace rt

}  // namespace quobix
