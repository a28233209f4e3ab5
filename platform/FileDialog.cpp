#include "platform/FileDialog.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace plat {

namespace {
FileDialogResponder& Responder() {
    static FileDialogResponder r;
    return r;
}

QString FromNative(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
} // namespace

QStringList ConvertFilter(const std::string& ansiFilter) {
    QStringList out;
    const QStringList parts = AnsiToQString(ansiFilter).split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        QString pattern = parts[i + 1].trimmed();
        if (desc.isEmpty() && pattern.isEmpty())
            break; // the "||" that ends the list
        pattern.replace(u';', u' ');
        pattern = pattern.simplified();
        if (pattern.isEmpty())
            pattern = QStringLiteral("*");
        // Qt reads the patterns from the last parentheses of each entry.
        const QString wrapped = QStringLiteral("(%1)").arg(pattern);
        out << (desc.endsWith(wrapped) ? desc : QStringLiteral("%1 %2").arg(desc, wrapped).trimmed());
    }
    return out;
}

FileDialogResult RunFileDialog(const FileDialogRequest& request) {
    if (const FileDialogResponder& responder = Responder())
        return responder(request);

    QFileDialog dlg(request.owner ? request.owner : QApplication::activeWindow());
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (!request.title.empty())
        dlg.setWindowTitle(AnsiToQString(request.title));
    const QStringList filters = ConvertFilter(request.filter);
    if (!filters.isEmpty())
        dlg.setNameFilters(filters);
    if (!request.defaultExt.empty())
        dlg.setDefaultSuffix(AnsiToQString(request.defaultExt));
    if (!request.initialDir.empty())
        dlg.setDirectory(FromNative(request.initialDir));
    const QString name = AnsiToQString(request.fileName);
    // In an Open dialog the framework treats a proposed name with wildcards as a filter.
    if (!name.isEmpty()) {
        if (request.open && (name.contains(u'*') || name.contains(u'?')))
            dlg.setNameFilters(QStringList{name} + filters);
        else
            dlg.selectFile(name);
    }
    FileDialogResult result;
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return result;
    result.ok = true;
    result.path = QFileInfo(dlg.selectedFiles().first()).absoluteFilePath().toUtf8().toStdString();
    return result;
}

FileDialogResponder SetFileDialogResponder(FileDialogResponder responder) {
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
    m_request.overwritePrompt = !openFileDialog && (flags & OFN_OVERWRITEPROMPT);
    m_request.owner = parent ? parent->widget() : nullptr;
}

int CFileDialog::DoModal() {
    m_result = RunFileDialog(m_request);
    return m_result.ok ? IDOK : IDCANCEL;
}

} // namespace plat
