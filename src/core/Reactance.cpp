#include "core/Reactance.h"

#include "core/FirstFailureEnds.h"
#include "core/Globals.h"
#include "core/MathFunctions.h"
#include "core/RuntimeError.h"
#include "core/platform/MessageBox.h"

#include <string>

namespace quobix {
namespace {

constexpr double TwoPi = 2.0 * Pi;

// Evaluates one formula; a failure gets the formulas' own box and gives 0.
template <class Formula>
double evaluate(Formula formula) {
    try {
        return formula();
    } catch (const RuntimeError& e) {
        const platform::MessageRequest box{
            "Sys Error #" + std::to_string(e.number) + "  " + e.description + "\r\rCheck input data.",
            platform::MsgButtons::OK, platform::MsgIcon::Exclamation, "Unexpected math error.", std::nullopt};
        ReportOrEndAction(e, {"ding.wav", box});
        return 0.0;
    }
}

// 1 / (2 pi a b) and a / (2 pi b), 2 pi first, then the product, then the quotient.
double inverseOfProduct(double a, double b) {
    return evaluate([&] { return rt::Div(1.0, rt::Mul(rt::Mul(TwoPi, a), b)); });
}
double quotientOver(double a, double b) {
    return evaluate([&] { return rt::Div(rt::checked(a), rt::Mul(TwoPi, b)); });
}

// 10^(lossDB / 10) - 1, through the platform's power operator.
double lossFactor(double lossDB) { return rt::Sub(rt::Pow(10.0, rt::Div(lossDB, 10.0)), 1.0); }

}  // namespace

double CalcXL(double f, double L) {
    return evaluate([&] { return rt::Mul(rt::Mul(TwoPi, f), L); });
}
double FreqFromXL(double L, double X) { return quotientOver(X, L); }
double CalcXC(double f, double C) { return inverseOfProduct(f, C); }
double LFromX(double X, double f) { return quotientOver(X, f); }
double CFromX(double X, double f) { return inverseOfProduct(f, X); }
double LFromB(double B, double f) { return inverseOfProduct(f, B); }
double CFromB(double B, double f) { return quotientOver(B, f); }

double ReactanceLossDB(double X, double Z0) {
    return evaluate([&] {
        const double q = rt::Div(X, Z0);
        return rt::Mul(10.0, Log10(rt::Add(rt::Div(rt::Mul(q, q), 4.0), 1.0)));
    });
}

double SeriesXForLoss(double lossDB, double Z0) {
    return evaluate([&] {
        return rt::Pow(rt::Mul(rt::Mul(4.0, rt::Mul(Z0, Z0)), lossFactor(lossDB)), 0.5);
    });
}

double ShuntXForLoss(double lossDB, double Z0) {
    return evaluate([&] {
        return rt::Pow(rt::Div(rt::Mul(Z0, Z0), rt::Mul(4.0, lossFactor(lossDB))), 0.5);
    });
}

}  // namespace quobix
