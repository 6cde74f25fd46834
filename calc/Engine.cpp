// The calculation engine: load resolution, bearing loads, lives, moments and the 360-degree sweep.
#include "Engine.h"

#include "Numbers.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace lix {

namespace {

// ---------------------------------------------------------------------------
// Arithmetic faults
//
// Every division goes through dv(), every value that could overflow or turn
// invalid passes chk() before anything compares it (a comparison would hide a
// NaN). The floating-point status flags are a second net: they are cleared
// when a calculation starts and tested after each evaluation.

[[noreturn]] void fault(const char* where)
{
    throw ArithmeticFault(where);
}

inline double chk(double v, const char* where)
{
    if (!std::isfinite(v))
        fault(where);
    return v;
}

inline double dv(double a, double b, const char* where)
{
    if (b == 0)
        fault(where);
    return chk(a / b, where);
}

constexpr int kFaultFlags = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

// Clears the fault flags for the calculation and gives the caller's flags back.
class FpFlagsScope {
public:
    FpFlagsScope()
    {
        std::fegetexceptflag(&saved_, FE_ALL_EXCEPT);
        std::feclearexcept(kFaultFlags);
    }
    ~FpFlagsScope() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
    FpFlagsScope(const FpFlagsScope&) = delete;
    FpFlagsScope& operator=(const FpFlagsScope&) = delete;

    static void check(const char* where)
    {
        if (std::fetestexcept(kFaultFlags))
            fault(where);
    }

private:
    std::fexcept_t saved_{};
};

inline double sgn(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

inline std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Polar conversion with the operand checks of the engine.
void polar(double x, double y, double& magnitude, double& direction)
{
    chk(x, "conversione polare");
    chk(y, "conversione polare");
    if (fq12(x) == 0) {
        magnitude = std::fabs(y);
        direction = 90 * sgn(y);
        return;
    }
    magnitude = chk(std::sqrt(x * x + y * y), "conversione polare");
    const double q = dv(y, x, "conversione polare");
    // arctan(+-0) is +-0: a load along its own radius needs no arctangent
    direction = q == 0 ? q * kDegreesPerRadian : fat(q);
    if (x < 0)
        direction = direction + 180;
}

// The resolved forces of a generic point depend only on Kr, Kt, Ka, alfa_k and
// the diameter. During the sweep most of them stay the same from one
// evaluation to the next, so the last result is kept and reused while the
// inputs are bit for bit the same; the sines and cosines of the last angles
// are kept likewise. Reuse gives exactly the values a new evaluation would.
struct PointMemo {
    bool valid = false;
    std::array<std::uint64_t, 5> in{};
    double Fx = 0, Fy = 0, Mx = 0, My = 0;
    bool trigValid = false;
    std::uint64_t trigArg = 0;
    double cosArg = 0, sinArg = 0;
    bool alfaValid = false;
    std::uint64_t alfaArg = 0;
    double cosAlfa = 0, sinAlfa = 0;
};

// Y2 of one bearing as a function of its axial share and C0; the same inputs
// come back at every evaluation of a sweep.
struct PowMemo {
    bool valid = false;
    std::uint64_t base = 0, exponent = 0;
    double value = 0;
};

// How much of an evaluation is wanted. The search for the admissible load
// only asks whether a life falls short of the required life: there the lives
// are not stored (shortfall_ gives the answer) and the directions of the
// bearing loads, which no later step reads, are left out.
enum class Evaluation { Full, ShortfallOnly };

// Equivalent loads of one bearing below which its life surely reaches the
// required life, and above which it surely falls short.
struct LifeLimits {
    bool ready = false;
    bool usable = false;
    double passAtMost = 0;
    double failAtLeast = 0;
};

class Calculation {
public:
    Calculation(ProjectData& d, CalcResults& r)
        : d_(d), r_(r), param_(&d.loadParam[1]), comp_(&d.loadComp[1]), bearing_(&d.bearingData[1]),
          result_(&r.resultSet[1])
    {
    }

    void run();
    bool descriptionDue() const { return descriptionDue_; }

private:
    // Element access in the numbering of the data set. The indices come from
    // loops bounded by loadCount (checked at the start) and from constants,
    // so the range checks of the arrays are not repeated in the inner loops.
    double& R(int s, int block = kConventionalBlock) { return result_[s + block - 1]; }
    double& P(int i, int p) { return param_[i + 6 * (p - 1) - 1]; }
    double& K(int i, int p) { return comp_[i + 6 * (p - 1) - 1]; }
    double B(int b, int s) const { return bearing_[b + 2 * (s - 1) - 1]; }

    void checkIndices() const;
    void resolvePoints(bool resolveGears);
    void resolveGear(int i);
    void resolveWorm(int i);
    void resolveForces(int i);
    void singleEvaluation(bool resolveGears);
    bool fullEvaluation();
    void lengthenings(int block, double& dlS_, double& dlT_) const;
    void bearingLoads(int block);
    void directions(int block);
    void axialShares();
    void obliqueAxialLoads(int block);
    void evaluateBlock(int block);
    double life(double C, double Fq, double p, bool sideOnly);
    bool fallsShort(int b, double Fq, double p);
    void reactionCentres();
    void sweep();
    void admissibleLoad(int j, double w);
    void setVariableLoad(double kr1);
    double initialStep();
    void finalCheck() const;

    ProjectData& d_;
    CalcResults& r_;
    double* param_;
    double* comp_;
    const double* bearing_;
    double* result_;
    Evaluation mode_ = Evaluation::Full;
    bool shortfall_ = false;
    std::array<LifeLimits, 3> limits_{};
    double sumFx_ = 0;
    double sumFy_ = 0;
    bool descriptionDue_ = false;
    std::array<PointMemo, 7> memo_{};
    std::array<PowMemo, 3> y2Memo_{};
};

void Calculation::checkIndices() const
{
    // Point numbers that do not address a loading point cannot be calculated.
    // A complete data set without loading points has nothing to calculate.
    if (d_.loadCount < 0 || d_.loadCount > 6 || (d_.loadCount == 0 && d_.dataComplete != 0))
        fault("numero di punti di carico fuori campo");
    if (d_.variableCount != 0) {
        if (d_.variableIndex1 < 1 || d_.variableIndex1 > 6)
            fault("punto a carico variabile fuori campo");
        if (d_.variableIndex2 < 0 || d_.variableIndex2 > 6)
            fault("secondo punto a carico variabile fuori campo");
    }
}

// Cylindrical gear (kind 1) and bevel gear (kind 2).
void Calculation::resolveGear(int i)
{
    const double Kt = K(i, 2);
    const double alfaT = P(i, 5);
    const double beta = P(i, 6);
    const double delta = d_.loadKind[i] == LoadBevelGear ? P(i, 7) : 0.0;
    const double A = chk(std::fabs(Kt) * ftn(alfaT), "ruota dentata: Kr");
    const double B = chk(Kt * ftn(beta), "ruota dentata: Ka");
    K(i, 1) = chk(A * fcs(delta) - B * fsn(delta), "ruota dentata: Kr");
    K(i, 3) = chk(A * fsn(delta) + B * fcs(delta), "ruota dentata: Ka");
}

// Worms (kinds 3, 5) and worm wheels (kinds 4, 6).
void Calculation::resolveWorm(int i)
{
    const int kind = d_.loadKind[i];
    const double Kt = K(i, 2);
    const double alfaN = P(i, 5);
    const double beta = P(i, 6);
    const double eta = P(i, 7);
    const bool worm = kind == LoadDrivingWorm || kind == LoadDrivenWorm;
    const double gamma = worm ? 90 - std::fabs(beta) : std::fabs(beta);
    // Friction angle from the efficiency of the pair.
    double rho;
    if (kind == LoadDrivingWorm || kind == LoadDrivenWormWheel)
        rho = fat(dv(ftn(gamma), eta, "vite: rendimento")) - gamma;
    else
        rho = gamma - fat(chk(eta * ftn(gamma), "vite: rendimento"));
    const double s = (kind == LoadDrivingWorm || kind == LoadDrivingWormWheel) ? -1.0 : 1.0;
    const double betaStar = beta + s * sgn(beta) * rho;
    const double Ka = chk(Kt * ftn(betaStar), "vite: Ka");
    const double q = dv(ftn(alfaN), fcs(gamma), "vite: Kr");
    const double Kr = chk(q * (worm ? std::fabs(Ka) : std::fabs(Kt)), "vite: Kr");
    K(i, 1) = Kr;
    K(i, 3) = Ka;
}

// Fx, Fy, Mx, My of point i from Kr, Kt, Ka, alfa_k and the diameter.
void Calculation::resolveForces(int i)
{
    const double Kr = K(i, 1);
    const double Kt = K(i, 2);
    const double Ka = K(i, 3);
    const double alfa = P(i, 2);
    const double D = P(i, 4);
    PointMemo& m = memo_[static_cast<std::size_t>(i)];
    const std::array<std::uint64_t, 5> in{bitsOf(Kr), bitsOf(Kt), bitsOf(Ka), bitsOf(alfa), bitsOf(D)};
    if (!m.valid || m.in != in) {
        double F, phi;
        polar(Kr, Kt, F, phi);
        const double arg = alfa + phi;
        if (!m.trigValid || m.trigArg != bitsOf(arg)) {
            m.cosArg = fcs(arg);
            m.sinArg = fsn(arg);
            m.trigArg = bitsOf(arg);
            m.trigValid = true;
        }
        if (!m.alfaValid || m.alfaArg != bitsOf(alfa)) {
            m.cosAlfa = fcs(alfa);
            m.sinAlfa = fsn(alfa);
            m.alfaArg = bitsOf(alfa);
            m.alfaValid = true;
        }
        m.Fx = chk(F * m.cosArg, "risoluzione del carico");
        m.Fy = chk(F * m.sinArg, "risoluzione del carico");
        const double half = chk(Ka * D / 2, "momento della componente assiale");
        m.Mx = chk(half * m.cosAlfa, "momento della componente assiale");
        m.My = chk(half * m.sinAlfa, "momento della componente assiale");
        m.in = in;
        m.valid = true;
    }
    K(i, 4) = m.Fx;
    K(i, 5) = m.Fy;
    K(i, 6) = m.Mx;
    K(i, 7) = m.My;
}

void Calculation::resolvePoints(bool resolveGears)
{
    double fa = d_.coaxialLoad;
    double fx = 0, fy = 0;
    for (int i = 1; i <= d_.loadCount; ++i) {
        const int kind = d_.loadKind[i];
        const bool gearOrWorm = kind >= LoadCylindricalGear && kind <= LoadDrivingWormWheel;
        if (gearOrWorm && resolveGears) {
            K(i, 2) = dv(2000 * P(i, 3), P(i, 4), "Kt = 2000 Mt / D");
            if (kind <= LoadBevelGear)
                resolveGear(i);
            else
                resolveWorm(i);
        }
        if (!gearOrWorm || resolveGears)
            resolveForces(i);
        fa = fa + K(i, 3);
        fx = fx + K(i, 4);
        fy = fy + K(i, 5);
    }
    r_.totalAxialLoad = chk(fa, "carico assiale totale");
    sumFx_ = chk(fx, "somma dei carichi");
    sumFy_ = chk(fy, "somma dei carichi");
}

// Lengthening of the span at S and at T by the arrangement.
void Calculation::lengthenings(int block, double& dlS_, double& dlT_) const
{
    const double c_S = r_.resultSet[cS + block];
    const double c_T = r_.resultSet[cT + block];
    const double fa = r_.totalAxialLoad;
    dlS_ = 0;
    dlT_ = 0;
    switch (d_.arrangement) {
    case ArrangementO:
        dlS_ = c_S;
        dlT_ = c_T;
        break;
    case ArrangementX:
        dlS_ = -c_S;
        dlT_ = -c_T;
        break;
    case ArrangementSBlocked:
        if (fa != 0)
            dlS_ = sgn(fa) * c_S;
        break;
    case ArrangementTBlocked:
        if (fa != 0)
            dlT_ = -sgn(fa) * c_T;
        break;
    default:
        break;
    }
}

// Loads on the bearings for one block: span lengthenings, the two planes,
// the radial loads and their components.
void Calculation::bearingLoads(int block)
{
    double lS, lT;
    lengthenings(block, lS, lT);
    R(dlS, block) = lS;
    R(dlT, block) = lT;
    const double L = chk(d_.span + lS + lT, "campata effettiva");
    double rtx = 0, rty = 0;
    for (int i = 1; i <= d_.loadCount; ++i) {
        const double arm = P(i, 1) + lS;
        rtx = rtx + dv(K(i, 4) * arm + K(i, 6), L, "campata effettiva nulla");
        rty = rty + dv(K(i, 5) * arm + K(i, 7), L, "campata effettiva nulla");
    }
    chk(rtx, "carico su T");
    chk(rty, "carico su T");
    const double rsx = chk(sumFx_ - rtx, "carico su S");
    const double rsy = chk(sumFy_ - rty, "carico su S");
    R(FrS, block) = chk(std::sqrt(rsx * rsx + rsy * rsy), "carico radiale su S");
    R(FrT, block) = chk(std::sqrt(rtx * rtx + rty * rty), "carico radiale su T");
    const int k = block == kCentresBlock ? kCentresComp : kConventionalComp;
    r_.reactionComp[k + 1] = rsx;
    r_.reactionComp[k + 2] = rsy;
    r_.reactionComp[k + 3] = rtx;
    r_.reactionComp[k + 4] = rty;
}

void Calculation::directions(int block)
{
    const int k = block == kCentresBlock ? kCentresComp : kConventionalComp;
    double mag, dir;
    polar(r_.reactionComp[k + 1], r_.reactionComp[k + 2], mag, dir);
    R(alfaS, block) = dir;
    polar(r_.reactionComp[k + 3], r_.reactionComp[k + 4], mag, dir);
    R(alfaT, block) = dir;
}

void Calculation::axialShares()
{
    const double fa = r_.totalAxialLoad;
    double s = 0, t = 0;
    switch (d_.arrangement) {
    case ArrangementO:
        if (fa > 0)
            s = fa;
        if (fa < 0)
            t = fa;
        break;
    case ArrangementX:
        if (fa < 0)
            s = fa;
        if (fa > 0)
            t = fa;
        break;
    case ArrangementSBlocked:
        s = fa;
        break;
    case ArrangementTBlocked:
        t = fa;
        break;
    default:
        break;
    }
    R(KzS) = s;
    R(KzT) = t;
}

// Induced axial forces of an angular-contact or tapered pair and the axial
// loads that follow from them and from the external axial load.
void Calculation::obliqueAxialLoads(int block)
{
    const double fiS = dv(B(1, 3) * R(FrS, block), B(1, 5), "forza assiale indotta in S");
    const double fiT = dv(B(2, 3) * R(FrT, block), B(2, 5), "forza assiale indotta in T");
    R(FiS, block) = fiS;
    R(FiT, block) = fiT;
    const double fa = r_.totalAxialLoad;
    if (fa == 0) {
        const double m = fMax(fiS, fiT);
        R(FaS, block) = m;
        R(FaT, block) = m;
        return;
    }
    const bool jIsS = R(KzS) != 0;
    const double fiJ = jIsS ? fiS : fiT;
    const double fiK = jIsS ? fiT : fiS;
    const double A = chk(std::fabs(fa) + fiK, "carico assiale");
    double faJ, faK;
    if (A > fiJ) {
        faJ = A;
        faK = fiK;
    } else {
        faJ = fiJ;
        faK = fiJ - std::fabs(fa);
    }
    R(jIsS ? FaS : FaT, block) = faJ;
    R(jIsS ? FaT : FaS, block) = faK;
}

// Directions, axial loads, equivalent loads and lives of one block.
void Calculation::evaluateBlock(int block)
{
    if (mode_ == Evaluation::Full)
        directions(block);
    if (d_.arrangement == ArrangementPlain)
        return;
    if (d_.obliqueBearings == 1) {
        obliqueAxialLoads(block);
    } else {
        R(FaS, block) = std::fabs(R(KzS));
        R(FaT, block) = std::fabs(R(KzT));
    }
    for (int b = 1; b <= 2; ++b) {
        const double Fr = R(FrS + (b - 1), block);
        const double Fa = R(FaS + (b - 1), block);
        const double Kz = R(KzS + (b - 1));
        const double p = B(b, 1) != 0 ? 10.0 / 3.0 : 3.0;
        const double C0 = B(b, 8);
        double Y2;
        if (C0 != 0) {
            if (Kz != 0) {
                const int cl = b == 1 ? d_.clearanceS : d_.clearanceT;
                double k = 0.875, e = -0.23;
                if (cl == 4) {
                    k = 0.92;
                    e = -0.12;
                } else if (cl == 3) {
                    k = 0.88;
                    e = -0.19;
                }
                const double base = dv(std::fabs(Kz), C0, "Y2 = f(Fa, C0)");
                PowMemo& m = y2Memo_[static_cast<std::size_t>(b)];
                if (!m.valid || m.base != bitsOf(base) || m.exponent != bitsOf(e)) {
                    m.value = chk(std::pow(base, e), "Y2 = f(Fa, C0)");
                    m.base = bitsOf(base);
                    m.exponent = bitsOf(e);
                    m.valid = true;
                }
                Y2 = chk(k * m.value, "Y2 = f(Fa, C0)");
                R(Y2S + (b - 1), block) = Y2;
            } else {
                Y2 = 0;
            }
        } else {
            Y2 = B(b, 5);
        }
        const double Y1 = d_.obliqueBearings == 1 ? 0.0 : B(b, 3);
        const double q1 = chk(Fr + Y1 * Fa, "carico equivalente");
        const double q2 = chk(B(b, 4) * Fr + Y2 * Fa, "carico equivalente");
        const double Fq = fMax(q1, q2);
        R(FqS + (b - 1), block) = Fq;
        if (mode_ == Evaluation::Full)
            R(LhS + (b - 1), block) = life(B(b, 2), Fq, p, false);
        else if (fallsShort(b, Fq, p))
            shortfall_ = true;
    }
}

// Life in hours as stored: whole hours up to 10000 h, four significant digits
// above. With `sideOnly` a life far from the required life may be left
// unrounded, which does not change on which side of it the life lies.
double Calculation::life(double C, double Fq, double p, bool sideOnly)
{
    if (Fq == 0) {
        // A bearing that carries nothing does not wear out.
        return kUnlimitedLife;
    }
    const double ratio = dv(C, Fq, "durata");
    const double pw = chk(std::pow(ratio, p), "durata");
    const double Lh = dv(pw * 1000000, 60 * d_.speed, "durata");
    const double req = d_.requiredLife;
    // Four significant digits move a life by less than 0.05 %.
    if (sideOnly && Lh > 10000 && (Lh >= req * 1.001 || Lh <= req * 0.999))
        return Lh;
    return chk(Lh > 10000 ? fs4(Lh) : fq0(Lh), "durata");
}

// Whether the stored life of bearing b at the equivalent load Fq would be
// below the required life. The loads at which the life is certainly above
// (or below) it, with a margin wider than any rounding of the life, are
// worked out once; only loads between them need the life itself.
bool Calculation::fallsShort(int b, double Fq, double p)
{
    const double C = B(b, 2);
    LifeLimits& lim = limits_[static_cast<std::size_t>(b)];
    if (!lim.ready) {
        lim.ready = true;
        const double req = d_.requiredLife;
        const double n = d_.speed;
        lim.usable = C > 0 && C < 1e100 && n > 0 && n < 1e100 && std::fabs(req) < 1e100;
        if (lim.usable) {
            const double k = 60 * n / 1000000;
            const double above = req * 1.001 + 1;  // life surely reaching the required life
            const double below = req * 0.999 - 1;  // life surely short of it
            lim.passAtMost = above > 0 ? C / std::pow(above * k, 1 / p) * (1 - 1e-9) : HUGE_VAL;
            lim.failAtLeast = below > 0 ? C / std::pow(below * k, 1 / p) * (1 + 1e-9) : HUGE_VAL;
        }
    }
    // Within these bounds the life itself could not fault either.
    if (lim.usable && Fq > 0 && Fq >= C * 1e-30) {
        if (Fq <= lim.passAtMost)
            return false;
        if (Fq >= lim.failAtLeast)
            return true;
    }
    return life(C, Fq, p, true) < d_.requiredLife;
}

// Reaction centres shifted by the direction of each bearing's own load,
// repeated until the shifts settle.
void Calculation::reactionCentres()
{
    constexpr int kMaxIterations = 1000;
    r_.reactionCentresComputed = 1;
    R(Y2S, kCentresBlock) = 0;
    R(Y2T, kCentresBlock) = 0;
    for (int s = FrS; s <= dlT; ++s)
        R(s, kCentresBlock) = R(s);
    const int J = R(KzS) != 0 ? 1 : 2;
    const int K = 3 - J;
    double U = 0, V = 0;
    r_.reactionCentresSettled = false;
    for (int it = 0; it < kMaxIterations; ++it) {
        double shift[3] = {0, 0, 0};
        for (int b : {J, K}) {
            const double Fr = R(FrS + (b - 1), kCentresBlock);
            double c;
            if (Fr < 0.1) {
                c = B(b, 6);
            } else {
                const double Fa = R(FaS + (b - 1), kCentresBlock);
                c = chk(B(b, 7) / 2 * fsn(fat(dv(Fa, Fr, "centri di spinta"))), "centri di spinta");
            }
            R(cS + (b - 1), kCentresBlock) = c;
            shift[b] = c;
        }
        bearingLoads(kCentresBlock);
        if (d_.obliqueBearings == 1)
            obliqueAxialLoads(kCentresBlock);
        if (std::fabs(shift[J] - U) < 0.00001 && std::fabs(shift[K] - V) < 0.01) {
            r_.reactionCentresSettled = true;
            break;
        }
        U = shift[J];
        V = shift[K];
    }
}

// Steps 1 to 7 of one calculation (the reaction-centre block only with fixed loads).
void Calculation::singleEvaluation(bool resolveGears)
{
    resolvePoints(resolveGears);
    r_.resultSet.fill(0);
    r_.reactionCentresComputed = 0;
    r_.reactionCentresSettled = true;
    if (d_.arrangement == ArrangementPlain) {
        bearingLoads(kConventionalBlock);
        directions(kConventionalBlock);
        // no lives: they stay 0
        if (mode_ == Evaluation::ShortfallOnly && 0 < d_.requiredLife)
            shortfall_ = true;
        return;
    }
    axialShares();
    R(cS) = B(1, 6);
    R(cT) = B(2, 6);
    bearingLoads(kConventionalBlock);
    evaluateBlock(kConventionalBlock);
    if (d_.variableCount == 0 &&
        (d_.obliqueBearings == 1 || (r_.totalAxialLoad != 0 && d_.arrangement != ArrangementBothFree))) {
        reactionCentres();
        evaluateBlock(kCentresBlock);
    }
    descriptionDue_ = true;
}

// Evaluation at the start and at the end of the sweep; false when every
// loading point carries a variable load and there is nothing to compute.
bool Calculation::fullEvaluation()
{
    if (d_.variableCount == d_.loadCount)
        return false;
    P(d_.variableIndex1, 2) = 0;
    singleEvaluation(true);
    FpFlagsScope::check("calcolo");
    return true;
}

double Calculation::initialStep()
{
    const double half = fMax(R(FrS), R(FrT)) / 2;
    double w = 10000000;
    bool found = false;
    for (int n = 0; n < 999; ++n) {
        w = w / 10;
        if (w < half) {
            found = true;
            break;
        }
        if (w < 1)
            break;  // too small to be used in any case
    }
    if (!found)
        w = 0;
    if (w < 1) {
        // Tiny or no fixed radial loads: start from the load ratings instead.
        const double halfC = fMax(B(1, 2), B(2, 2)) / 2;
        w = 1;
        while (w * 10 < halfC)
            w = w * 10;
    }
    return w;
}

void Calculation::setVariableLoad(double kr1)
{
    K(d_.variableIndex1, 1) = kr1;
    if (d_.variableIndex2 != 0)
        K(d_.variableIndex2, 1) = chk(kr1 * d_.variableRatio, "carico variabile");
}

// Largest load at the angle of index j, to 1 N, at which both lives still
// reach the required life, approached decade by decade from w down to 1.
void Calculation::admissibleLoad(int j, double w)
{
    const int p1 = d_.variableIndex1;
    const bool resolveGears = P(p1, 2) == 0;
    double kr = 0;
    setVariableLoad(0);
    double S = w;
    for (;;) {
        mode_ = Evaluation::ShortfallOnly;
        for (int n = 0; n < 30000; ++n) {
            kr = chk(kr + S, "carico variabile");
            setVariableLoad(kr);
            shortfall_ = false;
            singleEvaluation(resolveGears);
            FpFlagsScope::check("calcolo");
            // LhS < requiredLife or LhT < requiredLife
            if (shortfall_)
                break;
        }
        mode_ = Evaluation::Full;
        if (std::fabs(S - 1) < 0.1) {
            kr = kr - 1;
            setVariableLoad(kr);
            singleEvaluation(resolveGears);
            FpFlagsScope::check("calcolo");
            d_.varLoad1[j] = kr;
            if (d_.variableIndex2 != 0)
                d_.varLoad2[j] = K(d_.variableIndex2, 1);
            d_.varLifeS[j] = fq0(R(LhS));
            d_.varLifeT[j] = fq0(R(LhT));
            return;
        }
        kr = kr - S;
        setVariableLoad(kr);
        S = S / 10;
    }
}

void Calculation::sweep()
{
    const int p1 = d_.variableIndex1;
    const int p2 = d_.variableIndex2;
    for (int p = 1; p <= 3; ++p) {
        K(p1, p) = 0;
        if (p2 != 0)
            K(p2, p) = 0;
    }
    if (!fullEvaluation())
        return;
    const double w = initialStep();
    d_.angleStep = 10;
    d_.directionState = 1;
    d_.varLoad1.fill(0);
    d_.varLoad2.fill(0);
    d_.varLifeS.fill(0);
    d_.varLifeT.fill(0);
    d_.tableState = 1;
    if (!(d_.requiredLife > 0.1)) {
        // A life of 0.1 h or less (the prompt accepts only more) is no
        // requirement: no load would make a life fall short of it, and the
        // search would end in loads without bound and lives of 0. It is out
        // of reach, as for the prompt; the results hold the fixed loads.
        d_.tableState = -1;
        return;
    }

    for (int direction = 1; direction <= 2; ++direction) {
        const int j0 = direction == 1 ? 0 : 37;
        if (direction == 2) {
            for (int i = 1; i <= d_.loadCount; ++i)
                if (d_.loadKind[i] >= LoadCylindricalGear && d_.loadKind[i] <= LoadDrivingWormWheel)
                    P(i, 3) = -P(i, 3);
            d_.directionState = 2;
        }
        for (int j = j0; j <= j0 + 36; ++j) {
            const double a = 10 * (j - j0);
            P(p1, 2) = a;
            if (p2 != 0)
                P(p2, 2) = a;
            admissibleLoad(j, w);
        }
    }
    for (int i = 1; i <= d_.loadCount; ++i)
        if (d_.loadKind[i] >= LoadCylindricalGear && d_.loadKind[i] <= LoadDrivingWormWheel)
            P(i, 3) = -P(i, 3);
    K(p1, 1) = 0;
    if (p2 != 0)
        K(p2, 1) = 0;
    d_.directionState = 1;
    fullEvaluation();
    d_.tableState = 2;
    for (int j = 0; j <= 73; ++j)
        if (d_.varLoad1[j] <= 0)
            d_.tableState = -1;
}

void Calculation::finalCheck() const
{
    for (int s = 1; s <= 38; ++s)
        chk(r_.resultSet[s], "risultati");
    for (int s = 1; s <= 8; ++s)
        chk(r_.reactionComp[s], "risultati");
    chk(r_.totalAxialLoad, "risultati");
    for (int i = 1; i <= d_.loadCount; ++i)
        for (int p = 1; p <= 7; ++p) {
            chk(d_.comp(i, p), "componenti dei carichi");
            chk(d_.param(i, p), "parametri dei carichi");
        }
    for (int j = 0; j <= 73; ++j) {
        chk(d_.varLoad1[j], "tabelle");
        chk(d_.varLoad2[j], "tabelle");
        chk(d_.varLifeS[j], "tabelle");
        chk(d_.varLifeT[j], "tabelle");
    }
    FpFlagsScope::check("calcolo");
}

void Calculation::run()
{
    checkIndices();
    if (d_.variableCount == 0) {
        singleEvaluation(true);
        FpFlagsScope::check("calcolo");
    } else {
        sweep();
    }
    finalCheck();
}

void buildDescriptionLines(ProjectData& d)
{
    d.bearingName[3] = "S";
    d.bearingName[4] = "T";
    for (int b = 1; b <= 2; ++b) {
        const bool roller = d.bearing(b, 1) != 0;
        const char* type;
        if (d.obliqueBearings == 1)
            type = roller ? "a rulli conici:  " : "obliquo ad una corona di sfere:  ";
        else
            type = roller ? "a rulli:  " : "a sfere:  ";
        d.bearingName[4 + b] = std::string("Cuscinetto  ") + (b == 1 ? "S" : "T") + "  " + type + d.bearingName[b];
    }
}

} // namespace

void sPolDeg(double x, double y, double& magnitude, double& direction)
{
    polar(x, y, magnitude, direction);
}

void sCalcGen(ProjectData& d, CalcResults& r)
{
    // The calculation works on copies and hands them over only when it has
    // ended without a fault: a fault leaves data set and results as they were.
    FpFlagsScope flags;
    ProjectData work = d;
    CalcResults results = r;
    Calculation calc(work, results);
    calc.run();
    if (calc.descriptionDue())
        buildDescriptionLines(work);
    d = std::move(work);
    r = results;
}

void sCalcMf(const ProjectData& d, CalcResults& r, double z, int B, int k)
{
    double slots[5] = {0, 0, 0, 0, 0};  // 1 left xz, 2 left yz, 3 xz, 4 yz
    int status = SectionInField;

    const int n = std::clamp<int>(d.loadCount, 0, 6);
    // The points in increasing abscissa; equal abscissae keep their numbering.
    std::array<int, 6> order{};
    for (int i = 0; i < n; ++i)
        order[static_cast<std::size_t>(i)] = i + 1;
    std::stable_sort(order.begin(), order.begin() + n,
                     [&d](int a, int b) { return d.param(a, 1) < d.param(b, 1); });

    const double span = d.span;
    const double dlS0 = r.resultSet[dlS];
    const double dlT0 = r.resultSet[dlT];
    const double dlSB = r.resultSet[dlS + B];
    const double dlTB = r.resultSet[dlT + B];

    auto commit = [&]() {
        for (int s = 1; s <= 4; ++s)
            if (!std::isfinite(slots[s]))
                throw ArithmeticFault("momenti flettenti");
        for (int s = 1; s <= 4; ++s)
            r.moment[k + s] = slots[s];
        r.sectionStatus = static_cast<Integer>(status);
    };

    if (n == 0) {
        // No loads: only the supports, which carry nothing.
        commit();
        return;
    }
    const double z1 = d.param(order[0], 1);
    const double zn = d.param(order[static_cast<std::size_t>(n - 1)], 1);

    if ((z1 > -dlS0 && z < -dlS0) || (zn < span + dlT0 && z > span + dlT0) || (z1 < 0 && z < z1) ||
        (zn > span && z > zn)) {
        status = SectionOutOfField;
        commit();
        return;
    }
    if (k == kCentresComp && ((z1 > -dlSB && z < -dlSB) || (zn < span + dlTB && z > span + dlTB))) {
        status = SectionOutOfFieldCentres;
        commit();
        return;
    }
    const bool E = zn > span && z == zn;

    for (int plane = 0; plane < 2; ++plane) {
        const int fSlot = plane == 0 ? 4 : 5;  // Fx or Fy
        const int mSlot = plane == 0 ? 6 : 7;  // Mx or My
        const double RS = r.reactionComp[k + 1 + plane];
        const double RT = r.reactionComp[k + 3 + plane];
        const int resultSlot = 3 + plane;
        const int leftSlot = 1 + plane;

        double M = 0;
        int taken = 0;
        int lastTaken = 0;
        for (int q = 0; q < n; ++q) {
            const int i = order[static_cast<std::size_t>(q)];
            const double zi = d.param(i, 1);
            if (zi > z)
                break;
            M = M + d.comp(i, fSlot) * (z - zi) - d.comp(i, mSlot);
            ++taken;
            lastTaken = i;
        }
        if (z > -dlSB)
            M = M - RS * (z + dlSB);
        if (z > span + dlTB)
            M = M - RT * (z - span - dlTB);
        slots[resultSlot] = M;

        if (z1 < 0 && z == z1) {
            // the free end of a left overhang: nothing to the left of it
        } else if (E && taken == n) {
            slots[resultSlot] = M + d.comp(lastTaken, mSlot);
        } else if (taken > 0 && d.param(lastTaken, 1) == z) {
            slots[leftSlot] = M + d.comp(lastTaken, mSlot);
        }
    }
    commit();
}

SectionMoments sectionMoments(const ProjectData& d, const CalcResults& r, double z)
{
    CalcResults work;
    work.resultSet = r.resultSet;
    work.reactionComp = r.reactionComp;
    SectionMoments out;
    out.z = z;
    sCalcMf(d, work, z, kConventionalBlock, kConventionalComp);
    out.conventionalStatus = out.status = work.sectionStatus;
    if (out.conventionalStatus != SectionOutOfField && r.reactionCentresComputed == 1) {
        sCalcMf(d, work, z, kCentresBlock, kCentresComp);
        out.status = work.sectionStatus;
    }
    out.moment = work.moment;
    return out;
}

void calculate(ProjectData& d, CalcResults& r)
{
    sCalcGen(d, r);
    r.sections.clear();
    r.momentFault = nullptr;
    const int count = std::clamp<int>(d.sectionCount, 0, 6);
    for (int sec = 1; sec <= count; ++sec) {
        try {
            r.sections.push_back(sectionMoments(d, r, d.sectionZ[8 + sec]));
        } catch (const ArithmeticFault&) {
            r.momentFault = std::current_exception();
            break;
        }
    }
}

} // namespace lix
