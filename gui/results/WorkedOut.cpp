/*
 * Turns one line of a calculation's trace into an HTML explanation, shows it in a dialog and
 * prints it. The constructor reads the line's value and explanation from the trace, has
 * workedOutHtml build the text and loads it into a read-only text box. From then on the text box's
 * document is the source: printing works on a copy of it and does not go back to the trace. One
 * printer object goes to the print dialog, then to printDocument and, on failure, to failureText.
 */
#include "results/WorkedOut.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>
#include <memory>

#include "platform/Form.h"
#include "platform/Handlers.h"

namespace korvela {

namespace {

// Layout of the window, in the screens' design pixels; it can be resized, the text taking the
// room.
namespace layout {
constexpr int kWidth = 640, kHeight = 480;
constexpr int kMargin = 8, kSpacing = 6;
constexpr int kTextPoints = 9, kFigurePoints = 10;
constexpr int kButtonWidth = 97, kButtonHeight = 25;
}  // namespace layout

// How far a line's rule and inputs stand in from its number, in pixels.
constexpr int kNumberIndent = 36;

// The page's foot, where its number goes, in inches; and the screen's resolution where there is
// no screen.
constexpr double kFooterInches = 0.4;
constexpr double kScreenDpi = 96;

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Texts of the trace pass through here on their way into the HTML, so that a "<" in a rule shows
// as a character instead of opening a tag.
QString escaped(std::string_view text) { return latin1(text).toHtmlEscaped(); }

// Prints the document on as many pages as it takes, each numbered at its foot, laid out as on
// the screen and scaled to the printer. False when the printer or file could not be opened or
// written.
bool printDocument(const QTextDocument& source, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Setting the page size lays the text out anew, so it is done on a copy and the document on
    // the screen keeps its layout.
    const std::unique_ptr<QTextDocument> document(source.clone());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenDpi = screen ? screen->logicalDotsPerInchY() : kScreenDpi;
    // Printer pixels for each screen pixel: 1200 dots per inch against 96 gives 12.5. A printable
    // area of 9600 by 12000 pixels then makes a body 768 wide and (12000 - 480) / 12.5 = 921.6
    // high.
    const double scale = printer.resolution() / screenDpi;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF body(page.width() / scale,
                      (page.height() - printer.resolution() * kFooterInches) / scale);
    document->setPageSize(body);
    const int pages = document->pageCount();
    for (int i = 0; i < pages; ++i) {
        // Beginning the painter has already opened the first page.
        if (i > 0) printer.newPage();
        painter.save();
        painter.scale(scale, scale);
        // Moves this page's strip of the document up to the top: for the third page (i = 2) and a
        // body 921.6 high, by 1843.2. The clip below is the same strip in document units and keeps
        // the next page's lines out of the foot.
        painter.translate(0, -i * body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * body.height(), body.width(), body.height());
        document->documentLayout()->draw(&painter, context);
        // Back to printer pixels, since the page number is placed in the whole printable area and
        // not in the scaled body.
        painter.restore();
        painter.setFont(document->defaultFont());
        painter.drawText(QRectF(0, 0, page.width(), page.height()),
                         Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages));
    }
    return painter.end();
}

QString failureText(const QPrinter& printer) {
    // Only a PDF with a file name is reported by its path, made absolute so that the user can find
    // the folder; the rest go by the printer's name.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return QStringLiteral("How this was worked out could not be printed to the file %1.")
            .arg(QFileInfo(printer.outputFileName()).absoluteFilePath());
    return QStringLiteral(
               "How this was worked out could not be printed: the printer %1 could not be "
               "opened.")
        .arg(printer.printerName());
}

}  // namespace

QString workedOutHtml(const QString& figure, const QString& shown, const QString& taxYear,
                      const TraceExplanation& explanation) {
    QString html;
    html += QStringLiteral(
                "<p><b>%1</b> shows <b>%2</b>, worked out with the rules of tax year "
                "%3. Below are the values entered that it comes from, then each step "
                "of the calculation that led to it, in the order the calculation took "
                "them, each with the rule it used. The numbers of the lines are those "
                "of korvela-report --trace.</p>")
                .arg(figure.toHtmlEscaped(), shown.toHtmlEscaped(), taxYear.toHtmlEscaped());
    // Paragraphs without gaps, each line of the trace under its number.
    const QString tight = QStringLiteral("margin-top:0; margin-bottom:0");
    // Both marks take the same number: a left margin of 36 pixels and a first line drawn back by
    // 36, so the line's number stands at the edge and what follows stands in.
    const QString hanging =
        QStringLiteral("margin-top:0; margin-bottom:4px; margin-left:%1px; text-indent:-%1px")
            .arg(kNumberIndent);
    if (!explanation.entered.empty()) {
        html += QStringLiteral("<h3>Values entered</h3>");
        for (const TraceInput& in : explanation.entered)
            html += QStringLiteral("<p style=\"%1\">%2: <b>%3</b></p>")
                        .arg(tight, escaped(in.name), escaped(in.value));
    }
    bool first = true;
    TraceStep step = TraceStep::TaxYear;
    for (const TraceLine& line : explanation.lines) {
        // A heading opens each run of lines of one step. The flag is needed for the first line,
        // whose step may equal the starting value TaxYear and would then get no heading.
        if (first || line.step != step) {
            html += QStringLiteral("<h3>%1</h3>").arg(escaped(traceStepTitle(line.step)));
            step = line.step;
            first = false;
        }
        // The number goes in first, then the three texts in a single call, so that a percent mark
        // inside one text is not taken for a place to fill.
        QString text =
            QStringLiteral("%1&nbsp;&nbsp;<b>%2</b>%3: <b>%4</b>")
                .arg(line.number)
                .arg(escaped(line.name), escaped(traceKindNote(line.kind)), escaped(line.value));
        if (!line.rule.empty()) text += QStringLiteral("<br>%1").arg(escaped(line.rule));
        for (const TraceInput& in : line.inputs)
            text += QStringLiteral("<br>") + escaped(traceInputText(in));
        html += QStringLiteral("<p style=\"%1\">%2</p>").arg(hanging, text);
    }
    return html;
}

TfrmWorkedOut::TfrmWorkedOut(QWidget* parent, const QString& figure, const QString& taxYear,
                             const Trace& trace, int line, platform::Dialogs& dialogs,
                             platform::MessageBoxes& boxes)
    : QDialog(parent), m_figure(figure), m_dialogs(dialogs), m_boxes(boxes) {
    setObjectName(QStringLiteral("frmWorkedOut"));
    setWindowTitle(QStringLiteral("How This Was Worked Out"));
    // Closing deletes the window, so it has to be created with new and not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(platform::screenFont(layout::kTextPoints, false));
    resize(layout::kWidth, layout::kHeight);

    const TraceLine worked = trace.line(line);
    const QString shown = latin1(worked.value);
    lblFigure = new QLabel(QStringLiteral("%1: %2").arg(figure, shown), this);
    lblFigure->setObjectName(QStringLiteral("lblFigure"));
    lblFigure->setFont(platform::screenFont(layout::kFigurePoints, true));

    memoWorkedOut = new QTextEdit(this);
    memoWorkedOut->setObjectName(QStringLiteral("memoWorkedOut"));
    memoWorkedOut->setReadOnly(true);
    // Read with the keys as with the mouse: the arrows and pages move, and text can be copied.
    memoWorkedOut->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    memoWorkedOut->setAccessibleName(windowTitle());
    // The HTML names no font, so it takes this one; printDocument uses it for the page numbers
    // too.
    memoWorkedOut->document()->setDefaultFont(font());
    memoWorkedOut->setHtml(workedOutHtml(figure, shown, taxYear, trace.explain(line)));

    btnPrint = new platform::Button(QStringLiteral("&Print..."), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnClose = new platform::Button(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    for (platform::Button* button : {btnPrint, btnClose})
        button->setFixedSize(layout::kButtonWidth, layout::kButtonHeight);
    platform::bindClick(*btnPrint, *this, &TfrmWorkedOut::btnPrintClick);
    btnClose->OnClick = [this] { close(); };

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(layout::kMargin, layout::kMargin, layout::kMargin, layout::kMargin);
    column->setSpacing(layout::kSpacing);
    column->addWidget(lblFigure);
    column->addWidget(memoWorkedOut, 1);
    column->addLayout(buttons);
    btnClose->setDefault(true);
    memoWorkedOut->setFocus();
}

void TfrmWorkedOut::btnPrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    // The name the print dialog offers a file by: the figure without its digits.
    printer.setDocName(QStringLiteral("Korvela - %1 - %2").arg(windowTitle(), m_figure));
    if (!m_dialogs.Print(printer, this)) return;
    if (!printDocument(*memoWorkedOut->document(), printer))
        m_boxes.ShowError(failureText(printer));
}

}  // namespace korvela
