#include "app/QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>
#include <memory>

namespace {

// What Qt's Chinese translation leaves in English: the names the file dialog's list gives what is not
// a file of a known type.
class MissingChineseQtTexts : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        static constexpr struct {
            const char* source;
            const char* chinese;
        } kTexts[] = {
            {"Drive", "驱动器"}, {"Folder", "文件夹"}, {"Shortcut", "快捷方式"}, {"Unknown", "未知"}};
        if (!context || !sourceText || std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        for (const auto& t : kTexts) {
            if (std::strcmp(sourceText, t.source) == 0)
                return QString::fromUtf8(t.chinese);
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

struct ChineseQtTexts {
    std::unique_ptr<QTranslator> missing;
    std::unique_ptr<QTranslator> qt;
};

std::unique_ptr<ChineseQtTexts>& Installed() {
    static std::unique_ptr<ChineseQtTexts> texts;
    return texts;
}

} // namespace

bool ApplyQtLanguage(const std::string& languageCode) {
    std::unique_ptr<ChineseQtTexts>& installed = Installed();
    const bool chinese = languageCode == "0";
    // Dates, sizes and the names of file types that Qt writes with the locale.
    QLocale::setDefault(chinese ? QLocale(QLocale::Chinese, QLocale::China) : QLocale(QLocale::English));
    if (!chinese) {
        if (installed) {
            QCoreApplication::removeTranslator(installed->qt.get());
            QCoreApplication::removeTranslator(installed->missing.get());
            installed.reset();
        }
        return true;
    }
    if (installed)
        return true;
    auto texts = std::make_unique<ChineseQtTexts>();
    texts->qt = std::make_unique<QTranslator>();
    if (!texts->qt->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    texts->missing = std::make_unique<MissingChineseQtTexts>();
    // The translator installed last is asked first: Qt's own, where it has a text.
    QCoreApplication::installTranslator(texts->missing.get());
    QCoreApplication::installTranslator(texts->qt.get());
    installed = std::move(texts);
    return true;
}

bool QtChineseInstalled() {
    return Installed() != nullptr;
}
