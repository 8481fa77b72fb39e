// The context's boleto component: one instance for the run, configured by the collection
// factory from the company's rows, and configured again when the company or the rows change.
#include "CobrancaBase.h"
#include "collection/Boleto.h"
#include "core/ContextoAplicacao.h"

using namespace qelt;
using finance::cobranca::TdtmCBR;

namespace {

class ContextoBoleto : public CobrancaBase {
protected:
    void SetUp() override {
        CobrancaBase::SetUp();
        ctx = std::make_unique<core::TContextoAplicacao>(
            conn.get(), core::TContextoAplicacao::TLeitores{[this] { return empresa; }, {}});
        core::TFabricasComponentes f;
        f.Boleto = [this](const core::TSessao& s, collection::TVizeBoleto& b) {
            ++configuracoes;
            finance::cobranca::ConfiguraBoletoDaEmpresa(s, b);
        };
        ctx->RegistraFabricas(std::move(f));
    }
    int empresa = 1;
    int configuracoes = 0;
    std::unique_ptr<core::TContextoAplicacao> ctx;
};

TEST_F(ContextoBoleto, BuiltOnceConfiguredFromTheCompanyAndAgainWhenItChanges) {
    collection::TVizeBoleto& b = ctx->Boleto();
    EXPECT_EQ(b.Cedente().Nome, "COMERCIO DE PECAS RIBEIRA LTDA");
    EXPECT_EQ(b.Cedente().Convenio, "7654321");
    EXPECT_EQ(&ctx->Boleto(), &b); // same company: neither built nor configured again
    EXPECT_EQ(configuracoes, 1);

    // A company without collection settings raises the factory's message and is tried again
    // on the next use; the instance stays the same.
    empresa = 2;
    EXPECT_TRUE(Erro([&] { ctx->Boleto(); }).startsWith(QString::fromUtf8("Configuração da cobrança não")));
    Config(2, "CNAB 400");
    EXPECT_EQ(&ctx->Boleto(), &b);
    EXPECT_EQ(b.Cedente().Nome, "FILIAL");
    EXPECT_EQ(b.LayoutRemessa, collection::c400);

    // Settings saved under the same company reach the component only when asked for.
    Exec("UPDATE EMPRESA SET RAZAO = 'FILIAL NOVA' WHERE CODIGO = 2");
    EXPECT_EQ(ctx->Boleto().Cedente().Nome, "FILIAL");
    ctx->ReconfiguraComponentes();
    EXPECT_EQ(ctx->Boleto().Cedente().Nome, "FILIAL NOVA");
    EXPECT_EQ(configuracoes, 4);
}

// The data module built on the context works on the context's instance, and unhooks its
// printout and mail from it when it goes, so the component outlives it safely.
TEST_F(ContextoBoleto, DataModuleIsAFacadeOfTheContextsComponent) {
    collection::TVizeBoleto& b = ctx->InstanciaBoleto();
    {
        TdtmCBR modulo(nullptr, ctx.get());
        EXPECT_EQ(&modulo.VIZeBoleto1, &b);
        EXPECT_EQ(b.VIZeBoletoFC(), &modulo.VIZeBoletoFCFortes1);
        modulo.Sessao = sessao;
        modulo.PastaPrograma = pasta.path();
        modulo.ConfigurarBoleta();
        EXPECT_EQ(b.Cedente().Nome, "COMERCIO DE PECAS RIBEIRA LTDA");
    }
    EXPECT_EQ(b.VIZeBoletoFC(), nullptr);
    EXPECT_EQ(configuracoes, 0); // the module configures it itself, as before
}

} // namespace
