// The NF-e list offscreen on a real database: search, sort and filters as typed, the keys
// held to their buttons, the entry form by situation, and cancellation against the
// loopback authority.
#include "DmNFeFixture.h"
#include "dados/Dados.h"

#include "nfe/screens/CadNFe2.h"
#include "nfe/screens/ConsNFe.h"
#include "platform/report/Relatorio.h"
#include "support/Paths.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>

using namespace qelt;

namespace {

// Gives the list two customers, a product with stock and notes inserted straight into the table,
// so that each test picks its own situations, dates and totals.
class ConsNFe : public DmNFeFixture {
protected:
    void SetUp() override {
        DmNFeFixture::SetUp();
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, UF) VALUES (9, 'JOAO', '123.456.789-01', 'S', "
             "'SP')");
        // The doubled quote is SQL's way to write one, so the stored name is D'AVILA ATACADO. The
        // search test and the report test both rely on that quote.
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, UF) VALUES (10, 'D''AVILA ATACADO', '', 'S', "
             "'SP')");
        // The stock of 10 is the base figure for the cancellation test, which expects 12
        // afterwards.
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, ATIVO, QTD_ATUAL) VALUES (1, 1, 'CAFE', 'S', "
             "10)");
        Exec("UPDATE VENDAS_PARAMETROS SET SERIE_NFE = '1' WHERE EMPRESA = 1");
    }
    // Inserts only the header: no items, no XML and no key. Series is fixed at '1', and issue and
    // exit share one date, so a test that needs more updates the row afterwards.
    void Nota(int codigo, int numero, const QString& situacao, double total, int cliente = 9,
              const QDate& emissao = QDate::currentDate(), int empresa = 1) {
        Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, TOTAL, ID_CLIENTE, "
             "DATA_EMISSAO, "
             "DATA_SAIDA, MOVIMENTO, FINALIDADE, CFOP, CNF) VALUES (:C, :E, '1', :N, :S, :T, :CL, :D, :D2, "
             "'S', "
             "'0', 5102, '12345678')",
             {{"C", codigo},
              {"E", empresa},
              {"N", numero},
              {"S", situacao},
              {"T", total},
              {"CL", cliente},
              {"D", emissao},
              {"D2", emissao}});
    }
    // The list's component at the loopback authority, as the data module's is.
    void Aponta(nfe::TfrmConsNFe& t) {
        // A reference, so the settings land in the form's own component. It therefore has to be
        // called after the form exists, and again whenever the form has configured the component
        // anew.
        auto& c = t.VIZeNFe;
        c.Configuracoes().Certificados().SetArquivoCA(fiscal::teste::ArquivoCA());
        c.Configuracoes().WebServices().SetTimeOut(60000);
        c.Configuracoes().WebServices().TimeZoneConf.SetModoDeteccao(fiscal::tzPCN);
        c.Configuracoes().WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
        c.Configuracoes().Arquivos().SetIniServicos(Pasta("servicos.ini"));
        // What was loaded before is dropped first; the parameters then come from the servicos.ini
        // named just above, so the file must be set before the load.
        c.Configuracoes().WebServices().Params.clear();
        c.CarregarIniParams(false);
        // A fixed clock that agrees with the scripted replies, which are stamped 2026-03-10 and
        // carry the year 26.
        c.Relogio = [] { return QDateTime(QDate(2026, 3, 10), QTime(10, 16, 0)); };
    }
    // Searches finish after the call that starts them, so the form is handed over only when the
    // first one is done.
    std::unique_ptr<nfe::TfrmConsNFe> Abre() {
        auto t = std::make_unique<nfe::TfrmConsNFe>(core::Contexto());
        t->show();
        t->AguardaBuscas();
        return t;
    }
    // Reads the list in its present order, with record numbers starting at 1. A closed dataset
    // gives an empty list. The walk leaves the last record current, so after a list of one the
    // keys act on that note.
    static QList<int> Numeros(nfe::TfrmConsNFe& t) {
        t.AguardaBuscas();
        QList<int> r;
        if (!t.qryVenda.Active()) return r;
        for (int i = 1; i <= t.qryVenda.RecordCount(); ++i) {
            t.qryVenda.SetRecNo(i);
            r << t.qryVenda.FieldByName("NUMERO").AsInteger();
        }
        return r;
    }
    // sendEvent delivers at once and returns when the handler is done, so a test can check the
    // result on the next line.
    static void Tecla(QWidget* w, int tecla) {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(ConsNFe, AbreEmTransmitidaDoMesPorNumeroEOrdenaEBuscaComoDigitado) {
    const QDate hoje = QDate::currentDate();
    // Notes 30, 10 and 20 are entered out of order so that sorting shows; the other three each
    // miss the default view for one reason.
    Nota(1, 30, "2", 50.0);
    Nota(2, 10, "2", 10.49, 10);
    Nota(3, 20, "2", 10.5);
    Nota(4, 15, "1", 99.0);                       // open: another tab
    Nota(5, 11, "2", 70.0, 9, hoje, 2);           // another company
    Nota(6, 12, "2", 70.0, 9, hoje.addYears(-1)); // outside the period
    auto t = Abre();
    EXPECT_EQ(t->TabSet1->currentIndex(), 0);
    EXPECT_EQ(t->maskInicio->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
    EXPECT_EQ(t->maskFim->text(), hoje.toString("dd/MM/yyyy"));
    EXPECT_EQ(t->cbCliente->currentText(), "<Todos os Clientes>");
    EXPECT_EQ(Numeros(*t), (QList<int>{10, 20, 30}));
    // 50.00 + 10.49 + 10.50 = 70.99, with either decimal sign, as that follows the locale.
    EXPECT_TRUE(t->lblTotal->text().contains("70,99") || t->lblTotal->text().contains("70.99"))
        << t->lblTotal->text().toStdString();
    // the item grid's titles are words, not column names
    QStringList titulos;
    for (int c = 0; c < t->DBGrid2->model()->columnCount(); ++c)
        titulos << t->DBGrid2->model()->headerData(c, Qt::Horizontal).toString();
    for (const char* cru : {"CODIGO", "ID_PRODUTO", "COD_BARRA", "DESCRICAO"})
        EXPECT_FALSE(titulos.contains(cru)) << titulos.join('|').toStdString();
    EXPECT_TRUE(titulos.contains(QString::fromUtf8("Descrição"))) << titulos.join('|').toStdString();

    EXPECT_EQ(t->qryVenda.FieldByName("NUMERO").DisplayLabel, ">>Número");
    // The list is already sorted by column 0, so a click there reverses it and a second click
    // turns it back.
    t->TituloClicado(0);
    EXPECT_EQ(Numeros(*t), (QList<int>{30, 20, 10}));
    t->TituloClicado(0);
    EXPECT_EQ(Numeros(*t), (QList<int>{10, 20, 30}));
    // A click on another column makes it both the sort and the search column; the box's title
    // follows.
    t->TituloClicado(6);
    EXPECT_EQ(t->GroupBox1->title(), "F5 | Localizar <<Total>>");
    // typed fast: the list follows the last text
    for (const char* s : {"1", "10", "10,", "10,5"})
        t->edtLoc->setText(s);
    // On this column the text is a lower limit: 10.49 falls out, while 10.50 and 50.00 stay in
    // that order. A result of an earlier text, such as "10", would still contain note 10.
    EXPECT_EQ(Numeros(*t), (QList<int>{20, 30}));
    // only the search column's title is bold
    QStringList negritos;
    const QHeaderView* h = t->DBGrid1->horizontalHeader();
    for (int pos = 0; pos < 7; ++pos) {
        // Positions on screen are turned into model columns, since a header's visual order can
        // differ from the model's.
        const int c = h->logicalIndex(pos);
        if (t->DBGrid1->model()->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>().bold())
            negritos << t->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
    }
    EXPECT_EQ(negritos, QStringList{">>Total"});

    // a quote in the text is a character to find, not SQL
    t->edtLoc->clear();
    t->TituloClicado(3);
    t->edtLoc->setText("D'AV");
    EXPECT_EQ(Numeros(*t), (QList<int>{10}));
    // Pasted into the statement as it is, this would be true for every row; as plain text it
    // matches no name.
    t->edtLoc->setText("X' OR '1'='1");
    EXPECT_TRUE(Numeros(*t).isEmpty());

    // a period that is no date keeps the list as it was
    t->edtLoc->clear();
    EXPECT_EQ(Numeros(*t).size(), 3);
    t->maskFim->setText("99/99/9999");
    t->localiza();
    EXPECT_EQ(Numeros(*t).size(), 3);
    // Puts a valid period back, or the searches below would not run as meant.
    t->maskFim->setText(hoje.toString("dd/MM/yyyy"));

    // a reference with no person shows every customer; one of a person filters to it
    Exec("UPDATE PESSOA SET REFERENCIA = '77' WHERE CODIGO = 10");
    t->cbReferencia->setText("77");
    t->ReferenciaAlterada();
    EXPECT_EQ(Numeros(*t), (QList<int>{10}));
    t->cbReferencia->setText("78");
    t->ReferenciaAlterada();
    EXPECT_EQ(Numeros(*t).size(), 3);

    // The tab of open notes, situation "1". The reference that matched nobody has left no filter
    // behind, so note 15 appears.
    t->TabSet1->setCurrentIndex(6);
    EXPECT_EQ(Numeros(*t), (QList<int>{15}));
}

TEST_F(ConsNFe, TeclasSoAgemComOBotaoHabilitadoEAlterarSegueASituacao) {
    Nota(1, 40, "1", 10);
    Nota(2, 41, "4", 10);
    Nota(3, 42, "2", 10);
    // The item belongs to note 2, the one in situation 4 that the entry form opens below.
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES (1, 2, 1, 1, "
         "1, 10, "
         "10)");
    auto t = Abre();
    EXPECT_TRUE(t->cxCancelar->isEnabled());
    t->TabSet1->setCurrentIndex(6);
    t->AguardaBuscas();
    EXPECT_FALSE(t->cxCancelar->isEnabled());
    EXPECT_FALSE(t->cxCCe->isEnabled());
    EXPECT_FALSE(t->cxImprimir->isEnabled());
    // F4 on "Aberta": the disabled button is not clicked, so nothing is asked
    Tecla(t->edtLoc, Qt::Key_F4);
    EXPECT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();

    // a duplicate opens with save and not transmit, its header closed
    bool visto = false;
    // The checks sit in the handler because the entry form exists only while it is shown. visto
    // proves that they ran: had no form opened, they would pass unnoticed.
    ui::SetModalHandler([&](QDialog& d) {
        if (auto* e = dynamic_cast<nfe::TfrmCadNFe2*>(&d)) {
            visto = true;
            EXPECT_EQ(e->Nota().I("CODIGO"), 2);
            EXPECT_TRUE(e->btnGravar->isEnabled());
            EXPECT_FALSE(e->btnTransmitir->isEnabled());
            EXPECT_FALSE(e->pnlCabecalho->isEnabled());
        }
        return 0;
    });
    t->TabSet1->setCurrentIndex(2);
    t->AguardaBuscas();
    // Fatal, and needed for its side effect too: the walk makes 41 the current record, the one F3
    // opens.
    ASSERT_EQ(Numeros(*t), (QList<int>{41}));
    Tecla(t->edtLoc, Qt::Key_F3);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(t->cxAlterar->isEnabled());

    t->TabSet1->setCurrentIndex(0);
    t->AguardaBuscas();
    // The handler is still registered, so the flag is cleared to catch a form that opens when it
    // should not.
    visto = false;
    t->cxAlterarClick();
    EXPECT_FALSE(visto);
    EXPECT_EQ(messages.script.Texts().last(), "Não é possivel alterar NFe Transmitida!");
}

TEST_F(ConsNFe, F4CancelaADaLinhaDevolveEstoqueEAtualizaALista) {
    QString chave, digest;
    // The stored XML, the row's number and the scripted replies must describe one note: chave and
    // digest come out of the signing and are used again below.
    const QString xml = NotaAssinada(55, 321, &chave, &digest);
    Nota(7, 321, "2", 20);
    Exec("UPDATE NFE_MASTER SET XML = :X WHERE CODIGO = 7", {{"X", xml}});
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, ID_PRODUTO, QTD, GERA_ES) VALUES (1, 7, 1, 1, 2, "
         "'S')");
    EventosRespondem(135);
    SituacaoResponde(101, digest);
    auto t = Abre();
    // The form has just built its own component, so it is pointed at the loopback authority before
    // any key can send.
    Aponta(*t);
    ASSERT_EQ(Numeros(*t), (QList<int>{321}));

    // Exactly 14 characters, one too few; the text of the second attempt has 15 and is accepted.
    // The refusal must also leave the button usable for that attempt.
    messages.script.inputs.push_back("14 caracteres.");
    Tecla(t->edtLoc, Qt::Key_F4);
    EXPECT_EQ(messages.script.Texts().last(),
              "Justificativa de cancelamento deve ter mais de 15 caracteres!");
    EXPECT_TRUE(t->cxCancelar->isEnabled());

    messages.script.inputs.push_back("15 caracteres..");
    Tecla(t->edtLoc, Qt::Key_F4);
    EXPECT_EQ(messages.script.Texts().last(), "Cancelamento realizado com sucesso!");
    // Situation and key in one value. The row was inserted without a key, so the cancellation must
    // have written it.
    EXPECT_EQ(Sql("SELECT SITUACAO || CHAVE FROM NFE_MASTER WHERE CODIGO = 7").toString(), "3" + chave);
    // The item's quantity of 2 goes back to the stock of 10.
    EXPECT_EQ(Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1").toDouble(), 12);
    // The cancelled note has left the transmitted tab without a new search being asked for.
    EXPECT_TRUE(Numeros(*t).isEmpty());
    EXPECT_TRUE(t->cxCancelar->isEnabled());
    EXPECT_TRUE(aut.FalhasEsquema().isEmpty()) << aut.FalhasEsquema().join('\n').toStdString();
}

TEST_F(ConsNFe, RelatorioDaListaMostraAsNotasDaBuscaEOTotal) {
    // Makes the source tree's report templates reachable under the database's folder through a
    // link, without copying them.
    QFile::link(test::SourceDir() + "/Relatorio", db.Folder() + "/Relatorio");
    Nota(1, 501, "2", 120.5);
    Nota(2, 502, "2", 30.25, 10);
    Nota(3, 503, "1", 99);
    auto t = Abre();
    ASSERT_EQ(Numeros(*t), (QList<int>{501, 502}));
    bool previa = false;
    ui::SetModalHandler([&](QDialog& d) {
        // Once true it stays true, so a further dialog after the preview can't reset it.
        previa = previa || qobject_cast<QPrintPreviewDialog*>(&d) != nullptr;
        return 0;
    });
    t->cxRelatorioClick();
    EXPECT_TRUE(previa);
    EXPECT_TRUE(t->cxRelatorio->isEnabled());

    // the template over the list's own datasets, as the preview lays it out
    report::TRelatorio r;
    // Works on the datasets the list has open, so the report covers the rows of the current search
    // and not the whole table.
    t->PreparaRelatorio(r);
    const QString pdf = Pasta("lista.pdf");
    r.ExportarPDF(pdf);
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("Lista de NF-e")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("D'AVILA ATACADO")) << texto.toStdString();
    // 120.50 + 30.25 = 150.75. The open note 503 is in neither the sum nor the text.
    for (const char* s : {"501", "502", "TRANSMITIDA", "120,50", "150,75"})
        EXPECT_TRUE(texto.contains(s)) << s << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("503"));
}

TEST_F(ConsNFe, F6RecuperaComODoisEOPdf) {
    QString chave, digest;
    const QString xml = NotaAssinada(55, 610, &chave, &digest);
    Nota(4, 610, "2", 10);
    Exec("UPDATE NFE_MASTER SET XML = :X, SITUACAO = '2' WHERE CODIGO = 4", {{"X", xml}});
    // The authority answers with the digest of the XML stored just above, so reply and note belong
    // together.
    SituacaoResponde(100, digest);
    auto t = Abre();
    Aponta(*t);
    ASSERT_EQ(Numeros(*t), (QList<int>{610}));
    Tecla(t->edtLoc, Qt::Key_F6);
    // Three columns in one value: situation 2, flag N and protocol 135260000000077. A NULL in any
    // of them would make the whole comparison fail.
    EXPECT_EQ(Sql("SELECT SITUACAO || FLAG || PROTOCOLO FROM NFE_MASTER WHERE CODIGO = 4").toString(),
              "2N135260000000077");
    EXPECT_TRUE(QFileInfo::exists(Pasta("pdf/") + chave + "-nfe.pdf"));
    EXPECT_TRUE(t->cxRecuperar->isEnabled());
}

TEST_F(ConsNFe, F5InutilizaComASerieDosParametros) {
    // Differs from the fixture's series 1, so the 3 expected in the panel can only come from this
    // row.
    Exec("UPDATE VENDAS_PARAMETROS SET SERIE_NFE = '3' WHERE EMPRESA = 1");
    Nota(1, 11, "1", 0);
    // Nota writes series '1', so the row is moved to series 3 afterwards; it is the number inside
    // the range that already exists.
    Exec("UPDATE NFE_MASTER SET SERIE = '3' WHERE CODIGO = 1");
    Nota(2, 10, "1", 0); // series 1: another number
    // The scripted reply accepts series 3, numbers 10 to 12, the same range that is typed below.
    aut.Roteiro("nfeInutilizacaoNF", [](const test::TPedidoSoap&) {
        test::TRespostaSoap r;
        r.corpo = test::TAutoridadeFiscalTeste::Envelope(
            "NFeInutilizacao4",
            "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
            "versao=\"4.00\"><infInut><tpAmb>2</tpAmb>"
            "<verAplic>SP</verAplic><cStat>102</cStat><xMotivo>Inutilização de número homologado</xMotivo>"
            "<cUF>35</cUF><ano>26</ano><CNPJ>11222333000181</CNPJ><mod>55</mod><serie>3</serie><nNFIni>10"
            "</nNFIni><nNFFin>12</nNFFin><dhRecbto>2026-03-10T10:16:05-03:00</dhRecbto><nProt>135260000000321"
            "</nProt></infInut></retInutNFe>");
        return r;
    });
    auto t = Abre();
    Aponta(*t);
    Tecla(t->edtLoc, Qt::Key_F5);
    EXPECT_EQ(t->edtSerie->text(), "3");
    EXPECT_EQ(t->edtModelo->text(), "55");
    EXPECT_EQ(t->edtJustificativa->text(), "QUEBRA DE SEQUÊNCIA DE NUMERAÇÃO");
    t->edtInicial->setText("10");
    t->edtFinal->setText("12");
    Aponta(*t); // the panel configured the component again
    t->btnInutilizar->click();
    EXPECT_EQ(messages.script.Texts().last(), "Inutilizado com sucesso!");
    // Each piece is number, series and situation: "1011" is number 10 of series 1, still in
    // situation 1. In series 3, note 11 went from 1 to 5, and rows for 10 and 12 were added.
    EXPECT_EQ(
        Sql("SELECT LIST(NUMERO || SERIE || SITUACAO, ';') FROM (SELECT * FROM NFE_MASTER ORDER BY SERIE, "
            "NUMERO)")
            .toString(),
        "1011;1035;1135;1235");
    EXPECT_TRUE(t->cxInutiliza->isEnabled());
    // Looks at what was really sent, since the scripted reply would name series 3 whatever the
    // request said.
    EXPECT_TRUE(aut.Pedidos("nfeInutilizacaoNF").last().dados.contains("<serie>3</serie>"));
}

} // namespace
