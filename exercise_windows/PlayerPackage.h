#pragma once

#include "CoursePackage.h"

// What a course package carries so that it plays in a web browser and in a learning platform: the web
// player built into the installation's Grotuvas/ folder (index.html, tilvora.js, tilvora.css), the course
// for the page (grotuvas/kursas.js: the same JSON as kursas.json, and the list of pictures and sounds),
// the pictures the windows show (as PNG) and their sounds (WAV), and imsmanifest.xml, which makes the same
// zip a SCORM 1.2 package.
//
// Pictures and sounds are listed in the order the desktop lists a folder (listFiles), so the player's
// "steps mod n" random choice picks among them the same way.

inline const QString WebPlayerFolderName = QStringLiteral("Grotuvas");

struct PlayerMembers
{
    std::vector<PackageMember> members;
    bool playerInstalled = false; // false: the installation has no web player; the package has none either
    QStringList skipped;          // pictures and sounds that could not be read, left out
};

// Reads the installation (InstallDir and the paths built from it). A player file that cannot be read
// throws AppError naming it; a picture or sound that cannot be read is left out and listed.
PlayerMembers playerMembers(const QByteArray &courseJson, const QString &title);

// The manifest for a package of the given files (names as in the zip).
QByteArray scormManifest(const QString &title, const QStringList &files);

// Writes the package with the web player when the installation has one; returns what the teacher should
// be told besides the counts (no player installed, pictures or sounds left out).
QStringList writeCoursePackageWithPlayer(const QString &path, const CoursePackage &package);
