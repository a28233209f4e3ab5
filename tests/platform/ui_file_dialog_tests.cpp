// The real file dialog the service shows, built without being shown: the types it offers, the name it
// hands back, the question before replacing a file, and the file list in the dialog's locale.
#include "ui_fixture.h"

#include "platform/FileDialog.h"

#include <QAbstractProxyModel>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <ostream>

// Qt's strings in gtest's messages as text.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
static void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{' << list.join(", ").toStdString() << '}';
}

namespace uitest {
namespace {

const char* const kTwoTypes = "bin files(*.bin)|*.bin|All files(*.*)|*.*||";

FileDialogRequest Request(bool open, const char* name, const char* filter = kTwoTypes) {
    FileDialogRequest r;
    r.open = open;
    r.defaultExt = "bin";
    r.fileName = name;
    r.filter = filter;
    r.overwritePrompt = !open;
    return r;
}

void WriteBytes(const QString& path, qsizetype size) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(QByteArray(size, '\xA5')), size);
}

// A proposed name with wildcards is a pattern: it chooses the type that has it and adds no type of
// its own when the list has one; only a pattern the list lacks is offered first, as before.
TEST(RealFileDialog, OffersTheTypesItIsGiven) {
    const QStringList two{"bin files(*.bin)", "All files(*.*)"};
    struct Case {
        const char* name;
        bool open;
        const char* proposed;
        QStringList filters;
        QString selected;
    } cases[] = {
        {"open *.bin", true, "*.bin", two, two[0]},
        {"open *.*", true, "*.*", two, two[1]},
        {"open a pattern the list lacks", true, "*.txt", QStringList{"*.txt"} + two, "*.txt"},
        {"save a name", false, "ADData.bin", two, two[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QFileDialog> dlg = BuildFileDialog(Request(c.open, c.proposed));
        EXPECT_EQ(dlg->nameFilters(), c.filters);
        EXPECT_EQ(dlg->selectedNameFilter(), c.selected);
        EXPECT_EQ(dlg->acceptMode(), c.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    }
}

// The name typed is the name: "keep.bin " beside an existing "keep.bin" is a new file, taken without
// the question; the question is asked for "keep.bin " itself once that exists.
TEST(RealFileDialog, TakesTheNameAsTypedAndAsksAboutThatFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteBytes(dir.filePath("keep.bin"), 10);
    FileDialogRequest request = Request(false, "ADData.bin");
    request.initialDir = dir.path().toStdString();

    // Accepts the dialog with "keep.bin " typed; the text of a replace question, answered No, if one came.
    auto acceptTyped = [&](QString* question) {
        const std::unique_ptr<QFileDialog> dlg = BuildFileDialog(request);
        auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
        EXPECT_NE(name, nullptr);
        if (!name)
            return std::make_pair(QStringList(), false);
        name->setText("keep.bin ");
        const QStringList chosen = dlg->selectedFiles();
        QObject answerer;
        QTimer::singleShot(0, &answerer, [question] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *question = box->text();
                box->done(QMessageBox::No);
            }
        });
        static_cast<QDialog*>(dlg.get())->accept(); // the OK button's slot
        return std::make_pair(chosen, dlg->result() == QDialog::Accepted);
    };

    QString question;
    auto [chosen, accepted] = acceptTyped(&question);
    EXPECT_EQ(chosen, QStringList{dir.filePath("keep.bin ")});
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(question.isEmpty()) << question.toStdString();

    WriteBytes(dir.filePath("keep.bin "), 10);
    std::tie(chosen, accepted) = acceptTyped(&question);
    EXPECT_EQ(chosen, QStringList{dir.filePath("keep.bin ")});
    EXPECT_FALSE(accepted);
    EXPECT_EQ(question, QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg("keep.bin "));
}

// The file list's sizes and dates are written in the dialog's locale, the default locale when it is
// built, not in the system's.
TEST(RealFileDialog, ListsSizesAndDatesInItsLocale) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteBytes(dir.filePath("radio.bin"), 104957);
    const QLocale previous;
    for (const QLocale& locale : {QLocale(QLocale::Chinese, QLocale::China), QLocale(QLocale::English)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        FileDialogRequest request = Request(true, "*.bin");
        request.initialDir = dir.path().toStdString();
        const std::unique_ptr<QFileDialog> dlg = BuildFileDialog(request);
        EXPECT_EQ(dlg->locale(), locale);
        QAbstractItemModel* list = dlg->proxyModel();
        ASSERT_NE(list, nullptr);
        auto* files = qobject_cast<QFileSystemModel*>(dlg->proxyModel()->sourceModel());
        ASSERT_NE(files, nullptr);
        const QModelIndex folder = dlg->proxyModel()->mapFromSource(files->index(dir.path()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->rowCount(folder) == 1; }, 5000));
        const QModelIndex row = list->index(0, 0, folder);
        ASSERT_EQ(row.data().toString(), "radio.bin");
        const QDateTime modified = QFileInfo(dir.filePath("radio.bin")).lastModified();
        EXPECT_EQ(row.siblingAtColumn(1).data().toString(), locale.formattedDataSize(104957));
        EXPECT_EQ(row.siblingAtColumn(3).data().toString(), locale.toString(modified, QLocale::ShortFormat));
    }
    QLocale::setDefault(previous);
}

} // namespace
} // namespace uitest
