// The trace of one calculation as korvela-report --trace prints it: readable text grouped by
// the calculation's steps, or JSON Lines, one object a line of the trace.
#pragma once

#include <iosfwd>
#include <string>

#include "trace/Trace.h"

namespace korvela {

// Every line under the heading of its step: its number, kind, name and value, then its rule
// and the values it read, each with the line it came from. UTF-8.
void writeTraceText(const Trace& trace, std::ostream& out);
std::string traceToText(const Trace& trace);

// One JSON object a line: {"line", "step", "kind", "name", "value", "rule", "inputs": [{"line",
// "name", "value"} or {"entered", "value"} or {"earlier", "value"}], and "box", or "category"
// and "rank", where the line is what the Results screen shows}. With `file`, each object starts
// with "file" naming it.
void writeTraceJsonLines(const Trace& trace, const std::string* file, std::ostream& out);
std::string traceToJsonLines(const Trace& trace, const std::string* file = nullptr);

}  // namespace korvela
