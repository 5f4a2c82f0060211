#pragma once

// Shared pieces of the window tests: a scratch installation folder, pictures drawn on the spot,
// a scripted random generator, and the messages a run showed.

#include "AppError.h"
#include "Encoding.h"
#include "Konstant.h"
#include "Messages.h"
#include "Random.h"
#include "Sound.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

// Hands out the numbers a test wants, in order.
class ScriptedRandom : public RandomGenerator
{
public:
    explicit ScriptedRandom(QList<int> values = {}) : values(std::move(values)) {}
    int random(int n) override
    {
        ++draws;
        if (values.isEmpty())
            return 0;
        const int v = values.takeFirst();
        return n > 0 ? v % n : 0;
    }
    QList<int> values;
    int draws = 0;
};

// Copies every file below `from` to the same place below `to` (a demo installation into a test's own).
inline void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writePicture(const QString &path, QSize size, const QColor &color)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB888);
    image.fill(color);
    QVERIFY(image.save(path, "BMP"));
}

// A scratch installation: InstallDir and its paths point into a temporary folder for the test's life;
// messages, sounds and random draws are taken by the test.
class TestInstallation
{
public:
    TestInstallation()
    {
        InstallDir = m_dir.path() + QLatin1Char('/');
        BuildPaths();
        setMessageRecorder([this](const ShownMessage &m) { messages << m; });
        setSoundPlayer(&sound);
        setProgramRandom(&random);
    }
    ~TestInstallation()
    {
        setMessageRecorder({});
        setSoundPlayer(nullptr);
        setProgramRandom(nullptr);
    }
    QString path(const QString &relative) const { return InstallDir + relative; }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const ShownMessage &m : messages)
            texts << m.text;
        return texts;
    }

    QList<ShownMessage> messages;
    RecordingSoundPlayer sound;
    ScriptedRandom random;

private:
    QTemporaryDir m_dir;
};

// Runs `action` on the modal window once it has appeared (the test then goes on inside its event loop).
inline void whenShown(std::function<void(QWidget *)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget *w = QApplication::activeModalWidget();
        QVERIFY(w);
        action(w);
    });
}
