/*
 * Sets an installation's start-up password by checking the folder, taking the installation lock
 * and reading the password: twice without echo on a terminal, or one line from standard input
 * otherwise. The password is vetted by newPasswordProblem, and its hash is stored in the settings
 * file. Byte buffers are zeroed with wipe, and the QString copy is filled with spaces once it is
 * no longer needed.
 */
#include "PasswordCommand.h"

#include "AppError.h"
#include "InstallationLock.h"
#include "Konstant.h"
#include "Password.h"

#include <QDir>
#include <QTextStream>
#include <cstdio>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// One line of standard input without its line end; false at the end of input.
bool readLine(std::string &line)
{
    line.clear();
    int c;
    while ((c = std::fgetc(stdin)) != EOF && c != '\n')
        line.push_back(char(c));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // A last line without a newline still counts as a line. For input "abc" with no line end, the
    // first call returns true and the next returns false.
    return c != EOF || !line.empty();
}

void wipe(std::string &s)
{
    for (char &c : s)
        c = 0;
    s.clear();
}

// Asks on the terminal with echo turned off.
std::string askHidden(const char *prompt)
{
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    termios saved{};
    // tcgetattr fails when stdin is not a terminal; echo is then left unchanged and no newline is
    // added.
    const bool terminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    readLine(line);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // Stands in for the Enter key that was typed without echo.
        std::fputc('\n', stderr);
    }
    return line;
}

} // namespace

int passwordCommand(const QString &installDir)
{
    if (!QDir(installDir).exists())
        throw AppError(QStringLiteral("Nėra diegimo aplanko „%1“.").arg(installDir));
    InstallDir = QDir(installDir).absolutePath() + QLatin1Char('/');
    BuildPaths();
    const auto lock = InstallationLock::take(InstallDir);

    std::string first, second;
    if (isatty(STDIN_FILENO)) {
        first = askHidden("Naujas Rimvela slaptažodis: ");
        second = askHidden("Pakartokite slaptažodį: ");
        if (first != second) {
            wipe(first);
            wipe(second);
            throw AppError(QStringLiteral("Slaptažodžiai nesutampa. Niekas nepakeista."));
        }
        wipe(second);
    } else {
        // The readLine result is ignored here, so empty input becomes an empty password that
        // newPasswordProblem must judge.
        readLine(first);
    }
    const QString problem =
        newPasswordProblem(QByteArray::fromRawData(first.data(), qsizetype(first.size())));
    if (!problem.isEmpty()) {
        wipe(first);
        throw AppError(problem);
    }
    QString password = QString::fromUtf8(first.data(), qsizetype(first.size()));
    wipe(first);
    storePasswordHash(findPath(SettingsFile), password);
    password.fill(QLatin1Char(' '));
    QTextStream(stdout)
        << QStringLiteral("Slaptažodis pakeistas: jo maiša įrašyta į „%1“.\n").arg(findPath(SettingsFile));
    return 0;
}
