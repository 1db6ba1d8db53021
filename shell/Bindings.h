#pragma once
// Sliders bound to model parameters, declared as a table instead of one
// handler each: the position is scaled into the model's units, handed to the
// model's setter and shown in the value box beside the slider.
//
//     Sliders.Add({PosGainTrack, [](int p) { return p * 0.1; },
//                  [this](double v) { Model.SetPositionGain(v); }, PosGainEdit,
//                  [](double v) { return shell::Format("%5.1f", v); }});
//
// One rule for every slider: a change of position, by the user or by the
// program, runs the binding; setting the position it already has runs
// nothing (as a track bar does). `MoveTo` puts a slider at a position and
// applies it even when the position does not change, for start-up and reset.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QLineEdit;
class QSlider;

namespace shell {

struct SliderBinding {
    QSlider* Track = nullptr;
    std::function<double(int)> Scale;     // position -> value in the model's units
    std::function<void(double)> Set;      // the model's setter
    QLineEdit* Box = nullptr;             // the value box beside the slider, or none
    std::function<QString(double)> Show;  // the box's text for a value (with a box)
    // What a screen reader says for a value, in the program's units ("100 mm");
    // by default the value box's text. Kept as the slider's description, since
    // its own value is the raw position.
    std::function<QString(double)> Speak = nullptr;
};

class SliderBindings {
  public:
    // Connects the slider so that every change of its position applies it.
    void Add(const SliderBinding& binding);
    // Scales the slider's current position, sets the model and fills the box.
    void Apply(const QSlider* track) const;
    // Every bound slider, in the order they were added.
    void ApplyAll() const;
    // Moves the slider to `position` (clamped to its range) and applies it
    // once, whether or not the position changed.
    void MoveTo(QSlider* track, int position) const;
    // The value box's text for `position`, trimmed (a number without its
    // padding); "%g" of the value for a slider without a box.
    QString TextAt(const QSlider* track, int position) const;

  private:
    const SliderBinding& Find(const QSlider* track) const;
    static void Run(const SliderBinding& binding);
    // Keeps what a screen reader says for the slider's value.
    static void Speak(const SliderBinding& binding, double value);
    std::vector<SliderBinding> bindings_;
};

}  // namespace shell
