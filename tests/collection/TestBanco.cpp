/*
 * Checks how the bank object of a TVizeBoleto swaps its layout through a global registry that maps
 * a bank type to a class name and, once registered, to a function that builds the layout.
 * SetTipoCobranca takes the layout from that registry, so registration has to come before
 * selection. One layout is registered by a macro for the whole test program, another by a fixture
 * around each of its tests. The tests then read the bank's values to see what a switch resets and
 * what survives it.
 */
#include "BancoTeste.h"
#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Titulo.h"

#include <gtest/gtest.h>

using namespace qelt::collection;
using qelt::test::boleto::TBancoTeste;

namespace {

// A second test layout, to tell two registrations apart.
class TBancoTesteSicoob : public TBancoTeste {
public:
    // The base constructor fills the layout first; number and name are replaced afterwards, so the
    // other values stay those of TBancoTeste.
    explicit TBancoTesteSicoob(TVizeBanco* AOwner) : TBancoTeste(AOwner) {
        fpNumero = 756;
        fpNome = QStringLiteral("SICOOB");
    }
};

// Both bank types lead to this class. Tests below select cobBancoob without registering it, so
// they depend on this line having run before them.
QELT_REGISTRAR_BANCO(TBancoTesteSicoob, cobBancoob, cobBancoSicoob);

} // namespace

TEST(BancoFactory, ConheceOs62TiposComSuasClasses) {
    EXPECT_EQ(TVizeBancoFactory::NomeClasse(cobNenhum), u"TVizeBancoClass");
    EXPECT_EQ(TVizeBancoFactory::NomeClasse(cobBancoDoBrasilWS), u"TVizeBancoBrasil");
    EXPECT_EQ(TVizeBancoFactory::NomeClasse(cobBanestes), u"TVizeBancoBanestes");
    EXPECT_EQ(TVizeBancoFactory::NomeClasse(cobMoneyPlus), u"TVizeBancoBradescoMoneyPlus");
    EXPECT_EQ(TVizeBancoFactory::NomeClasse(cobBancoSulcredi), u"TVizeBancoSulcredi");
    EXPECT_EQ(TVizeBancoFactory::NomeTipoCobranca(cobBancoSulcredi), u"cobBancoSulcredi");
    // Starts at 1 to leave out cobNenhum, whose class is the plain TVizeBancoClass; the streamed i
    // tells which type failed.
    for (int i = 1; i < TipoCobrancaCount; ++i) {
        const QString classe = TVizeBancoFactory::NomeClasse(TVizeTipoCobranca(i));
        EXPECT_NE(classe, u"TVizeBancoClass") << i;
        EXPECT_TRUE(TVizeBancoFactory::NomeTipoCobranca(TVizeTipoCobranca(i)).startsWith(u"cob")) << i;
    }
}

TEST(BancoFactory, BancoSemLeiauteERecusado) {
    TVizeBoleto boleto;
    // 12 differs from the default of 10, so a layout replaced during the refused switch would show
    // up in the last check.
    boleto.Banco().SetTamanhoMaximoNossoNum(12);
    try {
        boleto.Banco().SetTipoCobranca(cobItau);
        FAIL() << "a bank without its layout must be refused";
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Leiaute do banco não disponível: cobItau (TVizeBancoItau)");
    }
    // Nothing changed: still the undefined bank, with what was set on it.
    EXPECT_EQ(boleto.Banco().TipoCobranca(), cobNenhum);
    EXPECT_EQ(boleto.Banco().Nome(), u"Não definido");
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 12);
}

TEST(BancoFactory, RegistroPorUmaLinha) {
    EXPECT_TRUE(TVizeBancoFactory::Registrado(cobBancoob));
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoob);
    EXPECT_NE(dynamic_cast<TBancoTesteSicoob*>(boleto.Banco().BancoClass()), nullptr);
    EXPECT_EQ(boleto.Banco().Numero(), 756);
    boleto.Banco().SetTipoCobranca(cobBancoSicoob); // the other value of the same class
    EXPECT_NE(dynamic_cast<TBancoTesteSicoob*>(boleto.Banco().BancoClass()), nullptr);
    EXPECT_EQ(boleto.Banco().TipoCobranca(), cobBancoSicoob);
    // Choosing cobNenhum brings back the plain layout with number 0. typeid asks for the exact
    // class, since a dynamic_cast to TVizeBancoClass would accept a derived layout too.
    boleto.Banco().SetTipoCobranca(cobNenhum);
    EXPECT_EQ(boleto.Banco().Numero(), 0);
    EXPECT_EQ(typeid(*boleto.Banco().BancoClass()), typeid(TVizeBancoClass));
}

TEST(Banco, NovoComponenteSemBanco) {
    TVizeBoleto boleto;
    TVizeBanco& banco = boleto.Banco();
    EXPECT_EQ(banco.Numero(), 0);
    EXPECT_EQ(banco.Nome(), u"Não definido");
    EXPECT_EQ(banco.LocalPagamento(), u"Pagar preferencialmente nas agencias do Não definido");
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 10);
    EXPECT_EQ(banco.TamanhoAgencia(), 4);
    EXPECT_EQ(banco.TamanhoConta(), 10);
    EXPECT_EQ(banco.TamanhoCarteira(), 0);
    EXPECT_EQ(banco.TamanhoNumeroDocumento(), 15);
    EXPECT_EQ(banco.CodigosMoraAceitos(), u"12");
    EXPECT_EQ(banco.CodigosGeracaoAceitos(), u"0123456789");
    EXPECT_EQ(banco.CasasDecimaisMoraJuros(), 2);
    banco.SetNumero(341); // identity writes are dropped
    banco.SetNome(QStringLiteral("Outro"));
    EXPECT_EQ(banco.Numero(), 0);
    EXPECT_EQ(banco.Nome(), u"Não definido");
}

class BancoComTeste : public ::testing::Test {
protected:
    void SetUp() override {
        TVizeBancoFactory::Registrar({cobBancoSulcredi},
                                     [](TVizeBanco* b) { return std::make_unique<TBancoTeste>(b); });
    }
    // The registry outlives the test, so the entry is taken out again. The boleto member is
    // destroyed after TearDown, hence its layout object outlives the registration that made it.
    void TearDown() override { TVizeBancoFactory::Remover(cobBancoSulcredi); }
    TVizeBoleto boleto;
};

TEST_F(BancoComTeste, TrocaDeBancoRecomecaOsValoresDoLeiaute) {
    TVizeBanco& banco = boleto.Banco();
    banco.SetTipoCobranca(cobBancoSulcredi);
    banco.SetTamanhoMaximoNossoNum(15);
    banco.SetLayoutVersaoArquivo(87);
    banco.SetOrientacoesBanco({QStringLiteral("nota")});
    banco.SetTipoCobranca(cobBancoSulcredi); // the same value: nothing happens
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 15);
    EXPECT_EQ(banco.OrientacoesBanco(), QStringList{QStringLiteral("nota")});
    // A real change builds a new layout: 15 gives way to 11, 87 to 89, and the notes are gone.
    banco.SetTipoCobranca(cobBancoob);
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 11);
    EXPECT_EQ(banco.LayoutVersaoArquivo(), 89);
    EXPECT_TRUE(banco.OrientacoesBanco().isEmpty());
}

TEST_F(BancoComTeste, LocalDePagamentoPadraoOuDoUsuario) {
    TVizeBanco& banco = boleto.Banco();
    EXPECT_EQ(banco.LocalPagamento(), u"Pagar preferencialmente nas agencias do Não definido");
    banco.SetTipoCobranca(cobBancoSulcredi);
    EXPECT_EQ(banco.LocalPagamento(), u"Pagar preferencialmente nas agencias do Banco Teste");
    banco.SetTipoCobranca(cobBancoob);
    EXPECT_EQ(banco.LocalPagamento(), u"Pagar preferencialmente nas agencias do SICOOB");
    // A text set by the user replaces the default, survives the bank change and loses its trailing
    // blanks and line breaks. The default follows the name of the current bank.
    banco.SetLocalPagamento(QStringLiteral("Em qualquer banco até o vencimento \t\r\n"));
    banco.SetTipoCobranca(cobBancoSulcredi);
    EXPECT_EQ(banco.LocalPagamento(), u"Em qualquer banco até o vencimento");
}

TEST_F(BancoComTeste, ChecagemDosDadosObrigatorios) {
    boleto.Banco().SetTipoCobranca(cobBancoSulcredi);
    TVizeCedente& c = boleto.Cedente();
    auto mensagem = [this]() -> QString {
        try {
            boleto.ChecarDadosObrigatorios();
        } catch (const EVizeBoleto& e) {
            return e.Message();
        }
        return {};
    };
    // The check stops at the first missing field, so filling one field per step brings up the next
    // message and pins the order: name, account, account digit, branch, branch digit. A digit of
    // "0" counts as filled in.
    EXPECT_EQ(mensagem(), u"Nome do cedente não informado");
    c.Nome = QStringLiteral("Loja");
    EXPECT_EQ(mensagem(), u"Conta não informada");
    c.SetConta(QStringLiteral("123"));
    EXPECT_EQ(mensagem(), u"Dígito da conta não informado");
    c.ContaDigito = QStringLiteral("4");
    EXPECT_EQ(mensagem(), u"Agência não informada");
    c.SetAgencia(QStringLiteral("55"));
    EXPECT_EQ(mensagem(), u"Dígito da agência não informado");
    c.AgenciaDigito = QStringLiteral("0");
    EXPECT_EQ(mensagem(), QString());
}
