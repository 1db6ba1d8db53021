#include "WeightsTable.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "Canvas.h"
#include "Colors.h"
#include "DesignScale.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace kelvane {

namespace {

const QColor kBackground = shell::Q(shell::clMoneyGreen);
// The titles stand centred on this designed column (the middle of the
// designed 408 pixel table, and 20 to the right, over the numbers).
constexpr int kTitleCentre = 224;

void Begin(QPainter& p, QImage& picture, double scale) {
    p.begin(&picture);
    p.setFont(WeightsTable::TableFont(scale));
    p.setPen(Qt::black);
}

}  // namespace

QFont WeightsTable::TableFont(double scale) {
    // Arial 10 points at the designed 96 dots per inch.
    return shell::PixelFont("Arial", shell::Scaled(13, scale));
}

int WeightsTable::At(int designed) const {
    return shell::Scaled(designed, Scale);
}

QString WeightsTable::UpperTitle(bool showInputWeights) {
    if (showInputWeights)
        //: Title over the weights table's upper block of numbers, when it shows the input weights
        return QCoreApplication::translate("kelvane::WeightsTable", "Input Weights");
    //: Title over the weights table's upper block of numbers, when it shows the
    //: reorganization weights
    return QCoreApplication::translate("kelvane::WeightsTable", "Reorganization Weights");
}

QString WeightsTable::RowLabel(int system) {
    //: Row label in the weights table; the systems are numbered from 0
    return QCoreApplication::translate("kelvane::WeightsTable", "System %1:").arg(system);
}

int WeightsTable::NumbersShift() const {
    // The numbers stand at their designed columns, or as much further right
    // as puts them a space right of the widest row label, where a language's
    // label is longer.
    const QFontMetrics metrics(TableFont(Scale));
    int widest = 0;
    for (int i = 0; i < 3; ++i) widest = std::max(widest, metrics.horizontalAdvance(RowLabel(i)));
    return std::max(0, At(70) + widest + metrics.horizontalAdvance(QLatin1Char(' ')) - At(130));
}

void WeightsTable::SetSize(QSize logical, qreal ratio) {
    Picture = shell::MakePicture(logical, ratio);
    Picture.fill(kBackground);
    cells_.fill(QString());
}

void WeightsTable::WriteWeightsTitles() {
    if (Picture.isNull()) return;
    QPainter p;
    Begin(p, Picture, Scale);
    p.setPen(Qt::red);
    const int centre = At(kTitleCentre);
    // The upper title's row is cleared across the table first, so the title
    // shown covers the other one, whichever is longer.
    p.fillRect(QRect(0, At(20), shell::LogicalSize(Picture).width(), shell::TextHeight(p)),
               kBackground);
    const QString upper = UpperTitle(ShowInputWeights);
    shell::TextOut(p, centre - shell::TextWidth(p, upper) / 2, At(20), upper, &kBackground);
    //: Title over the weights table's lower block of numbers
    const QString output = QCoreApplication::translate("kelvane::WeightsTable", "Output Weights");
    shell::TextOut(p, centre - shell::TextWidth(p, output) / 2, At(90), output, &kBackground);
    p.setPen(Qt::black);
    for (int i = 0; i < 3; ++i) {
        const QString label = RowLabel(i);
        shell::TextOut(p, At(70), At(40 + 15 * i), label, &kBackground);
        shell::TextOut(p, At(70), At(110 + 15 * i), label, &kBackground);
    }
}

QRect WeightsTable::WriteWeightsTable(const WeightsRecord& w) {
    if (Picture.isNull()) return {};
    QPainter p;
    Begin(p, Picture, Scale);
    const QFontMetrics metrics(p.font());
    QRect changed;
    auto write = [&](int x, int y, const QString& text) {
        shell::TextOut(p, x, y, text, &kBackground);
        changed |= QRect(x, y, metrics.horizontalAdvance(text), metrics.height());
    };
    if (w.Iterations % 20 == 0)
        //: The determinant of the input weights, over the weights table
        write(At(40), 0,
              QCoreApplication::translate("kelvane::WeightsTable", "Determinant = %1")
                  .arg(shell::Format("%.2f", w.Determinant)));
    const int shift = NumbersShift();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double upper = ShowInputWeights ? w.In[i + 1][j + 1] : w.Reorg[i + 1][j + 1];
            const QString cells[2] = {shell::Format("%8.3f     ", upper),
                                      shell::Format("%8.3f   ", w.Out[i + 1][j + 1])};
            for (int block = 0; block < 2; ++block) {
                QString& last = cells_[static_cast<std::size_t>(block * 9 + i * 3 + j)];
                if (cells[block] == last) continue;
                last = cells[block];
                write(At(130 + 70 * j) + shift, At((block == 0 ? 40 : 110) + 15 * i), cells[block]);
            }
        }
    return changed;
}

}  // namespace kelvane
