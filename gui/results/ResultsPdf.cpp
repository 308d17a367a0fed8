#include "results/ResultsPdf.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/Form.h"

namespace korvela {

namespace {

// Layout of the report, in points (1/72 inch). The text block is 174 mm wide, which fits both
// A4 (210 mm) and Letter (216 mm) with room to spare, centred across the page; it runs down the
// page to the same margin at the top and the bottom, so a page of A4 holds a few more rows.
constexpr int kResolution = 720;  // writer's dots per inch: ten dots to a point
constexpr double kDotsPerPoint = kResolution / 72.0;
constexpr double kBlockWidth = 493, kBlockTop = 50, kBlockBottomMargin = 50;
constexpr double kFooterHeight = 22;
constexpr double kTitlePoints = 18, kHeadingPoints = 12, kTextPoints = 10, kSmallPoints = 8.5;
constexpr double kLine = 14;     // a line of text
constexpr double kRowLine = 13;  // a row of the ranked tables
constexpr double kTitleHeight = 24, kTitleGap = 2, kRuleGap = 4, kParagraphGap = 2;
constexpr double kSectionGap = 13, kHeadingGap = 4, kGroupGap = 5;
constexpr double kHeadingHeight = kLine + 2;
constexpr double kRuleWidth = 0.6, kThinRuleWidth = 0.3;
// Figures: two columns of label, value and unit; the personal data's left column holds the
// short labels, its right one the long ones.
constexpr double kColumnGap = 24;
constexpr double kFigureColumn = (kBlockWidth - kColumnGap) / 2;
constexpr double kFigureValueWidth = 92, kFigureUnitWidth = 30, kFigureIndent = 8;
constexpr double kFigureRows = 10;  // the longer column: two headings, seven boxes, a gap
constexpr double kPersonalColumn = 150;
constexpr std::size_t kPersonalRows = 3;  // status and the two ages, in the first column
constexpr double kPersonalValueWidth = 40;
// The bar chart of the categories' sub totals.
constexpr double kChartLabelWidth = 56, kChartTextWidth = 120, kChartGap = 8;
constexpr double kBarHeight = 12, kBarRowHeight = 18;
// The ranked tables: rank, name, value, RV, across the whole text block.
constexpr double kRankWidth = 36, kNameWidth = 190, kValueWidth = 110;
constexpr double kRvWidth = kBlockWidth - kRankWidth - kNameWidth - kValueWidth;
constexpr double kCellPadding = 4;
constexpr double kMarkerWidth = 4, kMarkerInset = 3;  // the coloured mark before a category

const QColor kInk(0, 0, 0);
const QColor kMuted(85, 85, 85);
const QColor kRule(150, 150, 150);
const QColor kShade(238, 238, 238);
// One colour a category, distinct also when printed in grey.
const std::array<QColor, kRiskCategories> kCategoryColours = {
    QColor(52, 101, 164), QColor(78, 154, 6), QColor(193, 125, 17), QColor(164, 0, 0)};

// The appendix of the worked figures: names and values, and the room between two lines.
constexpr double kTraceNameWidth = 300, kTraceValueWidth = 110, kTraceGap = 3;

// What a ranked entry's mark stands for, as the screen's legend says it.
constexpr const char* kLegend =
    "B: Bonds, CDs, Bank    S: Stock, Equities    I: IRA, standard    R: IRA, Roth";
// The screen's note on the Retention Value and the quick help's word on using it.
constexpr const char* kAboutRv =
    "Retention Value (RV) is the effective rate of return, plus growth, after taxes and less "
    "risk. You would normally sell first the investment with the lowest RV value, subject to "
    "retaining the Portfolio Risk distribution of your choice. NOTE: The RV value is not the "
    "rate of return for any investment.  Rather, it is only a value to be used in comparing "
    "which investment to sell first.";

// What the appendix shows, before it shows it.
constexpr const char* kAboutAppendix =
    "The tax year whose rules the calculation applied, and the lines of the calculation that "
    "made the boxes Interest + Dividends, Minimum IRA, Taxes on Income, Taxes on Withdrawals, "
    "Withdrawal Needed and Federal, and the first entry of each risk category, each line once, "
    "in the order the calculation made them: its number (as "
    "korvela-report --trace prints it), its name and its value with the digits the Results "
    "screen shows, the rule it used and the values it read.";

QString latin1(std::string_view text) { return QString::fromLatin1(text); }

// The locale whose digit grouping and decimal separator the figures take. A desktop that sets
// none (the "C" locale) gets the conventions of the dollars' own country.
QLocale figureLocale() {
    const QLocale locale;
    if (locale.language() == QLocale::C) return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// A figure's value, read from the screen's text, rounded to `decimals`; none for a text that
// holds no number. A value that rounds to zero loses its sign.
std::optional<double> roundedValue(std::string_view text, int decimals) {
    bool ok = false;
    const double value = latin1(text).toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    return rounded == 0 ? 0.0 : rounded;
}

// The number in the locale's way with up to `decimals` decimals, trailing zeros dropped.
QString withoutTrailingZeros(const QLocale& locale, double value, int decimals) {
    QString digits = locale.toString(value, 'f', decimals);
    const QString point = locale.decimalPoint();
    if (decimals > 0 && digits.contains(point)) {
        while (digits.endsWith(locale.zeroDigit())) digits.chop(1);
        if (digits.endsWith(point)) digits.chop(point.size());
    }
    return digits;
}

// One thing drawn on a page, in points from the text block's top left corner.
struct Mark {
    enum Kind { Text, Box, Rule } kind;
    QRectF at;
    QString text;
    QFont font;
    int flags = 0;
    QColor colour;
    double width = 0;  // of a rule's line
};

// Lays the report out page by page, then paints the pages with their footers, which need the
// number of pages.
class Layout {
  public:
    Layout(QPaintDevice& device, const ResultsReportContents& contents, double blockHeight)
        : m_device(device),
          m_family(platform::screenFont(static_cast<int>(kTextPoints), false).family()),
          m_c(contents),
          m_blockHeight(blockHeight),
          m_bodyHeight(blockHeight - kFooterHeight) {
        m_pages.emplace_back();
    }

    void build() {
        heading();
        assumptions();
        figures();
        chart();
        rankings();
        if (m_c.trace) appendix();
    }

    void paint(QPainter& painter, QPdfWriter& writer, double left) const {
        for (std::size_t p = 0; p < m_pages.size(); ++p) {
            if (p > 0) writer.newPage();
            for (const Mark& mark : m_pages[p]) paintMark(painter, mark, left);
            for (const Mark& mark : footer(p)) paintMark(painter, mark, left);
        }
    }

  private:
    QFont reportFont(double points, bool bold = false, bool italic = false) const {
        QFont font(m_family);
        font.setPointSizeF(points);
        font.setBold(bold);
        font.setItalic(italic);
        return font;
    }

    // The height a text takes when wrapped at `width`, in points.
    double heightOf(const QString& text, const QFont& font, double width) const {
        const QFontMetricsF metrics(font, &m_device);
        const QRectF r =
            metrics.boundingRect(QRectF(0, 0, width * kDotsPerPoint, 1e6), Qt::TextWordWrap, text);
        return r.height() / kDotsPerPoint;
    }

    void add(Mark mark) { m_pages.back().push_back(std::move(mark)); }
    void text(QRectF at, const QString& text, const QFont& font, int flags = 0,
              QColor colour = kInk) {
        add({Mark::Text, at, text, font, flags | Qt::AlignVCenter, colour});
    }
    void wrappedText(double x, double width, const QString& text, const QFont& font,
                     QColor colour = kInk) {
        const double h = heightOf(text, font, width);
        add({Mark::Text, QRectF(x, m_y, width, h), text, font, Qt::TextWordWrap, colour});
        m_y += h;
    }
    void fill(QRectF at, QColor colour) { add({Mark::Box, at, {}, {}, 0, colour}); }
    void horizontalRule(double y, double width = kRuleWidth, QColor colour = kRule) {
        add({Mark::Rule, QRectF(0, y, kBlockWidth, 0), {}, {}, 0, colour, width});
    }

    // Room for `height` more points on this page, or a new page.
    bool need(double height) {
        if (m_y + height <= m_bodyHeight) return false;
        m_pages.emplace_back();
        m_y = 0;
        return true;
    }

    void sectionHeading(const QString& title) {
        need(kSectionGap + kHeadingHeight + kLine * 2);  // never a heading alone at the foot
        if (m_y > 0) m_y += kSectionGap;
        text(QRectF(0, m_y, kBlockWidth, kHeadingHeight), title, reportFont(kHeadingPoints, true));
        m_y += kHeadingHeight;
        horizontalRule(m_y, kThinRuleWidth);
        m_y += kHeadingGap;
    }

    void heading() {
        const QString date = QLocale().toString(m_c.date, QLocale::LongFormat);
        text(QRectF(0, 0, kBlockWidth, kTitleHeight), QStringLiteral("Korvela Results"),
             reportFont(kTitlePoints, true));
        text(QRectF(0, 0, kBlockWidth, kTitleHeight), date, reportFont(kTextPoints),
             Qt::AlignRight);
        m_y = kTitleHeight + kTitleGap;
        text(QRectF(0, m_y, kBlockWidth, kLine), m_c.taxYear, reportFont(kTextPoints));
        m_y += kLine + kRuleGap;
        horizontalRule(m_y);
    }

    // The first three in a column of their own (status and ages), the others beside them.
    void assumptions() {
        sectionHeading(QStringLiteral("Personal Data and Financial Assumptions"));
        const std::size_t left = std::min(kPersonalRows, m_c.assumptions.size());
        const double top = m_y;
        double bottom = top;
        for (std::size_t i = 0; i < m_c.assumptions.size(); ++i) {
            const bool first = i < left;
            const double x = first ? 0 : kPersonalColumn + kColumnGap;
            const double width = first ? kPersonalColumn : kBlockWidth - x;
            const double y = top + kLine * static_cast<double>(first ? i : i - left);
            const auto& [label, value] = m_c.assumptions[i];
            text(QRectF(x, y, width - kPersonalValueWidth, kLine), label, reportFont(kTextPoints));
            text(QRectF(x + width - kPersonalValueWidth, y, kPersonalValueWidth, kLine), value,
                 reportFont(kTextPoints), Qt::AlignRight);
            bottom = std::max(bottom, y + kLine);
        }
        m_y = bottom;
    }

    // One group of result boxes under its heading, in one of the two columns, each box with
    // the label the screen puts beside it. A group of one box shows it on its heading's line.
    // A figure is an amount of dollars, in a year or in all, or a rate in percent.
    enum class Kind { YearlyAmount, Amount, Percent };
    struct Figure {
        std::string ResultTexts::*box;
        const char* label;
        Kind kind;
    };
    void figureLine(double x, double y, const QString& label, const Figure& f, bool stressed) {
        const double labelWidth = kFigureColumn - kFigureValueWidth - kFigureUnitWidth;
        const std::string& box = m_c.texts.*f.box;
        const QString value = f.kind == Kind::Percent ? reportPercent(box) : reportAmount(box);
        const char* unit = f.kind == Kind::YearlyAmount ? "/Yr"
                           : f.kind == Kind::Percent    ? "%"
                                                        : "";
        text(QRectF(x, y, labelWidth, kLine), label, reportFont(kTextPoints, stressed));
        text(QRectF(x + labelWidth, y, kFigureValueWidth, kLine), value,
             reportFont(kTextPoints, stressed), Qt::AlignRight);
        text(QRectF(x + labelWidth + kFigureValueWidth + kCellPadding, y,
                    kFigureUnitWidth - kCellPadding, kLine),
             QString::fromLatin1(unit), reportFont(kSmallPoints), 0, kMuted);
    }
    double group(double x, double y, const char* heading, std::initializer_list<Figure> figures) {
        if (figures.size() == 1) {
            figureLine(x, y, QString::fromLatin1(heading), *figures.begin(), true);
            return y + kLine + kGroupGap;
        }
        text(QRectF(x, y, kFigureColumn, kLine), QString::fromLatin1(heading),
             reportFont(kTextPoints, true));
        y += kLine;
        for (const Figure& f : figures) {
            figureLine(x + kFigureIndent, y, QString::fromLatin1(f.label), f, false);
            y += kLine;
        }
        return y + kGroupGap;
    }

    void figures() {
        sectionHeading(QStringLiteral("Income, Expenses and Taxes for the Year"));
        need(kLine * kFigureRows);
        const double top = m_y;
        using enum Kind;
        double left =
            group(0, top, "INCOME",
                  {{&ResultTexts::editContinuedEarnings, "Continued Earnings", YearlyAmount},
                   {&ResultTexts::editEntitlements, "Entitlements", YearlyAmount},
                   {&ResultTexts::editIntAndDiv, "Interest + Dividends", YearlyAmount},
                   {&ResultTexts::editIRA, "Minimum IRA", YearlyAmount}});
        left = group(0, left, "EXPENSES",
                     {{&ResultTexts::editBudget, "Budget", YearlyAmount},
                      {&ResultTexts::editTaxOnIncome, "Taxes on Income", YearlyAmount},
                      {&ResultTexts::editTaxOnWithdrawals, "Taxes on Withdrawals", YearlyAmount}});
        const double x = kFigureColumn + kColumnGap;
        double right = group(x, top, "TAX INFORMATION, Incremental Tax Rates",
                             {{&ResultTexts::editTaxRate, "Federal", Percent},
                              {&ResultTexts::editStateTaxRate, "State + Local", Percent}});
        right =
            group(x, right, "INVESTMENT TOTAL", {{&ResultTexts::editTotalInvestments, "", Amount}});
        right = group(x, right, "WITHDRAWAL NEEDED",
                      {{&ResultTexts::editWithDrawalNeeded, "", YearlyAmount}});
        m_y = std::max(left, right) - kGroupGap;
    }

    // The screen's texts of the categories' sub totals and shares.
    std::array<const std::string*, kRiskCategories> subTotals() const {
        const ResultTexts& t = m_c.texts;
        return {&t.editTotalZero, &t.editTotalLow, &t.editTotalMedium, &t.editTotalHigh};
    }
    std::array<const std::string*, kRiskCategories> categoryShares() const {
        const ResultTexts& t = m_c.texts;
        return {&t.editPerCent0, &t.editPerCent1, &t.editPerCent2, &t.editPerCent3};
    }
    // "$37,000, 17 % of Total"
    QString subTotalAndShare(std::size_t k) const {
        return QStringLiteral("%1, %2 % of Total")
            .arg(reportAmount(*subTotals()[k]), reportPercent(*categoryShares()[k]));
    }

    void chart() {
        sectionHeading(QStringLiteral("Investments by Portfolio Risk Category"));
        need(kBarRowHeight * 4 + kLine);
        const auto totals = subTotals();
        // Bars grow from a common base line; a sub total below zero (possible only through
        // wrapped sums) draws no bar.
        double largest = 0;
        for (const std::string* total : totals)
            largest = std::max(largest, latin1(*total).toDouble());
        const double barsLeft = kChartLabelWidth + kChartGap;
        const double barsWidth = kBlockWidth - barsLeft - kChartTextWidth - kChartGap;
        const double top = m_y;
        for (std::size_t k = 0; k < totals.size(); ++k) {
            const double y = top + static_cast<double>(k) * kBarRowHeight;
            text(QRectF(0, y, kChartLabelWidth, kBarRowHeight), latin1(kCategoryHeadings[k]),
                 reportFont(kTextPoints, true), Qt::AlignRight);
            const double value = std::max(0.0, latin1(*totals[k]).toDouble());
            const double length = largest > 0 ? barsWidth * value / largest : 0;
            const double barTop = y + (kBarRowHeight - kBarHeight) / 2;
            if (length > 0) fill(QRectF(barsLeft, barTop, length, kBarHeight), kCategoryColours[k]);
            text(QRectF(barsLeft + length + kChartGap, y, kChartTextWidth, kBarRowHeight),
                 subTotalAndShare(k), reportFont(kTextPoints));
        }
        const double bottom = top + kBarRowHeight * static_cast<double>(totals.size());
        add({Mark::Rule, QRectF(barsLeft, top, 0, bottom - top), {}, {}, 0, kRule, kRuleWidth});
        m_y = bottom;
    }

    void tableHeader() {
        const QFont font = reportFont(kSmallPoints, true);
        double x = 0;
        const std::pair<double, const char*> columns[] = {{kRankWidth, "Rank"},
                                                          {kNameWidth, "Name"},
                                                          {kValueWidth, "Value"},
                                                          {kRvWidth, "RV, %/Yr"}};
        for (const auto& [width, title] : columns) {
            const int align = title[0] == 'N' ? Qt::AlignLeft : Qt::AlignRight;
            text(QRectF(x + kCellPadding, m_y, width - 2 * kCellPadding, kRowLine),
                 QString::fromLatin1(title), font, align, kMuted);
            x += width;
        }
        m_y += kRowLine;
        horizontalRule(m_y, kThinRuleWidth);
    }

    void categoryHeading(std::size_t k, bool continued) {
        QString title =
            QStringLiteral("%1, risk category %2").arg(latin1(kCategoryHeadings[k])).arg(k);
        if (continued) title += QStringLiteral(" (continued)");
        fill(QRectF(0, m_y + kMarkerInset, kMarkerWidth, kLine - 2 * kMarkerInset),
             kCategoryColours[k]);
        text(QRectF(kFigureIndent, m_y, kBlockWidth - kFigureIndent, kLine), title,
             reportFont(kTextPoints, true));
        text(QRectF(0, m_y, kBlockWidth, kLine),
             QStringLiteral("sub total %1").arg(subTotalAndShare(k)), reportFont(kTextPoints),
             Qt::AlignRight);
        m_y += kLine;
        tableHeader();
    }

    void rankings() {
        sectionHeading(QStringLiteral("Holdings by Risk Category, Lowest Retention Value First"));
        wrappedText(0, kBlockWidth, QString::fromLatin1(kAboutRv), reportFont(kSmallPoints),
                    kMuted);
        m_y += kParagraphGap;
        wrappedText(0, kBlockWidth, QString::fromLatin1(kLegend), reportFont(kSmallPoints), kMuted);
        for (std::size_t k = 0; k < m_c.texts.categories.size(); ++k) {
            const auto& rows = m_c.texts.categories[k];
            need(kGroupGap + kLine + kRowLine * 3);  // a heading, the titles and a first row
            m_y += kGroupGap;
            categoryHeading(k, false);
            if (rows.empty()) {
                text(QRectF(kCellPadding, m_y, kBlockWidth, kRowLine),
                     QStringLiteral("No holdings in this category."),
                     reportFont(kSmallPoints, false, true), 0, kMuted);
                m_y += kRowLine;
            }
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (need(kRowLine)) categoryHeading(k, true);
                if (i % 2 == 1) fill(QRectF(0, m_y, kBlockWidth, kRowLine), kShade);
                const QString cells[] = {QString::number(i + 1), latin1(rows[i].name),
                                         reportAmount(rows[i].value), reportRv(rows[i].rv)};
                const double widths[] = {kRankWidth, kNameWidth, kValueWidth, kRvWidth};
                double x = 0;
                for (std::size_t c = 0; c < std::size(cells); ++c) {
                    text(QRectF(x + kCellPadding, m_y, widths[c] - 2 * kCellPadding, kRowLine),
                         cells[c], reportFont(kTextPoints),
                         c == 1 ? Qt::AlignLeft : Qt::AlignRight);
                    x += widths[c];
                }
                m_y += kRowLine;
            }
        }
    }

    // The lines that made the main figures, each once, in the order the calculation made them:
    // its number, name and value (the digits as the screen shows them), its rule and what it
    // read.
    void appendix() {
        const TraceExplanation e = m_c.trace->explain(m_c.workedOut);
        m_pages.emplace_back();
        m_y = 0;
        sectionHeading(QStringLiteral("Appendix: How the Main Figures Were Worked Out"));
        wrappedText(0, kBlockWidth, QString::fromLatin1(kAboutAppendix), reportFont(kSmallPoints),
                    kMuted);
        if (!e.entered.empty()) {
            sectionHeading(QStringLiteral("Values entered"));
            for (const TraceInput& in : e.entered) {
                need(kRowLine);
                text(QRectF(kCellPadding, m_y, kTraceNameWidth, kRowLine), latin1(in.name),
                     reportFont(kSmallPoints));
                text(QRectF(kCellPadding + kTraceNameWidth, m_y, kTraceValueWidth, kRowLine),
                     latin1(in.value), reportFont(kSmallPoints), Qt::AlignRight);
                m_y += kRowLine;
            }
        }
        bool first = true;
        TraceStep step = TraceStep::TaxYear;
        for (const TraceLine& line : e.lines) {
            if (first || line.step != step) {
                sectionHeading(latin1(traceStepTitle(line.step)));
                step = line.step;
                first = false;
            }
            traceLine(line);
        }
    }

    void traceLine(const TraceLine& line) {
        const double indent = kRankWidth;
        const double width = kBlockWidth - indent;
        QString read;
        for (const TraceInput& in : line.inputs) {
            if (!read.isEmpty()) read += QStringLiteral("; ");
            read += latin1(traceInputText(in));
        }
        const QString rule = latin1(line.rule);
        const QFont small = reportFont(kSmallPoints);
        const double ruleHeight = rule.isEmpty() ? 0 : heightOf(rule, small, width);
        const double readHeight = read.isEmpty() ? 0 : heightOf(read, small, width);
        need(kRowLine + ruleHeight + readHeight + kTraceGap);
        text(QRectF(0, m_y, indent - kCellPadding, kRowLine), QString::number(line.number),
             reportFont(kSmallPoints), Qt::AlignRight, kMuted);
        text(QRectF(indent, m_y, width - kTraceValueWidth, kRowLine),
             latin1(line.name) + latin1(traceKindNote(line.kind)), reportFont(kSmallPoints, true));
        text(QRectF(kBlockWidth - kTraceValueWidth, m_y, kTraceValueWidth, kRowLine),
             latin1(line.value), reportFont(kSmallPoints, true), Qt::AlignRight);
        m_y += kRowLine;
        if (!rule.isEmpty()) wrappedText(indent, width, rule, small);
        if (!read.isEmpty()) wrappedText(indent, width, read, small, kMuted);
        m_y += kTraceGap;
    }

    std::vector<Mark> footer(std::size_t page) const {
        const double y = m_blockHeight - kLine;
        const QFont font = reportFont(kSmallPoints);
        return {
            {Mark::Rule, QRectF(0, y - kRuleGap, kBlockWidth, 0), {}, {}, 0, kRule, kThinRuleWidth},
            {Mark::Text, QRectF(0, y, kBlockWidth, kLine),
             QStringLiteral("Korvela Results, %1")
                 .arg(QLocale().toString(m_c.date, QLocale::ShortFormat)),
             font, Qt::AlignVCenter, kMuted},
            {Mark::Text, QRectF(0, y, kBlockWidth, kLine),
             QStringLiteral("Page %1 of %2").arg(page + 1).arg(m_pages.size()), font,
             Qt::AlignRight | Qt::AlignVCenter, kMuted}};
    }

    static void paintMark(QPainter& painter, const Mark& mark, double left) {
        const QRectF at((left + mark.at.x()) * kDotsPerPoint,
                        (kBlockTop + mark.at.y()) * kDotsPerPoint, mark.at.width() * kDotsPerPoint,
                        mark.at.height() * kDotsPerPoint);
        switch (mark.kind) {
            case Mark::Text:
                painter.setFont(mark.font);
                painter.setPen(mark.colour);
                painter.drawText(at, mark.flags, mark.text);
                break;
            case Mark::Box:
                painter.fillRect(at, mark.colour);
                break;
            case Mark::Rule:
                painter.setPen(QPen(mark.colour, mark.width * kDotsPerPoint));
                painter.drawLine(at.topLeft(), at.bottomRight());
                break;
        }
    }

    QPaintDevice& m_device;
    QString m_family;
    const ResultsReportContents& m_c;
    double m_blockHeight;
    double m_bodyHeight;
    std::vector<std::vector<Mark>> m_pages;
    double m_y = 0;
};

}  // namespace

QString reportAmount(std::string_view text) {
    const std::optional<double> value = roundedValue(text, 2);
    if (!value) return latin1(text);
    const QLocale locale = figureLocale();
    const bool cents = std::round(*value) != *value;
    const QString digits = locale.toString(std::abs(*value), 'f', cents ? 2 : 0);
    return (*value < 0 ? locale.negativeSign() : QString()) + QLatin1Char('$') + digits;
}

QString reportRv(std::string_view text) {
    const std::optional<double> value = roundedValue(text, 2);
    return value ? figureLocale().toString(*value, 'f', 2) : latin1(text);
}

QString reportPercent(std::string_view text) {
    const std::optional<double> value = roundedValue(text, 2);
    return value ? withoutTrailingZeros(figureLocale(), *value, 2) : latin1(text);
}

QByteArray resultsPdf(const ResultsReportContents& contents, const QPageSize& paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageSize(paper);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Korvela Results"));
        writer.setCreator(QStringLiteral("Korvela"));
        const QSizeF page = paper.sizePoints();
        Layout layout(writer, contents, page.height() - kBlockTop - kBlockBottomMargin);
        layout.build();
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        const double left = (page.width() - kBlockWidth) / 2;
        layout.paint(painter, writer, left);
        if (!painter.end()) return {};
    }
    buffer.close();
    return bytes;
}

std::vector<int> mainFigures(const Trace& trace) {
    std::vector<int> lines;
    // The tax year whose rules every figure was worked out with.
    if (trace.size() > 0 && trace.line(1).kind == TraceKind::Rules) lines.push_back(1);
    for (const char* box : {"editIntAndDiv", "editIRA", "editTaxOnIncome", "editTaxOnWithdrawals",
                            "editWithDrawalNeeded", "editTaxRate"})
        if (const int line = trace.boxLine(box)) lines.push_back(line);
    for (int k = 0; k < kRiskCategories; ++k)
        if (const int line = trace.rankedLine(k, 1)) lines.push_back(line);
    return lines;
}

QPageSize localPaper() {
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

}  // namespace korvela
