// The sale's NFC-e built from its rows, signed, sent to the loopback authority (scripted per
// case) and settled; every note issued validates and verifies.
#include "NFCeFixture.h"
#include "platform/data/DriverFirebird.h"
#include "platform/os/GravacaoArquivo.h"
#include "platform/os/RelogioLoja.h"
#include "support/FusoDoProcesso.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <optional>

using namespace qelt;
using nfce_teste::FalhaXml;
using nfce_teste::Tag;
using nfce_teste::Tags;

namespace {

class NFCeEmissaoTest : public NFCeFixture {
protected:
    void SetUp() override {
        NFCeFixture::SetUp();
        const QString pl = test::InstalledSchema(QStringLiteral("PL_010b_V1.30/"));
        aut.Esquema("nfeAutorizacaoLote", pl + "enviNFe_v4.00.xsd", QStringLiteral("infNFe"));
        aut.Esquema("nfeConsultaNF", pl + "consSitNFe_v4.00.xsd");
    }

    // The stored note of a sale checked against the outside tools; the key's check digit and
    // issue-mode digit, and that the payments add up to vNF.
    void ConfereNota(int venda, QChar tpEmis) {
        const QString xml = Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
        const QString chave =
            Sql("SELECT CHAVE FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
        ASSERT_EQ(chave.size(), 44);
        EXPECT_EQ(FalhaXml(xml), QString());
        EXPECT_EQ(chave.right(1).toInt(), nfce_teste::DigitoChave(chave.left(43))) << chave.toStdString();
        EXPECT_EQ(chave[34], tpEmis);
        EXPECT_EQ(chave.mid(20, 2), "65");
        double pag = 0;
        for (const QString& v : Tags(xml, "vPag"))
            pag += v.toDouble();
        const double troco = Tag(xml, "vTroco") == "(ausente)" ? 0 : Tag(xml, "vTroco").toDouble();
        EXPECT_NEAR(pag - troco, Tag(xml, "vNF").toDouble(), 0.001);
        EXPECT_FALSE(Tag(xml, "qrCode").isEmpty());
    }
    QString Situacao(int venda) {
        return Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
    }
    QString SituacaoVenda(int venda) {
        return Sql("SELECT SITUACAO || COALESCE(FLAG_NFCE, '-') FROM VENDAS_MASTER WHERE CODIGO = :V",
                   {{"V", venda}})
            .toString();
    }
};

} // namespace

TEST_F(NFCeEmissaoTest, DocumentoDaVendaEmContingencia) {
    // cash 30.00 for 24.00 (change 6.00) and a fuel voucher line: both are payment entries
    const int venda =
        Venda({{20, 2, 10.0, 0}, {21, 3, 1.5, 0.5}, {21, 1, 5, 0}}, {{1, 24.0}, {3, 5.0}}, 30, 6);
    auto e = Emissao();
    const auto r = e.EmiteNFCeOffline(comp, venda);
    EXPECT_EQ(r.Mensagens, QStringList());
    ASSERT_TRUE(r.Finalizou);
    EXPECT_EQ(Situacao(venda), "O");
    EXPECT_EQ(SituacaoVenda(venda), "FS");
    ConfereNota(venda, u'9');
    const QString xml = Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
    // the writer drops the accents of free texts
    EXPECT_EQ(Tag(xml, "xJust"), "Problema de conexao Internet");
    EXPECT_EQ(Tags(xml, "tPag"), (QStringList{"01", "13"}));
    EXPECT_EQ(Tags(xml, "vPag"), (QStringList{"30.00", "5.00"}));
    EXPECT_EQ(Tag(xml, "xPag"), "(ausente)");
    EXPECT_EQ(Tag(xml, "vTroco"), "6.00");
    EXPECT_EQ(Tag(xml, "xNome").isEmpty(), false);
    EXPECT_TRUE(xml.contains("<CST>60</CST>"));
    EXPECT_TRUE(xml.contains("<orig>7</orig>"));
    // the product's registered GTIN goes out even with the company's "Informar GTIN" off
    EXPECT_EQ(Tags(xml, "cEAN"), (QStringList{"7891000100103", "SEM GTIN", "SEM GTIN"}));
    // nothing was sent
    EXPECT_TRUE(aut.Pedidos().isEmpty());
}

// 22:35 of 31/12/2026 in São Paulo is 01:35 UTC of 1/1/2027 (and 10:35 of 1/1 in Tokyo): the
// shop's clock dates the note and its row 31/12 at -03:00 whatever the process's zone.
TEST_F(NFCeEmissaoTest, TheShopsClockDatesTheNoteWhateverTheProcessZone) {
    os::TRelogioManual fonte(QDateTime(QDate(2027, 1, 1), QTime(1, 35), QTimeZone::utc()));
    os::TRelogioLoja relogio(os::ZonaUF("SP"), &fonte);
    sessao.Relogio = &relogio;
    comp.Relogio = [&fonte] { return fonte.Agora(); };
    for (const char* zona : {"UTC", "Asia/Tokyo"}) {
        SCOPED_TRACE(zona);
        const test::FusoDoProcesso fuso(zona);
        Roteiro(100);
        const int online = VendaSimples();
        dfe::TServicoEmissaoNFCe e(sessao, 7);
        ASSERT_TRUE(e.EmiteNFCe(comp, online).Finalizou);
        const int offline = VendaSimples();
        const auto r = e.EmiteNFCeOffline(comp, offline);
        ASSERT_TRUE(r.Finalizou) << r.Mensagens.join(" ").toStdString();
        for (int venda : {online, offline}) {
            const QString xml =
                Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
            EXPECT_EQ(Tag(xml, "dhEmi"), "2026-12-31T22:35:00-03:00");
            EXPECT_EQ(
                Sql("SELECT DATA_EMISSAO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toDate(),
                QDate(2026, 12, 31));
            EXPECT_EQ(
                Sql("SELECT HORA_EMISSAO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toTime(),
                QTime(22, 35));
        }
    }
}

// A home delivery (indPres 4) needs its recipient with the address and a carrier (rejections
// 787 and 786): the customer found by phone with her address, and the shop carrying it itself
// (modFrete 3, "transporte próprio por conta do remetente").
TEST_F(NFCeEmissaoTest, AHomeDeliveryNamesItsCustomerWithTheAddressAndTheShopAsCarrier) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, CEP, CODMUN, MUNICIPIO, UF) "
         "VALUES (41, 'MARIA DA SILVA', '529.982.247-25', '', 'RUA DAS PALMEIRAS', '45', 'CENTRO', "
         "'01310100', 3550308, 'SAO PAULO', 'SP')");
    const int venda = VendaSimples();
    Exec("UPDATE VENDAS_MASTER SET ID_CLIENTE = 41, TELA = 'DELIVERY' WHERE CODIGO = :V", {{"V", venda}});
    auto e = Emissao();
    const auto r = e.EmiteNFCeOffline(comp, venda);
    ASSERT_TRUE(r.Finalizou) << r.Mensagens.join(" ").toStdString();
    ConfereNota(venda, u'9');
    const QString xml = Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
    EXPECT_EQ(Tag(xml, "indPres"), "4");
    EXPECT_EQ(Tags(xml, "CPF"), QStringList{"52998224725"});
    EXPECT_TRUE(xml.contains("<xLgr>RUA DAS PALMEIRAS</xLgr><nro>45</nro>")) << xml.toStdString();
    EXPECT_EQ(Tag(xml, "modFrete"), "3");
    EXPECT_TRUE(xml.contains("<transporta><CNPJ>11222333000181</CNPJ><xNome>LOJA LTDA</xNome>"))
        << xml.toStdString();
}

TEST_F(NFCeEmissaoTest, AnItemDiscountIsTheNotesDiscountNotALowerPrice) {
    // 5 % on 3 x 17,90 as the sale keeps it: the line at price times quantity, 2,69 off it
    const int venda = Venda({{20, 3, 17.90, 2.69}}, {{1, 51.01}});
    auto e = Emissao();
    ASSERT_TRUE(e.EmiteNFCeOffline(comp, venda).Finalizou);
    const QString xml = Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
    EXPECT_EQ(Tag(xml, "vUnCom"), "17.9000000000");
    EXPECT_EQ(Tags(xml, "vProd"), (QStringList{"53.70", "53.70"})); // the item's and the note's
    EXPECT_EQ(Tags(xml, "vDesc"), (QStringList{"2.69", "2.69"}));
    EXPECT_EQ(Tag(xml, "vNF"), "51.01");
    EXPECT_EQ(
        Sql("SELECT VALOR_ITEM || ' ' || VDESCONTO FROM NFCE_DETALHE WHERE FKVENDA = (SELECT CODIGO FROM "
            "NFCE_MASTER WHERE FK_VENDA = :V)",
            {{"V", venda}})
            .toString(),
        "53.70 2.69");
}

TEST_F(NFCeEmissaoTest, AnAuthorisedNumberIsNeverSignedAgainWithOtherContents) {
    const int venda = VendaSimples();
    auto e = Emissao();
    ASSERT_TRUE(e.EmiteNFCeOffline(comp, venda).Finalizou);
    Exec("UPDATE NFCE_MASTER SET SITUACAO = 'T' WHERE FK_VENDA = :V", {{"V", venda}});
    const QString xml = Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
    // another program finished the sale again with one more item
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, VDESCONTO, "
         "ACRESCIMO, TOTAL) VALUES (999, :V, 9, 21, 1, 2.79, 2.79, 0, 0, 2.79)",
         {{"V", venda}});
    try {
        e.EmiteNFCe(comp, venda);
        ADD_FAILURE() << "assinada de novo";
    } catch (const dfe::ENFCe& x) {
        EXPECT_TRUE(x.Message().contains(QStringLiteral("já foi autorizada e não será assinada de novo")))
            << x.Message().toStdString();
        EXPECT_TRUE(x.Message().contains(QStringLiteral("lista de NFC-e"))) << x.Message().toStdString();
    }
    EXPECT_EQ(Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString(), xml);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toInt(), 1);
}

TEST_F(NFCeEmissaoTest, PaymentGroupCodesOneCashAmountAndChangeOfVouchers) {
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (5, 'DINHEIRO 2', 'D', 'N')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (6, 'VALE PRESENTE', 'P', "
         "'N')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (7, 'CONVENIO', 'V', 'N')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API) VALUES (8, 'CARTAO TEF', 'A', 'N')");
    struct Caso {
        QList<QPair<int, double>> pagamentos;
        double dinheiro, troco;
        QStringList tPag, vPag;
        QString vTroco, xPag;
    };
    const QList<Caso> casos = {
        // two cash forms: the cash handed over once
        {{{1, 10.0}, {5, 14.0}}, 30, 6, {"01"}, {"30.00"}, "6.00", "(ausente)"},
        {{{6, 30.0}}, 0, 0, {"12"}, {"30.00"}, "6.00", "(ausente)"},
        {{{7, 25.0}}, 0, 0, {"99"}, {"25.00"}, "1.00", "CONVENIO"},
        {{{8, 24.0}}, 0, 0, {"03"}, {"24.00"}, "(ausente)", "(ausente)"},
        // in the order of the forms' descriptions
        {{{3, 20.0}, {8, 4.0}}, 0, 0, {"03", "13"}, {"4.00", "20.00"}, "(ausente)", "(ausente)"},
        // each payment its own entry: two card payments are two card entries
        {{{2, 20.0}, {2, 4.5}}, 0, 0, {"03", "03"}, {"20.00", "4.50"}, "0.50", "(ausente)"},
    };
    for (const Caso& c : casos) {
        const int venda = Venda({{20, 2, 10.0, 0}, {21, 3, 1.5, 0.5}}, c.pagamentos, c.dinheiro, c.troco);
        auto e = Emissao();
        ASSERT_TRUE(e.EmiteNFCeOffline(comp, venda).Finalizou) << c.tPag.join(u',').toStdString();
        ConfereNota(venda, u'9');
        // the note's own values, not the sale's
        const QString xml = Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
        EXPECT_EQ(Tags(xml, "tPag"), c.tPag);
        EXPECT_EQ(Tags(xml, "vPag"), c.vPag) << c.tPag.join(u',').toStdString();
        EXPECT_EQ(Tag(xml, "vTroco"), c.vTroco) << c.tPag.join(u',').toStdString();
        EXPECT_EQ(Tag(xml, "xPag"), c.xPag) << c.tPag.join(u',').toStdString();
    }
}

TEST_F(NFCeEmissaoTest, ZeroCpfLeavesTheRecipientOutAndARealOneIsSent) {
    const struct {
        QString cpf, dest;
    } casos[] = {{"000.000.000-00", "(ausente)"}, {"", "(ausente)"}, {"529.982.247-25", "52998224725"}};
    for (const auto& c : casos) {
        const int venda = VendaSimples();
        Exec("UPDATE VENDAS_MASTER SET CPF_NOTA = :C WHERE CODIGO = :V", {{"C", c.cpf}, {"V", venda}});
        Roteiro(100);
        const auto r = Emissao().EmiteNFCe(comp, venda);
        EXPECT_EQ(Situacao(venda), "T") << c.cpf.toStdString() << r.Mensagens.join(u'|').toStdString();
        const QString xml = Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
        EXPECT_EQ(xml.contains("<dest>"), c.dest != "(ausente)") << c.cpf.toStdString();
        EXPECT_EQ(Tag(xml, "CPF"), c.dest) << c.cpf.toStdString();
    }
    EXPECT_EQ(aut.FalhasEsquema(), QStringList());
}

// A delivery sale's note names the customer found by phone, with his address, delivered at home
// (indPres 4); a counter sale stays in person.
TEST_F(NFCeEmissaoTest, ADeliveryNoteCarriesTheCustomerDeliveredAtHome) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, CODMUN, MUNICIPIO, UF, CEP) "
         "VALUES (7, 'MARIA DA SILVA', '529.982.247-25', '', 'RUA DAS PALMEIRAS', '45', 'CENTRO', 3550308, "
         "'SAO PAULO', 'SP', '01001000')");
    const int entrega = VendaSimples(), balcao = VendaSimples();
    Exec("UPDATE VENDAS_MASTER SET ID_CLIENTE = 7, TELA = 'DELIVERY', TIPO = 'D' WHERE CODIGO = :V",
         {{"V", entrega}});
    for (const int venda : {entrega, balcao}) {
        Roteiro(100);
        Emissao().EmiteNFCe(comp, venda);
        ConfereNota(venda, u'1');
    }
    const QString xml = Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", entrega}}).toString();
    EXPECT_EQ(Tag(xml, "indPres"), "4");
    EXPECT_EQ(Tag(xml, "CPF"), "52998224725");
    EXPECT_TRUE(Tags(xml, "xLgr").contains("RUA DAS PALMEIRAS")) << xml.toStdString();
    EXPECT_EQ(
        Tag(Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", balcao}}).toString(), "indPres"),
        "1");
    EXPECT_EQ(aut.FalhasEsquema(), QStringList());
}

TEST_F(NFCeEmissaoTest, OfflineMontaANotaDestaVendaNuncaADeOutra) {
    const int outra = VendaSimples();
    auto e = Emissao();
    ASSERT_TRUE(e.EmiteNFCeOffline(comp, outra).Finalizou);
    const QString chaveOutra =
        Sql("SELECT CHAVE FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", outra}}).toString();
    const int venda = Venda({{20, 1, 10.0, 0}}, {{2, 10.0}});
    ASSERT_TRUE(e.EmiteNFCeOffline(comp, venda).Finalizou);
    const QString chave = Sql("SELECT CHAVE FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
    EXPECT_NE(chave, chaveOutra);
    EXPECT_EQ(chave.mid(25, 9).toInt(), 2); // the second note of the series
    ConfereNota(venda, u'9');
    EXPECT_EQ(Tag(Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString(), "vNF"),
              "10.00");
}

TEST_F(NFCeEmissaoTest, CadaRespostaDecideASituacao) {
    const QString kDenegada = QStringLiteral(
        "Uso denegado: %1 - Rejeicao %1\r\nA NFC-e foi gravada como denegada, com o protocolo da SEFAZ; o "
        "número não pode ser usado de novo.");
    struct Caso {
        int autorizacao, consulta;
        const char* situacao;
        const char* venda; // SITUACAO || FLAG_NFCE of the sale
        QString mensagem;
    };
    const Caso casos[] = {
        {100, 0, "T", "FS", {}},
        {110, 0, "X", "FS", kDenegada.arg(110)},
        {301, 0, "X", "FS", kDenegada.arg(301)},
        {302, 0, "X", "FS", kDenegada.arg(302)},
        {206, 0, "D", "FS", "Retorno:206 - Rejeicao 206"},
        {539, 100, "T", "FS", {}},
        {539, 217, "D", "FS", "Retorno:539 - Rejeicao 539"},
        // a rejection keeps the row "O" and the sale open: no offline note
        {778, 0, "O", "A-", "Retorno:778 - Rejeicao 778"},
        // answered after the component gave up: the query by key settles it
        {0, 100, "T", "FS", {}},
    };
    for (const Caso& c : casos) {
        Roteiro(c.autorizacao, c.consulta);
        const int venda = VendaSimples();
        auto e = Emissao();
        const auto r = e.EmiteNFCe(comp, venda);
        EXPECT_EQ(Situacao(venda), c.situacao) << c.autorizacao;
        EXPECT_EQ(r.Situacao, c.situacao) << c.autorizacao;
        EXPECT_EQ(SituacaoVenda(venda), c.venda) << c.autorizacao;
        EXPECT_EQ(r.Mensagens.value(0), c.mensagem) << c.autorizacao;
        EXPECT_FALSE(r.Offline);
        ConfereNota(venda, u'1');
        if (QString(c.situacao) == "X") {
            // the denial is the authority's record: its protocol and the denied note
            EXPECT_EQ(Sql("SELECT PROTOCOLO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString(),
                      "135260000000042");
            const QString xml =
                Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
            EXPECT_TRUE(xml.contains("<nfeProc")) << xml.left(200).toStdString();
            EXPECT_TRUE(xml.contains(QStringLiteral("<cStat>%1</cStat>").arg(c.autorizacao)));
            EXPECT_TRUE(xml.contains("<Signature"));
        }
        // whatever the answer, the row's date is the one the XML was signed with
        if (QString(c.situacao) != "O")
            EXPECT_EQ(
                Sql("SELECT DATA_EMISSAO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toDate(),
                agora.date())
                << c.autorizacao;
    }
    EXPECT_EQ(aut.FalhasEsquema(), QStringList());
}

TEST_F(NFCeEmissaoTest, AutorizadaGuardaXmlMoveEstoqueFiscalEFinaliza) {
    Roteiro(100);
    Exec("UPDATE EMPRESA SET EXIBE_ESTOQUE_FISCAL = 'S'");
    const int venda = VendaSimples();
    auto e = Emissao();
    const auto r = e.EmiteNFCe(comp, venda);
    ASSERT_EQ(r.Situacao, "T");
    EXPECT_TRUE(r.Imprime);
    EXPECT_EQ(Sql("SELECT PROTOCOLO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString(),
              "135260000000042");
    EXPECT_EQ(Sql("SELECT QTD_FISCAL FROM PRODUTO WHERE CODIGO = 20").toDouble(), 48);
    EXPECT_EQ(Sql("SELECT NECF FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}}).toInt(), 1);
    const QString chave = Sql("SELECT CHAVE FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
    bool arquivo = false;
    for (const QFileInfo& f : QDir(pasta.path()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        arquivo |= f.fileName().contains(chave);
    QDirIterator it(pasta.path(), {"*" + chave + "*"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_TRUE(arquivo || it.hasNext()) << "XML da nota autorizada";
    EXPECT_EQ(aut.FalhasEsquema(), QStringList());
}

TEST_F(NFCeEmissaoTest, SemRespostaViraContingenciaComOMesmoNumero) {
    fiscal::nfe::TVizeNFe semServidor;
    Configura(semServidor, true);
    semServidor.Configuracoes().Arquivos().Salvar = false; // as the program configures it
    const int venda = VendaSimples();
    auto e = Emissao();
    const auto r = e.EmiteNFCe(semServidor, venda);
    ASSERT_GE(r.Mensagens.size(), 1);
    EXPECT_EQ(r.Mensagens[0], "Falha na conexão com o servidor SEFAZ!\nNFCe será emitido em contingência!");
    EXPECT_TRUE(r.Offline);
    EXPECT_EQ(Situacao(venda), "O");
    EXPECT_EQ(SituacaoVenda(venda), "FS");
    EXPECT_EQ(Sql("SELECT NUMERO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toInt(), 1);
    ConfereNota(venda, u'9');
    // neither the unanswered online attempt nor the unsent offline note is filed as sent
    QDirIterator it(pasta.filePath("notas"), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(it.hasNext()) << it.next().toStdString();
}

// The sale is read once, when the issue starts: its row and payments changed in the database
// once the note's rows are written reach neither the online document nor the offline note that
// follows an unanswered send. A second read would see the payments gone and the totals apart,
// and give one cash entry.
TEST_F(NFCeEmissaoTest, AVendaLidaNoInicioServeAoDocumentoEAContingencia) {
    fiscal::nfe::TVizeNFe semServidor;
    Configura(semServidor, true);
    semServidor.Configuracoes().Arquivos().Salvar = false;
    const int venda = Venda({{20, 2, 10.0, 0}, {21, 3, 1.5, 0.5}}, {{2, 24.0}});
    auto e = Emissao();
    int mudancas = 0;
    e.Progresso = [&](int p) {
        if (p != 50) return;
        ++mudancas;
        Exec("DELETE FROM VENDAS_FPG WHERE VENDAS_MASTER = :V", {{"V", venda}});
        Exec("UPDATE VENDAS_MASTER SET TOTAL = TOTAL + 1 WHERE CODIGO = :V", {{"V", venda}});
    };
    const auto r = e.EmiteNFCe(semServidor, venda);
    ASSERT_TRUE(r.Offline) << r.Mensagens.join(u'|').toStdString();
    EXPECT_EQ(mudancas, 2); // the online attempt and the offline note
    const QString xml = Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
    EXPECT_EQ(Tags(xml, "tPag"), (QStringList{"03"}));
    EXPECT_EQ(Tags(xml, "vPag"), (QStringList{"24.00"}));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toInt(), 1);
    ConfereNota(venda, u'9');
}

TEST_F(NFCeEmissaoTest, ParadasAntesDoDocumento) {
    auto e = Emissao();
    Exec("UPDATE VENDAS_PARAMETROS SET VERSAODF = 2");
    try {
        e.EmiteNFCe(comp, VendaSimples());
        ADD_FAILURE();
    } catch (const dfe::ENFCe& x) {
        EXPECT_EQ(x.Message(), "Informe a Versão do NFCE ");
    }
    Exec("UPDATE VENDAS_PARAMETROS SET VERSAODF = 3");
    const int vazia = Venda({}, {});
    try {
        e.EmiteNFCeOffline(comp, vazia);
        ADD_FAILURE();
    } catch (const dfe::ENFCe& x) {
        EXPECT_EQ(x.Message(),
                  "Não Existe Produto Cadastrado Para Venda!\rVá na tela cadastro de produtos\r e "
                  "marque a opção Permitir Venda");
    }
    EXPECT_EQ(SituacaoVenda(vazia), "A-");
    EXPECT_TRUE(aut.Pedidos().isEmpty());
}

TEST_F(NFCeEmissaoTest, RegrasRecusadasMantemAVendaAberta) {
    // a São Paulo note whose place of issue is a Pará city
    Exec("UPDATE EMPRESA SET ID_CIDADE = 1501402");
    const int venda = VendaSimples();
    auto e = Emissao();
    const auto r = e.EmiteNFCeOffline(comp, venda);
    EXPECT_FALSE(r.Finalizou);
    ASSERT_EQ(r.Mensagens.size(), 1);
    EXPECT_TRUE(r.Mensagens[0].startsWith("Erros encontrados\r")) << r.Mensagens[0].toStdString();
    EXPECT_TRUE(r.Mensagens[0].contains("271-Rejeição")) << r.Mensagens[0].toStdString();
    EXPECT_TRUE(QRegularExpression("\r\n\rTempo: \\d+,\\d{3} s$").match(r.Mensagens[0]).hasMatch());
    EXPECT_EQ(Situacao(venda), "O");
    EXPECT_EQ(SituacaoVenda(venda), "A-");
    // the refused document was not issued: no offline note holds the number
    EXPECT_EQ(
        Sql("SELECT COALESCE(CHAVE, '') FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString(),
        "");
}

TEST_F(NFCeEmissaoTest, UmaVendaDeOutrosProdutosNaoPreparaComandoNovo) {
    Roteiro(100);
    auto preparos = [this] {
        return qobject_cast<const data::TDriverFirebird*>(conn->Database().driver())->Preparos();
    };
    auto e = Emissao();
    ASSERT_EQ(e.EmiteNFCe(comp, Venda({{20, 1, 10.0, 0}}, {{1, 10.0}})).Situacao, "T");
    // another count of products: the product read has the same text
    const int venda = Venda({{20, 2, 10.0, 0}, {21, 3, 1.5, 0}}, {{1, 24.5}});
    const qint64 antes = preparos();
    ASSERT_EQ(e.EmiteNFCe(comp, venda).Situacao, "T");
    EXPECT_EQ(preparos() - antes, 0);
    ConfereNota(venda, u'1');
    EXPECT_EQ(Tags(Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString(), "cProd")
                  .size(),
              2);
    EXPECT_EQ(SituacaoVenda(venda), "FS");
}

TEST_F(NFCeEmissaoTest, AnAuthorisedNoteIsRecordedEvenWhenItsFilesCannotBeWritten) {
    // a plain file where the folders should go: neither folder can be made
    const QString bloqueio = pasta.filePath("bloqueio");
    test::GravarArquivo(bloqueio, "x");
    const struct {
        const char* nome;
        QString notas, docs;
        bool discoCheio;
        const char* causa;
    } casos[] = {
        {"pasta impossível", bloqueio + "/notas", bloqueio + "/docs", false,
         "não foi possível criar a pasta"},
        {"disco cheio", pasta.filePath("notas"), pasta.filePath("docs"), true, ": disco cheio"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        comp.Configuracoes().Arquivos().PathNFe = c.notas;
        comp.Configuracoes().Arquivos().SetPathSalvar(c.docs);
        const int venda = VendaSimples();
        Roteiro(100);
        std::optional<os::TFalhaGravacaoInjetada> falha;
        if (c.discoCheio) falha.emplace(os::EtapaGravacao::Escrita, ENOSPC, pasta.path());
        const auto r = Emissao().EmiteNFCe(comp, venda);
        falha.reset();
        EXPECT_TRUE(r.Finalizou);
        EXPECT_EQ(r.Situacao, "T");
        EXPECT_EQ(Situacao(venda), "T");
        EXPECT_EQ(SituacaoVenda(venda), "FS");
        const QString protocolo =
            Sql("SELECT PROTOCOLO FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString().trimmed();
        const QString xml = Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
        EXPECT_FALSE(protocolo.isEmpty());
        EXPECT_TRUE(xml.contains("<protNFe")) << xml.left(200).toStdString();
        EXPECT_EQ(Tag(xml, "nProt"), protocolo);
        // the operator is told, in one message, which files are missing, the note's own among them
        ASSERT_EQ(r.Mensagens.size(), 1);
        const QString chave =
            Sql("SELECT CHAVE FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
        bool nota = false;
        for (const QString& m : r.Mensagens[0].split(u'\r')) {
            EXPECT_TRUE(m.startsWith("A NFC-e foi autorizada e gravada no banco de dados, mas o arquivo "))
                << m.toStdString();
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.causa))) << m.toStdString();
            nota = nota || m.contains(chave + "-nfe.xml");
        }
        EXPECT_TRUE(nota) << r.Mensagens.join(u'|').toStdString();
        // and no half-written file or temporary copy is left behind
        QDirIterator it(pasta.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString arq = it.next();
            EXPECT_FALSE(arq.contains(QRegularExpression("\\.xml\\.\\w+$"))) << arq.toStdString();
            EXPECT_FALSE(arq.endsWith("-nfe.xml")) << arq.toStdString();
        }
    }
}

// From R$ 10.000,00 an NFC-e names its consumer: the CPF typed for the note, else the sale's
// registered customer's; without either the note is refused before it is signed.
TEST_F(NFCeEmissaoTest, NotaGrandeIdentificaOConsumidorOuERecusada) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, CNPJ, ENDERECO, NUMERO, BAIRRO, CODMUN, MUNICIPIO, UF, CEP) "
         "VALUES (2, 'MARIA DA SILVA', '', '529.982.247-25', 'RUA DAS FLORES', '25', 'JARDIM', 3509502, "
         "'CAMPINAS', 'SP', '13010-000')");
    const struct {
        double preco;
        int cliente;
        const char* cpf;
    } casos[] = {{10009.50, 2, "52998224725"}, {9999.99, 1, "(ausente)"}, {10000.00, 2, "52998224725"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.preco);
        const int venda = Venda({{20, 1, c.preco, 0}}, {{2, c.preco}});
        Exec("UPDATE VENDAS_MASTER SET ID_CLIENTE = :C WHERE CODIGO = :V", {{"C", c.cliente}, {"V", venda}});
        ASSERT_TRUE(Emissao().EmiteNFCeOffline(comp, venda).Finalizou);
        ConfereNota(venda, u'9');
        const QString xml = Sql("SELECT XML FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString();
        EXPECT_EQ(Tag(xml, "CPF"), c.cpf);
        EXPECT_EQ(xml.contains("<dest>"), c.cliente == 2);
    }
    // the walk-in customer, no CPF typed: refused, the sale kept open
    const int venda = Venda({{20, 1, 10800.00, 0}}, {{2, 10800.00}});
    QString mensagem;
    try {
        const auto r = Emissao().EmiteNFCeOffline(comp, venda);
        mensagem = r.Mensagens.join(u'|');
        EXPECT_FALSE(r.Finalizou);
    } catch (const Exception& e) {
        mensagem = e.Message();
    }
    EXPECT_TRUE(
        mensagem.contains(QStringLiteral("NFC-e de R$ 10.800,00: a partir de R$ 10.000,00 o consumidor "
                                         "precisa ser identificado")))
        << mensagem.toStdString();
    EXPECT_NE(SituacaoVenda(venda).left(1), "F");
}

TEST_F(NFCeEmissaoTest, ProdutoEmSubstituicaoSemCestRecusadoAntesDaPrimeiraAssinatura) {
    // bread (CST 060, CSOSN 500) registered without CEST, in either regime
    for (int crt : {3, 1}) {
        SCOPED_TRACE(crt);
        Exec("UPDATE EMPRESA SET CRT = :C", {{"C", crt}});
        Exec("UPDATE PRODUTO SET CEST = NULL WHERE CODIGO = 21");
        const int venda = VendaSimples();
        QString mensagem = QStringLiteral("(aceita)");
        try {
            Emissao().EmiteNFCeOffline(comp, venda);
        } catch (const Exception& e) {
            mensagem = e.Message();
        }
        EXPECT_EQ(mensagem, "O produto 21 - PAO (item 2) está sujeito à substituição tributária e não tem "
                            "CEST: informe o CEST (7 dígitos) no cadastro do produto.");
        EXPECT_NE(SituacaoVenda(venda).left(1), "F");
        EXPECT_EQ(
            Sql("SELECT COALESCE(CHAVE, '') FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", venda}}).toString(),
            "");
    }
    EXPECT_TRUE(aut.Pedidos().isEmpty());
    // a note signed offline with its CEST is sent as it was, even once the register lost it
    Exec("UPDATE EMPRESA SET CRT = 3");
    Exec("UPDATE PRODUTO SET CEST = '1706200' WHERE CODIGO = 21");
    const int venda = VendaSimples();
    ASSERT_TRUE(Emissao().EmiteNFCeOffline(comp, venda).Finalizou);
    Exec("UPDATE PRODUTO SET CEST = NULL WHERE CODIGO = 21");
    Roteiro(100);
    EXPECT_EQ(Emissao().EmiteNFCe(comp, venda).Situacao, "T");
}
