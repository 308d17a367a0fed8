// Print and file dialogs for tests: record what the program asked and answer as the test
// says, the way a user would in the real dialogs.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QWidget>
#include <deque>
#include <vector>

#include "platform/Dialogs.h"

namespace korvela::test {

class ScriptedDialogs final : public platform::Dialogs {
  public:
    // The print dialog: "Print to File (PDF)" into printTo, or Cancel when it is empty.
    bool Print(QPrinter& printer, QWidget* parent) override {
        printAsked.push_back({parent, printer.pageLayout().orientation()});
        if (printTo.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        return true;
    }
    // The save dialog: the file and type in saveAnswer (an empty file is Cancel).
    platform::SaveChoice SaveFile(QWidget* parent, const QString& caption, const QString& suggested,
                                  const std::vector<platform::FileType>& types,
                                  platform::Replacing replacing) override {
        saveAsked.push_back({parent, caption, suggested, types, replacing});
        return saveAnswer;
    }
    // The open dialog: the next of openAnswers, or Cancel when none is left.
    QString OpenFile(QWidget* parent, const QString& caption, const QString& folder,
                     const std::vector<platform::FileType>& types) override {
        openAsked.push_back({parent, caption, folder, types});
        if (openAnswers.empty()) return {};
        const QString file = openAnswers.front();
        openAnswers.pop_front();
        return file;
    }

    struct PrintAsk {
        QWidget* parent;
        QPageLayout::Orientation orientation;  // as the program set it up before the dialog
    };
    struct SaveAsk {
        QWidget* parent;
        QString caption;
        QString suggested;
        std::vector<platform::FileType> types;
        platform::Replacing replacing;
    };
    struct OpenAsk {
        QWidget* parent;
        QString caption;
        QString folder;
        std::vector<platform::FileType> types;
    };

    QString printTo;
    platform::SaveChoice saveAnswer;
    std::vector<PrintAsk> printAsked;
    std::vector<SaveAsk> saveAsked;
    std::deque<QString> openAnswers;
    std::vector<OpenAsk> openAsked;
};

}  // namespace korvela::test
