// The trace of one results calculation: every value it stores, in the order it stores it, with
// the name a user reads it by, the rule that made it and the values it read; the parts of a
// formula that a reader needs to follow it; and what each box and ranked entry of the Results
// screen shows. Made only when asked: the routines check for a trace at each store and do no
// work for one when there is none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "plan/RealValue.h"

namespace korvela {

// The steps of the calculation, in their order, each a group of lines.
enum class TraceStep : std::uint8_t {
    TaxYear,
    TableTotals,
    MinimumIRA,
    Income,
    FirstPass,
    IncomeBoxes,
    TaxWithoutWithdrawal,
    TaxesOnIncome,
    FirstEstimate,
    Withdrawal,
    IRAValues,
    BondValues,
    StockValues,
    TaxRates,
    Ranking,
};
inline constexpr int kTraceSteps = static_cast<int>(TraceStep::Ranking) + 1;

// "Table totals", "Federal tax without a withdrawal", ...
std::string_view traceStepTitle(TraceStep step);

enum class TraceKind : std::uint8_t {
    Rules,   // the tax year whose rules the calculation applies
    Stored,  // a value the calculation stores
    Part,    // a part of a formula, named for a reader, that the calculation does not store
    Shown,   // the text of a box or a ranked entry, as the Results screen shows it
};

// "rules", "stored", "part", "shown".
std::string_view traceKindName(TraceKind kind);

// What follows a line's name for a reader, by its kind: " (shown)", " (a part of a formula)",
// " (the rules)", nothing for a stored value.
std::string_view traceKindNote(TraceKind kind);

enum class TraceSource : std::uint8_t {
    Line,     // a line of this trace
    Entered,  // a value the user entered
    Earlier,  // a value this calculation had not stored yet: what an earlier one left, or 0
};

struct TraceInput {
    TraceSource source = TraceSource::Line;
    int line = 0;  // the line's number, for TraceSource::Line
    std::string_view name;
    std::string_view value;  // its digits as the screen would show them
    // In an explanation: the line named is the one that the sum read was carried from, by rows
    // that add nothing.
    bool carried = false;
};

// A value a line read, as a reader sees it: "from 12 Pensions for the year: 12000", "entered
// Age, self: 67". Latin-1, as the trace's texts.
std::string traceInputText(const TraceInput& input);
// The same text appended to `out`.
void appendTraceInputText(const TraceInput& input, std::string& out);

// A line of a trace. Its texts are views into the trace, which outlives them.
struct TraceLine {
    int number = 0;  // from 1, in the order of the trace
    TraceStep step = TraceStep::TaxYear;
    TraceKind kind = TraceKind::Stored;
    std::string_view name;   // as a user reads it, with what it was worked out for
    std::string_view rule;   // in words and figures; empty for none
    std::string_view value;  // as the calculation holds it, in the screen's digits
    std::string_view box;    // the box whose text this line is ("editTaxOnIncome"); or empty
    int category = -1;       // a ranked entry's risk category, 0 to 3; -1 for none
    int rank = 0;            // and its place in the ranking, from 1
    bool carry = false;      // a sum stored unchanged: its row adds nothing
    bool emptyRow = false;   // a line of a holdings row with nothing entered
    std::vector<TraceInput> inputs;
};

// The lines of a trace that made one figure, for a reader: the entered values they read, then
// the lines in the trace's order, ending with the figure's own. A line that only carries a sum
// along, for a row that adds nothing, is left out: the line that reads it reads the sum where it
// was last changed.
struct TraceExplanation {
    std::vector<TraceInput> entered;  // each entered value once, in the order first read
    std::vector<TraceLine> lines;
};

// Appends the pieces of a name or a rule: texts, whole numbers in integer text, stored reals in
// general format and extended values (a shown expression) in general format of their own.
class TraceText {
  public:
    // `scratch` holds the digits of a number on their way into `out`.
    TraceText(std::string& out, std::string& scratch) : m_out(out), m_scratch(scratch) {}
    TraceText& operator<<(std::string_view s) {
        m_out.append(s);
        return *this;
    }
    TraceText& operator<<(const char* s) { return *this << std::string_view(s); }
    TraceText& operator<<(char c) {
        m_out.push_back(c);
        return *this;
    }
    TraceText& operator<<(std::int32_t v);
    TraceText& operator<<(Real v);
    TraceText& operator<<(long double v);
    template <class T>
    requires std::is_same_v<T, double> TraceText& operator<<(T) = delete;

  private:
    std::string& m_out;
    std::string& m_scratch;
};

class Trace {
  public:
    Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    Trace(Trace&&) noexcept;
    Trace& operator=(Trace&&) noexcept;
    ~Trace();

    // The lines, in order, numbered from 1: lines()[n - 1] is line(n).
    int size() const { return static_cast<int>(m_records.size()); }
    // The length of all its texts together, for a reader that prints them.
    std::size_t textSize() const { return m_text.size(); }
    TraceLine line(int number) const;
    // The same into `into`, whose storage for the inputs is used again: for reading every line.
    void line(int number, TraceLine& into) const;
    std::vector<TraceLine> lines() const;

    // The line whose text a box shows, and that of the ranked entry `rank` (from 1) of risk
    // category `category`; 0 when there is none.
    int boxLine(std::string_view control) const;
    int rankedLine(int category, int rank) const;

    // Every line that went into line `number`, following the inputs back, and the line itself:
    // their numbers in the order of the trace.
    std::vector<int> linesThatMade(int number) const;
    // The line a carried sum was last changed in: `number` itself unless it only carries one.
    int carriedFrom(int number) const;
    // The explanation of line `number`, and that of several lines together, each line of the
    // trace shown once.
    TraceExplanation explain(int number) const;
    TraceExplanation explain(const std::vector<int>& numbers) const;

    // --- Recording, by the routines of the calculation. ---

    // The step the lines that follow belong to.
    void beginStep(TraceStep step) { m_step = step; }
    // What the lines that follow are worked out for ("bond 'Muni A'"), added to their names
    // as ", for ...": the tax routines called inside a loop over holdings. Empty for none.
    template <class... Pieces>
    void setContext(const Pieces&... pieces) {
        const std::size_t start = m_text.size();
        (TraceText(m_text, m_scratch) << ... << pieces);
        m_context = {static_cast<std::uint32_t>(start),
                     static_cast<std::uint32_t>(m_text.size() - start)};
    }

    // The name of a shared value, given once, for the lines that store it and for reading it
    // before this calculation has.
    void nameValue(const void* variable, std::string_view name);

    class Writer;
    // A line that stores `variable`, under the name given to it, or under its own.
    Writer stored(const void* variable);
    Writer stored(const void* variable, std::string_view name);
    // A line that stores nothing shared: a part of a formula, a shown text, a value local to
    // a routine, named as given (or by Writer::name).
    Writer line(TraceKind kind, std::string_view name = {});

    // The last line that stored `variable`; 0 when none has.
    int lastLineOf(const void* variable) const;

  private:
    struct Text {
        std::uint32_t at = 0;
        std::uint32_t size = 0;
    };
    struct Input {
        TraceSource source;
        int line;
        Text name;
        Text value;
    };
    struct Record {
        TraceStep step;
        TraceKind kind;
        Text name, rule, value, box;
        int category = -1;
        int rank = 0;
        bool carry = false;
        bool emptyRow = false;
        std::uint32_t firstInput = 0;
        std::uint32_t inputCount = 0;
        long double held = 0;  // the value as held, to tell a value read from its line's
    };
    struct Slot {
        Text name;
        int lastLine = 0;
    };

    std::string_view text(Text t) const { return {m_text.data() + t.at, t.size}; }
    Text append(std::string_view s);

    friend class Writer;

    std::vector<Record> m_records;
    std::vector<Input> m_inputs;
    std::string m_text;  // every name, rule and value, one after another
    std::string m_scratch;
    std::unordered_map<const void*, Slot> m_slots;
    TraceStep m_step = TraceStep::TaxYear;
    Text m_context;
};

// One line being written: its name and rule piece by piece, its inputs one by one; its value
// finishes it. One line is written at a time.
class Trace::Writer {
  public:
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    Writer(Writer&&) = default;

    // The line's name, in place of the name of the value it stores.
    template <class... Pieces>
    Writer& name(const Pieces&... pieces) {
        beginText();
        (TraceText(m_trace.m_text, m_trace.m_scratch) << ... << pieces);
        m_record.name = endText();
        m_named = true;
        return *this;
    }
    template <class... Pieces>
    Writer& rule(const Pieces&... pieces) {
        beginText();
        (TraceText(m_trace.m_text, m_trace.m_scratch) << ... << pieces);
        m_record.rule = endText();
        return *this;
    }

    // A shared value as it stands: the last line that stored it, or a value that this
    // calculation had not stored yet.
    Writer& from(const void* variable, Real value);
    Writer& from(const void* variable, std::int32_t value);
    // A line of this trace, by its number.
    Writer& fromLine(int number);
    // The line that stored `variable` last before this one: the sum that a line adds to.
    Writer& fromPrevious(const void* variable);
    // A value that no line of this trace stored: what an earlier calculation left.
    template <class... Pieces>
    Writer& earlier(Real value, const Pieces&... pieces) {
        beginText();
        (TraceText(m_trace.m_text, m_trace.m_scratch) << ... << pieces);
        const Text name = endText();
        beginText();
        TraceText(m_trace.m_text, m_trace.m_scratch) << value;
        addInput({TraceSource::Earlier, 0, name, endText()});
        return *this;
    }
    // The line stores a sum unchanged: the row it adds adds nothing.
    Writer& carries(bool unchanged) {
        m_record.carry = unchanged;
        return *this;
    }
    // The line is one of a holdings row with nothing entered.
    Writer& ofEmptyRow(bool empty) {
        m_record.emptyRow = empty;
        return *this;
    }
    // A value the user entered, under its name.
    template <class... Pieces>
    Writer& entered(std::int32_t value, const Pieces&... pieces) {
        beginText();
        (TraceText(m_trace.m_text, m_trace.m_scratch) << ... << pieces);
        const Text name = endText();
        beginText();
        TraceText(m_trace.m_text, m_trace.m_scratch) << value;
        addInput({TraceSource::Entered, 0, name, endText()});
        return *this;
    }
    // An entered text, as a holding's flag.
    template <class... Pieces>
    Writer& enteredText(std::string_view value, const Pieces&... pieces) {
        beginText();
        (TraceText(m_trace.m_text, m_trace.m_scratch) << ... << pieces);
        const Text name = endText();
        addInput({TraceSource::Entered, 0, name, m_trace.append(value)});
        return *this;
    }

    // The box whose text this line is, and the ranked entry it shows.
    Writer& box(std::string_view control);
    Writer& ranked(int category, int rank);

    // Finishes the line with its value; returns its number.
    int value(Real v);
    int value(std::int32_t v);
    int value(long double v);  // an extended value that is shown, not stored
    int text(std::string_view shown);

  private:
    friend class Trace;
    Writer(Trace& trace, const void* variable, TraceKind kind, std::string_view name);

    void beginText() { m_textStart = m_trace.m_text.size(); }
    Text endText() const;
    void addInput(const Input& input);
    Writer& fromValue(const void* variable, long double held, Real shown, bool whole);
    int finish(Text value, long double held);

    Trace& m_trace;
    const void* m_variable;
    Record m_record;
    std::size_t m_textStart = 0;
    bool m_named = false;
};

}  // namespace korvela
