#pragma once
#include <QString>
#include <stdexcept>

namespace capture {

// A failure of the mailbox, with the German message the window shows.
class MailError : public std::runtime_error {
public:
    explicit MailError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

}  // namespace capture
