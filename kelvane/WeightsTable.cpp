#include "WeightsTable.h"

#include <QPainter>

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
    // The spaces make the shorter title cover the longer one.
    return showInputWeights ? "            Input Weights         " : "Reorganization Weights";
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
    const QString upper = UpperTitle(ShowInputWeights);
    shell::TextOut(p, centre - shell::TextWidth(p, upper) / 2, At(20), upper, &kBackground);
    const QString output = "Output Weights";
    shell::TextOut(p, centre - shell::TextWidth(p, output) / 2, At(90), output, &kBackground);
    p.setPen(Qt::black);
    for (int i = 0; i < 3; ++i) {
        const QString label = shell::Format("System %d: ", i);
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
        write(At(40), 0, "Determinant = " + shell::Format("%.2f", w.Determinant));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double upper = ShowInputWeights ? w.In[i + 1][j + 1] : w.Reorg[i + 1][j + 1];
            const QString cells[2] = {shell::Format("%8.3f     ", upper),
                                      shell::Format("%8.3f   ", w.Out[i + 1][j + 1])};
            for (int block = 0; block < 2; ++block) {
                QString& last = cells_[static_cast<std::size_t>(block * 9 + i * 3 + j)];
                if (cells[block] == last) continue;
                last = cells[block];
                write(At(130 + 70 * j), At((block == 0 ? 40 : 110) + 15 * i), cells[block]);
            }
        }
    return changed;
}

}  // namespace kelvane
