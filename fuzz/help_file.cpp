// The help file: any text is parsed or refused with a message; every topic turns into HTML whose links
// all name topics by number.
#include "AppError.h"
#include "FuzzSupport.h"
#include "Help.h"

#include <QRegularExpression>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    HelpFile help;
    try {
        help = parseHelpFile(text);
    } catch (const AppError &) {
        return 0;
    }
    FUZZ_CHECK(!help.isEmpty(), "a parsed help file has topics");
    static const QRegularExpression link(QStringLiteral("href='([^']*)'"));
    for (const HelpTopic &topic : help) {
        const QString html = helpTopicHtml(topic);
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            FUZZ_CHECK(target.startsWith(QLatin1String("topic:")), "links name topics");
        }
    }
    return 0;
}
