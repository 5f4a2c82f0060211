// The menu file: any bytes are read by both readers without a crash; the authoring loader drops nothing
// it does not report; a tree it loaded is written and read back to the same tree.
#include "AppError.h"
#include "FuzzSupport.h"
#include "MenuFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path =
        scratchFile(QStringLiteral("meniu.mnu"), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QStringList lines = readMenuFileLines(path);
    for (const QString &line : lines) {
        FUZZ_CHECK(!line.isEmpty() && !line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                   "lines are whole and without line ends");
        const NodeLine node = ParseNodeLine(line);
        const NodeText text = ParseNodeText(node.text);
        FUZZ_CHECK(text.id >= 0 && text.id <= 99999, "an Id has at most five digits");
        splitNodeText(node.text);
    }
    const MenuTreeLoad load = loadMenuTree(lines);
    FUZZ_CHECK(load.error.isEmpty() == (load.items.size() == size_t(lines.size())),
               "every line becomes an item unless the load reports where it stopped");
    const QString out = scratchDir() + QStringLiteral("out.mnu");
    QFile::remove(out);
    try {
        writeMenuFile(out, load.items);
    } catch (const AppError &) {
        FUZZ_CHECK(!QFile::exists(out), "a refused tree writes nothing");
        return 0;
    }
    const QByteArray written = fileContent(out);
    FUZZ_CHECK(written.isEmpty() || written.endsWith("\r\n"), "every line ends with CR LF");
    FUZZ_CHECK(!written.contains("\r\n\r\n") && !written.startsWith("\r\n"), "no empty line is written");
    const MenuTreeLoad back = loadMenuTree(readMenuFileLines(out));
    FUZZ_CHECK(back.error.isEmpty(), "a written menu file reads whole");
    FUZZ_CHECK(back.items == load.items, "the tree reads back the same");
    return 0;
}
