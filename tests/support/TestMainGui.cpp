#include "support/FusoDoProcesso.h"
#include "support/TempDatabase.h"
#include <QGuiApplication>

#include <gtest/gtest.h>

// The main of test programs whose libraries reach Qt Gui (fonts, images) but no widgets.
int main(int argc, char** argv) {
    qelt::test::FusoDaLojaNosTestes();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qelt::test::CriaChaveTeste(QCoreApplication::applicationDirPath());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
