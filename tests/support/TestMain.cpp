#include "support/FusoDoProcesso.h"
#include "support/TempDatabase.h"
#include <QApplication>

#include <gtest/gtest.h>

// The main of test programs that reach Qt Widgets: a QApplication, offscreen under CTest.
int main(int argc, char** argv) {
    qelt::test::FusoDaLojaNosTestes();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qelt::test::CriaChaveTeste(QCoreApplication::applicationDirPath());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
