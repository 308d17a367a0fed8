// The system dialogs that printing and exporting open, behind one interface so that tests can
// answer them. The dialogs themselves are created only when the user asks for one.
#pragma once

#include <QString>
#include <vector>

class QPrinter;
class QWidget;

namespace korvela::platform {

// A type of file that a save dialog offers: its name in the list and its suffix.
struct FileType {
    QString name;    // "PDF report"
    QString suffix;  // "pdf", without the dot
};

// Who asks before a save dialog's choice replaces a file that exists: the dialog itself, or the
// program afterwards (so that its question is the same whichever dialog the desktop shows).
enum class Replacing { DialogAsks, CallerAsks };

// What the user chose in a save dialog: the file, or an empty name when they cancelled, and
// the offered type it is to be written as.
struct SaveChoice {
    QString file;
    int type = -1;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // The system print dialog over `parent`. True when the user chose to print; `printer` then
    // holds what they chose (printer or file, paper, orientation, copies).
    virtual bool Print(QPrinter& printer, QWidget* parent) = 0;
    // A save dialog over `parent` offering `types`, the first one chosen at the start. A name
    // typed without a suffix gets the suffix of the chosen type; a name that ends with the
    // suffix of another offered type is written as that type.
    virtual SaveChoice SaveFile(QWidget* parent, const QString& caption, const QString& suggested,
                                const std::vector<FileType>& types,
                                Replacing replacing = Replacing::DialogAsks) = 0;
    // An open dialog over `parent` for a file that exists, showing the files of `types` (and,
    // as a second choice, every file), in `folder` at the start. The file chosen, or an empty
    // name when the user cancelled.
    virtual QString OpenFile(QWidget* parent, const QString& caption, const QString& folder,
                             const std::vector<FileType>& types) = 0;
};

// The real dialogs: Qt's print dialog and the platform's file dialog.
class QtDialogs final : public Dialogs {
  public:
    bool Print(QPrinter& printer, QWidget* parent) override;
    SaveChoice SaveFile(QWidget* parent, const QString& caption, const QString& suggested,
                        const std::vector<FileType>& types, Replacing replacing) override;
    QString OpenFile(QWidget* parent, const QString& caption, const QString& folder,
                     const std::vector<FileType>& types) override;
};

}  // namespace korvela::platform
