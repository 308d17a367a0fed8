/*
 * Records a calculation as numbered lines and later reads them back singly, by box or rank, or as
 * the chain of lines behind a figure. Names, rules and values lie end to end in m_text, and
 * records point to them by offset and length, so the string can grow without upsetting them. A
 * Writer puts texts and inputs straight into this shared storage but adds its record only when a
 * value or text finishes it. Finishing also notes the line in the variable's slot, and later reads
 * of that variable become links to it. The readers follow these links backwards.
 */
#include "trace/Trace.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "plan/NumberText.h"
#include "plan/Real.h"

namespace korvela {

namespace {

// Indexed by the number of the TraceStep, so the order must be that of the enum. A title too few
// would compile and leave the last step with an empty one.
constexpr std::array<std::string_view, kTraceSteps> kStepTitles = {
    "Tax year",
    "Table totals",
    "Minimum IRA withdrawal",
    "Income of the year",
    "First pass over bonds and stocks: the yearly sums",
    "Income boxes",
    "Federal tax without a withdrawal",
    "Taxes on income",
    "First estimate of the withdrawal and the federal tax with it",
    "Tax on withdrawals and the withdrawal needed",
    "Retention Values of the IRAs",
    "Retention Values of the bonds",
    "Retention Values of the stocks",
    "Tax rates",
    "Ranking",
};

}  // namespace

std::string_view traceStepTitle(TraceStep step) {
    return kStepTitles[static_cast<std::size_t>(step)];
}

std::string_view traceKindName(TraceKind kind) {
    switch (kind) {
        case TraceKind::Rules:
            return "rules";
        case TraceKind::Stored:
            return "stored";
        case TraceKind::Part:
            return "part";
        case TraceKind::Shown:
            return "shown";
    }
    // Reached only by a value that is none of the enumerators.
    return "stored";
}

std::string_view traceKindNote(TraceKind kind) {
    switch (kind) {
        case TraceKind::Rules:
            return " (the rules)";
        case TraceKind::Part:
            return " (a part of a formula)";
        case TraceKind::Shown:
            return " (shown)";
        case TraceKind::Stored:
            break;
    }
    return {};
}

std::string traceInputText(const TraceInput& input) {
    std::string out;
    appendTraceInputText(input, out);
    return out;
}

void appendTraceInputText(const TraceInput& input, std::string& out) {
    switch (input.source) {
        case TraceSource::Line: {
            // A 32-bit int takes at most 11 characters. to_chars writes no closing null, so the
            // digits are appended by their end pointer.
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, input.line).ptr;
            out.append("from ");
            out.append(digits, end);
            out.push_back(' ');
            break;
        }
        case TraceSource::Entered:
            out.append("entered ");
            break;
        case TraceSource::Earlier:
            out.append("before this calculation worked it out, ");
            break;
    }
    out.append(input.name);
    out.append(": ");
    out.append(input.value);
    if (input.carried) out.append(" (the rows after it add nothing)");
}

TraceText& TraceText::operator<<(std::int32_t v) {
    IntToStr(v, m_scratch);
    m_out.append(m_scratch);
    return *this;
}

TraceText& TraceText::operator<<(Real v) {
    FloatToStr(v, m_scratch);
    m_out.append(m_scratch);
    return *this;
}

TraceText& TraceText::operator<<(long double v) {
    // A value that a real holds exactly has the same digits by the real's quicker way.
    const Real held(v);
    // A value that a real has to round compares unequal here and keeps its own extended digits.
    if (held.value() == v)
        FloatToStr(held, m_scratch);
    else
        FloatToStr(v, m_scratch);
    m_out.append(m_scratch);
    return *this;
}

// Room for the trace of the fullest plan at once: growing the storage as it fills would copy it
// over and over.
Trace::Trace() {
    // Room for 8192 lines, 32768 inputs and 2 MiB of text. These are starting sizes, not limits;
    // the 32-bit offsets set the limit of the text at 4 GiB.
    constexpr std::size_t kLines = 1 << 13;
    constexpr std::size_t kInputsPerLine = 4;
    constexpr std::size_t kTextPerLine = 256;
    m_records.reserve(kLines);
    m_inputs.reserve(kLines * kInputsPerLine);
    m_text.reserve(kLines * kTextPerLine);
}
// Offsets stay right because m_text moves along with the records. A Writer refers to the Trace it
// was made from, so none may be open across a move.
Trace::Trace(Trace&&) noexcept = default;
Trace& Trace::operator=(Trace&&) noexcept = default;
Trace::~Trace() = default;

Trace::Text Trace::append(std::string_view s) {
    // The offset is the size before the append, so it must be taken first.
    const Text t{static_cast<std::uint32_t>(m_text.size()), static_cast<std::uint32_t>(s.size())};
    m_text.append(s);
    return t;
}

void Trace::nameValue(const void* variable, std::string_view name) {
    // Naming a variable again keeps its last line, and lines already written keep the old name, as
    // their records hold its offset.
    m_slots[variable].name = append(name);
}

int Trace::lastLineOf(const void* variable) const {
    const auto at = m_slots.find(variable);
    return at == m_slots.end() ? 0 : at->second.lastLine;
}

Trace::Writer Trace::stored(const void* variable) {
    return Writer(*this, variable, TraceKind::Stored, {});
}

Trace::Writer Trace::stored(const void* variable, std::string_view name) {
    return Writer(*this, variable, TraceKind::Stored, name);
}

Trace::Writer Trace::line(TraceKind kind, std::string_view name) {
    return Writer(*this, nullptr, kind, name);
}

Trace::Writer::Writer(Trace& trace, const void* variable, TraceKind kind, std::string_view name)
    : m_trace(trace), m_variable(variable) {
    m_record.step = trace.m_step;
    m_record.kind = kind;
    // A record's inputs are one unbroken run from here. A second line opened before this one is
    // finished would mix its inputs into the run.
    m_record.firstInput = static_cast<std::uint32_t>(trace.m_inputs.size());
    if (!name.empty()) {
        m_record.name = trace.append(name);
        m_named = true;
    }
}

Trace::Text Trace::Writer::endText() const {
    // Takes in everything appended since beginText, so no other text may be appended between the
    // two calls.
    return {static_cast<std::uint32_t>(m_textStart),
            static_cast<std::uint32_t>(m_trace.m_text.size() - m_textStart)};
}

void Trace::Writer::addInput(const Input& input) {
    m_trace.m_inputs.push_back(input);
    ++m_record.inputCount;
}

Trace::Writer& Trace::Writer::fromValue(const void* variable, long double held, Real shown,
                                        bool whole) {
    Trace& t = m_trace;
    const auto at = t.m_slots.find(variable);
    const int last = at == t.m_slots.end() ? 0 : at->second.lastLine;
    if (last > 0) {
        const Record& r = t.m_records[static_cast<std::size_t>(last - 1)];
        // Compared as held, not as shown, so two values with the same digits on screen can still
        // differ. On a match the input borrows the line's own texts and nothing new is appended.
        if (r.held == held) {
            addInput({TraceSource::Line, last, r.name, r.value});
            return *this;
        }
    }
    // Read before this calculation stored it; or a value that is not the one its line holds,
    // which the lines then show side by side.
    beginText();
    // For a whole number `shown` is only a placeholder zero, so the digits must come from `held`.
    if (whole)
        TraceText(t.m_text, t.m_scratch) << static_cast<std::int32_t>(held);
    else
        TraceText(t.m_text, t.m_scratch) << shown;
    // The value's text is closed before a name may be appended, or the name would become part of
    // the value.
    const Text value = endText();
    const Text name = at == t.m_slots.end() ? t.append("a value without a name") : at->second.name;
    addInput({last > 0 ? TraceSource::Line : TraceSource::Earlier, last, name, value});
    return *this;
}

Trace::Writer& Trace::Writer::from(const void* variable, Real value) {
    return fromValue(variable, value.value(), value, false);
}

Trace::Writer& Trace::Writer::from(const void* variable, std::int32_t value) {
    return fromValue(variable, value, Real{}, true);
}

Trace::Writer& Trace::Writer::fromLine(int number) {
    // Throws std::out_of_range for a number that is no finished line; 0 wraps to a huge index and
    // throws too.
    const Record& r = m_trace.m_records.at(static_cast<std::size_t>(number - 1));
    addInput({TraceSource::Line, number, r.name, r.value});
    return *this;
}

Trace::Writer& Trace::Writer::fromPrevious(const void* variable) {
    // Called while the line is being written, this still finds the line before it, since finish
    // moves the slot on only at the end.
    const int last = m_trace.lastLineOf(variable);
    if (last > 0) return fromLine(last);
    const auto at = m_trace.m_slots.find(variable);
    const Text name =
        at == m_trace.m_slots.end() ? m_trace.append("a value without a name") : at->second.name;
    // With no earlier line the sum is taken to start from nothing, so the input reads "0".
    addInput({TraceSource::Earlier, 0, name, m_trace.append("0")});
    return *this;
}

Trace::Writer& Trace::Writer::box(std::string_view control) {
    m_record.box = m_trace.append(control);
    return *this;
}

Trace::Writer& Trace::Writer::ranked(int category, int rank) {
    m_record.category = category;
    m_record.rank = rank;
    return *this;
}

int Trace::Writer::value(Real v) {
    beginText();
    TraceText(m_trace.m_text, m_trace.m_scratch) << v;
    return finish(endText(), v.value());
}

int Trace::Writer::value(std::int32_t v) {
    beginText();
    TraceText(m_trace.m_text, m_trace.m_scratch) << v;
    return finish(endText(), v);
}

int Trace::Writer::value(long double v) {
    beginText();
    TraceText(m_trace.m_text, m_trace.m_scratch) << v;
    return finish(endText(), v);
}

// A text has no number to compare, so it is held as 0.
int Trace::Writer::text(std::string_view shown) { return finish(m_trace.append(shown), 0); }

int Trace::Writer::finish(Text value, long double held) {
    Trace& t = m_trace;
    Slot* slot = nullptr;
    // Makes the slot if the variable was never named. Nothing is added to m_slots before the
    // pointer is last used below.
    if (m_variable) slot = &t.m_slots[m_variable];
    if (!m_named && slot) m_record.name = slot->name;
    // What the line was worked out for goes into its name, which is then its own text.
    if (t.m_context.size > 0) {
        // The pieces are copied by offset because appending may move the storage of m_text. "Tax"
        // in the context "bond 'Muni A'" becomes "Tax, for bond 'Muni A'"; the slot keeps the
        // plain name, so contexts do not pile up over repeated stores.
        const std::size_t start = t.m_text.size();
        t.m_text.append(t.m_text, m_record.name.at, m_record.name.size);
        t.m_text.append(", for ");
        t.m_text.append(t.m_text, t.m_context.at, t.m_context.size);
        m_record.name = {static_cast<std::uint32_t>(start),
                         static_cast<std::uint32_t>(t.m_text.size() - start)};
    }
    m_record.value = value;
    m_record.held = held;
    t.m_records.push_back(m_record);
    // The size after the push is the new line's number, as numbers start at 1.
    const int number = t.size();
    if (slot) slot->lastLine = number;
    return number;
}

TraceLine Trace::line(int number) const {
    TraceLine line;
    this->line(number, line);
    return line;
}

// The views point into m_text, so recording more lines can leave them dangling: read once the
// trace is complete.
void Trace::line(int number, TraceLine& line) const {
    const Record& r = m_records.at(static_cast<std::size_t>(number - 1));
    line.number = number;
    line.step = r.step;
    line.kind = r.kind;
    line.name = text(r.name);
    line.rule = text(r.rule);
    line.value = text(r.value);
    line.box = text(r.box);
    line.category = r.category;
    line.rank = r.rank;
    line.carry = r.carry;
    line.emptyRow = r.emptyRow;
    line.inputs.clear();
    for (std::uint32_t i = 0; i < r.inputCount; ++i) {
        const Input& in = m_inputs[r.firstInput + i];
        line.inputs.push_back({in.source, in.line, text(in.name), text(in.value)});
    }
}

std::vector<TraceLine> Trace::lines() const {
    std::vector<TraceLine> out;
    out.reserve(m_records.size());
    for (int n = 1; n <= size(); ++n) out.push_back(line(n));
    return out;
}

int Trace::boxLine(std::string_view control) const {
    // Searched from the end, so when a box was written more than once the last text counts.
    for (std::size_t i = m_records.size(); i-- > 0;)
        if (text(m_records[i].box) == control) return static_cast<int>(i) + 1;
    return 0;
}

int Trace::rankedLine(int category, int rank) const {
    for (std::size_t i = m_records.size(); i-- > 0;)
        if (m_records[i].category == category && m_records[i].rank == rank)
            return static_cast<int>(i) + 1;
    return 0;
}

std::vector<int> Trace::linesThatMade(int number) const {
    // Indexed by line number, hence one more than the records, with place 0 unused. The caller
    // must give a number from 1 to size().
    std::vector<char> used(m_records.size() + 1, 0);
    std::vector<int> open{number};
    used[static_cast<std::size_t>(number)] = 1;
    while (!open.empty()) {
        const Record& r = m_records[static_cast<std::size_t>(open.back() - 1)];
        open.pop_back();
        for (std::uint32_t i = 0; i < r.inputCount; ++i) {
            const Input& in = m_inputs[r.firstInput + i];
            if (in.source != TraceSource::Line || used[static_cast<std::size_t>(in.line)]) continue;
            // Marked when put on the stack, not when taken off, so a line read by several others
            // is visited once.
            used[static_cast<std::size_t>(in.line)] = 1;
            open.push_back(in.line);
        }
    }
    std::vector<int> out;
    // Going through the marks by number restores the trace's order. If 9 reads 7 and 5, and 7
    // reads 5, the result is 5, 7, 9.
    for (std::size_t n = 1; n < used.size(); ++n)
        if (used[n]) out.push_back(static_cast<int>(n));
    return out;
}

int Trace::carriedFrom(int number) const {
    for (;;) {
        const Record& r = m_records.at(static_cast<std::size_t>(number - 1));
        if (!r.carry || r.inputCount == 0) return number;
        // A line that carries a sum must have recorded that sum as its first input. If 18 carries
        // 14 and 14 carries 10, the answer for 18 is 10. The walk ends because a line can link
        // only to lines finished before it.
        const Input& sum = m_inputs[r.firstInput];
        if (sum.source != TraceSource::Line) return number;
        number = sum.line;
    }
}

TraceExplanation Trace::explain(int number) const { return explain(std::vector<int>{number}); }

TraceExplanation Trace::explain(const std::vector<int>& numbers) const {
    TraceExplanation out;
    std::vector<char> used(m_records.size() + 1, 0);
    std::vector<int> open;
    for (const int number : numbers) {
        // Numbers that carry the same sum meet at one line here, so that line is explained once.
        const int from = carriedFrom(number);
        if (used[static_cast<std::size_t>(from)]) continue;
        used[static_cast<std::size_t>(from)] = 1;
        open.push_back(from);
    }
    while (!open.empty()) {
        const Record& r = m_records[static_cast<std::size_t>(open.back() - 1)];
        open.pop_back();
        for (std::uint32_t i = 0; i < r.inputCount; ++i) {
            const Input& in = m_inputs[r.firstInput + i];
            if (in.source != TraceSource::Line) continue;
            // Follows the link past the carrying rows at once, so they are not marked and stay out
            // of the explanation.
            const int from = carriedFrom(in.line);
            if (used[static_cast<std::size_t>(from)]) continue;
            used[static_cast<std::size_t>(from)] = 1;
            open.push_back(from);
        }
    }
    for (std::size_t n = 1; n < used.size(); ++n) {
        if (!used[n]) continue;
        TraceLine line = this->line(static_cast<int>(n));
        for (TraceInput& in : line.inputs) {
            if (in.source == TraceSource::Entered) {
                // Both name and value must match: the same name entered with two different values
                // is listed twice.
                const bool known =
                    std::any_of(out.entered.begin(), out.entered.end(), [&in](const TraceInput& e) {
                        return e.name == in.name && e.value == in.value;
                    });
                if (!known) out.entered.push_back(in);
            }
            if (in.source != TraceSource::Line) continue;
            const int from = carriedFrom(in.line);
            // The input still names a carrying line that the explanation leaves out. It is pointed
            // at the line the sum came from, with that line's name and value, and marked so that
            // its text tells of the skipped rows.
            if (from == in.line) continue;
            const Record& r = m_records[static_cast<std::size_t>(from - 1)];
            in.line = from;
            in.name = text(r.name);
            in.value = text(r.value);
            in.carried = true;
        }
        out.lines.push_back(std::move(line));
    }
    return out;
}

}  // namespace korvela
