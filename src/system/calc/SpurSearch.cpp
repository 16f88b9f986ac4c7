#include "system/calc/SpurSearch.h"

#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/StepRunner.h"

#include <cmath>
#include <optional>

namespace quobix::system {

namespace {

// A value computed in double and stored in single precision; beyond the
// single range it fails with Overflow.
float single(double x) { return rt::CSng(rt::checked(x)); }

std::string codedText(const char* code, const RuntimeError& e) {
    return std::string(code) + std::to_string(e.number) + "  " + e.description;
}

// The integer part of an order's magnitude, as a 16-bit order.
std::int16_t order(double x) { return rt::CInt(std::trunc(std::fabs(rt::checked(x)))); }

// The IF edges over m (a from the highest IF, b from the lowest) and the
// bounds L < -n/m < U of one search. They carry over from one step to the
// next: a step that fails leaves the value of the step before.
struct Edges {
    float a = 0, b = 0, L = 0, U = 0;
};

// The spurs found: their orders from index 1, at most kMaxSpurs.
struct Found {
    int count = 0;
    std::array<std::int16_t, kMaxSpurs + 1> m{}, n{};
    bool tooMany = false;
};

// The orders and the frequency bounds as single-precision values.
void readInputs(const SpurInputs& in, SpurState& s, SpurSearchResult& result, StepRunner& step) {
    step([&] { s.RFharmonicM = order(in.m); });
    result.mText = std::to_string(s.RFharmonicM);
    step([&] { s.LOharmonicN = order(in.n); });
    result.nText = std::to_string(s.LOharmonicN);

    step([&] { s.RFmin = single(in.rfMin); });
    step([&] { s.RFmax = single(in.rfMax); });
    step([&] { s.IFmin = single(in.ifMin); });
    step([&] { s.IFmax = single(in.ifMax); });
    step([&] { s.LOmin = single(in.loMin); });
    if (in.fixedLO)
        step([&] { s.LOmax = single(in.loMin); });
    else
        step([&] { s.LOmax = single(in.loMax); });
}

// Tries every n for one m against the bounds; false at the 401st spur.
bool tryOrders(int m, int N, const Edges& e, Found& f) {
    for (int n = -N; n <= N; ++n) {
        const float r = static_cast<float>(-static_cast<double>(n) / m);
        if (e.L < r && r < e.U) {
            if (++f.count > kMaxSpurs) return false;
            f.m[static_cast<std::size_t>(f.count)] = static_cast<std::int16_t>(m);
            f.n[static_cast<std::size_t>(f.count)] = static_cast<std::int16_t>(n);
        }
    }
    return true;
}

// Every pair of orders (m, n) whose ratio -n/m lies inside the bounds the
// RF, IF and LO ranges allow for m; negative m first.
Found searchOrders(const SpurState& s, Edges& e, StepRunner& step) {
    const int M = s.RFharmonicM;
    const int N = s.LOharmonicN;
    Found f;
    for (int m = -M; m <= -1 && !f.tooMany; ++m) {
        step([&] { e.a = single(static_cast<double>(s.IFmax) / m); });
        step([&] { e.b = single(static_cast<double>(s.IFmin) / m); });
        step([&] { e.U = single(rt::Div(static_cast<double>(s.RFmax) - e.a, s.LOmin)); });
        step([&] { e.L = single(rt::Div(static_cast<double>(s.RFmin) - e.b, s.LOmax)); });
        f.tooMany = !tryOrders(m, N, e, f);
    }
    for (int m = 1; m <= M && !f.tooMany; ++m) {
        step([&] { e.a = single(static_cast<double>(s.IFmax) / m); });
        step([&] { e.b = single(static_cast<double>(s.IFmin) / m); });
        // The least ratio: the lowest RF with the highest IF, over the LO
        // end that makes it smallest for its sign.
        if (e.a > s.RFmin)
            step([&] { e.L = single(rt::Div(static_cast<double>(s.RFmin) - e.a, s.LOmin)); });
        else
            step([&] { e.L = single(rt::Div(static_cast<double>(s.RFmin) - e.a, s.LOmax)); });
        if (e.b > s.RFmax)
            step([&] { e.U = single(rt::Div(static_cast<double>(s.RFmax) - e.b, s.LOmax)); });
        else
            step([&] { e.U = single(rt::Div(static_cast<double>(s.RFmax) - e.b, s.LOmin)); });
        f.tooMany = !tryOrders(m, N, e, f);
    }
    return f;
}

// The RF range over which each listed spur falls in the IF band as the LO
// sweeps its range.
void spurRanges(SpurState& s, Edges& e, StepRunner& step) {
    for (int i = 1; i <= s.SpurCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int m = s.SpurM[k];
        const int n = s.SpurN[k];
        const float r = static_cast<float>(-static_cast<double>(n) / m);
        step([&] { e.a = single(static_cast<double>(s.IFmax) / m); });
        step([&] { e.b = single(static_cast<double>(s.IFmin) / m); });
        const float a = e.a, b = e.b;
        const double lo = s.LOmin, hi = s.LOmax;
        float& high = s.SpurRFhigh[k];
        float& low = s.SpurRFlow[k];
        if (m > 0 && r > 0) {
            step([&] { high = single(r * hi + a); });
            step([&] { low = single(r * lo + b); });
        } else if (m > 0 && r < 0) {
            step([&] { high = single(r * lo + a); });
            step([&] { low = single(r * hi + b); });
        } else if (m > 0) {
            high = a;
            low = b;
        } else {
            step([&] { high = single(r * hi + b); });
            step([&] { low = single(r * lo + a); });
        }
    }
}

}  // namespace

SpurSearchResult FindSpurs(const SpurInputs& in, SpurState& s) {
    SpurSearchResult result;
    StepRunner step(StepPolicy::CountAndContinue);
    readInputs(in, s, result, step);

    Edges edges;
    const Found found = searchOrders(s, edges, step);
    if (auto e = step.lastFailure()) result.errorText = codedText("Error MS5/0-", *e);

    if (found.tooMany) {
        // The spurs of the last completed search stay as they were listed.
        result.end = SpurEnd::TooMany;
        return result;
    }
    s.SpurCount = static_cast<std::int16_t>(found.count);
    s.SpurM = found.m;
    s.SpurN = found.n;
    if (found.count == 0) {
        result.end = SpurEnd::NoSpurs;
        return result;
    }

    spurRanges(s, edges, step);
    if (auto e = step.lastFailure()) result.errorText = codedText("Error MS5/0-", *e);
    result.end = SpurEnd::Listed;
    return result;
}

SpurRows FillSpurRows(const SpurState& s, const std::string& decimalsText) {
    SpurRows out;
    std::optional<RuntimeError> failure;
    int decimals = 0;
    const std::optional<double> typed = ParseNumber(decimalsText);
    if (!typed) {
        failure = RuntimeError(rterr::TypeMismatch, rterr::describe(rterr::TypeMismatch));
    } else {
        try {
            decimals = rt::CInt(*typed);
            if (decimals < 0 || decimals > 15) rterr::raise(rterr::InvalidCall);
        } catch (const RuntimeError& e) {
            failure = e;
        }
    }
    const std::string pattern = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    for (int i = 1; i <= s.SpurCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A row that cannot be formatted is not listed.
        if (!failure)
            out.rows.push_back({FitNumber(s.SpurRFlow[k], pattern, kSpurCellChars),
                                FitNumber(s.SpurRFhigh[k], pattern, kSpurCellChars),
                                std::to_string(s.SpurM[k]), std::to_string(s.SpurN[k])});
        if (s.SpurRFlow[k] < 0) out.negative = true;
    }
    if (failure && s.SpurCount > 0) out.errorText = codedText("Error MS5a/0-", *failure);
    return out;
}

Verdicts SpurVerdicts(bool tooMany, bool negative, const std::string& errorText) {
    Verdicts v;
    const bool error = !errorText.empty();
    if (!tooMany && !negative && !error) v.push_back(Verdict::normal(1));
    if (tooMany) v.push_back(Verdict::warn(1, Lamp::Org, kSpursTooMany));
    if (negative) v.push_back(Verdict::warn(3, Lamp::Yel, kSpursNegative));
    if (error) v.push_back(Verdict{2, Lamp::Red, errorText, "laser.wav"});
    return v;
}

}  // namespace quobix::system
