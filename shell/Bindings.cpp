/*
 * Runs each slider's position through its scale function into the model's setter, the value box
 * and the accessible description. Changes by the user or the program arrive through the slider's
 * signal, while Apply, ApplyAll and MoveTo reach the same step directly. Sliders are looked up by
 * pointer and must have been added first.
 */
#include "Bindings.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <cassert>

#include "Controls.h"

namespace shell {

void SliderBindings::Add(const SliderBinding& binding) {
    assert(binding.Track && binding.Scale && binding.Set);
    assert(!binding.Box || binding.Show);
    // Adding sets neither the model nor the box; those wait for the first change or an explicit
    // apply.
    bindings_.push_back(binding);
    // A screen reader hears the value from the start, before any change.
    Speak(binding, binding.Scale(binding.Track->value()));
    // The binding is copied into the connection, so the table may grow freely.
    QObject::connect(binding.Track, &QSlider::valueChanged, binding.Track,
                     [binding](int) { Run(binding); });
}

void SliderBindings::Apply(const QSlider* track) const {
    Run(Find(track));
}

void SliderBindings::ApplyAll() const {
    for (const SliderBinding& binding : bindings_) Run(binding);
}

void SliderBindings::MoveTo(QSlider* track, int position) const {
    const SliderBinding& binding = Find(track);
    {
        // With the signal left on, a real change would run the binding twice. Other listeners to
        // this slider's valueChanged are not told of the move either.
        const QSignalBlocker blocker(track);
        track->setValue(position);
    }
    // Reads the position back from the slider, so an out-of-range request is applied as clamped.
    Run(binding);
}

QString SliderBindings::TextAt(const QSlider* track, int position) const {
    const SliderBinding& binding = Find(track);
    const double value = binding.Scale(position);
    // Fifteen digits hide binary rounding: 3 * 0.1 reads "0.3", not "0.30000000000000004".
    return binding.Show ? binding.Show(value).trimmed() : QString::number(value, 'g', 15);
}

const SliderBinding& SliderBindings::Find(const QSlider* track) const {
    for (const SliderBinding& binding : bindings_)
        if (binding.Track == track) return binding;
    assert(false && "slider not bound");
    return bindings_.front();
}

void SliderBindings::Run(const SliderBinding& binding) {
    const double value = binding.Scale(binding.Track->value());
    binding.Set(value);
    if (binding.Box) ShowInBox(binding.Box, binding.Show(value));
    Speak(binding, value);
}

void SliderBindings::Speak(const SliderBinding& binding, double value) {
    const QString spoken = binding.Speak  ? binding.Speak(value)
                           : binding.Show ? binding.Show(value).trimmed()
                                          : QString();
    if (!spoken.isEmpty() && spoken != binding.Track->accessibleDescription())
        binding.Track->setAccessibleDescription(spoken);
}

}  // namespace shell
