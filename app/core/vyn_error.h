#pragma once
// Failures that travel inside coroutine chains, each carrying the French text a user may see.

#include <QString>
#include <exception>

class VynError : public std::exception
{
public:
    explicit VynError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// An operation that does not fit the current state ("Playlist modifiée").
class VynStateError : public VynError
{
public:
    using VynError::VynError;
};

// Input that cannot be read ("Catalogue invalide").
class VynFormatError : public VynError
{
public:
    using VynError::VynError;
};

// A server answered with a status outside 200..299.
class VynHttpStatusError : public VynError
{
public:
    VynHttpStatusError(int status, QString message) : VynError(std::move(message)), m_status(status) {}
    int status() const noexcept { return m_status; }

private:
    int m_status;
};

// A step did not finish within its time limit.
class VynTimeoutError : public VynError
{
public:
    using VynError::VynError;
};

// A caller passed a value the operation does not accept.
class VynArgumentError : public VynError
{
public:
    VynArgumentError(QString argumentName, QString message)
        : VynError(std::move(message)), m_name(std::move(argumentName)) {}
    const QString &argumentName() const noexcept { return m_name; }

private:
    QString m_name;
};

// The message of any exception, for a page that shows the caught text.
QString vynErrorText(const std::exception &error);
