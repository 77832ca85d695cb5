/*
 * Reads a catalogue source file, turns it into sketch files and writes each one's SVG under the
 * output folder. The raw text goes through two checks before anything is parsed. The first rejects
 * input that nests deeper than pc::MaxJsonNesting, and the second rejects a repeated key. The
 * parsed JSON then goes to sectionSketches. The exit code is 2 for the wrong argument count, 1 for
 * the first failure of any step, and 0 once every file is written.
 */
#include "sketch_command.h"

#include "output/json_depth.h"
#include "output/section_sketch.h"
#include "output/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

namespace {

void complain(const QString &text)
{
    // Each message gets the program name in front and is converted to the local 8-bit encoding for
    // the console.
    std::fputs(("pilecorr-cli: " + text + "\n").toLocal8Bit().constData(), stderr);
}

} // namespace

int runSketchCommand(const QStringList &args)
{
    if (args.size() != 2) {
        complain(QStringLiteral("usage: pilecorr-cli catalogue sketches SOURCE.json OUTDIR"));
        return 2;
    }
    QFile in(args[0]);
    if (!in.open(QIODevice::ReadOnly)) {
        complain(args[0] + QStringLiteral(": ") + in.errorString());
        return 1;
    }
    const QByteArray text = in.readAll();
    in.close();

    if (pc::jsonNestingDepth(std::string_view(text.constData(), static_cast<size_t>(text.size())),
                             pc::MaxJsonNesting) > pc::MaxJsonNesting) {
        complain(args[0] + QStringLiteral(": not a catalogue source: it nests arrays and objects "
                                          "deeper than %1 levels")
                               .arg(pc::MaxJsonNesting));
        return 1;
    }
    // This check runs on the raw text because a parsed object holds each key only once, so a
    // repeat could no longer be seen after parsing.
    if (const auto key = pc::firstDuplicateKey(
            std::string_view(text.constData(), static_cast<size_t>(text.size())))) {
        complain(args[0] + QStringLiteral(": ") + QString::fromStdString(*key) +
                 QStringLiteral(": is given twice"));
        return 1;
    }
    std::vector<pc::SketchFile> files;
    try {
        // One handler covers both the parse and sectionSketches, and reports whatever
        // std::exception message either throws.
        files = pc::sectionSketches(
            nlohmann::json::parse(text.constData(), text.constData() + text.size()));
    } catch (const std::exception &e) {
        complain(args[0] + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return 1;
    }

    const QDir out(args[1]);
    for (const pc::SketchFile &f : files) {
        const QString path = out.filePath(f.path);
        // mkpath also creates missing parent folders and succeeds when the folder already exists.
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            complain(QStringLiteral("cannot create the folder of ") + path);
            return 1;
        }
        // writeWholeFile returns a reason only on failure. The loop stops at the first failure,
        // and files written before it stay on disk.
        if (const std::optional<QString> why = pc::writeWholeFile(path, f.svg.toUtf8())) {
            complain(path + QStringLiteral(": ") + *why);
            return 1;
        }
    }
    std::printf("%d sketches written to %s\n", static_cast<int>(files.size()),
                QDir::toNativeSeparators(out.absolutePath()).toLocal8Bit().constData());
    return 0;
}
