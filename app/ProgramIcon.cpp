/*
 * Builds the window icon from the pictures in the resource folder :/icons. programIcon takes each
 * size from the file's name and hands the list to an icon engine. The engine reports its sizes
 * from that list alone, and fills an inner icon from the files at the first request to paint, make
 * a pixmap or find an actual size.
 */
#include "app/ProgramIcon.h"

#include <QDir>
#include <QIconEngine>
#include <QPainter>
#include <utility>
#include <vector>

namespace korvela {

namespace {

// An icon engine that knows its sizes from the pictures' names and reads the pictures only
// when one is drawn or asked for.
class ProgramIconEngine final : public QIconEngine {
  public:
    using Files = std::vector<std::pair<QString, int>>;  // picture, its size
    explicit ProgramIconEngine(Files files) : m_files(std::move(files)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        read().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return read().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return read().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return read().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        // The pictures are those of the normal, unchecked icon.
        if (mode != QIcon::Normal || state != QIcon::Off) return {};
        QList<QSize> sizes;
        for (const auto& [file, size] : m_files) sizes << QSize(size, size);
        return sizes;
    }
    bool isNull() override { return m_files.empty(); }
    QString key() const override { return QStringLiteral("korvela-program-icon"); }
    // Copies only the list; the clone fills its own inner icon when first needed.
    QIconEngine* clone() const override { return new ProgramIconEngine(m_files); }

  private:
    // The inner icon is null until files are added, so the null test makes this a one-time step.
    const QIcon& read() {
        if (m_read.isNull())
            for (const auto& [file, size] : m_files) m_read.addFile(file, QSize(size, size));
        return m_read;
    }

    Files m_files;
    QIcon m_read;
};

}  // namespace

QIcon programIcon() {
    ProgramIconEngine::Files files;
    const QString prefix = QStringLiteral("korvela-");
    const QString suffix = QStringLiteral(".png");
    const QDir pictures(QStringLiteral(":/icons"));
    for (const QString& name : pictures.entryList(QDir::Files)) {
        if (!name.startsWith(prefix) || !name.endsWith(suffix)) continue;
        // "korvela-48.png" has 14 characters; less 8 for the prefix and 4 for the suffix, the 2
        // left are "48".
        const int size =
            name.mid(prefix.size(), name.size() - prefix.size() - suffix.size()).toInt();
        // toInt gives 0 for text that is no number, so such a file is left out.
        if (size > 0) files.emplace_back(pictures.filePath(name), size);
    }
    // The icon takes ownership of the engine.
    return QIcon(new ProgramIconEngine(std::move(files)));
}

}  // namespace korvela
