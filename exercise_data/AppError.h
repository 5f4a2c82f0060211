#pragma once

#include <QString>
#include <stdexcept>

// The one error type of both programs: an operation that cannot complete throws it with a Lithuanian
// message meant for the user; the application's error report shows the message and the program goes on.
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};
