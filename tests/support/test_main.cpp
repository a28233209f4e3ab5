#include <QApplication>
#include <clocale>
#include <cstring>
#include <gtest/gtest.h>

namespace {

QtMessageHandler g_qtHandler = nullptr;

// The windowing layer warns when a lookup finds nothing (a control id the dialog does not have, a
// control of another kind, an unknown menu): in a test that is a fault of the code under test.
void FailOnLayerWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && context.category && std::strcmp(context.category, "qv.layer") == 0 &&
        ::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << "windowing layer: " << message.toStdString();
    if (g_qtHandler)
        g_qtHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Qt sets the locale from the environment; numbers and times are always read and written in "C".
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    g_qtHandler = qInstallMessageHandler(FailOnLayerWarnings);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
