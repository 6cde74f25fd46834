// Results of the calculation, kept beside the data set in memory and never stored.
#pragma once

#include "IndexedArray.h"
#include "ProjectData.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace lix {

// Slots of the results block. Slots 3..20 are the conventional block; the
// reaction-centre block repeats them at slot + kCentresBlock.
enum ResultSlot : int {
    KzS = 1, KzT = 2,
    FrS = 3, FrT = 4, alfaS = 5, alfaT = 6, FiS = 7, FiT = 8, FaS = 9, FaT = 10,
    FqS = 11, FqT = 12, cS = 13, cT = 14, dlS = 15, dlT = 16, Y2S = 17, Y2T = 18,
    LhS = 19, LhT = 20,
};
constexpr int kConventionalBlock = 0;
constexpr int kCentresBlock = 18;
// Offsets of reactionComp and of the moment slots that go with each block.
constexpr int kConventionalComp = 0;
constexpr int kCentresComp = 4;

// Life stored for a bearing whose equivalent load is 0: unlimited.
constexpr double kUnlimitedLife = 1e30;

// Section status of the moment calculation.
enum SectionStatus : int { SectionInField = 0, SectionOutOfField = 1, SectionOutOfFieldCentres = 2 };

// Slots of the moment results, four per block (component offset k = 0 or 4).
enum MomentSlot : int { MfxzLeft = 1, MfyzLeft = 2, Mfxz = 3, Mfyz = 4 };

// The moments at one section by both methods, as the moment page shows them.
struct SectionMoments {
    double z = 0;
    // Status of the conventional block: SectionOutOfField leaves every moment 0.
    Integer conventionalStatus = SectionInField;
    // Status after the reaction-centre block (SectionOutOfFieldCentres: that
    // block is out of field); the conventional status when it was not computed.
    Integer status = SectionInField;
    // Slot k + MomentSlot, N·mm: k = kConventionalComp, and kCentresComp when
    // the reaction centres were computed and the section is in field (0 otherwise).
    IndexedArray<double, 1, 8> moment;
};

struct CalcResults {
    IndexedArray<double, 1, 38> resultSet;  // ResultSet
    double totalAxialLoad = 0;
    Integer reactionCentresComputed = 0;
    // false when the reaction-centre iteration reached its limit without settling;
    // the last iteration's values stand in the reaction-centre block.
    bool reactionCentresSettled = true;
    // 1 RSx, 2 RSy, 3 RTx, 4 RTy conventional; 5..8 the same for the reaction centres
    IndexedArray<double, 1, 8> reactionComp;

    // Moment results of the last sCalcMf call: slot k + MomentSlot, N·mm.
    IndexedArray<double, 1, 8> moment;
    Integer sectionStatus = 0;

    // The moments at every section (sections 1 .. sectionCount, at most 6) of
    // the last calculation. A moment that overflowed ended the list there:
    // momentFault then holds that ArithmeticFault, for the outputs that show
    // the moments to report when they come to them.
    std::vector<SectionMoments> sections;
    std::exception_ptr momentFault;

    double& slot(int s, int block = kConventionalBlock) { return resultSet[s + block]; }
    double slot(int s, int block = kConventionalBlock) const { return resultSet[s + block]; }
};

// An arithmetic fault (division by zero, overflow, invalid operation) ended the
// calculation. The partial results must not be shown.
class ArithmeticFault : public std::runtime_error {
public:
    explicit ArithmeticFault(const std::string& where)
        : std::runtime_error("errore aritmetico nel calcolo: " + where) {}
};

} // namespace lix
