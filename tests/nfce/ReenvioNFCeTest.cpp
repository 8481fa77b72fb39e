// Stored notes rebuilt from their rows and sent again to the loopback authority.
#include "nfce/ReenvioNFCe.h"
#include "NFCeFixture.h"
#include "nfce/InutilizacaoNFCe.h"
#include "pos/fiscal/ServicoReimpressao.h"
#include "pos/venda/ServicoComandosVenda.h"

#include "platform/data/Query.h"

#include <QDirIterator>

using namespace qelt;
using nfce_teste::FalhaXml;

namespace {

class ReenvioNFCeTest : public NFCeFixture {
protected:
    void SetUp() override {
        NFCeFixture::SetUp();
        const QString pl = test::InstalledSchema(QStringLiteral("PL_010b_V1.30/"));
        aut.Esquema("nfeAutorizacaoLote", pl + "enviNFe_v4.00.xsd", QStringLiteral("infNFe"));
        aut.Esquema("nfeConsultaNF", pl + "consSitNFe_v4.00.xsd");
    }
    // A sale issued offline: its row "O" with the offline key.
    int NotaOffline() {
        const int venda = VendaSimples();
        auto e = Emissao();
        const auto r = e.EmiteNFCeOffline(comp, venda);
        EXPECT_TRUE(r.Finalizou) << r.Mensagens.join('|').toStdString();
        const int codigo = Sql("SELECT CODIGO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toInt();
        // the row takes the clock's date and time, the document the fixture's moment
        Exec("UPDATE NFCE_MASTER SET DATA_EMISSAO = :D, HORA_EMISSAO = :H WHERE CODIGO = :C",
             {{"D", agora.date()}, {"H", agora.time()}, {"C", codigo}});
        return codigo;
    }
    QVariant Coluna(int codigo, const char* coluna) {
        return Sql(QStringLiteral("SELECT %1 FROM NFCE_MASTER WHERE CODIGO = :C").arg(coluna),
                   {{"C", codigo}});
    }
    nfce::TServicoReenvioNFCe Reenvio() { return nfce::TServicoReenvioNFCe(sessao); }
};

TEST_F(ReenvioNFCeTest, OfflineNoteAuthorisedKeepsItsKeyValidatesAndClearsAZeroCpf) {
    const int nota = NotaOffline();
    const QString chave = Coluna(nota, "CHAVE").toString();
    Exec("UPDATE NFCE_MASTER SET CPF_NOTA = '000.000.000-00' WHERE CODIGO = :C", {{"C", nota}});
    Roteiro(100);
    const auto r = Reenvio().ReenviaNFCe(comp, nota);
    EXPECT_EQ(r.Mensagens, QStringList{"NFCe transmitido com sucesso!"})
        << r.Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Coluna(nota, "SITUACAO").toString(), "T");
    EXPECT_EQ(Coluna(nota, "CHAVE").toString(), chave);
    EXPECT_EQ(Coluna(nota, "CPF_NOTA").toString(), "");
    EXPECT_FALSE(Coluna(nota, "PROTOCOLO").toString().isEmpty());
    EXPECT_EQ(FalhaXml(Coluna(nota, "XML").toString()), QString());
    EXPECT_EQ(aut.Pedidos("nfeAutorizacaoLote").size(), 1);
}

TEST_F(ReenvioNFCeTest, EachAnswerSettlesTheRowAndOnlyStatus100IsSuccess) {
    struct Caso {
        int autorizacao, consulta;
        QString situacao;
        bool sucesso;
    };
    const QList<Caso> casos = {
        {110, 0, "X", false},   // use denied
        {563, 0, "D", false},   // duplicate with the key answered
        {539, 100, "T", true},  // duplicate, the situation query finds it authorised
        {539, 217, "D", false}, // duplicate not found
        {999, 0, "O", false},   // an answer not acted on: the row stays
    };
    for (const Caso& c : casos) {
        const int nota = NotaOffline();
        Roteiro(c.autorizacao, c.consulta);
        const auto r = Reenvio().ReenviaNFCe(comp, nota);
        EXPECT_EQ(Coluna(nota, "SITUACAO").toString(), c.situacao) << c.autorizacao;
        EXPECT_EQ(r.Mensagens.contains("NFCe transmitido com sucesso!"), c.sucesso) << c.autorizacao;
        if (!c.sucesso) EXPECT_FALSE(r.Mensagens.isEmpty()) << c.autorizacao;
    }
}

TEST_F(ReenvioNFCeTest, AuthorisedOrVoidedNotesAreNotResentAndAnAllNotesRunStaysQuiet) {
    const int feita = NotaOffline();
    Exec("UPDATE NFCE_MASTER SET SITUACAO = 'T' WHERE CODIGO = :C", {{"C", feita}});
    const int gravada = NotaOffline();
    Exec("UPDATE NFCE_MASTER SET SITUACAO = 'G' WHERE CODIGO = :C", {{"C", gravada}});
    Roteiro(100);
    const auto r = Reenvio().ReenviaTodas(comp, {feita, gravada});
    ASSERT_EQ(r.size(), 2);
    EXPECT_FALSE(r[0].Enviada);
    EXPECT_TRUE(r[1].Enviada);
    EXPECT_TRUE(r[1].Mensagens.isEmpty());
    EXPECT_EQ(Coluna(gravada, "SITUACAO").toString(), "T");
    EXPECT_EQ(aut.Pedidos("nfeAutorizacaoLote").size(), 1);
}

// A sale whose note the authority refused, then cancelled: its number is left to void with no
// document kept, the list does not send it, the reprint does not offer it, and the voiding
// recorded for it ends the row "I".
TEST_F(ReenvioNFCeTest, ARefusedThenCancelledSalesNumberIsVoidedNeverSentNorReprinted) {
    Roteiro(778);
    const int venda = VendaSimples();
    auto e = Emissao();
    EXPECT_EQ(e.EmiteNFCe(comp, venda).Situacao, "O");
    const int nota = Sql("SELECT CODIGO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toInt();
    ASSERT_EQ(Coluna(nota, "NUMERO").toInt(), 1);
    EXPECT_EQ(pos::TServicoComandosVenda(sessao).EncerraVenda(venda, pos::TDestinoVenda::Cancelada), 1);
    EXPECT_EQ(Coluna(nota, "SITUACAO").toString(), "G");
    EXPECT_TRUE(Coluna(nota, "XML").isNull());
    const QDate dia = Coluna(nota, "DATA_EMISSAO").toDate();
    for (const auto& l : pos::TServicoReimpressao(sessao).Lista(dia, dia))
        EXPECT_NE(l.Numero, 1);
    const auto r = Reenvio().ReenviaTodas(comp, {nota});
    ASSERT_EQ(r.size(), 1);
    EXPECT_FALSE(r[0].Enviada);
    EXPECT_EQ(aut.Pedidos("nfeAutorizacaoLote").size(), 1); // the refused attempt only
    nfce::TServicoInutilizacaoNFCe(sessao).GravaInutilizacao(Coluna(nota, "SERIE").toString(), 1, 1, dia);
    EXPECT_EQ(Coluna(nota, "SITUACAO").toString(), "I");
}

// A sale whose note the authority refused keeps its number for its own retry; the list does not
// send that attempt on its own, the next sale takes the next number, and the retry leaves one
// stored document and one filed XML for the number.
TEST_F(ReenvioNFCeTest, RefusedNoteKeepsItsNumberForTheSaleAndIsNotSentByTheList) {
    comp.Configuracoes().Arquivos().Salvar = false; // as the program configures it: no copy on signing
    Roteiro(778);
    const int recusada = VendaSimples();
    auto e = Emissao();
    EXPECT_EQ(e.EmiteNFCe(comp, recusada).Situacao, "O");
    const int nota = Sql("SELECT CODIGO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", recusada}}).toInt();
    EXPECT_EQ(Coluna(nota, "NUMERO").toInt(), 1);

    const auto todas = Reenvio().ReenviaTodas(comp, {nota});
    ASSERT_EQ(todas.size(), 1);
    EXPECT_FALSE(todas[0].Enviada);
    EXPECT_EQ(
        todas[0].Mensagens.value(0),
        "NFC-e nº 1 não enviada: a venda " + QString::number(recusada) +
            " não foi concluída com esta nota. Conclua a venda pela tela de venda ou inutilize o número.");
    EXPECT_EQ(aut.Pedidos("nfeAutorizacaoLote").size(), 1);

    Roteiro(100);
    const int seguinte = VendaSimples();
    EXPECT_EQ(e.EmiteNFCe(comp, seguinte).Situacao, "T");
    EXPECT_EQ(Sql("SELECT NUMERO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", seguinte}}).toInt(), 2);

    EXPECT_EQ(e.EmiteNFCe(comp, recusada).Situacao, "T");
    EXPECT_EQ(Coluna(nota, "NUMERO").toInt(), 1);
    const QString chave = Coluna(nota, "CHAVE").toString();
    EXPECT_EQ(nfce::ChaveDoXmlNFCe(Coluna(nota, "XML").toString()), chave);
    EXPECT_TRUE(aut.Pedidos("nfeAutorizacaoLote").last().dados.contains(chave.toLatin1()));
    QStringList numero1;
    QDirIterator it(pasta.filePath("notas"), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = QFileInfo(it.next()).fileName();
        if (f.mid(25, 9).toInt() == 1) numero1 << f;
    }
    ASSERT_EQ(numero1.size(), 1) << numero1.join(u' ').toStdString();
    EXPECT_TRUE(numero1[0].startsWith(chave));
}

TEST(ChaveDuplicidadeNFCe, KeyFromTheQueryReasonElseFromTheSendReason) {
    const QString k(44, u'3');
    EXPECT_EQ(nfce::ChaveDaDuplicidadeNFCe("Rejeicao: Duplicidade [" + k + "]", "x"), k);
    EXPECT_EQ(nfce::ChaveDaDuplicidadeNFCe("sem chave", "Duplicidade de NF-e [chNFe:" + k + "]"), k);
    EXPECT_EQ(nfce::ChaveDaDuplicidadeNFCe("sem chave", "[chNFe:" + k + "   XXXXXXXXXXXXX]"), "");
    EXPECT_EQ(nfce::ChaveDaDuplicidadeNFCe("", ""), "");
    EXPECT_EQ(nfce::ChaveDoXmlNFCe("<infNFe Id=\"NFe" + k + "\" versao=\"4.00\">"), k);
    EXPECT_EQ(nfce::ChaveDoXmlNFCe("<x/>"), "");
}

} // namespace
