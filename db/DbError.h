#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// A database error that reaches the user action that caused it; the application's
// general error report shows its text.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

}  // namespace db
