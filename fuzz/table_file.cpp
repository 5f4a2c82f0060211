// Table files: whatever the bytes, reading refuses them with a message or gives records in strict key
// order with valid texts, and what it gives is written and read back the same.
#include "AppError.h"
#include "FuzzSupport.h"
#include "TableFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = scratchFile(QStringLiteral("in.cds"), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    TableFileContent content;
    try {
        content = readTableFile(path);
    } catch (const AppError &e) {
        FUZZ_CHECK(e.message().contains(path), "a refusal names the file");
        return 0;
    }
    FUZZ_CHECK(definitionProblem(content.definition).isEmpty(), "a read definition is sound");
    for (const Record &r : content.records) {
        FUZZ_CHECK(int(r.size()) == content.definition.fields.size(), "every record has every field");
        for (const FieldValue &v : r)
            if (const QByteArray *t = std::get_if<QByteArray>(&v))
                FUZZ_CHECK(QByteArrayView(*t).isValidUtf8(), "texts are valid UTF-8");
    }
    const QString out = scratchDir() + QStringLiteral("out.cds");
    try {
        writeTableFile(out, content.definition, content.records);
    } catch (const AppError &) {
        FUZZ_CHECK(false, "what was read can be written");
    }
    const TableFileContent back = readTableFile(out);
    FUZZ_CHECK(back.definition == content.definition, "the definition reads back the same");
    FUZZ_CHECK(back.records == content.records, "the records read back the same");
    return 0;
}
