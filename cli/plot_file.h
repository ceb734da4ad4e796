// The file a plot goes into. It is opened before the simulation runs, so a
// path that cannot take the picture fails at once rather than after a run
// of minutes, and the picture replaces the file whole at the end or not at
// all. Only a plain file is ever replaced: a folder, a device, a pipe or a
// symbolic link (to anything, or to nothing) is refused and left as it was.
// The program may run as root: --grafico /dev/null must not replace the
// system's /dev/null, nor a link planted in /tmp a file it points to.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <variant>

class QFile;
class QIODevice;

namespace tarvelo::cli {

class PlotFile {
public:
    // The open file, or the line that says why the path cannot be written.
    // The path is read with ArgumentBytes, so its bytes are the ones given.
    [[nodiscard]] static std::variant<PlotFile, QString> Open(const QString& path);

    PlotFile(PlotFile&&) noexcept;
    // Assigning over an open file would leave its temporary file behind.
    PlotFile& operator=(PlotFile&&) = delete;
    ~PlotFile(); // without Commit: the file is left as it was

    [[nodiscard]] bool IsSvg() const;
    // Where the picture is written until Commit.
    [[nodiscard]] QIODevice& device();
    // Replaces the file with what was written; false if it could not, or if
    // the path has meanwhile become something other than a plain file.
    [[nodiscard]] bool Commit();

private:
    PlotFile(QString path, QByteArray name, QByteArray temporaryName, std::unique_ptr<QFile> file);
    // Closes and removes the temporary file.
    void Discard();

    QString path_;
    QByteArray name_;
    QByteArray temporaryName_;
    std::unique_ptr<QFile> file_; // null once committed or discarded
};

// "não foi possível escrever o gráfico em «x.png»"
[[nodiscard]] QString PlotNotWritten(const QString& path);

} // namespace tarvelo::cli
