// Course packages: any bytes, as kursas.json or as a whole zip, are read without a crash and refused with
// an AppError or accepted. What is accepted imports into an installation, exports again, and the package
// taken out a second time is the same; its JSON reads back the same.
#include "AppError.h"
#include "CourseExchange.h"
#include "FuzzSupport.h"
#include "Store.h"
#include "Table.h"

#include <array>
#include <cstdint>

namespace {

// Imports the package into an empty installation and takes the imported part out again.
CoursePackage throughAnInstallation(const CoursePackage &package)
{
    std::array<Table, 7> tables;
    size_t i = 0;
    for (StoreTable t : AllStoreTables)
        openEmptyStoreTable(tables[i++], t);
    std::vector<MenuTreeItem> tree;
    const CourseStore store{tables[0], tables[1], tables[2], tables[3], tables[4], tables[5], tables[6], tree};
    putCourse(store, package, -1);
    return takeCourse(store, 0).package;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (bytes.startsWith("PK")) {
        try {
            readCoursePackageBytes(bytes, QStringLiteral("paketas.zip"));
        } catch (const AppError &e) {
            FUZZ_CHECK(e.message().contains(QStringLiteral("„paketas.zip“")), "a refusal names the package");
        }
        return 0;
    }
    CoursePackage package;
    try {
        package = courseFromJson(bytes, QStringLiteral("paketas.zip"));
    } catch (const AppError &e) {
        FUZZ_CHECK(e.message().contains(QStringLiteral("„paketas.zip“")), "a refusal names the package");
        return 0;
    }
    const CoursePackage once = throughAnInstallation(package);
    const CourseCounts before = countCourse(package), after = countCourse(once);
    FUZZ_CHECK(before.catalogs == after.catalogs && before.elements == after.elements,
               "every menu item is imported and exported");
    const QByteArray json = courseToJson(once);
    FUZZ_CHECK(courseToJson(throughAnInstallation(once)) == json, "an imported package exports the same again");
    FUZZ_CHECK(courseToJson(courseFromJson(json, QStringLiteral("x.zip"))) == json, "a written package reads back");
    return 0;
}
