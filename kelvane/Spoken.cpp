#include "Spoken.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "NumberFormat.h"

namespace kelvane {

namespace {

// Rounded to a whole number, never "-0".
QString Whole(double v) {
    const double rounded = std::round(v);
    // std::round(-0.4) gives -0.0, which equals 0 but would print with its sign, so the test swaps
    // in a plain 0.0.
    return shell::Format("%.0f", rounded == 0 ? 0.0 : rounded);
}

QString Triple(double a, double b, double c) {
    return QString("%1, %2, %3").arg(Whole(a), Whole(b), Whole(c));
}

QString Weight(double w) {
    // The width of 8 pads 0.5 with leading spaces; trimming leaves "0.500" for the sentence.
    return shell::Format("%8.3f", w).trimmed();
}

}  // namespace

QString ThreeDDescription(const ReorgModel& m) {
    const auto& s = m.Systems;
    return QCoreApplication::translate(
               "kelvane",
               "Cube of the three systems' signals: references white, perceptual signals yellow, "
               "environmental variables aqua. References %1; perceptual signals %2.")
        .arg(Triple(s[1].R, s[2].R, s[3].R), Triple(s[1].P, s[2].P, s[3].P));
}

QString WeightsDescription(const ReorgModel& m, bool showInputWeights) {
    // The table shows the last cycle end's numbers; before one, those the
    // draw of input weights left (with the output weights of the run it ended).
    const WeightsRecord& w = m.Iterations > 0 ? m.LastCycleEnd.Weights : m.DrawnWeights;
    QStringList systems;
    for (int k = 1; k <= 3; ++k)
        //: One system's three output weights in the weights table's description; the
        //: systems are numbered from 0, as in the table
        systems << QCoreApplication::translate("kelvane", "system %1: %2, %3, %4")
                       .arg(k - 1)
                       .arg(Weight(w.Out[k][1]), Weight(w.Out[k][2]), Weight(w.Out[k][3]));
    // One whole sentence for each choice of the upper block.
    const QString text =
        showInputWeights
            ? QCoreApplication::translate(
                  "kelvane",
                  "Weights table with the input weights and the output weights. Determinant %1. "
                  "Output weights, %2.")
            : QCoreApplication::translate("kelvane",
                                          "Weights table with the reorganization weights and the "
                                          "output weights. Determinant %1. Output weights, %2.");
    //: Separates the systems in the weights table's description
    return text.arg(shell::Format("%.2f", w.Determinant),
                    systems.join(QCoreApplication::translate("kelvane", "; ", "list separator")));
}

QString ErrorGraphDescription(const ReorgModel& m) {
    if (m.Iterations == 0)
        return QCoreApplication::translate(
            "kelvane",
            "Graph of the RMS error of each cycle, red ticks at reorganizations. "
            "No cycle finished yet.");
    const CycleEndRecord& c = m.LastCycleEnd;
    return QCoreApplication::translate(
               "kelvane",
               "Graph of the RMS error of each cycle, red ticks at reorganizations. "
               "RMS error %1, iterations %2, reorganizations %3.")
        .arg(shell::Format("%8.2f", std::sqrt(c.CycleMSE)).trimmed())
        .arg(c.Iterations)
        .arg(c.Reorganizations);
}

QString DegreesText(double degrees) {
    //: What a rotation slider says: its angle
    return QCoreApplication::translate("kelvane", "%1 degrees").arg(degrees);
}

QString SizeOffsetText(double offset) {
    //: What the Adjust Size slider says: its position, and that a larger one draws the cube smaller
    return QCoreApplication::translate("kelvane", "%1, larger draws smaller").arg(offset);
}

QString DetRangeSpoken(double detLow) {
    //: What the determinant range slider says: the lower and upper end of the range
    return QCoreApplication::translate("kelvane", "%1 to %2", "determinant range")
        .arg(shell::Format("%.2f", detLow), shell::Format("%.2f", detLow + kDetRangeWidth));
}

namespace {

QString ReorganizationText(int reorganizations, int iterations) {
    //: Announced when a system reorganizes: the count of reorganizations, and the iteration
    return QCoreApplication::translate("kelvane", "Reorganization %1 at iteration %2")
        .arg(reorganizations)
        .arg(iterations);
}

}  // namespace

QString ReorganizationText(const CycleEndRecord& c) {
    // The record is filled before the cycle end raises the counters, so they are caught up here:
    // 19 iterations and 7 reorganizations with a red tick give "Reorganization 8 at iteration 20",
    // as the model overload says after that cycle end.
    return ReorganizationText(c.Reorganizations + (c.ReorgTick ? 1 : 0), c.Iterations + 1);
}

}  // namespace kelvane
