#include "filetypes.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QMimeDatabase>

namespace {

// Types and icons from a file's name, never from reading it.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot() || info.isDir())
            return QAbstractFileIconProvider::icon(info);
        const QMimeType type = typeByName(info);
        return QIcon::fromTheme(type.iconName(),
                                QIcon::fromTheme(type.genericIconName(), QAbstractFileIconProvider::icon(File)));
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QAbstractFileIconProvider::type(info);
        const QMimeType type = typeByName(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    static QMimeType typeByName(const QFileInfo& info)
    {
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }
};

// Gives the file lists of each dialog the provider as it shows, before any of
// their rows is drawn.
class FileTypesByName : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched))
                for (QFileSystemModel* files : dialog->findChildren<QFileSystemModel*>())
                    // Set once: each setting walks every row the list knows.
                    if (files->iconProvider() != &m_provider)
                        files->setIconProvider(&m_provider);
        return false;
    }

private:
    NameOnlyIconProvider m_provider;
};

} // namespace

void judgeFileTypesByName()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FileTypesByName(application));
}
