#pragma once
// Every control of a window in one table: sliders, radio groups, spin boxes,
// toggle buttons and anything else a user sets. Each row knows its control's
// start position, its current one, how to move it as a user would (which runs
// its handler and so posts the input) and the text a set-up gives for each
// position, in the units its box shows. Reset, set-ups and recordings are
// written once, over the table.
//
//     Controls.AddSlider("velocity-gain", {VelGainTrack, scale, setter, VelGainEdit, format}, 25);
//     Controls.AddChoice("speed", SpeedRadio, 0);
//     Controls.AddToggle("force", [this] { return forceOn_; }, [this](bool on) { ... }, false);
//
// Every control has a position, a whole number in [Min, Max]: a slider's
// position, a radio group's item, a spin box's value, 0/1 for a toggle.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "Bindings.h"
#include "SetupFile.h"

class QSlider;
class QSpinBox;

namespace shell {

class RadioGroup;

struct ControlRow {
    std::string Key;  // its name in a set-up: lower case, words joined by '-'
    int Min = 0, Max = 0;
    int Start = 0;  // where it stands right after start-up
    std::function<int()> Position;
    // Moves the control to a position in [Min, Max] as the user would, so its
    // handler runs (a position it already has may run nothing).
    std::function<void(int)> MoveTo;
    // The set-up's text for a position: the number as its box shows it
    // ("2.5"), the item's caption ("Slow"), "on" / "off".
    std::function<std::string(int)> Text;
    // The value is a number: a set-up's value is read as a number and takes
    // the position whose value is nearest. Otherwise it must be one of the texts.
    bool Numeric = true;
    // The number at a position (for a numeric row); by default its text read as a number.
    std::function<double(int)> Value;
};

enum class ControlProblem { None, UnknownKey, MissingKey, NotANumber, OutOfRange, NotAChoice };

struct ControlFault {
    ControlProblem Problem = ControlProblem::None;
    int Line = 0;
    std::string Key, Value;
    // The range (OutOfRange) or the choices, joined with ", " (NotAChoice).
    std::string Allowed;
};

class ControlTable {
  public:
    void Add(ControlRow row);
    // A slider bound to the model (Bindings.h); its text is its box's.
    void AddSlider(const std::string& key, const SliderBinding& binding, int start);
    // A radio group: its items' captions, without '&'.
    void AddChoice(const std::string& key, RadioGroup* group, int start);
    // A choice whose items a set-up names by `names` (their English captions),
    // the same in every language the captions are shown in.
    void AddChoice(const std::string& key, RadioGroup* group, int start,
                   std::vector<std::string> names);
    // A spin box: its value.
    void AddSpin(const std::string& key, QSpinBox* box, int start);
    // A button that switches something on and off: `isOn` reads the button
    // (never the model), `turn` acts as a click that brings it to that state.
    void AddToggle(const std::string& key, std::function<bool()> isOn,
                   std::function<void(bool)> turn, bool startOn);

    const std::vector<ControlRow>& Rows() const { return rows_; }
    const ControlRow* Find(const std::string& key) const;
    const SliderBindings& Sliders() const { return sliders_; }

    // Moves every control to its start, in the table's order.
    void MoveAllToStart() const;
    // Every control's value as a set-up writes it, in the table's order.
    std::vector<SetupEntry> Values() const;
    // The positions a set-up asks for, row by row, or the first fault: a key
    // no control has, a control the set-up leaves out, a value that is not a
    // number or not one of the choices, or a number outside the control's range.
    std::vector<int> PositionsFor(const Setup& setup, ControlFault& fault) const;
    // Moves each control to its position, in the table's order.
    void MoveTo(const std::vector<int>& positions) const;
    // Every control's position now, in the table's order (what MoveTo takes).
    std::vector<int> Positions() const;

  private:
    std::vector<ControlRow> rows_;
    SliderBindings sliders_;
};

// Reads a number as a set-up writes it (a point, never a comma); false when
// the text is not one, or not finite.
bool ParseSetupNumber(const std::string& text, double& value);

}  // namespace shell
