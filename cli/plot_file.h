// The file a plot goes into. It is opened before the simulation runs, so a
// path that cannot take the picture fails at once rather than after a run
// of minutes, and the picture replaces the file whole at the end or not at
// all. Only a plain file is ever replaced: a folder, a device, a pipe or a
// link to one of them is refused and left as it was (the program may run
// as root, and --grafico /dev/null must not replace the system's /dev/null).
#pragma once

#include <QString>

#include <memory>
#include <variant>

class QIODevice;
class QSaveFile;

namespace tarvelo::cli {

class PlotFile {
public:
    // The open file, or the line that says why the path cannot be written.
    [[nodiscard]] static std::variant<PlotFile, QString> Open(const QString& path);

    PlotFile(PlotFile&&) noexcept;
    PlotFile& operator=(PlotFile&&) noexcept;
    ~PlotFile(); // without Commit: the file is left as it was

    [[nodiscard]] bool IsSvg() const;
    // Where the picture is written until Commit.
    [[nodiscard]] QIODevice& device();
    // Replaces the file with what was written; false if it could not, or if
    // the path has meanwhile become something other than a plain file.
    [[nodiscard]] bool Commit();

private:
    PlotFile(QString path, std::unique_ptr<QSaveFile> file);

    QString path_;
    std::unique_ptr<QSaveFile> file_;
};

// "não foi possível escrever o gráfico em «x.png»"
[[nodiscard]] QString PlotNotWritten(const QString& path);

} // namespace tarvelo::cli
