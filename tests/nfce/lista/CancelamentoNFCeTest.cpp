// Cancellation and voiding from the NFC-e list against the loopback authority: every request
// validates against the official schemas and its signature verifies before it is answered, and
// the files the component keeps validate too.
#include "DmNFeFixture.h"
#include "dados/Dados.h"

#include "fiscal/nfe/ws/NFeWsTeste.h"
#include "nfce/CancelamentoNFCe.h"
#include "nfce/CartaNFCe.h"
#include "nfce/InutilizacaoNFCe.h"
#include "nfce/screens/FrmNFCe.h"
#include "platform/data/Query.h"
#include "support/Paths.h"

#include <QApplication>
#include <QDate>
#include <QDirIterator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>

using namespace qelt;
using qelt::fiscal::nfe::teste::EsquemaPL;
using qelt::fiscal::nfe::teste::ValidoPL;
using qelt::test::TAutoridadeFiscalTeste;
using qelt::test::TPedidoSoap;
using qelt::test::TRespostaSoap;

namespace {

class CancelamentoNFCeTest : public DmNFeFixture {
protected:
    void SetUp() override {
        DmNFeFixture::SetUp();
        aut.Esquema("nfeRecepcaoEvento", EsquemaPL("envEvento_v1.00.xsd"), QStringLiteral("infEvento"));
        aut.Esquema("nfeInutilizacaoNF", EsquemaPL("inutNFe_v4.00.xsd"), QStringLiteral("infInut"));
        Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (901, 'MnNFCe', 'NFC-e')");
        Exec(
            "INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR) VALUES (1, 901, "
            "'S', 'S', 'S', 'S')");
        dados->idUsuario = 1;
        dados->aMenu = QStringLiteral("MnNFCe");
        Exec("UPDATE EMPRESA SET EXIBE_ESTOQUE_FISCAL = 'S' WHERE CODIGO = 1");
        dados->qryEmpresa.Refresh();
        for (int p : {1, 2})
            Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, ATIVO, QTD_ATUAL, QTD_FISCAL) VALUES (:C, "
                 "1, "
                 "'P', 'S', 10, 10)",
                 {{"C", p}});
        Exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD) VALUES (5, 1, 'AZUL M', 3)");
        Exec("INSERT INTO PRODUTO_SERIAL (CODIGO, ID_PRODUTO, NUMERO_SERIE, DOC_SAIDA, SITUACAO, DATA_BAIXA) "
             "VALUES (9, 2, 'SN-1', '40', 'V', CURRENT_DATE)");
        sessao = core::TSessao(conn.get());
        sessao.Empresa = 1;
    }
    void TearDown() override {
        EXPECT_TRUE(aut.FalhasEsquema().isEmpty()) << aut.FalhasEsquema().join('\n').toStdString();
        DmNFeFixture::TearDown();
    }

    // A concluded sale whose stock flag is `baixado`: 2 of product 1 from grade row 5, 1 of
    // product 2 with serial 9, and a service-order line of 4 of product 1; one receivable.
    void Venda(int venda, const QVariant& baixado) {
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, SITUACAO, ESTOQUE_BAIXADO, TOTAL) VALUES (:V, 1, "
             "'F', :B, 25)",
             {{"V", venda}, {"B", baixado}});
        const QList<QVariantList> itens = {{1, 1, 2, 5, 0, "N"}, {2, 2, 1, 0, 9, "N"}, {3, 1, 4, 0, 0, "S"}};
        for (const QVariantList& i : itens)
            Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, FK_GRADE, ID_SERIAL, "
                 "OS) "
                 "VALUES (:C, :V, :I, :P, :Q, :G, :S, :OS)",
                 {{"C", venda * 10 + i[0].toInt()},
                  {"V", venda},
                  {"I", i[0]},
                  {"P", i[1]},
                  {"Q", i[2]},
                  {"G", i[3]},
                  {"S", i[4]},
                  {"OS", i[5]}});
        Exec("INSERT INTO CRECEBER (CODIGO, EMPRESA, VALOR, FK_VENDA) VALUES (:C, 1, 25, :V)",
             {{"C", venda}, {"V", venda}});
    }
    // An authorised note of that number, its items (3 of product 1) and its sale.
    QString Nota(int codigo, int numero, const QVariant& venda, const QString& situacao = "T") {
        QString chave;
        const QString xml = NotaAssinada(65, numero, &chave, &digest);
        Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, MODELO, SITUACAO, FK_VENDA, XML, "
             "CHAVE, "
             "DATA_EMISSAO, TOTAL) VALUES (:C, 1, '1', :N, '65', :S, :V, :X, :K, CURRENT_DATE, 25)",
             {{"C", codigo}, {"N", numero}, {"S", situacao}, {"V", venda}, {"X", xml}, {"K", chave}});
        Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, VALOR_ITEM) VALUES (:C, :N, "
             "1, "
             "1, 3, 25)",
             {{"C", codigo * 10}, {"N", codigo}});
        return chave;
    }
    // The authority: events answered with that code; the situation query answers the note
    // cancelled once an event was accepted, authorised before.
    void Autoridade(int evento) {
        EventosRespondem(evento);
        aut.Roteiro("nfeConsultaNF", [this, evento](const TPedidoSoap& p) {
            static const QRegularExpression re(QStringLiteral("<chNFe>(\\d{44})</chNFe>"));
            const QString chave = re.match(QString::fromUtf8(p.dados)).captured(1);
            const bool cancelada = evento == 135 && !aut.Pedidos("nfeRecepcaoEvento").isEmpty();
            TRespostaSoap r;
            r.corpo = fiscal::nfe::teste::RetornoSituacao(
                cancelada ? 101 : 100, chave,
                fiscal::nfe::teste::ProtocoloNFe(chave, digest, 100, QStringLiteral("135260000000077")));
            return r;
        });
    }
    void Inutilizacao(int cStat) {
        aut.Roteiro("nfeInutilizacaoNF", [cStat](const TPedidoSoap& p) {
            const auto campo = [&p](const char* nome) {
                return QRegularExpression(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(nome)))
                    .match(QString::fromUtf8(p.dados))
                    .captured(1)
                    .toLatin1();
            };
            const QByteArray c = QByteArray::number(cStat);
            TRespostaSoap r;
            r.corpo = TAutoridadeFiscalTeste::Envelope(
                "NFeInutilizacao4",
                "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><infInut><tpAmb>2"
                "</tpAmb><verAplic>SP</verAplic><cStat>" +
                    c + "</cStat><xMotivo>" +
                    (cStat == 102 ? QByteArray("Inutilizacao de numero homologado")
                                  : QByteArray("Rejeicao: Motivo ") + c) +
                    "</xMotivo><cUF>35</cUF><ano>" + campo("ano") +
                    "</ano><CNPJ>11222333000181</CNPJ><mod>65"
                    "</mod><serie>" +
                    campo("serie") + "</serie><nNFIni>" + campo("nNFIni") + "</nNFIni><nNFFin>" +
                    campo("nNFFin") +
                    "</nNFFin><dhRecbto>2026-03-10T10:16:05-03:00"
                    "</dhRecbto>" +
                    (cStat == 102 ? QByteArray("<nProt>135260000000321</nProt>") : QByteArray()) +
                    "</infInut></retInutNFe>");
            return r;
        });
    }
    double Coluna(const char* tabela, const char* coluna, int codigo) {
        return Sql(QStringLiteral("SELECT %1 FROM %2 WHERE CODIGO = :C").arg(coluna, tabela), {{"C", codigo}})
            .toDouble();
    }
    QString Texto(const QString& sql) { return Sql(sql).toString(); }
    // The files of that suffix the component kept below a folder.
    QStringList Arquivos(const QString& pasta, const QString& sufixo) {
        QStringList r;
        for (QDirIterator it(Pasta(pasta), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString f = it.next();
            if (f.endsWith(sufixo)) r << f;
        }
        return r;
    }
    std::unique_ptr<nfce::TfrmNFCe> Tela() {
        auto t = std::make_unique<nfce::TfrmNFCe>(core::Contexto(), nullptr, false);
        t->show();
        t->AguardaBuscas();
        return t;
    }
    // Selects the note of that code in the list's current tab.
    static void Seleciona(nfce::TfrmNFCe& t, int codigo) {
        t.AguardaBuscas();
        for (int i = 1; i <= t.qryVenda.RecordCount(); ++i) {
            t.qryVenda.SetRecNo(i);
            if (t.qryVenda.FieldByName("CODIGO").AsInteger() == codigo) {
                t.DBGrid1->selectRow(i - 1);
                return;
            }
        }
        ADD_FAILURE() << "nota " << codigo << " fora da lista";
    }
    static void Tecla(QWidget* w, int tecla) {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    core::TSessao sessao;
    QString digest;
};

TEST_F(CancelamentoNFCeTest, F2CancelsTheNoteAndReversesItsSaleOnce) {
    Venda(40, "S");
    const QString chave = Nota(7, 40, 40);
    Autoridade(135);
    auto t = Tela();
    Seleciona(*t, 7);

    // 14 characters: refused before anything is sent
    messages.script.inputs = {"14 caracteres."};
    Tecla(t->edtLoc, Qt::Key_F2);
    EXPECT_EQ(messages.script.Texts().last(), nfce::TServicoCancelamentoNFCe::MensagemJustificativa());
    EXPECT_TRUE(aut.Pedidos("nfeRecepcaoEvento").isEmpty());
    EXPECT_EQ(Texto("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 7"), "T");

    // exactly 15 characters are enough
    t->TabSet1->setCurrentIndex(0);
    Seleciona(*t, 7);
    messages.script.inputs = {"15 caracteres.."};
    t->btnCancelarClick();
    EXPECT_EQ(messages.script.Texts().last(), "Cancelamento realizado com sucesso!")
        << messages.script.Texts().join('|').toStdString();
    EXPECT_EQ(Texto("SELECT SITUACAO || FLAG || CHAVE FROM NFCE_MASTER WHERE CODIGO = 7"), "CN" + chave);
    const QByteArray pedido = aut.Pedidos("nfeRecepcaoEvento").last().dados;
    EXPECT_TRUE(pedido.contains("<tpEvento>110111</tpEvento>")) << pedido.constData();
    EXPECT_TRUE(pedido.contains("<xJust>15 caracteres..</xJust>"));
    const QStringList eventos = Arquivos("nfce/eventos", "-procEventoNFe.xml");
    ASSERT_EQ(eventos.size(), 1);
    const QByteArray proc = fiscal::nfe::teste::LerTexto(eventos.first()).toUtf8();
    EXPECT_TRUE(proc.contains("<tpEvento>110111</tpEvento>"));
    EXPECT_TRUE(ValidoPL(proc, "procEventoNFe_v1.00.xsd"));

    // the sale: cancelled, money gone, serial free, stock its lines took given back
    EXPECT_EQ(Texto("SELECT SITUACAO || ESTOQUE_BAIXADO FROM VENDAS_MASTER WHERE CODIGO = 40"), "CN");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FK_VENDA = 40").toInt(), 0);
    EXPECT_TRUE(Sql("SELECT DOC_SAIDA FROM PRODUTO_SERIAL WHERE CODIGO = 9").isNull());
    EXPECT_EQ(Coluna("PRODUTO", "QTD_ATUAL", 1), 12); // the service-order line took nothing here
    EXPECT_EQ(Coluna("PRODUTO", "QTD_ATUAL", 2), 11);
    EXPECT_EQ(Coluna("PRODUTO_GRADE", "QTD", 5), 5);
    EXPECT_EQ(Coluna("PRODUTO", "QTD_FISCAL", 1), 13); // the note's own items, fiscal stock

    // the authority takes the event again: nothing is given back a second time
    nfce::TServicoCancelamentoNFCe(sessao, dm->VIZeNFe).Cancela(7, "Cliente desistiu da compra");
    EXPECT_EQ(Coluna("PRODUTO", "QTD_ATUAL", 1), 12);
    EXPECT_EQ(Coluna("PRODUTO", "QTD_FISCAL", 1), 13);
    EXPECT_EQ(Coluna("PRODUTO_GRADE", "QTD", 5), 5);
}

TEST_F(CancelamentoNFCeTest, ARefusedCancellationChangesNoRow) {
    Venda(41, "S");
    Nota(8, 41, 41);
    for (int evento : {501, 0}) { // refused by the authority; no event service at all
        if (evento)
            Autoridade(evento);
        else
            aut.Roteiro("nfeRecepcaoEvento", {});
        dm->ConfiguraNFe("NFCe");
        const QString erro = Erro([&] {
            nfce::TServicoCancelamentoNFCe(sessao, dm->VIZeNFe).Cancela(8, "Venda desfeita no caixa");
        });
        EXPECT_TRUE(erro.startsWith("Erro:\r\n")) << erro.toStdString();
        if (evento)
            EXPECT_EQ(erro, "Erro:\r\nRejeição: Prazo de Cancelamento Superior ao Previsto na Legislação");
        EXPECT_EQ(Texto("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 8"), "T");
        EXPECT_EQ(Texto("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = 41"), "F");
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FK_VENDA = 41").toInt(), 1);
        EXPECT_EQ(Coluna("PRODUTO", "QTD_ATUAL", 1), 10);
        EXPECT_EQ(Coluna("PRODUTO", "QTD_FISCAL", 1), 10);
    }
}

// The authority registered the cancellation, then its situation query fails: the note is
// cancelled and its sale reversed all the same; a retry meets the duplicate event and reverses
// nothing twice.
TEST_F(CancelamentoNFCeTest, ARegisteredCancellationIsRecordedWhenTheQueryFails) {
    Venda(42, "S");
    const QString chave = Nota(9, 42, 42);
    Autoridade(135);
    int consultas = 0;
    aut.Roteiro("nfeConsultaNF", [&](const TPedidoSoap&) {
        // the first query, before the event, finds the note authorised; the one after it fails
        TRespostaSoap r;
        if (++consultas == 1) {
            r.corpo = fiscal::nfe::teste::RetornoSituacao(
                100, chave,
                fiscal::nfe::teste::ProtocoloNFe(chave, digest, 100, QStringLiteral("135260000000077")));
            return r;
        }
        r.status = 500;
        r.corpo = "falha interna";
        return r;
    });
    dm->ConfiguraNFe("NFCe");
    nfce::TServicoCancelamentoNFCe(sessao, dm->VIZeNFe).Cancela(9, "Venda desfeita no caixa");
    EXPECT_EQ(Texto("SELECT SITUACAO || FLAG || CHAVE || PROTOCOLO FROM NFCE_MASTER WHERE CODIGO = 9"),
              "CN" + chave + "135260000000901");
    EXPECT_TRUE(
        Texto("SELECT XML_CANCELAMENTO FROM NFCE_MASTER WHERE CODIGO = 9").contains("<procEventoNFe"));
    EXPECT_EQ(Texto("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = 42"), "C");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FK_VENDA = 42").toInt(), 0);
    const double fiscal = Coluna("PRODUTO", "QTD_FISCAL", 1);
    EXPECT_EQ(fiscal, 13);

    EventosRespondem(573);
    aut.Roteiro("nfeConsultaNF", [this](const TPedidoSoap& p) {
        static const QRegularExpression re(QStringLiteral("<chNFe>(\\d{44})</chNFe>"));
        const QString k = re.match(QString::fromUtf8(p.dados)).captured(1);
        TRespostaSoap r;
        r.corpo = fiscal::nfe::teste::RetornoSituacao(
            101, k, fiscal::nfe::teste::ProtocoloNFe(k, digest, 100, QStringLiteral("135260000000077")));
        return r;
    });
    nfce::TServicoCancelamentoNFCe(sessao, dm->VIZeNFe).Cancela(9, "Venda desfeita no caixa");
    EXPECT_EQ(Texto("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 9"), "C");
    EXPECT_EQ(Coluna("PRODUTO", "QTD_FISCAL", 1), fiscal) << "nothing given back a second time";
}

TEST_F(CancelamentoNFCeTest, OnlyTheStockTheSaleTookComesBack) {
    struct Caso {
        QVariant venda, baixado;
        double atual, grade;
        QString situacaoVenda;
    };
    // a sale that took stock, one that gave it back already or never took it, a note without a sale
    const QList<Caso> casos = {{50, "S", 12, 5, "C"},
                               {51, "N", 10, 3, "C"},
                               {52, QVariant(), 10, 3, "C"},
                               {QVariant(), QVariant(), 10, 3, ""}};
    Autoridade(135);
    dm->ConfiguraNFe("NFCe");
    int nota = 20;
    for (const Caso& c : casos) {
        Exec("UPDATE PRODUTO SET QTD_ATUAL = 10, QTD_FISCAL = 10");
        Exec("UPDATE PRODUTO_GRADE SET QTD = 3");
        if (!c.venda.isNull()) Venda(c.venda.toInt(), c.baixado);
        ++nota;
        Nota(nota, 60 + nota, c.venda);
        nfce::TServicoCancelamentoNFCe(sessao, dm->VIZeNFe).Cancela(nota, "Venda desfeita no caixa");
        EXPECT_EQ(Texto(QStringLiteral("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = %1").arg(nota)), "C");
        EXPECT_EQ(Coluna("PRODUTO", "QTD_ATUAL", 1), c.atual) << nota;
        EXPECT_EQ(Coluna("PRODUTO_GRADE", "QTD", 5), c.grade) << nota;
        EXPECT_EQ(Coluna("PRODUTO", "QTD_FISCAL", 1), 13) << nota;
        if (!c.venda.isNull())
            EXPECT_EQ(Texto(QStringLiteral("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = %1")
                                .arg(c.venda.toInt())),
                      c.situacaoVenda);
    }
}

TEST_F(CancelamentoNFCeTest, VoidingRecordsTheTypedSeriesAndKeepsSettledNotes) {
    Nota(1, 102, QVariant(), "O");
    Nota(2, 104, QVariant(), "T");
    Nota(3, 103, QVariant(), "C");
    Exec(
        "INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, TOTAL) VALUES (4, 1, '2', 101, "
        "'O', 9)");
    Inutilizacao(102);
    auto t = Tela();
    t->TabSet1->setCurrentIndex(0);
    Seleciona(*t, 2);
    Tecla(t->edtLoc, Qt::Key_F3);
    QTabWidget* pag = t->UtilidadeNFCe();
    EXPECT_TRUE(pag->isVisible());
    EXPECT_EQ(pag->tabText(pag->indexOf(t->TabInutilizar)), "Inutilizar NFC-e");
    EXPECT_EQ(t->edtAno->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(t->edtModelo->text(), "65");
    EXPECT_EQ(t->edtSerie->text(), "1");
    EXPECT_EQ(t->edtInicial->text(), "104");
    EXPECT_EQ(t->edtFinal->text(), "104");
    EXPECT_EQ(t->edtJustificativa->text(), "QUEBRA DE SEQUÊNCIA DE NUMERAÇÃO");
    t->edtInicial->setText("101");
    t->btnInutilizarClick();
    EXPECT_EQ(messages.script.Texts().last(), "Inutilizado com sucesso!")
        << messages.script.Texts().join('|').toStdString();
    EXPECT_FALSE(pag->isVisible());
    EXPECT_TRUE(t->btnInutilizar->isEnabled());

    const QByteArray pedido = aut.Pedidos("nfeInutilizacaoNF").last().dados;
    EXPECT_TRUE(pedido.contains("<mod>65</mod><serie>1</serie><nNFIni>101</nNFIni><nNFFin>104</nNFFin>"))
        << pedido.constData();
    const QStringList proc = Arquivos("nfce/inu", "-procInutNFe.xml");
    ASSERT_EQ(proc.size(), 1);
    EXPECT_TRUE(ValidoPL(fiscal::nfe::teste::LerTexto(proc.first()).toUtf8(), "procInutNFe_v4.00.xsd"));

    // series 1: 101 new, 102 voided without its items, 103 and 104 as the authority left them
    EXPECT_EQ(
        Texto("SELECT LIST(NUMERO || SITUACAO, ',') FROM (SELECT NUMERO, SITUACAO FROM NFCE_MASTER WHERE "
              "SERIE = '1' ORDER BY NUMERO)"),
        "101I,102I,103C,104T");
    EXPECT_EQ(
        Texto("SELECT CHAVE || MODELO || FKEMPRESA || ID_EMITENTE || TOTAL || SUBTOTAL FROM NFCE_MASTER "
              "WHERE SERIE = '1' AND NUMERO = 101"),
        QStringLiteral("CHAVE NÃO GERADA65110.000.00"));
    EXPECT_EQ(Sql("SELECT DATA_EMISSAO FROM NFCE_MASTER WHERE SERIE = '1' AND NUMERO = 101").toDate(),
              QDate::currentDate());
    EXPECT_EQ(Texto("SELECT CHAVE FROM NFCE_MASTER WHERE CODIGO = 1"), "CHAVE NÃO GERADA");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_DETALHE WHERE FKVENDA = 1").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_DETALHE WHERE FKVENDA IN (2, 3)").toInt(), 2);
    EXPECT_EQ(Texto("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 4"), "O"); // series 2 untouched

    // another series typed: that series is sent and recorded
    Seleciona(*t, 2);
    t->bbInutilizarClick();
    t->edtSerie->setText("2");
    t->edtInicial->setText("101");
    t->edtFinal->setText("101");
    t->btnInutilizarClick();
    EXPECT_TRUE(aut.Pedidos("nfeInutilizacaoNF").last().dados.contains("<serie>2</serie>"));
    EXPECT_EQ(Texto("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 4"), "I");
    EXPECT_EQ(Texto("SELECT SITUACAO FROM NFCE_MASTER WHERE SERIE = '1' AND NUMERO = 104"), "T");
}

TEST_F(CancelamentoNFCeTest, RecordingARangeMakesEveryNumberVoidedInOneGo) {
    Nota(1, 102, QVariant(), "G");
    nfce::TServicoInutilizacaoNFCe s(sessao);
    s.GravaInutilizacao("1", 103, 101, QDate(2026, 3, 10)); // a range backwards is nothing
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), 1);
    s.GravaInutilizacao("1", 101, 103, QDate(2026, 3, 10));
    EXPECT_EQ(
        Texto("SELECT LIST(NUMERO || SITUACAO || CODIGO, ',') FROM (SELECT NUMERO, SITUACAO, CODIGO FROM "
              "NFCE_MASTER ORDER BY NUMERO)"),
        "101I2,102I1,103I3");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER WHERE DATA_EMISSAO = '2026-03-10' AND DATA_SAIDA = "
                  "'2026-03-10' AND TOTAL = 0 AND ID_CLIENTE = 0 AND FK_CAIXA = 0")
                  .toInt(),
              2);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_DETALHE").toInt(), 0);
}

TEST_F(CancelamentoNFCeTest, VoidingAnswersAndBadInput) {
    struct Caso {
        int cStat;
        QString justificativa, inicial, mensagem;
        bool enviado, gravado;
    };
    const QString just = "QUEBRA DE SEQUÊNCIA DE NUMERAÇÃO";
    const QList<Caso> casos = {
        {256, just, "201", "Inutilizado com sucesso!", true, true}, // already voided
        {563, just, "202", "563|Rejeicao: Motivo 563", true,
         false}, // the same range requested before: refused
        {241, just, "203", "241|Rejeicao: Motivo 241", true, false}, // any other refusal
        {102, "14 caracteres.", "204", nfce::TServicoInutilizacaoNFCe::MensagemJustificativa(), false, false},
        {102, "15 caracteres..", "205", "Inutilizado com sucesso!", true, true},
        {102, just, "2x6", "'2x6' não é um número inteiro válido", false, false},
    };
    auto t = Tela();
    for (const Caso& c : casos) {
        Inutilizacao(c.cStat);
        t->bbInutilizarClick();
        t->edtSerie->setText("1");
        t->edtInicial->setText(c.inicial);
        t->edtFinal->setText(c.inicial);
        t->edtJustificativa->setText(c.justificativa);
        const qsizetype antes = aut.Pedidos("nfeInutilizacaoNF").size();
        t->btnInutilizarClick();
        EXPECT_EQ(messages.script.Texts().last(), c.mensagem) << c.inicial.toStdString();
        EXPECT_EQ(aut.Pedidos("nfeInutilizacaoNF").size() > antes, c.enviado) << c.inicial.toStdString();
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER WHERE SERIE = '1' AND SITUACAO = 'I' AND NUMERO = :N",
                      {{"N", c.inicial.toInt()}})
                          .toInt() == 1,
                  c.gravado)
            << c.inicial.toStdString();
    }
}

TEST_F(CancelamentoNFCeTest, WithoutTheEditRightNeitherCommandRuns) {
    Exec("UPDATE PEMISSOES SET EDITAR = 'N'");
    Nota(7, 40, QVariant());
    auto t = Tela();
    t->TabSet1->setCurrentIndex(0);
    Seleciona(*t, 7);
    EXPECT_TRUE(t->btnCancelar->isHidden());
    EXPECT_TRUE(t->bbInutilizar->isHidden());
    messages.script.inputs = {"Cliente desistiu da compra"};
    Tecla(t->edtLoc, Qt::Key_F2);
    Tecla(t->edtLoc, Qt::Key_F3);
    EXPECT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join('|').toStdString();
    EXPECT_EQ(messages.script.inputs.size(), 1u);
    EXPECT_FALSE(t->UtilidadeNFCe()->isVisible());
    EXPECT_TRUE(aut.Pedidos().isEmpty());
}

TEST_F(CancelamentoNFCeTest, CorrectionLettersTakeSequencesAndARefusedOneStaysStored) {
    const QString chave = Nota(7, 40, QVariant());
    dm->ConfiguraNFe("NFCe");
    nfce::TServicoCartaNFCe carta(sessao, dm->VIZeNFe);
    EventosRespondem(135);
    EXPECT_EQ(carta.Corrige(7, "Corrigir a descricao do item 1", QDate(2026, 3, 10)), 1);
    const QByteArray pedido = aut.Pedidos("nfeRecepcaoEvento").last().dados;
    EXPECT_TRUE(pedido.contains("<CNPJ>11222333000181</CNPJ><chNFe>" + chave.toLatin1()))
        << pedido.constData();
    EXPECT_TRUE(pedido.contains("<tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento>"));
    EXPECT_TRUE(pedido.contains("<xCorrecao>Corrigir a descricao do item 1</xCorrecao>"));

    EventosRespondem(501);
    EXPECT_THROW(carta.Corrige(7, "Corrigir o codigo de barras", QDate(2026, 3, 11)), Exception);
    EXPECT_TRUE(aut.Pedidos("nfeRecepcaoEvento").last().dados.contains("<nSeqEvento>2</nSeqEvento>"));
    data::TQuery q(conn.get());
    q.SetSQL(nfce::TServicoCartaNFCe::SqlCartas());
    q.ParamByName("ID").SetAsInteger(7);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    q.First();
    EXPECT_EQ(q.FieldByName("SEQUENCIA").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("CORRECAO").AsString(), "Corrigir o codigo de barras");
    EXPECT_EQ(q.FieldByName("FK_EMPRESA").AsInteger(), 1);
}

} // namespace
