#include "plan/UserDataFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

#include "plan/NumberText.h"

namespace korvela {

const char* const kLoadWarningText =
    "Your data file has not yet been created or could not be found.  A new file will be "
    "created the next time you EXIT with SAVE.";

namespace {

// How many characters of a line each kind of text keeps; the rest of the line is skipped.
constexpr std::size_t kMarriedMaxChars = 255;
constexpr std::size_t kFlagMaxChars = 1;
// An integer's text is at most this long; what follows on its line is skipped.
constexpr std::size_t kIntegerMaxChars = 32;
// Characters up to this code (blanks, tabs, line ends) separate integers.
constexpr unsigned char kLastBlankCode = 32;

constexpr const char* kLineEnd = "\r\n";

// Every value of the file in the order of its lines. Reading and writing both walk this one
// list, so they cannot disagree about where a value stands.
template <class P, class Visitor>
void forEachFileValue(P& plan, Visitor& v) {
    v.text(plan.Married, kMarriedMaxChars);
    v.integer(plan.AgeSelf);
    v.integer(plan.AgeSpouse);
    v.integer(plan.Budget);
    v.integer(plan.Inflation);
    v.integer(plan.FutureGrowthRate);
    v.integer(plan.InfLong);
    v.integer(plan.EarningsSelf);
    v.integer(plan.EarningsSpouse);
    v.integer(plan.SocialSecuritySelf);
    v.integer(plan.SocialSecuritySpouse);
    v.integer(plan.PensionSelf);
    v.integer(plan.PensionSpouse);
    v.integer(plan.TaxFreeSelf);
    v.integer(plan.TaxFreeSpouse);
    v.integer(plan.StateTaxRate);
    for (auto* table : {&plan.RegularIRAs, &plan.RothIRAs}) {
        for (auto& row : *table) {
            v.text(row.Name, kMaxNameLength);
            v.integer(row.CurrentValue);
            v.integer(row.Interest);
            v.integer(row.Dividends);
            v.integer(row.GrowthRate);
            v.integer(row.LossProbability);
            v.integer(row.RiskCategory);
        }
    }
    // The bond block keeps the bonds grid's column order: the flag before the category.
    for (auto& row : plan.Bonds) {
        v.text(row.Name, kMaxNameLength);
        v.integer(row.CurrentValue);
        v.integer(row.InterestRate);
        v.text(row.TaxFree, kFlagMaxChars);
        v.integer(row.RiskCategory);
        v.integer(row.LossProbability);
    }
    for (auto& row : plan.Stocks) {
        v.text(row.Name, kMaxNameLength);
        v.integer(row.Basis);
        v.integer(row.CurrentValue);
        v.integer(row.Dividends);
        v.integer(row.CapGainsDistribution);
        v.integer(row.PriceGrowth);
        v.text(row.AutoReinvest, kFlagMaxChars);
        v.text(row.TaxFree, kFlagMaxChars);
        v.integer(row.RiskCategory);
        v.integer(row.LossFactor);
    }
}

// The file's bytes one at a time, read in blocks so that a file of any size costs little.
class ByteSource {
  public:
    explicit ByteSource(std::FILE* f) : m_file(f) {}

    // The next byte, or -1 at the end of the file or after a read failure.
    int peek() {
        if (m_pos == m_len && !fill()) return -1;
        return static_cast<unsigned char>(m_buffer[m_pos]);
    }
    int get() {
        const int c = peek();
        if (c >= 0) ++m_pos;
        // CR LF, LF and a CR alone each end a line.
        if (c == '\n' || (c == '\r' && peek() != '\n')) ++m_linesEnded;
        return c;
    }
    bool failed() const { return m_failed; }
    // The line the next byte stands on, numbered from 1.
    int line() const { return m_linesEnded + 1; }

  private:
    bool fill() {
        if (m_failed || m_eof) return false;
        m_pos = 0;
        m_len = std::fread(m_buffer, 1, sizeof m_buffer, m_file);
        if (m_len == 0) {
            if (std::ferror(m_file)) {
                m_failed = true;
            } else {
                m_eof = true;
            }
            return false;
        }
        return true;
    }

    std::FILE* m_file;
    char m_buffer[64 * 1024];
    std::size_t m_pos = 0;
    std::size_t m_len = 0;
    bool m_failed = false;
    bool m_eof = false;
    int m_linesEnded = 0;
};

bool isLineEnd(int c) { return c == '\r' || c == '\n'; }

// Reads the values in file order, each stored into its variable as soon as it has been read.
// After a failure every later value is left alone.
class FileReader {
  public:
    explicit FileReader(ByteSource& in) : m_in(in) {}

    void text(std::string& target, std::size_t maxChars) {
        if (m_stopped) return;
        m_line = m_in.line();
        std::string value;
        for (int c = m_in.peek(); c >= 0 && !isLineEnd(c) && value.size() < maxChars;
             c = m_in.peek()) {
            value.push_back(static_cast<char>(m_in.get()));
        }
        skipRestOfLine();
        if (checkFailed()) return;
        target = std::move(value);
    }

    void integer(std::int32_t& target) {
        if (m_stopped) return;
        int c = m_in.peek();
        while (c >= 0 && c <= kLastBlankCode) {
            m_in.get();
            c = m_in.peek();
        }
        m_line = m_in.line();
        if (c < 0) {
            // The end of the file before any number gives 0; a read failure stops.
            if (!checkFailed()) target = 0;
            return;
        }
        std::string token;
        while (c > kLastBlankCode && token.size() < kIntegerMaxChars) {
            token.push_back(static_cast<char>(m_in.get()));
            c = m_in.peek();
        }
        skipRestOfLine();
        if (checkFailed()) return;
        const std::optional<std::int32_t> value = parseInteger(token);
        if (!value) {
            m_stopped = m_failed = true;
            return;
        }
        target = *value;
    }

    // The tax year line after the values: the plan's TaxYear and, where writing the year would
    // not give the line back, TaxYearLine. The end of the file, or an empty line, names none.
    void taxYear(Plan& plan) {
        if (m_stopped || m_in.peek() < 0) return;
        m_line = m_in.line();
        std::string line;
        for (int c = m_in.peek(); c >= 0 && !isLineEnd(c); c = m_in.peek())
            line.push_back(static_cast<char>(m_in.get()));
        if (checkFailed() || line.empty()) return;
        const std::optional<std::int32_t> year = parseYear(line);
        plan.TaxYear = year.value_or(kInitialTaxYear);
        plan.TaxYearLine.clear();
        if (!year || IntToStr(*year) != line) plan.TaxYearLine = line;
    }

    bool failed() const { return m_failed; }
    // After a failure: the line of the value that could not be read.
    int stoppedAt() const { return m_line; }

  private:
    // Digits only, of any length; a year beyond 32 bits is the largest one.
    static std::optional<std::int32_t> parseYear(const std::string& line) {
        std::int64_t value = 0;
        for (const char d : line) {
            if (d < '0' || d > '9') return std::nullopt;
            value = std::min<std::int64_t>(value * 10 + (d - '0'),
                                           std::numeric_limits<std::int32_t>::max());
        }
        return static_cast<std::int32_t>(value);
    }

    void skipRestOfLine() {
        int c = m_in.get();
        while (c >= 0 && !isLineEnd(c)) c = m_in.get();
        if (c == '\r' && m_in.peek() == '\n') m_in.get();
    }

    bool checkFailed() {
        if (m_in.failed()) m_stopped = m_failed = true;
        return m_failed;
    }

    // An optional sign and decimal digits whose value fits 32 bits; anything else is no
    // integer.
    static std::optional<std::int32_t> parseInteger(const std::string& token) {
        std::size_t i = 0;
        const bool negative = token[0] == '-';
        if (token[0] == '+' || token[0] == '-') ++i;
        if (i == token.size()) return std::nullopt;
        const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
        std::int64_t value = 0;
        for (; i < token.size(); ++i) {
            const char d = token[i];
            if (d < '0' || d > '9') return std::nullopt;
            value = value * 10 + (d - '0');
            if (value > limit) return std::nullopt;
        }
        return static_cast<std::int32_t>(negative ? -value : value);
    }

    ByteSource& m_in;
    bool m_stopped = false;
    bool m_failed = false;
    int m_line = 0;  // where the value being read stands
};

// Builds the file's text: each value on a line of its own, every line ended by CR LF.
class FileWriter {
  public:
    void text(const std::string& value, std::size_t) {
        // A line end inside a text would shift every later value to the wrong line; the
        // reader would stop the text there anyway.
        const std::size_t end = value.find_first_of("\r\n");
        m_out.append(value, 0, end);
        m_out += kLineEnd;
    }
    void integer(std::int32_t value) {
        m_out += IntToStr(value);
        m_out += kLineEnd;
    }
    void taxYear(const Plan& plan) {
        if (!plan.TaxYearLine.empty())
            text(plan.TaxYearLine, 0);
        else if (plan.TaxYear != kInitialTaxYear)
            integer(plan.TaxYear);
    }
    std::string& content() { return m_out; }

  private:
    std::string m_out;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// True when the whole file was read; otherwise `stoppedAt` is the line reading stopped at, or 0
// when the file could not be opened.
bool readPlanFile(Plan& plan, const std::filesystem::path& file, int& stoppedAt) {
    stoppedAt = 0;
    // Only a regular file can hold a plan: a pipe would block the start, and a device such as
    // /dev/zero would feed blanks without end.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "rb"));
    if (!f) return false;
    auto source = std::make_unique<ByteSource>(f.get());
    FileReader reader(*source);
    forEachFileValue(plan, reader);
    reader.taxYear(plan);
    if (reader.failed()) stoppedAt = reader.stoppedAt();
    return !reader.failed();
}

}  // namespace

std::string userDataFileBytes(const Plan& plan) {
    FileWriter writer;
    forEachFileValue(plan, writer);
    writer.taxYear(plan);
    return std::move(writer.content());
}

LoadResult LoadUserData(Plan& plan, LoadWarningSink& sink, const std::filesystem::path& file) {
    bool ok = false;
    int stoppedAt = 0;
    try {
        ok = readPlanFile(plan, file, stoppedAt);
    } catch (...) {
        ok = false;
    }
    if (ok) return LoadResult::Read;
    if (stoppedAt > 0) sink.stoppedAtLine(stoppedAt);
    sink.loadWarning(kLoadWarningText);
    return LoadResult::Warned;
}

}  // namespace korvela
