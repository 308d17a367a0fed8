#include "platform/ScreenPrint.h"

#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace korvela::platform {

namespace {

QString failureText(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return QStringLiteral("The screen could not be printed to the file %1.")
            .arg(QFileInfo(printer.outputFileName()).absoluteFilePath());
    return QStringLiteral("The screen could not be printed: the printer %1 could not be opened.")
        .arg(printer.printerName());
}

}  // namespace

void printScreen(QWidget& screen, Dialogs& dialogs, MessageBoxes& boxes) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Korvela - %1").arg(screen.windowTitle()));
    printer.setPageOrientation(screen.width() > screen.height() ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
    if (!dialogs.Print(printer, &screen)) return;

    QPainter painter;
    if (!painter.begin(&printer)) {
        boxes.ShowError(failureText(printer));
        return;
    }
    // Qt draws a widget straight onto a printer through a picture of screen pixels; drawn into
    // a recording first, the screen reaches the page as lines and text, sharp at any size and
    // searchable in a PDF.
    QPicture picture;
    QPainter recorder(&picture);
    screen.render(&recorder);
    recorder.end();

    // The whole screen on the printable part of the page, as large as fits, centred. A
    // recording plays at the printer's resolution on its own, so the scale is what remains.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(page.width() / screen.width(), page.height() / screen.height());
    painter.translate((page.width() - screen.width() * scale) / 2,
                      (page.height() - screen.height() * scale) / 2);
    const double played = double(printer.logicalDpiX()) / picture.logicalDpiX();
    painter.scale(scale / played, scale / played);
    painter.drawPicture(0, 0, picture);
    if (!painter.end()) boxes.ShowError(failureText(printer));
}

}  // namespace korvela::platform
