#include "support/FusoDoProcesso.h"
#include "support/TempDatabase.h"
#include <QCoreApplication>

#include <gtest/gtest.h>

// The main of test programs whose libraries link no widgets (platform utilities, engines,
// services): an event loop without a GUI.
int main(int argc, char** argv) {
    qelt::test::FusoDaLojaNosTestes();
    QCoreApplication app(argc, argv);
    qelt::test::CriaChaveTeste(QCoreApplication::applicationDirPath());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
