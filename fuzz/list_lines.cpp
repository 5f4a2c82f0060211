// Exercise lists: any memo splits into lines that join and split to the same lines; a line that names a
// kind and an Id that fits five digits is written back to a line read the same.
#include "AppError.h"
#include "FuzzSupport.h"
#include "MenuFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString memo = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = listLines(memo);
    FUZZ_CHECK(listLines(joinListLines(lines)) == lines, "joining and splitting keeps the lines");
    for (const QString &line : lines) {
        const ListLine parsed = ParseListLine(line);
        FUZZ_CHECK(parsed.id >= 0 && parsed.id <= 99999, "an Id has at most five digits");
        const auto kind = kindFromName(parsed.kindName);
        if (!kind || parsed.id < 1)
            continue;
        const ListLine again = ParseListLine(formatListLine(parsed.id, *kind));
        FUZZ_CHECK(again.id == parsed.id && again.kindName == parsed.kindName, "a written line reads the same");
    }
    return 0;
}
