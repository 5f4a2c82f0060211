#pragma once

#include "MenuFile.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <vector>

// A course package: one part of an installation's menu with the exercises its elements list, in one .zip
// file that another installation can import (see docs/course-package.md). This is the package as values,
// its JSON form (the member kursas.json) and the zip file around it. Nothing here knows an installation's
// tables; CourseExchange.h takes a package out of them and puts one into them.
//
// Ids are not part of the exchange: exercises are referred to by their place in the package's list, and
// an importing installation gives everything Ids of its own.

inline const QString CoursePackageFormat = QStringLiteral("tilvora-kursas");
inline constexpr int CoursePackageVersion = 1;
inline const QString CourseJsonMember = QStringLiteral("kursas.json");

// What a package may hold; a larger one is refused as it is read.
inline constexpr qint64 MaxCourseJsonBytes = 64 * 1024 * 1024;
inline constexpr int MaxPackageExercises = 20000;
inline constexpr int MaxPackageNodes = 20000;
inline constexpr int MaxPackageDepth = 32;
inline constexpr int MaxPackageLines = 1000;     // exercise lines of one element
inline constexpr int MaxPackageQuestions = 1000; // questions of one simple exercise
inline constexpr int MaxPackageAnswers = 100;    // answers of one question
inline constexpr int MaxPackageMemoLength = 65535;

// Fields by their names in the store's tables; numbers as double, booleans as bool, texts as QString.
// The exercise's own key field (Id, TestoId) is not among them.
struct PackageQuestion
{
    QVariantMap fields;               // with KlausimoID, the question's number in its exercise
    std::vector<QVariantMap> answers; // each with AtsakymoID
};

struct PackageExercise
{
    ExerciseKind kind = ExerciseKind::Theory;
    QVariantMap fields;
    std::vector<PackageQuestion> questions; // simple exercises only
};

struct PackageLine
{
    ExerciseKind kind = ExerciseKind::Theory;
    int exercise = -1; // index into CoursePackage::exercises; -1 for a line whose exercise was not found
};

struct PackageNode
{
    QString caption;
    bool element = false; // a menu element with a record: the fields below
    QString hint;
    bool visible = true, available = true;
    std::vector<PackageLine> lines;
    std::vector<PackageNode> children;
};

struct CoursePackage
{
    PackageNode root;
    std::vector<PackageExercise> exercises;
};

// kursas.json. Reading checks everything (shape, names, types, sizes, the Windows-1257 code page, ranges,
// references) and throws AppError with a Lithuanian message that names `shownName` and the problem.
QByteArray courseToJson(const CoursePackage &package);
CoursePackage courseFromJson(const QByteArray &json, const QString &shownName);

// The members a package may hold besides kursas.json: the browser player that plays the course
// (index.html, imsmanifest.xml for a learning platform, and files under grotuvas/). A reader never opens
// them; it only checks their names.
inline const QString PlayerPageMember = QStringLiteral("index.html");
inline const QString PlayerManifestMember = QStringLiteral("imsmanifest.xml");
inline const QString PlayerFolder = QStringLiteral("grotuvas/");
bool isPlayerMemberName(const QString &name);

struct PackageMember
{
    QString name;
    QByteArray bytes;
    bool compress = true; // false for what is packed already (PNG pictures)
};

// The zip file. Writing replaces the file atomically. Reading opens only the members the format names,
// by name, with size limits, and unpacks nothing onto disk; a damaged or foreign zip, an unknown member or
// a member path with ".." or a leading "/" is refused naming the package.
void writeCoursePackage(const QString &path, const CoursePackage &package,
                        const std::vector<PackageMember> &playerMembers = {});
// The same with kursas.json already written (courseToJson).
void writeCoursePackageJson(const QString &path, const QByteArray &json,
                            const std::vector<PackageMember> &playerMembers = {});
CoursePackage readCoursePackage(const QString &path);
// The same for a package already in memory (the fuzz target reads packages this way).
CoursePackage readCoursePackageBytes(const QByteArray &zip, const QString &shownName);

// Counting for messages: catalogs, elements and exercises of a package.
struct CourseCounts
{
    int catalogs = 0, elements = 0, exercises = 0;
};
CourseCounts countCourse(const CoursePackage &package);
