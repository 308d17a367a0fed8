/*
 * Builds, fills and prints the window that sets one plan beside another. One PlanComparison feeds
 * the tables, the printed HTML and the CSV; small cell functions turn its entries into texts for
 * both screen and paper, so the two show the same figures. Show stores the comparison and fill
 * empties and refills the three tables from it, while printing and exporting go back to the stored
 * comparison, not to the tables. A row's cells must match its list of titles in number and order,
 * with one more cell in front where the table has a column for the sign.
 */
#include "results/CompareWindow.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>
#include <vector>

#include "calculation/ComparisonCsv.h"
#include "platform/AtomicFile.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace korvela {

namespace {

// The window's sizes, in pixels; it can be resized, and the tables share what it has.
namespace layout {
constexpr int kWidth = 1120;
constexpr int kHeight = 720;
constexpr int kMarkWidth = 24;    // the column of the sign that marks a difference
constexpr int kRowSpace = 6;      // above and below a row's text
constexpr int kResultsShare = 5;  // the Results table's part of the upper row, of 9
constexpr int kEnteredShare = 4;
constexpr int kUpperShare = 1;  // the upper row's part of the height, of 2
constexpr int kHoldingsShare = 1;
}  // namespace layout

const QColor kDiffersColor(0xff, 0xf0, 0xb3);  // a pale yellow behind what differs

// Latin-1 reads each byte as one character; the figures, categories and holding texts come this
// way. Plan names, box labels, the summary and the sign go through utf8 instead. Exchanging the
// two garbles characters beyond ASCII, which take more than one byte in UTF-8.
QString latin1(const std::string& text) { return QString::fromLatin1(text); }
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The number of titles fixes the number of columns, and the table starts without rows; addRow
// appends them later. The object name is what the widget can be found by, the accessible name is
// what a screen reader says.
QTableWidget* makeTable(QWidget* parent, const char* name, const QStringList& titles,
                        const QString& accessibleName) {
    auto* table = new QTableWidget(0, static_cast<int>(titles.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(titles);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next one, as in the program's other windows.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setVisible(false);
    // The hidden vertical header still sets the height of new rows, so this must come before rows
    // are added.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() +
                                                   layout::kRowSpace);
    // The last column takes the width left over, whatever fitColumns gives the others.
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    table->setAccessibleName(accessibleName);
    return table;
}

// Whether a cell's text is a figure, which stands to the right of its column as in the Results.
bool isFigure(const QString& text) {
    // Compiled once, at the first call. "-12.5%" and "1.2E+06" match; an empty text, "NA" and
    // "12,500" do not, as a comma is not among the characters allowed. A name made only of digits
    // counts as a figure too.
    static const QRegularExpression figure(QStringLiteral("^[-+]?[0-9][0-9.E+-]*%?$"));
    return figure.match(text).hasMatch();
}

// One row of a table: its texts, and whether it shows a difference, which the sign in the
// first column, bold text and the colour behind it all say.
void addRow(QTableWidget* table, bool marked, bool differs, const QStringList& texts) {
    const int row = table->rowCount();
    table->insertRow(row);
    int col = 0;
    // Fills the row from left to right: col is captured by reference and moves on with each text.
    // The table takes ownership of the item in setItem.
    const auto put = [&](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        if (isFigure(text)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (differs) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setBackground(kDiffersColor);
        }
        table->setItem(row, col++, item);
    };
    // A row without a difference still gets an empty cell here, otherwise its texts would start
    // one column too far left. A table without a sign column passes false for marked.
    if (marked) put(differs ? utf8(kDiffersMark) : QString());
    for (const QString& text : texts) put(text);
}

// Adding the content to the layout makes the group box its parent, so a table made as a child of
// the window moves into its frame.
QGroupBox* framed(QWidget* parent, const QString& title, QWidget* content) {
    auto* box = new QGroupBox(title, parent);
    auto* inside = new QVBoxLayout(box);
    inside->addWidget(content);
    return box;
}

// Call this after the rows are in, as the widths come from the cells' texts. The sign's column
// gets a fixed width so that it stays the same whether or not any row is marked.
void fitColumns(QTableWidget* table, bool marked) {
    table->resizeColumnsToContents();
    if (marked) table->setColumnWidth(0, layout::kMarkWidth);
}

// Every text from a plan has to pass through here before it enters the HTML: a name such as "A & B
// <old>" would otherwise be read as markup.
QString html(const QString& text) { return text.toHtmlEscaped(); }

// Appends one whole table to out. The bool of a row makes its cells bold; there is no background
// colour here, so on paper the sign and the bold type carry the difference.
void htmlTable(QString& out, const QStringList& titles,
               const std::vector<std::pair<bool, QStringList>>& rows) {
    out += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (const QString& t : titles) out += QStringLiteral("<th>%1</th>").arg(html(t));
    out += QStringLiteral("</tr>");
    for (const auto& [differs, cells] : rows) {
        out += QStringLiteral("<tr>");
        for (const QString& c : cells)
            out += differs ? QStringLiteral("<td><b>%1</b></td>").arg(html(c))
                           : QStringLiteral("<td>%1</td>").arg(html(c));
        out += QStringLiteral("</tr>");
    }
    out += QStringLiteral("</table>");
}

// Six titles: the empty one stands over the sign, the other five over the cells of boxCells in the
// same order.
const QStringList kResultTitles = {QString(),
                                   QStringLiteral("Result"),
                                   QStringLiteral("This plan"),
                                   QStringLiteral("Other plan"),
                                   QStringLiteral("Difference"),
                                   QStringLiteral("% of this plan")};
// No empty title in front: this table has no sign column, since each row in it is a difference.
const QStringList kEnteredTitles = {QStringLiteral("Screen"), QStringLiteral("Holding"),
                                    QStringLiteral("Field"), QStringLiteral("This plan"),
                                    QStringLiteral("Other plan")};
// Ten titles, the sign's and the nine of holdingCells. List, place and RV come twice, first for
// this plan and then for the other.
const QStringList kHoldingTitles = {QString(),
                                    QStringLiteral("Holding"),
                                    QStringLiteral("This plan: list"),
                                    QStringLiteral("Place"),
                                    QStringLiteral("RV"),
                                    QStringLiteral("Other plan: list"),
                                    QStringLiteral("Place"),
                                    QStringLiteral("RV"),
                                    QStringLiteral("RV difference"),
                                    QStringLiteral("Move")};

QStringList boxCells(const BoxComparison& b) {
    return {utf8(b.label), latin1(b.thisText), latin1(b.otherText), latin1(b.difference),
            latin1(b.percent)};
}
QStringList holdingCells(const HoldingComparison& h) {
    return {latin1(h.label),         latin1(h.thisPlace.category),  latin1(h.thisPlace.place),
            latin1(h.thisPlace.rv),  latin1(h.otherPlace.category), latin1(h.otherPlace.place),
            latin1(h.otherPlace.rv), latin1(h.rvDifference),        latin1(h.move)};
}
QStringList enteredCells(const EnteredComparison& e) {
    return {latin1(e.screen), latin1(e.holding), latin1(e.field), latin1(e.thisText),
            latin1(e.otherText)};
}

// The four texts go into one call of arg, which replaces all places in a single pass. With chained
// calls, a plan name containing "%2" would itself be filled in.
QString plansText(const PlanComparison& c) {
    return QStringLiteral("This plan: %1 (tax year %2)\nOther plan: %3 (tax year %4)")
        .arg(utf8(c.thisName), latin1(c.thisTaxYear.shown), utf8(c.otherName),
             latin1(c.otherTaxYear.shown));
}
// The arg belongs to the literal alone, so a percent sign in the summary is left as it is.
QString summaryText(const PlanComparison& c) {
    return utf8(c.summary()) +
           QStringLiteral(
               "\nA difference is the other plan's figure less this plan's; %1 marks what "
               "differs.")
               .arg(utf8(kDiffersMark));
}

}  // namespace

QString comparisonToHtml(const PlanComparison& c) {
    // Escaping comes before the line breaks are put in; the other way round the "<br>" tags would
    // be escaped and printed as text.
    QString out = QStringLiteral("<h2>Compare Plans</h2><p>%1</p><p>%2</p>")
                      .arg(html(plansText(c)).replace('\n', QStringLiteral("<br>")),
                           html(summaryText(c)).replace('\n', QStringLiteral("<br>")));
    // Puts the sign, or an empty cell, in front of the texts, as addRow does on the screen, so
    // that the cells line up with titles whose first entry is empty.
    const auto marked = [](bool differs, QStringList cells) {
        cells.prepend(differs ? utf8(kDiffersMark) : QString());
        return std::pair{differs, cells};
    };
    std::vector<std::pair<bool, QStringList>> rows;
    for (const BoxComparison& b : c.boxes) rows.push_back(marked(b.differs, boxCells(b)));
    out += QStringLiteral("<h3>Results</h3>");
    htmlTable(out, kResultTitles, rows);
    rows.clear();
    for (const HoldingComparison& h : c.holdings)
        rows.push_back(marked(h.differs, holdingCells(h)));
    out += QStringLiteral("<h3>Holdings (up: nearer the top of its list, sold earlier)</h3>");
    htmlTable(out, kHoldingTitles, rows);
    rows.clear();
    // These rows are bold throughout and go without the sign, matching the table on the screen.
    for (const EnteredComparison& e : c.entered) rows.emplace_back(true, enteredCells(e));
    out += QStringLiteral("<h3>Entered values that differ</h3>");
    // An empty list is said in words, where the window just shows a table without rows.
    if (rows.empty())
        out += QStringLiteral("<p>None.</p>");
    else
        htmlTable(out, kEnteredTitles, rows);
    return out;
}

// The window has no parent widget, so no other window deletes it. It keeps references to dialogs
// and boxes, which must outlive it.
CompareWindow::CompareWindow(platform::Dialogs& dialogs, platform::MessageBoxes& boxes)
    : QWidget(nullptr, Qt::Window), m_dialogs(dialogs), m_boxes(boxes) {
    setObjectName(QStringLiteral("frmCompare"));
    setWindowTitle(QStringLiteral("Compare Plans"));
    // Set before the child widgets are made, as the bold font of lblPlans is derived from it and
    // printing uses it as the document's font.
    setFont(platform::screenFont(9, false));
    resize(layout::kWidth, layout::kHeight);

    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("MainMenu1"));
    // Keeps the menu inside the window on platforms that would move it to a shared bar.
    menu->setNativeMenuBar(false);
    QMenu* mnuFile = platform::addMenu(menu, "mnuFile", QStringLiteral("&File"));
    mnuPrint = platform::addMenuItem(mnuFile, "mnuPrint", QStringLiteral("&Print..."), this,
                                     [this] { mnuPrintClick(); });
    mnuExport = platform::addMenuItem(mnuFile, "mnuExport", QStringLiteral("&Export Comparison..."),
                                      this, [this] { mnuExportClick(); });
    mnuFile->addSeparator();
    // Closing only hides the window, as it is not set to be deleted on close; a later Show can use
    // it again.
    mnuClose = platform::addMenuItem(mnuFile, "mnuClose", QStringLiteral("&Close"), this,
                                     [this] { close(); });

    lblPlans = new QLabel(this);
    lblPlans->setObjectName(QStringLiteral("lblPlans"));
    QFont bold = font();
    bold.setBold(true);
    lblPlans->setFont(bold);
    // Lets the user select and copy the plan names with the mouse.
    lblPlans->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));

    tblResults = makeTable(this, "tblResults", kResultTitles, QStringLiteral("Results"));
    tblEntered =
        makeTable(this, "tblEntered", kEnteredTitles, QStringLiteral("Entered values that differ"));
    tblHoldings = makeTable(this, "tblHoldings", kHoldingTitles, QStringLiteral("Holdings"));

    // The results beside the entered values that cause them; the holdings below.
    auto* upper = new QSplitter(Qt::Horizontal, this);
    upper->addWidget(framed(upper, QStringLiteral("Results"), tblResults));
    upper->addWidget(framed(upper, QStringLiteral("Entered values that differ"), tblEntered));
    upper->setStretchFactor(0, layout::kResultsShare);
    upper->setStretchFactor(1, layout::kEnteredShare);
    auto* rows = new QSplitter(Qt::Vertical, this);
    rows->addWidget(upper);
    rows->addWidget(framed(rows,
                           QStringLiteral("Holdings (up: nearer the top of its list, sold "
                                          "earlier)"),
                           tblHoldings));
    rows->setStretchFactor(0, layout::kUpperShare);
    rows->setStretchFactor(1, layout::kHoldingsShare);

    auto* whole = new QVBoxLayout(this);
    whole->setMenuBar(menu);
    whole->addWidget(lblPlans);
    whole->addWidget(lblSummary);
    // The stretch of 1 gives spare height to the tables, while the two labels keep theirs.
    whole->addWidget(rows, 1);
    setTabOrder(tblResults, tblEntered);
    setTabOrder(tblEntered, tblHoldings);
}

void CompareWindow::Show(PlanComparison comparison) {
    // Stored before fill, which reads it, and kept so that Print and Export give the comparison on
    // display.
    m_comparison = std::move(comparison);
    fill();
    // A window already open keeps the size and place the user gave it.
    if (!isVisible()) {
        // As large as it was made, but never larger than the screen, and in its middle.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // The area without taskbars and the like. The frame's own width and height come off it
            // first: with 1024 by 700 free and a frame that adds 16 by 39, a window of 1120 by 720
            // is cut to 1008 by 661.
            const QRect room = screen->availableGeometry();
            resize(size().boundedTo(room.size() - (frameGeometry().size() - size())));
            QRect frame = frameGeometry();
            frame.moveCenter(room.center());
            move(frame.topLeft());
        }
    }
    show();
    raise();
    activateWindow();
    // The arrow keys work in the results at once, without a click.
    tblResults->setFocus();
}

void CompareWindow::fill() {
    const PlanComparison& c = m_comparison;
    lblPlans->setText(plansText(c));
    lblSummary->setText(summaryText(c));
    // Removing the rows deletes their items but keeps the titles. Without this, addRow would
    // append the new comparison below the old one.
    for (QTableWidget* table : {tblResults, tblEntered, tblHoldings}) table->setRowCount(0);
    for (const BoxComparison& b : c.boxes) addRow(tblResults, true, b.differs, boxCells(b));
    for (const EnteredComparison& e : c.entered) addRow(tblEntered, false, true, enteredCells(e));
    for (const HoldingComparison& h : c.holdings)
        addRow(tblHoldings, true, h.differs, holdingCells(h));
    fitColumns(tblResults, true);
    fitColumns(tblEntered, false);
    fitColumns(tblHoldings, true);
}

void CompareWindow::mnuPrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Korvela - Compare Plans"));
    // Set before the dialog opens, so that the user starts from landscape, which the ten columns
    // of the holdings need more than the others, and can still change it.
    printer.setPageOrientation(QPageLayout::Landscape);
    // False means there is nothing to print, so the document is not even made.
    if (!m_dialogs.Print(printer, this)) return;
    QTextDocument document;
    document.setDefaultFont(font());
    document.setHtml(comparisonToHtml(m_comparison));
    // Page by page, every table whole. A printer or file that cannot be opened says so.
    document.print(&printer);
    // The state is read after printing, as print itself returns nothing.
    if (printer.printerState() == QPrinter::Error)
        m_boxes.ShowError(QStringLiteral("The comparison could not be printed."));
}

void CompareWindow::mnuExportClick() {
    const platform::SaveChoice choice =
        m_dialogs.SaveFile(this, QStringLiteral("Export Comparison"),
                           QDir::current().filePath(QStringLiteral("Korvela Comparison")),
                           {{QStringLiteral("CSV"), QStringLiteral("csv")}});
    // An empty file name means that no file was chosen; nothing is written and nothing is said.
    if (choice.file.isEmpty()) return;
    try {
        // The CSV is made from the stored comparison before the file is written. encodeName turns
        // the name into the bytes the system uses for file names.
        platform::writeFileAtomically(QFile::encodeName(choice.file).toStdString(),
                                      comparisonToCsv(m_comparison));
    } catch (const SaveError& e) {
        // The path is shown with the platform's own separators, and the reason is read in the
        // local 8-bit encoding.
        m_boxes.ShowError(
            QStringLiteral("The comparison could not be exported to %1.\n\n%2")
                .arg(QDir::toNativeSeparators(choice.file), QString::fromLocal8Bit(e.what())));
    }
}

}  // namespace korvela
