// The NFC-e XML of fixed sales, byte for byte against committed references: the closing's
// offline issue (signed, valid, the signature taken out for the comparison since the test
// certificate is made afresh each run), the same rows rebuilt later, and the sales list's issue.
#include "NFCeFixture.h"

#include "dfe/nfce/ServicoNFCe.h"
#include "platform/brasil/Dinheiro.h"
#include "support/Golden.h"

#include <QRegularExpression>

using namespace qelt;
using nfce_teste::FalhaXml;

namespace {

class NFCeGoldenTest : public NFCeFixture {
protected:
    void SetUp() override {
        NFCeFixture::SetUp();
        // 22 relief with CST 20 / CSOSN 101, 23 CST 40 / CSOSN 900, 24 CST 90 / CSOSN 500
        const char* produtos[][6] = {{"22", "ACUCAR", "020", "101", "7891000315507", "1"},
                                     {"23", "SAL", "040", "900", "777000000005", ""},
                                     {"24", "REFRIGERANTE", "090", "500", "123", "2"}};
        for (const auto& p : produtos)
            Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, NCM, CFOP, "
                 "CSTICMS, CSOSN, CSTS, ALIQ_ICM, ALIQ_PIS, ALIQ_COF, ORIGEM, TIPO, QTD_ATUAL, QTD_FISCAL, "
                 "CEST, COD_BENEFICIO, MOTIVO_DESONERACAO, EFISCAL) VALUES (:C, 1, :D, :B, 'KG', 5, "
                 "'09012100', "
                 "'5102', :CST, :CSOSN, '99', 12, 0.65, 3, :O, 'P', 50, 50, '0300100', :BEN, 8, 'S')",
                 {{"C", p[0]},
                  {"D", p[1]},
                  {"CST", p[2]},
                  {"CSOSN", p[3]},
                  {"B", p[4]},
                  {"O", p[5]},
                  {"BEN", QString(p[0]) == "22" ? QVariant("SP123456") : QVariant()}});
        Exec("UPDATE PRODUTO SET EFISCAL = 'S' WHERE CODIGO IN (20, 21)");
        Exec("UPDATE TABELA_ICMS SET SP = 18 WHERE ORIGEM = 'SP'"); // the relief's internal rate
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (5, 'TROCA', 'T', 'N')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (6, 'CARTAO TEF', 'A', "
             "'N')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO, CODMUN, MUNICIPIO, UF, FONE1, "
             "CEP) VALUES (2, 'MARIA DA SILVA', '', 'RUA DAS FLORES', '25', 'JARDIM', 3509502, 'CAMPINAS', "
             "'SP', '(19) 3232-4545', '13010-000')");
    }

    // Every CST of the regime normal, a line discount, a line and a sale surcharge; cash with
    // change, a card and PIX.
    int VendaNormal() {
        const int v =
            Venda({{20, 2, 10.0, 1.0}, {21, 3, 1.5, 0}, {22, 1, 7, 0}, {23, 1, 3, 0}, {24, 2, 2.5, 0}},
                  {{1, 20.0}, {2, 10.0}, {4, 9.0}}, 25, 5);
        Exec("UPDATE VENDAS_DETALHE SET ACRESCIMO = 0.5, TOTAL = TOTAL + 0.5 WHERE FKVENDA = :V AND ITEM = 4",
             {{"V", v}});
        Exec("UPDATE VENDAS_MASTER SET ACRESCIMO = 0.5, TOTAL = 39 WHERE CODIGO = :V", {{"V", v}});
        return v;
    }
    // Simples Nacional: CSOSN 101, 102, 500 and 900 for a registered customer with a CPF; a
    // fuel voucher, an exchange credit and a TEF card.
    int VendaSimples() {
        Exec("UPDATE EMPRESA SET CRT = 1, RESPONSAVEL_TECNICO = 'S' WHERE CODIGO = 1");
        Exec("UPDATE CONFIG SET CNPJ = '12.345.678/0001-95', CONTATO = 'SUPORTE', EMAIL_SUPORTE = "
             "'suporte@exemplo.com.br', FONE1 = '(11) 4444-5555'");
        const int v = Venda({{22, 1, 7, 0}, {20, 1, 10, 0}, {21, 2, 1.5, 0.2}, {23, 1, 3, 0}},
                            {{3, 10.0}, {5, 5.0}, {6, 7.8}});
        Exec("UPDATE VENDAS_MASTER SET ID_CLIENTE = 2, CPF_NOTA = '123.456.789-09', OBSERVACOES = 'ENTREGAR "
             "NA PORTA' WHERE CODIGO = :V",
             {{"V", v}});
        return v;
    }

    // The sale's rows written once beforehand with a fixed numeric code: the code is drawn at
    // random for a new note and kept when the rows are written again.
    void CodigoFixo(int venda, dfe::TOpcoesNFCe opcoes = {}) {
        dfe::TServicoNFCe nfce(sessao, std::move(opcoes));
        Exec("UPDATE NFCE_MASTER SET CNF = '30495817' WHERE CODIGO = :C", {{"C", nfce.GravaNFCe(venda)}});
    }
    // The closing's offline issue: the stored document valid and signed, without its signature.
    QByteArray Fechamento(int venda) {
        CodigoFixo(venda);
        auto e = Emissao();
        const auto r = e.EmiteNFCeOffline(comp, venda);
        EXPECT_TRUE(r.Finalizou) << r.Mensagens.join(u'\n').toStdString();
        const QString xml = Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
        EXPECT_EQ(FalhaXml(xml), QString());
        return test::XmlParaComparar(xml);
    }
    // A stored note's document built again from its rows, unsigned.
    QByteArray Reconstruida(int venda, dfe::TOpcoesNFCe opcoes = {}) {
        dfe::TServicoNFCe nfce(sessao, std::move(opcoes));
        const int master = nfce.MasterDaVenda(venda);
        fiscal::nfe::TVizeNFe outro;
        Configura(outro);
        nfce.PreencheNFCe(outro, master, QStringLiteral("ON"), agora);
        return test::XmlParaComparar(outro.NotasFiscais().Items(0).XMLOriginal());
    }
};

} // namespace

// Why the references hold what they hold (checked by hand against the authority's rules):
// - ICMSTot sums the groups written: in the regime normal vBC 31,00 = 19,00 (00) + 7,00 (20) +
//   5,00 (90) and vICMS 4,86 = 3,42 + 0,84 + 0,60, the 60 and 40 items carrying none although
//   their products keep a rate; vICMSDeson 1,54 is the 20 item's; under the Simples no CSOSN group
//   carries a relief, so vICMSDeson is 0,00;
// - vNF (no relief deducted: no indDeduzDeson) is vProd − vDesc + vOutro, and the payments less
//   the change equal it: 10 + 25 + 9 − 5 = 39,00; 10 + 5 + 7,80 = 22,80 with the sales list's
//   fuel voucher (tPag 13) back in its place;
// - the bread items (CST 60 / CSOSN 500, under ST) carry their product's CEST 1706200, without which
//   the note is refused before signing; the QR codes' digests changed with it.
TEST_F(NFCeGoldenTest, RegimeNormalNaoIdentificado) {
    const int venda = VendaNormal();
    EXPECT_GOLDEN(Fechamento(venda), QStringLiteral("dfe/nfce/golden/nfce_normal_fechamento.xml"));
    EXPECT_GOLDEN(Reconstruida(venda), QStringLiteral("dfe/nfce/golden/nfce_normal_reenvio.xml"));
}

TEST_F(NFCeGoldenTest, SimplesNacionalComCliente) {
    const int venda = VendaSimples();
    EXPECT_GOLDEN(Fechamento(venda), QStringLiteral("dfe/nfce/golden/nfce_simples_fechamento.xml"));
}

TEST_F(NFCeGoldenTest, ListaDeVendas) {
    // the list's own payment map: TEF card as transfer, the fuel voucher as itself
    const int simples = VendaSimples();
    CodigoFixo(simples, dfe::TOpcoesNFCe::ListaVendas());
    const QByteArray xml = Reconstruida(simples, dfe::TOpcoesNFCe::ListaVendas());
    EXPECT_GOLDEN(xml, QStringLiteral("dfe/nfce/golden/nfce_simples_lista.xml"));
    const QString texto = QString::fromUtf8(xml);
    static const QRegularExpression vPag(QStringLiteral("<vPag>([0-9.]+)</vPag>"));
    qint64 pago = 0;
    for (auto it = vPag.globalMatch(texto); it.hasNext();)
        pago += br::Centavos(it.next().captured(1).toDouble());
    const auto vNF = QRegularExpression(QStringLiteral("<vNF>([0-9.]+)</vNF>")).match(texto);
    ASSERT_TRUE(vNF.hasMatch());
    EXPECT_FALSE(texto.contains(QLatin1String("<vTroco>")));
    EXPECT_EQ(pago, br::Centavos(vNF.captured(1).toDouble()));
}

TEST_F(NFCeGoldenTest, ListaRecusaFormaDePagamentoQueOMapaNaoConhece) {
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (7, 'CASHBACK', 'Z', 'N')");
    const int venda = Venda({{20, 1, 10.0, 0}}, {{1, 4.0}, {7, 6.0}});
    CodigoFixo(venda, dfe::TOpcoesNFCe::ListaVendas());
    try {
        Reconstruida(venda, dfe::TOpcoesNFCe::ListaVendas());
        ADD_FAILURE() << "refez a nota sem a forma de pagamento";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("\"CASHBACK\" (tipo \"Z\")")))
            << e.Message().toStdString();
    }
}
