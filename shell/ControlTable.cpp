/*
 * Presents sliders, radio groups, spin boxes and toggles as uniform rows, each with a key, a range
 * of integer positions, and functions to read, move and spell them. Values writes the current
 * state as texts, and PositionsFor turns such texts back into positions. Reading a set-up is split
 * in two: PositionsFor checks everything and moves nothing, then MoveTo applies the result, so a
 * faulty set-up leaves the controls untouched. The rows hold plain pointers to the widgets, which
 * must outlive the table's use.
 */
#include "ControlTable.h"

#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>

#include "Controls.h"

namespace shell {

namespace {

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// A caption as a set-up names it: without the '&' of its access key.
std::string CaptionText(const QString& caption) {
    QString text = caption;
    // Doubled ampersands stand for a literal one and are parked as a control character while the
    // single ones are removed: "&Save && exit" becomes "Save & exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return Utf8(text.trimmed());
}

}  // namespace

// Accepts the text only if all of it is one finite number, whatever the locale: "+2.5" passes,
// while "", "+-2", "2.5 mm", "inf" and "1e400" fail. `value` may have been written even on
// failure, so use it only when the result is true.
bool ParseSetupNumber(const std::string& text, double& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // A '+' is allowed, which from_chars does not take, but not before a sign.
    if (begin != end && *begin == '+' && ++begin != end && *begin == '-') return false;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end && std::isfinite(value);
}

void ControlTable::Add(ControlRow row) {
    // A row needs at least one position, so an empty radio group, whose Max would be -1, is
    // refused here.
    assert(row.Position && row.MoveTo && row.Text && row.Min <= row.Max);
    // Keys must be unique because Find returns the first match.
    assert(!Find(row.Key));
    // The set-up's own lines take these keys.
    assert(row.Key != "program" && row.Key != "seed" && row.Key != "speed" && row.Key != "paused" &&
           row.Key != "corvale-setup" && row.Key != "end");
    // A numeric row that brings no Value function gets one that reads the number back from its own
    // text.
    if (row.Numeric && !row.Value) {
        const auto text = row.Text;
        row.Value = [text](int position) {
            double value = 0;
            ParseSetupNumber(text(position), value);
            return value;
        };
    }
    rows_.push_back(std::move(row));
}

// `start` is only recorded; the slider does not move until MoveAllToStart.
void ControlTable::AddSlider(const std::string& key, const SliderBinding& binding, int start) {
    sliders_.Add(binding);
    QSlider* track = binding.Track;
    const SliderBindings* sliders = &sliders_;
    ControlRow row;
    row.Key = key;
    row.Min = track->minimum();
    row.Max = track->maximum();
    row.Start = start;
    row.Position = [track] { return track->value(); };
    // A plain setValue: the binding runs through the slider's signal, and so only if the position
    // really changes.
    row.MoveTo = [track](int position) { track->setValue(position); };
    const auto scale = binding.Scale;
    // The box's text, unless it rounds the value so far that it would read
    // back as another position (a box of tenths over a slider of hundredths):
    // then the value itself, in as many digits as it takes.
    row.Text = [sliders, track, scale](int position) {
        const std::string shown = Utf8(sliders->TextAt(track, position));
        // The step is measured towards the next position, or the previous one at the top of the
        // range.
        const int neighbour = position < track->maximum() ? position + 1 : position - 1;
        const double value = scale(position);
        // Text nearer than half a step still reads back as this position. With steps of 0.01 and a
        // box of tenths, position 25 is 0.25 and shows as "0.2": off by 0.05 against a half step
        // of 0.005, so "0.25" is written instead.
        const double halfStep = std::abs(scale(neighbour) - value) / 2;
        double read = 0;
        if (neighbour == position ||
            (ParseSetupNumber(shown, read) && std::abs(read - value) < halfStep))
            return shown;
        // to_chars writes the shortest digits that read back to the same double, at most 24
        // characters, so 32 are enough.
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, written.ptr);
    };
    // Uses the exact scaled value, not the rounded text, so that PositionsFor compares against
    // what the model would get.
    row.Value = [scale](int position) { return scale(position); };
    Add(std::move(row));
}

void ControlTable::AddChoice(const std::string& key, RadioGroup* group, int start) {
    ControlRow row;
    row.Key = key;
    row.Min = 0;
    row.Max = int(group->Items.size()) - 1;
    row.Start = start;
    // Marks the row as matched by its text, so it needs no Value function.
    row.Numeric = false;
    row.Position = [group] { return group->ItemIndex(); };
    row.MoveTo = [group](int index) { group->SetItemIndex(index); };
    row.Text = [group](int index) { return CaptionText(group->Items[std::size_t(index)]->text()); };
    Add(std::move(row));
}

void ControlTable::AddChoice(const std::string& key, RadioGroup* group, int start,
                             std::vector<std::string> names) {
    AddChoice(key, group, start);
    // The row just added is the last one. Replacing its Text afterwards is enough, since a choice
    // has no Value derived from the earlier text.
    ControlRow& row = rows_.back();
    row.Text = [group, names = std::move(names)](int index) {
        const auto i = std::size_t(index);
        // Positions beyond the given names fall back to the button's caption.
        return i < names.size() ? names[i] : CaptionText(group->Items[i]->text());
    };
}

void ControlTable::AddSpin(const std::string& key, QSpinBox* box, int start) {
    ControlRow row;
    row.Key = key;
    // The range is read once, here; a later change of the box's limits does not reach the row.
    row.Min = box->minimum();
    row.Max = box->maximum();
    row.Start = start;
    row.Position = [box] { return box->value(); };
    row.MoveTo = [box](int value) { box->setValue(value); };
    row.Text = [](int value) { return std::to_string(value); };
    row.Value = [](int value) { return double(value); };
    Add(std::move(row));
}

void ControlTable::AddToggle(const std::string& key, std::function<bool()> isOn,
                             std::function<void(bool)> turn, bool startOn) {
    ControlRow row;
    row.Key = key;
    row.Min = 0;
    row.Max = 1;
    row.Start = startOn ? 1 : 0;
    row.Numeric = false;
    row.Position = [isOn] { return isOn() ? 1 : 0; };
    row.MoveTo = [turn](int on) { turn(on != 0); };
    // These exact words, in lower case, are what PositionsFor accepts.
    row.Text = [](int on) { return std::string(on ? "on" : "off"); };
    Add(std::move(row));
}

// The pointer leads into the vector of rows, so adding another row may invalidate it.
const ControlRow* ControlTable::Find(const std::string& key) const {
    for (const ControlRow& row : rows_)
        if (row.Key == key) return &row;
    return nullptr;
}

void ControlTable::MoveAllToStart() const {
    for (const ControlRow& row : rows_) row.MoveTo(row.Start);
}

std::vector<SetupEntry> ControlTable::Values() const {
    std::vector<SetupEntry> values;
    for (const ControlRow& row : rows_) values.push_back({row.Key, row.Text(row.Position()), 0});
    return values;
}

// Stops at the first problem, with details in `fault` and an empty result. A table without rows
// also gives an empty result, so success has to be judged by `fault`. Unknown keys are looked for
// first, in the set-up's order, then each row in the table's order, so the positions line up with
// the rows.
std::vector<int> ControlTable::PositionsFor(const Setup& setup, ControlFault& fault) const {
    fault = {};
    for (const SetupEntry& entry : setup.Controls) {
        if (!Find(entry.Key)) {
            fault = {ControlProblem::UnknownKey, entry.Line, entry.Key, entry.Value, {}};
            return {};
        }
    }
    std::vector<int> positions;
    for (const ControlRow& row : rows_) {
        const SetupEntry* entry = setup.Find(row.Key);
        if (!entry) {
            fault = {ControlProblem::MissingKey, setup.EndLine, row.Key, {}, {}};
            return {};
        }
        if (!row.Numeric) {
            std::string choices;
            int found = -1;
            // The loop goes on after a match, so `choices` is complete for the message. If two
            // positions share a text, the later one wins.
            for (int p = row.Min; p <= row.Max; ++p) {
                const std::string text = row.Text(p);
                if (text == entry->Value) found = p;
                choices += (choices.empty() ? "" : ", ") + text;
            }
            if (found < 0) {
                fault = {ControlProblem::NotAChoice, entry->Line, row.Key, entry->Value, choices};
                return {};
            }
            positions.push_back(found);
            continue;
        }
        double wanted = 0;
        if (!ParseSetupNumber(entry->Value, wanted)) {
            fault = {ControlProblem::NotANumber, entry->Line, row.Key, entry->Value, {}};
            return {};
        }
        // The position whose value is nearest; a value beyond an end by more
        // than half the step at that end is outside the range.
        const double first = row.Value(row.Min), last = row.Value(row.Max);
        const bool steps = row.Max > row.Min;
        const double halfFirst = steps ? std::abs(row.Value(row.Min + 1) - first) / 2 : 0;
        const double halfLast = steps ? std::abs(last - row.Value(row.Max - 1)) / 2 : 0;
        const double low = first <= last ? first - halfFirst : last - halfLast;
        const double high = first <= last ? last + halfLast : first + halfFirst;
        // The tiny slack keeps rounding from refusing a value exactly on a limit.
        if (wanted < low - 1e-12 || wanted > high + 1e-12) {
            fault = {ControlProblem::OutOfRange, entry->Line, row.Key, entry->Value,
                     row.Text(row.Min) + " to " + row.Text(row.Max)};
            return {};
        }
        // Tries every position, so the scale need not be linear. The strict comparison keeps the
        // lower position on a tie: 2.5 in a spin box of whole numbers gives 2.
        int best = row.Min;
        double bestDistance = std::abs(row.Value(row.Min) - wanted);
        for (int p = row.Min + 1; p <= row.Max; ++p) {
            const double distance = std::abs(row.Value(p) - wanted);
            if (distance < bestDistance) {
                best = p;
                bestDistance = distance;
            }
        }
        positions.push_back(best);
    }
    return positions;
}

// A snapshot in row order, in the form MoveTo takes, so a state can be put back later.
std::vector<int> ControlTable::Positions() const {
    std::vector<int> positions;
    for (const ControlRow& row : rows_) positions.push_back(row.Position());
    return positions;
}

void ControlTable::MoveTo(const std::vector<int>& positions) const {
    // Positions are matched to rows by index alone, so they must come from this table with the
    // same rows. The empty result of a failed PositionsFor does not qualify.
    assert(positions.size() == rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].MoveTo(positions[i]);
}

}  // namespace shell
