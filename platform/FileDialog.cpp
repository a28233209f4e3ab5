/*
 * Answers an open or save request either through an installed responder or through a non-native
 * QFileDialog built from that request. CFileDialog fills a FileDialogRequest from framework-style
 * arguments, and DoModal passes it to RunFileDialog. RunFileDialog asks the shared responder
 * first; without one, BuildFileDialog sets up the dialog, with LocalisedFileList as its file list
 * and ConvertFilter's list as its types. The chosen file comes back as an absolute UTF-8 path.
 */
#include "platform/FileDialog.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

namespace plat {

namespace {
// A function-local static, made on first use, so RunFileDialog and SetFileDialogResponder always
// see the same responder.
FileDialogResponder& Responder() {
    static FileDialogResponder r;
    return r;
}

QString FromNative(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// "(*.bin *.txt)": the patterns of a list entry as Qt reads them, from the entry's last parentheses.
QString WrappedPatterns(QString patterns) {
    // Example: "*.bin;*.txt" becomes "*.bin *.txt" and then "(*.bin *.txt)"; an empty or all-blank
    // pattern gives "(*)".
    patterns.replace(u';', u' ');
    patterns = patterns.simplified();
    return QStringLiteral("(%1)").arg(patterns.isEmpty() ? QStringLiteral("*") : patterns);
}

// The dialog's file list with its sizes and dates written in a locale of the program's choosing: Qt's
// file model writes them in the system's locale, whatever language the program speaks.
class LocalisedFileList : public QIdentityProxyModel {
public:
    LocalisedFileList(const QLocale& locale, QObject* parent)
        : QIdentityProxyModel(parent), m_locale(locale) {}

    QVariant data(const QModelIndex& index, int role) const override {
        // Any role but display, an invalid index, or a source that is not a QFileSystemModel keeps
        // the source's own data.
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case kSizeColumn:
            // A folder's size cell keeps the source text.
            if (!files->isDir(source))
                return m_locale.formattedDataSize(files->size(source));
            break;
        case kDateColumn:
            return m_locale.toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // QFileSystemModel's columns: name, size, type, date modified.
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;
    QLocale m_locale;
};
} // namespace

QStringList ConvertFilter(const std::string& ansiFilter) {
    QStringList out;
    const QStringList parts = AnsiToQString(ansiFilter).split(u'|');
    // Takes the parts in pairs, so a trailing description without a pattern is dropped. "Config
    // (*.bin)|*.bin|All|*.*||" gives "Config (*.bin)" and "All (*.*)"; the empty pair stops the
    // loop.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        if (desc.isEmpty() && pattern.isEmpty())
            break; // the "||" that ends the list
        const QString wrapped = WrappedPatterns(pattern);
        // trimmed() covers an empty description: "" with "(*.bin)" gives "(*.bin)".
        out << (desc.endsWith(wrapped) ? desc : QStringLiteral("%1 %2").arg(desc, wrapped).trimmed());
    }
    return out;
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request) {
    auto dlg = std::make_unique<QFileDialog>(request.owner ? request.owner : QApplication::activeWindow());
    // A proxy model only takes effect in Qt's own dialog, so the native one is turned off before
    // setProxyModel.
    dlg->setOption(QFileDialog::DontUseNativeDialog, true);
    // The dialog is the proxy's parent and deletes it; the locale is the dialog's at build time.
    dlg->setProxyModel(new LocalisedFileList(dlg->locale(), dlg.get()));
    dlg->setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg->setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg->setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (!request.title.empty())
        dlg->setWindowTitle(AnsiToQString(request.title));
    const QStringList filters = ConvertFilter(request.filter);
    if (!filters.isEmpty())
        dlg->setNameFilters(filters);
    if (!request.defaultExt.empty())
        dlg->setDefaultSuffix(AnsiToQString(request.defaultExt));
    if (!request.initialDir.empty())
        dlg->setDirectory(FromNative(request.initialDir));
    const QString name = AnsiToQString(request.fileName);
    if (name.isEmpty())
        return dlg;
    // A save dialog, or a name without '*' or '?', proposes the name as the file to choose.
    if (!request.open || !(name.contains(u'*') || name.contains(u'?'))) {
        dlg->selectFile(name);
        return dlg;
    }
    // A pattern chooses the type that has it; the framework shows it in no list of its own.
    const QString wrapped = WrappedPatterns(name);
    // ConvertFilter's entries end in their wrapped patterns, so a name of "*.bin" selects "Config
    // (*.bin)".
    for (const QString& filter : filters) {
        if (filter.endsWith(wrapped)) {
            dlg->selectNameFilter(filter);
            return dlg;
        }
    }
    // No type has the pattern, so the bare name is placed first in the list.
    dlg->setNameFilters(QStringList{name} + filters);
    return dlg;
}

FileDialogResult RunFileDialog(const FileDialogRequest& request) {
    // An empty std::function converts to false, so the real dialog runs.
    if (const FileDialogResponder& responder = Responder())
        return responder(request);

    const std::unique_ptr<QFileDialog> dlg = BuildFileDialog(request);
    FileDialogResult result;
    // Cancel or an empty selection leaves ok false and path empty.
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty())
        return result;
    result.ok = true;
    result.path = QFileInfo(dlg->selectedFiles().first()).absoluteFilePath().toUtf8().toStdString();
    return result;
}

FileDialogResponder SetFileDialogResponder(FileDialogResponder responder) {
    // The static is read before it is overwritten; the moved-from function is assigned on the next
    // line.
    FileDialogResponder old = std::move(Responder());
    Responder() = std::move(responder);
    return old;
}

CFileDialog::CFileDialog(bool openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent) {
    m_request.open = openFileDialog;
    m_request.defaultExt = defaultExt ? defaultExt : "";
    m_request.fileName = fileName ? fileName : "";
    m_request.filter = filter ? filter : "";
    // Only a save dialog with OFN_OVERWRITEPROMPT asks; every other flag is ignored.
    m_request.overwritePrompt = !openFileDialog && (flags & OFN_OVERWRITEPROMPT);
    m_request.owner = parent ? parent->widget() : nullptr;
}

int CFileDialog::DoModal() {
    m_result = RunFileDialog(m_request);
    // Callers read the path with GetPathName only after IDOK.
    return m_result.ok ? IDOK : IDCANCEL;
}

} // namespace plat
