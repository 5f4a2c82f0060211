// Tables written as one group, and a group write that a crash interrupted.
#include "AppError.h"
#include "SafeWrite.h"
#include "Table.h"
#include "TableFile.h"
#include "TableGroup.h"
#include "TestSupport.h"

namespace {

TableDef numbersDef()
{
    return {{{"Id", FieldType::Number}, {"T", FieldType::Text, 20}}, {"Id"}};
}

void fill(Table &t, const QString &text)
{
    t.setDefinition(numbersDef());
    t.open();
    t.append();
    t.setInteger("Id", 1);
    t.setText("T", text);
    t.post();
}

QString textIn(const QString &path)
{
    Table t;
    t.load(path);
    return t.asText("T");
}

} // namespace

class TableGroupTest : public TempDirTest
{
protected:
    // Three table files holding "senas", and three tables holding "naujas" that were read from them.
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            Table old;
            fill(old, "senas");
            old.save(file(i));
            tables[i].load(file(i));
            tables[i].edit();
            tables[i].setText("T", "naujas");
            tables[i].post();
            group.emplace_back(&tables[i], file(i));
        }
    }
    QString file(int i) const { return path(QStringLiteral("T%1.cds").arg(i)); }
    QStringList texts() const { return {textIn(file(0)), textIn(file(1)), textIn(file(2))}; }
    Table tables[3];
    std::vector<std::pair<Table *, QString>> group;
};

TEST_F(TableGroupTest, WrittenWholeAndNothingLeftBeside)
{
    saveTablesTogether(group, path(".group"));
    EXPECT_EQ(texts(), QStringList({"naujas", "naujas", "naujas"}));
    EXPECT_EQ(folderEntries(dir()), QStringList({"T0.cds", "T1.cds", "T2.cds"}));
    EXPECT_FALSE(tables[0].changedSinceFile());
}

// Nothing is written when any file of the group cannot be: another program changed it since it was read,
// or it is not a file at all.
TEST_F(TableGroupTest, AnyRefusalBeforeTheIntentLeavesEveryFile)
{
    Table other;
    fill(other, "kito");
    other.save(file(2));
    EXPECT_APP_ERROR(saveTablesTogether(group, path(".group")), "pakeitė kita programa");
    EXPECT_EQ(texts(), QStringList({"senas", "senas", "kito"}));

    QFile::remove(file(2));
    QDir().mkpath(file(2));
    EXPECT_APP_ERROR(saveTablesTogether(group, path(".group")), "T2.cds");
    EXPECT_EQ(textIn(file(0)), "senas");
    EXPECT_EQ(folderEntries(dir()), QStringList({"T0.cds", "T1.cds", "T2.cds"}));
}

// A crash after the intent was recorded and one file renamed: the next start puts the rest in place.
TEST_F(TableGroupTest, InterruptedWriteIsCompletedFromItsIntent)
{
    std::vector<PreparedTableFile> files;
    QByteArray intent = "tilvora-table-group 1\n";
    for (auto [table, p] : group) {
        files.push_back(prepareTableFile(p, table->definition(), table->allRecords()));
        intent += files.back().temp.toUtf8() + '\t' + files.back().target.toUtf8() + '\n';
    }
    writeBytes(path(".group"), intent);
    putTemporaryInPlace(files[0].temp, files[0].target, file(0), true);
    EXPECT_EQ(texts(), QStringList({"naujas", "senas", "senas"}));

    completeTableGroupWrite(path(".group"));
    EXPECT_EQ(texts(), QStringList({"naujas", "naujas", "naujas"}));
    EXPECT_EQ(folderEntries(dir()), QStringList({"T0.cds", "T1.cds", "T2.cds"}));
    completeTableGroupWrite(path(".group")); // no intent: nothing to do
}

// An intent file that names anything but a file's own temporary moves nothing.
TEST_F(TableGroupTest, ForeignIntentMovesNothing)
{
    const QByteArray intents[] = {
        "tilvora-table-group 1\n" + file(1).toUtf8() + '\t' + file(0).toUtf8() + '\n',
        "tilvora-table-group 1\n" + path("sub/.T0.cds.abcdef").toUtf8() + '\t' + file(0).toUtf8() + '\n',
        "tilvora-table-group 1\n" + path(".T0.cds.abcdef").toUtf8() + '\n',
        "kitas failas\n",
    };
    writeBytes(path("sub/.T0.cds.abcdef"), "ne lentelė");
    for (const QByteArray &intent : intents) {
        writeBytes(path(".group"), intent);
        EXPECT_APP_ERROR(completeTableGroupWrite(path(".group")), "sugadintas");
        EXPECT_EQ(texts(), QStringList({"senas", "senas", "senas"}));
        EXPECT_TRUE(QFileInfo::exists(path(".group")));
    }
}
