// As at the program's start: the NFC-e issue finishes the sale through the point of sale.
// Compiled into the test programs that issue NFC-e (their CMakeLists name it).
#include "pos/fechamento/ServicoFinalizaVenda.h"

#include <gtest/gtest.h>

namespace {

class TFinalizacaoNFCeRegistrada : public ::testing::Environment {
public:
    void SetUp() override { qelt::pos::RegistraFinalizacaoNFCe(); }
};

[[maybe_unused]] ::testing::Environment* const registrada =
    ::testing::AddGlobalTestEnvironment(new TFinalizacaoNFCeRegistrada);

} // namespace
