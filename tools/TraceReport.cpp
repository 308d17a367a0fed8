#include "tools/TraceReport.h"

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>

#include "plan/Latin1.h"
#include "plan/NumberText.h"

namespace korvela {

namespace {

// The number of ASCII characters at the start of `text`, eight at a time where it can.
std::size_t asciiPrefix(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t n = 0;
    for (std::uint64_t word = 0; n + sizeof word <= text.size(); n += sizeof word) {
        std::memcpy(&word, text.data() + n, sizeof word);
        if (word & kHighBits) break;
    }
    while (n < text.size() && static_cast<unsigned char>(text[n]) < 0x80) ++n;
    return n;
}

// The trace's texts are Latin-1, as the plan's are; what the tool prints is UTF-8.
void appendUtf8(std::string& out, std::string_view latin1) {
    while (!latin1.empty()) {
        // The ASCII characters up to the next other one go as they are, all at once.
        const std::size_t ascii = asciiPrefix(latin1);
        out.append(latin1.substr(0, ascii));
        if (ascii == latin1.size()) return;
        const auto byte = static_cast<unsigned char>(latin1[ascii]);
        out.push_back(static_cast<char>(0xc0 | (byte >> 6)));
        out.push_back(static_cast<char>(0x80 | (byte & 0x3f)));
        latin1.remove_prefix(ascii + 1);
    }
}

void appendNumber(std::string& out, int n) {
    std::string digits;
    IntToStr(n, digits);
    out.append(digits);
}

// A JSON string of a Latin-1 text.
void appendJsonString(std::string& out, std::string_view latin1) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            out.append("\\u00");
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0xf]);
        } else {
            appendUtf8(out, std::string_view(&c, 1));
        }
    }
    out.push_back('"');
}

void appendJsonKey(std::string& out, std::string_view key) {
    out.push_back('"');
    out.append(key);
    out.append("\":");
}

}  // namespace

std::string traceToText(const Trace& trace) {
    std::string out;
    // Each line's texts, and the names and values of the lines it reads, about twice over.
    out.reserve(trace.textSize() * 5 / 2);
    bool first = true;
    TraceStep step = TraceStep::TaxYear;
    for (int n = 1; n <= trace.size(); ++n) {
        const TraceLine line = trace.line(n);
        // The lines of rows with nothing entered, one after another, in one line.
        int last = n;
        while (line.emptyRow && last < trace.size()) {
            const TraceLine next = trace.line(last + 1);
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
        if (last > n) {
            out.append("  ");
            appendNumber(out, n);
            out.append(" to ");
            appendNumber(out, last);
            out.append("  ");
            appendNumber(out, last - n + 1);
            out.append(
                " lines of rows with nothing entered, which change no figure of the "
                "screen (--json lists each)\n");
            n = last;
            continue;
        }
        out.append("  ");
        appendNumber(out, line.number);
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
            appendUtf8(out, traceInputText(in));
            out.push_back('\n');
        }
    }
    return out;
}

std::string traceToJsonLines(const Trace& trace, const std::string* file) {
    std::string out;
    out.reserve(trace.textSize() * 3);
    for (int n = 1; n <= trace.size(); ++n) {
        const TraceLine line = trace.line(n);
        out.push_back('{');
        if (file) {
            // A file name need not be valid UTF-8: a byte that is not becomes the replacement
            // character, as in --json.
            appendJsonKey(out, "file");
            out.append(nlohmann::json(*file).dump(-1, ' ', false,
                                                  nlohmann::json::error_handler_t::replace));
            out.push_back(',');
        }
        appendJsonKey(out, "line");
        appendNumber(out, line.number);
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
                appendNumber(out, in.line);
                out.push_back(',');
                appendJsonKey(out, "name");
            } else {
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
        if (line.category >= 0) {
            out.push_back(',');
            appendJsonKey(out, "category");
            appendNumber(out, line.category);
            out.push_back(',');
            appendJsonKey(out, "rank");
            appendNumber(out, line.rank);
        }
        out.append("}\n");
    }
    return out;
}

}  // namespace korvela
