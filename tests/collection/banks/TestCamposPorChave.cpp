// Records filled and read by field key: values given by key or taken from the title, the
// refusals that name record and field, tables that state only their differences by key, and
// the reader's positions taken from a bank's records read.
#include "collection/BancoClass.h"
#include "collection/DescricoesDados.h"
#include "collection/HarnessCNAB.h"
#include "collection/RegistroCNAB.h"

#include <gtest/gtest.h>

namespace {

using namespace qelt::collection;
using namespace qelt::test::boleto;
using DescricoesDados::TRegistrosDados;

const QByteArray kTeste = "registro\tX\tteste\t39\n"
                          "1\t6\tN\ttitulo.vencimento\n"
                          "7\t19\tN\ttitulo.valor\n"
                          "20\t27\tN\tsacado.cep\n"
                          "28\t30\tN\tbanco\n"
                          "31\t35\tN\tprazo\t42\n"
                          "36\t37\tK\tfixo\tAB\n"
                          "38\t39\tA\tlivre\n";

TEST(CamposPorChave, ValuesByKeyTheRestFromTheTitleOrTheDefault) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoob);
    PreencherCedentePadrao(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TituloPessoa(t);
    const TRegistrosDados dados(kTeste, u"teste"_qs);
    const TDescricaoRegistro& x = *dados.Registro(u"X"_qs);
    const TVizeBancoClass& banco = *boleto.Banco().BancoClass();

    TRegistroCNAB r(x, banco.Fontes(&t));
    // a field no one set, without source or default, names itself
    try {
        (void)r.Texto();
        ADD_FAILURE() << "incomplete record written";
    } catch (const ERegistroCNAB& e) {
        EXPECT_TRUE(e.Message().contains(u"livre")) << e.Message().toStdString();
    }
    r.Campo(u"livre", u"zz");
    EXPECT_EQ(r.Texto(), u"150425" u"0000000015000" u"01430000" u"756" u"00042" u"AB" u"zz"_qs);

    // a value given wins over the source and the default
    TRegistroCNAB dado(x, banco.Fontes(&t));
    dado.Campo(u"livre", u"a").Campo(u"banco", 1).Campo(u"prazo", 7).Data(u"titulo.vencimento", QDate());
    EXPECT_EQ(dado.Texto().mid(0, 6), u"000000"_qs);
    EXPECT_EQ(dado.Texto().mid(27, 8), u"00100007"_qs);

    // unknown keys, constants and numbers past their field are refused
    TRegistroCNAB recusa(x, banco.Fontes(&t));
    EXPECT_THROW(recusa.Campo(u"nao.existe", 1), ERegistroCNAB);
    EXPECT_THROW(recusa.Campo(u"fixo", u"CD"), ERegistroCNAB);
    EXPECT_THROW(recusa.Campo(u"banco", 1234), ERegistroCNAB);
    EXPECT_THROW(recusa.Valor(u"titulo.valor", 1e12), ERegistroCNAB);
    // the title's sources need a title
    TRegistroCNAB semTitulo(x, banco.Fontes());
    semTitulo.Campo(u"livre", u"a");
    EXPECT_THROW((void)semTitulo.Texto(), EVizeBoleto);
}

TEST(CamposPorChave, ATableStatesItsDifferencesByKey) {
    const TRegistrosDados dados("registro\tH\tteste header\t240\tfebraban=HeaderArquivo\n"
                                "73\t102\tA\tbanco.nome\n"
                                "103\t132\tA\tcedente.nome\n"
                                "retorno\tT\tteste T\t240\tbase=febraban:RetornoT\n"
                                "0\t0\tN\ttitulo.caracteristica\n"
                                "75\t82\tN\ttitulo.vencimento\n"
                                "58\t58\tN\ttitulo.carteira\n",
                                u"teste"_qs);
    const TDescricaoRegistro& h = *dados.Registro(u"H"_qs);
    ASSERT_TRUE(h.Campo(u"cedente.nome"));
    EXPECT_EQ(h.Campo(u"cedente.nome")->de, 103);
    EXPECT_EQ(h.Campo(u"banco.nome")->de, 73);
    EXPECT_EQ(h.Campo(u"agencia")->de, 53); // what the bank does not state is FEBRABAN's

    const TDescricaoRegistro& t = *dados.Registro(u"T"_qs);
    EXPECT_EQ(t.Campo(u"titulo.vencimento")->de, 75);
    EXPECT_EQ(t.Campo(u"titulo.vencimento")->Largura(), 8);
    EXPECT_EQ(t.Campo(u"titulo.caracteristica")->de, 0);
    EXPECT_EQ(t.Campo(u"titulo.carteira")->de, 58); // a record read may overlap
    EXPECT_EQ(t.Campo(u"titulo.valor")->de, 82);

    // a key given twice is no key
    const TRegistrosDados repetido("registro\tR\tr\t39\n1\t1\tA\tx\n2\t39\tA\tx\n", u"teste"_qs);
    TRegistroCNAB r(*repetido.Registro(u"R"_qs));
    EXPECT_THROW(r.Campo(u"x", u"1"), ERegistroCNAB);
}

// FEBRABAN's records read are the positions the one reader has always taken, so a bank
// without records of its own reads as before.
TEST(CamposPorChave, FebrabansRecordsReadAreTheReadersPositions) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoob);
    const TVizeBancoClass& banco = *boleto.Banco().BancoClass();
    const auto posicao = [](QStringView registro, QStringView chave) {
        const TCampoCNAB* c = DescricoesDados::Registro(u"febraban", registro).Campo(chave);
        return c ? TPosicao{c->de, c->Largura()} : TPosicao{};
    };
    const auto igual = [](TPosicao a, TPosicao b) { return a.pos == b.pos && a.tamanho == b.tamanho; };
    const TLeitura240 l240;
    EXPECT_TRUE(igual(posicao(u"RetornoHeader240", u"arquivo.data"), l240.dataArquivo));
    EXPECT_TRUE(igual(posicao(u"RetornoT", u"titulo.valor"), l240.valorDocumento));
    EXPECT_TRUE(igual(posicao(u"RetornoT", u"titulo.despesa_cobranca"), l240.valorDespesaCobranca));
    EXPECT_TRUE(igual(posicao(u"RetornoU", u"credito.data"), l240.dataCredito));
    EXPECT_EQ(posicao(u"RetornoT", u"motivos").pos, l240.motivos);
    const TLeitura400 l400;
    EXPECT_TRUE(igual(posicao(u"Retorno400", u"titulo.seu_numero"), l400.seuNumero));
    EXPECT_TRUE(igual(posicao(u"Retorno400", u"titulo.outros_creditos"), l400.valorOutrosCreditos));
    EXPECT_TRUE(igual(posicao(u"Retorno400", u"credito.data"), l400.dataCredito));
    // and a line is read by key
    const QString linha = QString(72, u' ') + u"Nome do Cedente"_qs;
    EXPECT_EQ(banco.Ler(linha, u"RetornoHeader240", u"cedente.nome").trimmed(), u"Nome do Cedente");
    EXPECT_THROW(banco.Ler(linha, u"RetornoHeader240", u"nao.existe"), EVizeBoleto);
}

// A value past its field stops the whole remittance, naming the bank, title, record and field,
// where a cut number would have sent the bank another CEP.
TEST(CamposPorChave, ANumberPastItsFieldStopsTheRemittanceNamingTheTitle) {
    for (const TVizeLayoutRemessa layout : {c240}) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobBancoSicoob);
        boleto.LayoutRemessa = layout;
        PreencherCedentePadrao(boleto);
        boleto.Cedente().Modalidade = u"01"_qs;
        PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) {
            if (i == 1) t.Sacado.CEP = u"80010-0001"_qs;
        }, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
        try {
            GerarRemessaBytes(boleto, 1);
            ADD_FAILURE() << "remittance written with a cut CEP";
        } catch (const ERegistroCNAB& e) {
            const QString m = e.Message();
            EXPECT_TRUE(m.contains(u"título NF1002") && m.contains(u"800100001") && m.contains(u"não cabe"))
                << m.toStdString();
        }
    }
}

} // namespace
