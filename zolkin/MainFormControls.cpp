// Zolkin's controls: the table every control is in, and the handlers, which
// only post what the controls say to the input mailbox.
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "DragPanel.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "Spoken.h"
#include "Widgets.h"

namespace zolkin {

using shell::Format;

namespace {

// A slider that posts its value, in the model's units, as `post` writes it
// into the inputs. None of Zolkin's sliders has a value box: a set-up gives
// the value as `show` writes it, and a screen reader hears `speak`.
shell::SliderBinding Binding(QSlider* track, std::function<double(int)> scale,
                             std::function<void(double)> post, std::function<QString(double)> show,
                             std::function<QString(double)> speak) {
    return {track, std::move(scale), std::move(post), nullptr, std::move(show), std::move(speak)};
}

// An angle in radians, with digits enough to tell every slider position apart.
QString Radians(double radians) {
    return Format("%.4f", radians);
}

// The target's distance as its set-up line gives it.
QString Whole(double units) {
    return QString::number(int(units));
}

QString Gain(double k) {
    return Format("%4.2f", k).trimmed();
}

}  // namespace

void TMainForm::AddControls() {
    shell::ControlTable& table = Controls();
    // The drag panel's two values: a position is the target's X or Y itself.
    const auto targetRow = [this](const char* key, int Inputs::*field) {
        shell::ControlRow row;
        row.Key = key;
        row.Min = kTargetXYPositions.Min;
        row.Max = kTargetXYPositions.Max;
        row.Start = kTargetXYPositions.Start;
        row.Position = [this, field] { return Mailbox.Pending().*field; };
        row.MoveTo = [this, field](int p) {
            PostTarget([p, field](Inputs& in) { in.*field = p; });
        };
        row.Text = [](int p) { return std::to_string(p); };
        return row;
    };
    table.Add(targetRow("target-x", &Inputs::TargetX));
    table.Add(targetRow("target-y", &Inputs::TargetY));

    // Posts a value into `field`; `shown` when it changes what the standing
    // arm's picture shows (the view and the target).
    const auto post = [this](auto Inputs::*field, bool shown) {
        return [this, field, shown](double v) {
            Mailbox.Change([v, field](Inputs& in) {
                in.*field = static_cast<std::remove_reference_t<decltype(in.*field)>>(v);
            });
            if (shown) redrawDue_ = true;
        };
    };
    const auto angle = [&](const char* key, QSlider* track, double (*scale)(int),
                           double Inputs::*field, bool shown, int start) {
        table.AddSlider(key, Binding(track, scale, post(field, shown), Radians, DegreesText),
                        start);
    };
    table.AddSlider("target-z",
                    Binding(
                        TargetZTrack, [](int p) { return double(TargetZForPosition(p)); },
                        post(&Inputs::TargetZ, true), Whole, UnitsText),
                    kTargetZPositions.Start);
    angle("view-vertical-axis", RotateHorizTrack, AngleForPosition, &Inputs::ViewYaw, true,
          kViewYawPositions.Start);
    angle("view-horizontal-axis", RotateVertTrack, AngleForPosition, &Inputs::ViewPitch, true,
          kViewPitchPositions.Start);
    angle("hand-pitch", PitchTrack, AngleForPosition, &Inputs::HandPitch, false,
          kHandPitchPositions.Start);
    angle("hand-yaw", YawTrack, AngleForPosition, &Inputs::HandYaw, false, kHandYawPositions.Start);
    angle("hand-roll", RollTrack, RollForPosition, &Inputs::HandRoll, false,
          kHandRollPositions.Start);
    angle("shoulder-roll", ShoulderTrack, RollForPosition, &Inputs::ShoulderRoll, false,
          kShoulderRollPositions.Start);

    // The gains' captions are labels above their sliders: the name and the
    // value with two decimals, `caption` translated when it is written.
    const auto gain = [&](const char* key, QSlider* track, double (*scale)(int),
                          double Inputs::*field, QLabel* label, const char* caption, int start) {
        const auto posted = post(field, false);
        const auto set = [posted, label, caption](double k) {
            posted(k);
            label->setText(
                QCoreApplication::translate("zolkin::TMainForm", caption).arg(Format("%4.2f", k)));
        };
        table.AddSlider(key, Binding(track, scale, set, Gain, Gain), start);
    };
    //: Gain caption: Ko, the joints' gain from angle error to wanted velocity, and its value.
    const char* const koCaption = QT_TRANSLATE_NOOP("zolkin::TMainForm", "Ko = %1");
    //: Gain caption: Kv, the joints' gain from velocity error to force, and its value.
    const char* const kvCaption = QT_TRANSLATE_NOOP("zolkin::TMainForm", "Kv = %1");
    //: Gain caption: the gain Kd and its value.
    const char* const kdCaption = QT_TRANSLATE_NOOP("zolkin::TMainForm", "Kd = %1");
    gain("ko", KoTrack, KoForPosition, &Inputs::Ko, KoLabel, koCaption, kKoPositions.Start);
    gain("kv", KvTrack, KvForPosition, &Inputs::Kv, KvLabel, kvCaption, kKvPositions.Start);
    gain("kd", KdTrack, KdForPosition, &Inputs::Kd, KdLabel, kdCaption, kKdPositions.Start);
    // The gains' captions from the start.
    table.Sliders().ApplyAll();
}

void TMainForm::ConnectHandlers() {
    connect(GainResetBtn, &QPushButton::clicked, this, &TMainForm::GainResetBtnClick);
    TargetPanel->OnMouseMove = [this](QMouseEvent* e) {
        TargetPanelMouseMove(e->buttons(), shell::ToPixel(std::floor(e->position().x())),
                             shell::ToPixel(std::floor(e->position().y())));
    };
    TargetPanel->OnArrowKey = [this](int dx, int dy) { TargetPanelArrowKey(dx, dy); };
    RtDisplayPaint->OnPaint = [this] { RtDisplayPaintPaint(); };
}

void TMainForm::TargetPanelMouseMove(Qt::MouseButtons buttons, int X, int Y) {
    if (!(buttons & Qt::LeftButton)) return;
    const int w = TargetPanel->width(), h = TargetPanel->height();
    PostTarget([=](Inputs& in) { DragTarget(in, X, Y, w, h); });
}

void TMainForm::TargetPanelArrowKey(int dx, int dy) {
    const int w = TargetPanel->width(), h = TargetPanel->height();
    PostTarget([=](Inputs& in) { MoveTargetBy(in, dx, dy, w, h); });
}

void TMainForm::PostTarget(const std::function<void(Inputs&)>& change) {
    Mailbox.Change(change);
    redrawDue_ = true;
    // Said at once, so that each arrow press is heard.
    TargetPanel->setAccessibleDescription(TargetAreaDescription(Mailbox.Pending()));
}

void TMainForm::GainResetBtnClick() {
    for (const auto& [track, k] :
         {std::pair{KoTrack, KoPosition(kDefaultKo)}, std::pair{KvTrack, KvPosition(kDefaultKv)},
          std::pair{KdTrack, KdPosition(kDefaultKd)}})
        track->setValue(k);
}

}  // namespace zolkin
