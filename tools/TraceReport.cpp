/*
 * Turns a trace into printable UTF-8, either as text under step headings or as one JSON object a
 * line. Both writers walk the trace by line number from 1, build their output in one shared string
 * and hand it to the stream in pieces. Latin-1 texts are converted on their way into that string,
 * so what reaches the stream needs no further encoding. The two functions returning a string run
 * the same writers over a string stream.
 */
#include "tools/TraceReport.h"

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string_view>

#include "plan/NumberText.h"

namespace korvela {

namespace {

// The text is written a piece at a time: a trace of the fullest plan prints a megabyte.
class Output {
  public:
    // Twice the piece size leaves room for the line that crosses the limit: the text is under
    // 65536 bytes when a line starts, so a line of up to 64 KiB fits without reallocation.
    explicit Output(std::ostream& out) : m_out(out) { text.reserve(kPiece * 2); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    // Sends the last, partly filled piece. The stream must therefore outlive this object, and its
    // contents are complete only once this object is gone.
    ~Output() { flush(); }

    // After each line of the trace: a full piece goes out.
    void lineDone() {
        if (text.size() >= kPiece) flush();
    }

    // The writers append here directly; nothing goes out until lineDone() or the destructor.
    std::string text;

  private:
    static constexpr std::size_t kPiece = 1 << 16;
    void flush() {
        m_out.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    }
    std::ostream& m_out;
};

// The number of ASCII characters at the start of `text`, eight at a time where it can.
std::size_t plainPrefix(std::string_view text) {
    // A byte outside ASCII has its top bit set, so one AND tests eight bytes, whatever the byte
    // order of the machine.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t n = 0;
    for (std::uint64_t word = 0; n + sizeof word <= text.size(); n += sizeof word) {
        // Copied because the text need not be aligned for a 64-bit read.
        std::memcpy(&word, text.data() + n, sizeof word);
        // n stays at the start of this word, and the loop below finds the exact byte. For
        // "abcdefghij\xe9" the first word passes, then single steps take n from 8 to 10.
        if (word & kHighBits) break;
    }
    while (n < text.size() && static_cast<unsigned char>(text[n]) < 0x80) ++n;
    return n;
}

// Only for bytes from 0x80 up, which take two bytes in UTF-8: 0xe9 gives 0xc0 | 3 = 0xc3, then
// 0x80 | 0x29 = 0xa9. An ASCII byte would come out as an invalid two-byte form.
void appendUtf8Char(std::string& out, unsigned char byte) {
    out.push_back(static_cast<char>(0xc0 | (byte >> 6)));
    out.push_back(static_cast<char>(0x80 | (byte & 0x3f)));
}

// The trace's texts are Latin-1, as the plan's are; what the tool prints is UTF-8.
void appendUtf8(std::string& out, std::string_view latin1) {
    while (!latin1.empty()) {
        // The ASCII characters up to the next other one go as they are, all at once.
        const std::size_t ascii = plainPrefix(latin1);
        out.append(latin1.substr(0, ascii));
        // Without this return the index below would be past the end when the rest is pure ASCII.
        if (ascii == latin1.size()) return;
        appendUtf8Char(out, static_cast<unsigned char>(latin1[ascii]));
        latin1.remove_prefix(ascii + 1);
    }
}

// `scratch` is the caller's, so one buffer serves many numbers. Nothing clears it here: IntToStr
// has to replace what it held.
void appendNumber(std::string& out, int n, std::string& scratch) {
    IntToStr(n, scratch);
    out.append(scratch);
}

// A JSON string of a Latin-1 text: the characters that need nothing go in runs.
void appendJsonString(std::string& out, std::string_view latin1) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    // Start of the bytes not yet copied. For a"b the quote at 1 sends out a, sets run to 2 and
    // writes \"; the b follows after the loop.
    std::size_t run = 0;
    for (std::size_t i = 0; i < latin1.size(); ++i) {
        const auto byte = static_cast<unsigned char>(latin1[i]);
        if (byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\') continue;
        out.append(latin1.substr(run, i - run));
        run = i + 1;
        if (byte == '"' || byte == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(byte));
        } else if (byte < 0x20) {
            out.append("\\u00");
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0xf]);
        } else {
            appendUtf8Char(out, byte);
        }
    }
    out.append(latin1.substr(run));
    out.push_back('"');
}

// The key is written unescaped, so pass only ASCII names without quotes, backslashes or control
// characters.
void appendJsonKey(std::string& out, std::string_view key) {
    out.push_back('"');
    out.append(key);
    out.append("\":");
}

}  // namespace

void writeTraceText(const Trace& trace, std::ostream& stream) {
    Output output(stream);
    std::string& out = output.text;
    std::string scratch;
    TraceLine line;
    TraceLine next;
    bool first = true;
    // This starting value is never compared, since `first` forces the heading of the first line.
    TraceStep step = TraceStep::TaxYear;
    for (int n = 1; n <= trace.size(); ++n) {
        trace.line(n, line);
        // The lines of rows with nothing entered, one after another, in one line.
        int last = n;
        while (line.emptyRow && last < trace.size()) {
            trace.line(last + 1, next);
            if (!next.emptyRow || next.step != line.step) break;
            ++last;
        }
        if (first || line.step != step) {
            if (!first) out.push_back('\n');
            out.append(traceStepTitle(line.step));
            out.push_back('\n');
            step = line.step;
            first = false;
        }
        // A single empty row has last == n and is printed in full below.
        if (last > n) {
            out.append("  ");
            appendNumber(out, n, scratch);
            out.append(" to ");
            appendNumber(out, last, scratch);
            out.append("  ");
            appendNumber(out, last - n + 1, scratch);
            out.append(
                " lines of rows with nothing entered, which change no figure of the "
                "screen (--json lists each)\n");
            // The loop's ++n then moves on to the first line after the group.
            n = last;
            output.lineDone();
            continue;
        }
        out.append("  ");
        appendNumber(out, line.number, scratch);
        out.append("  ");
        appendUtf8(out, line.name);
        out.append(traceKindNote(line.kind));
        out.append(": ");
        appendUtf8(out, line.value);
        out.push_back('\n');
        if (!line.rule.empty()) {
            out.append("      ");
            appendUtf8(out, line.rule);
            out.push_back('\n');
        }
        for (const TraceInput& in : line.inputs) {
            out.append("      ");
            // appendTraceInputText adds to the string, so the previous number or input has to go
            // first. Its result is still Latin-1 and is converted afterwards.
            scratch.clear();
            appendTraceInputText(in, scratch);
            appendUtf8(out, scratch);
            out.push_back('\n');
        }
        output.lineDone();
    }
}

void writeTraceJsonLines(const Trace& trace, const std::string* file, std::ostream& stream) {
    Output output(stream);
    std::string& out = output.text;
    std::string scratch;
    // A file name need not be valid UTF-8: a byte that is not becomes the replacement
    // character, as in --json.
    const std::string fileName =
        file ? nlohmann::json(*file).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
             : std::string();
    TraceLine line;
    for (int n = 1; n <= trace.size(); ++n) {
        trace.line(n, line);
        out.push_back('{');
        if (file) {
            appendJsonKey(out, "file");
            // Already quoted and escaped, once for the whole trace. It must not pass through
            // appendJsonString, which would take its UTF-8 bytes for Latin-1 and encode them
            // twice.
            out.append(fileName);
            out.push_back(',');
        }
        appendJsonKey(out, "line");
        appendNumber(out, line.number, scratch);
        out.push_back(',');
        appendJsonKey(out, "step");
        appendJsonString(out, traceStepTitle(line.step));
        out.push_back(',');
        appendJsonKey(out, "kind");
        appendJsonString(out, traceKindName(line.kind));
        out.push_back(',');
        appendJsonKey(out, "name");
        appendJsonString(out, line.name);
        out.push_back(',');
        appendJsonKey(out, "value");
        appendJsonString(out, line.value);
        out.push_back(',');
        appendJsonKey(out, "rule");
        appendJsonString(out, line.rule);
        out.push_back(',');
        appendJsonKey(out, "inputs");
        out.push_back('[');
        for (std::size_t i = 0; i < line.inputs.size(); ++i) {
            const TraceInput& in = line.inputs[i];
            if (i > 0) out.push_back(',');
            out.push_back('{');
            if (in.source == TraceSource::Line) {
                appendJsonKey(out, "line");
                appendNumber(out, in.line, scratch);
                out.push_back(',');
                appendJsonKey(out, "name");
            } else {
                // Here the source itself is the key and the name its value, as in
                // {"entered":"x","value":"5"}. Sources other than Line and Entered come out as
                // "earlier".
                appendJsonKey(out, in.source == TraceSource::Entered ? "entered" : "earlier");
            }
            appendJsonString(out, in.name);
            out.push_back(',');
            appendJsonKey(out, "value");
            appendJsonString(out, in.value);
            out.push_back('}');
        }
        out.push_back(']');
        if (!line.box.empty()) {
            out.push_back(',');
            appendJsonKey(out, "box");
            appendJsonString(out, line.box);
        }
        // Zero is a real category; a negative number means none, and then rank is left out too.
        if (line.category >= 0) {
            out.push_back(',');
            appendJsonKey(out, "category");
            appendNumber(out, line.category, scratch);
            out.push_back(',');
            appendJsonKey(out, "rank");
            appendNumber(out, line.rank, scratch);
        }
        out.append("}\n");
        output.lineDone();
    }
}

// The writer's buffer is flushed when writeTraceText returns, so the string is complete when read
// here.
std::string traceToText(const Trace& trace) {
    std::ostringstream out;
    writeTraceText(trace, out);
    return out.str();
}

// A null `file` leaves the "file" key out of the objects.
std::string traceToJsonLines(const Trace& trace, const std::string* file) {
    std::ostringstream out;
    writeTraceJsonLines(trace, file, out);
    return out.str();
}

}  // namespace korvela
