#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

// Real files in temporary folders, and real file-system faults: a folder whose entries
// cannot be created, removed or renamed, also by the administrator (chattr +i, when the
// file system allows it; else the write permission is taken away).
namespace vouchers::fixture {

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FrozenFolder {
public:
    explicit FrozenFolder(const QString& folder) : m_folder(folder)
    {
        m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
        if (!m_immutable) QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // The fault must be real: a probe file must not be creatable.
        QFile probe(QDir(folder).filePath(QStringLiteral(".probe")));
        m_works = !probe.open(QIODevice::WriteOnly);
        if (!m_works) probe.remove();
    }
    ~FrozenFolder()
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_folder});
        else
            QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    FrozenFolder(const FrozenFolder&) = delete;
    FrozenFolder& operator=(const FrozenFolder&) = delete;
    // False when this machine cannot make such a fault; the test is then skipped.
    bool works() const { return m_works; }

private:
    QString m_folder;
    bool m_immutable = false;
    bool m_works = false;
};

}  // namespace vouchers::fixture

#define FREEZE_OR_SKIP(var, folder)                                              \
    vouchers::fixture::FrozenFolder var(folder);                                  \
    if (!var.works()) GTEST_SKIP() << "no read-only folder possible on this machine"
