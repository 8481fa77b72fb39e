#include "PrincipalFixture.h"

#include "core/SenhaUsuario.h"
#include "core/ServicoUsuarios.h"
#include "dados/SegredosConfiguracao.h"
#include "dados/SessaoDados.h"
#include "dfe/FabricaNFe.h"
#include "dfe/ParametrosNFe.h"
#include "dfe/nfce/ServicoEmissaoNFCe.h"
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/sat/Integrador.h"
#include "mainwindow/Ribbon.h"
#include "platform/brasil/Documentos.h"
#include "platform/os/Os.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/caixa/screens/FrmAbreCaixa.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/mesas/ServicoDelivery.h"
#include "pos/venda/ServicoVenda.h"
#include "pos/venda/ServicoVendaPDV2.h"
#include "pos/venda/screens/FrmPDV.h"
#include "purchases/ServicoCompra.h"
#include "purchases/ServicoFinalizaCompra.h"
#include "purchases/estoque/HistoricoEstoque.h"
#include "purchases/estoque/ServicoSaldoEstoque.h"
#include "support/Paths.h"
#include "transport/screens/FrmConsDocumentos.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

using namespace qelt;

namespace {

// The database of `./run.sh --demo`, started and signed in as the README says, with nothing
// else prepared by the test.
class Demonstracao : public PrincipalFixture {
protected:
    void SetUp() override {
        db.UsaDemo();
        PrincipalFixture::SetUp();
    }
    double N(const QString& sql) { return Sql(sql).toDouble(); }
    double Estoque(int produto) {
        return Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = :P", {{"P", produto}}).toDouble();
    }
    // What the stock journal (the history the recount rebuilds from) gives the product.
    double Historico(int produto) {
        return purchases::THistoricoEstoque(core::SessaoAtual())
            .Saldo(produto, purchases::TSaldoEstoque::Fisico);
    }
    // Signed in as the README's user with the till open (change fund 100,00).
    pos::TAberturaCaixa Entra() {
        loginUsuario = Sql("SELECT CODIGO FROM USUARIOS WHERE LOGIN = 'DEMO'").toInt();
        Abre();
        pos::TServicoCaixaPDV caixas(core::SessaoAtual());
        const int caixa = caixas.CaixaPadrao();
        const pos::TAberturaCaixa aberto = caixas.AbreCaixa(caixa, "100,00");
        dados->idCaixa = caixa;
        dados->Lote = aberto.Lote;
        return aberto;
    }
    // Items by bar code on a sale, through the rules of one screen.
    void Adiciona(pos::TServicoVenda& venda, int v, const QString& codigo, double qtd) {
        const auto achados = venda.PesquisaCodigo(codigo, qtd);
        ASSERT_EQ(achados.size(), 1) << codigo.toStdString();
        pos::TItemVenda item;
        item.Venda = v;
        item.Produto = achados.first();
        item.Quantidade = qtd;
        item.Preco = item.Produto.VirtualPreco;
        venda.AdicionaItem(item);
    }
    // The closing screen paid in cash, concluded.
    void Conclui(int v, int lote, double dinheiro) {
        pos::TServicoFechaVenda fecha(core::SessaoAtual());
        fecha.GeraLinhasPagamento(v);
        const int linha = fecha.LinhaDoAtalho(v, "D");
        ASSERT_GT(linha, 0);
        fecha.LancaValor(linha, dinheiro);
        QStringList avisos;
        pos::TPerguntasFechamento p;
        p.Aviso = [&](const QString& m) { avisos << m; };
        p.Confirma = [](const QString&) { return true; };
        p.AutorizaSupervisor = [] { return true; };
        p.SelecionaCliente = [] { return false; };
        ASSERT_NE(fecha.Conclui({v, true, lote, -1, false}, p),
                  pos::TServicoFechaVenda::TResultadoConclusao::Recusada)
            << avisos.join("|").toStdString();
    }
};

} // namespace

TEST_F(Demonstracao, TheReadmeUserOpensTheTillAndClosesACashSaleWithChange) {
    const QString senha = Sql("SELECT SENHA FROM USUARIOS WHERE LOGIN = 'DEMO'").toString();
    EXPECT_TRUE(core::ConfereSenha("DEMO1234", senha)) << "the password the README gives";
    EXPECT_FALSE(senha.contains("DEMO1234"));
    loginUsuario = Sql("SELECT CODIGO FROM USUARIOS WHERE LOGIN = 'DEMO'").toInt();
    Abre();
    ASSERT_EQ(chamadas, QStringList{"Login"}) << "no first-run screen: the company exists";
    ASSERT_EQ(fimAplicacao, 0);
    EXPECT_TRUE(principal->dxRibbon2->Botao("Vendas", "Caixa PDV")->isEnabled());

    // The till dialog: the user's default till, opened with a change fund.
    pos::TServicoCaixaPDV caixas(core::SessaoAtual());
    const int caixa = caixas.CaixaPadrao();
    ASSERT_GT(caixa, 0);
    const pos::TAberturaCaixa aberto = caixas.AbreCaixa(caixa, "100,00");
    dados->idCaixa = caixa;
    dados->Lote = aberto.Lote;
    EXPECT_EQ(N("SELECT COUNT(*) FROM CAIXA WHERE DOC = 'ABRE'"), 1) << "the opening reached the cash book";

    // The sale screen: two products read by their bar codes.
    pos::TServicoVenda venda(core::SessaoAtual());
    pos::TNovaVenda nova;
    nova.Caixa = caixa;
    nova.Lote = aberto.Lote;
    const int v = venda.InsereVenda(nova);
    const double estoque = N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODBARRA = '7890009000018'");
    for (const auto& [codigo, qtd] : {std::pair{"7890009000018", 2.0}, std::pair{"7890009000032", 1.0}}) {
        const auto achados = venda.PesquisaCodigo(codigo, qtd);
        ASSERT_EQ(achados.size(), 1) << codigo;
        pos::TItemVenda item;
        item.Venda = v;
        item.Produto = achados.first();
        item.Quantidade = qtd;
        item.Preco = item.Produto.VirtualPreco;
        venda.AdicionaItem(item);
    }
    EXPECT_NEAR(venda.Soma(v).Total, 2 * 27.90 + 17.90, 1e-9);

    // The closing screen: 80,00 in cash, concluded and finished without a fiscal note.
    pos::TServicoFechaVenda fecha(core::SessaoAtual());
    fecha.GeraLinhasPagamento(v);
    const int dinheiro = fecha.LinhaDoAtalho(v, "D");
    ASSERT_GT(dinheiro, 0);
    fecha.LancaValor(dinheiro, 80);
    QStringList avisos;
    pos::TPerguntasFechamento p;
    p.Aviso = [&](const QString& m) { avisos << m; };
    p.Confirma = [](const QString&) { return true; };
    p.AutorizaSupervisor = [] { return true; };
    p.SelecionaCliente = [] { return false; };
    const auto r = fecha.Conclui({v, true, aberto.Lote, -1, false}, p);
    EXPECT_NE(r, pos::TServicoFechaVenda::TResultadoConclusao::Recusada) << avisos.join("|").toStdString();
    pos::TServicoFinalizaVenda(core::SessaoAtual(), aberto.Lote).FinalizaVenda(v, "N");

    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", v}}).toString(), "F");
    EXPECT_NEAR(N(QStringLiteral("SELECT TROCO FROM VENDAS_MASTER WHERE CODIGO = %1").arg(v)), 6.30, 1e-9);
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODBARRA = '7890009000018'"), estoque - 2);
    EXPECT_EQ(N(QStringLiteral("SELECT COUNT(*) FROM CONTAS_MOVIMENTO WHERE FKVENDA = %1 AND LOTE = %2")
                    .arg(v)
                    .arg(aberto.Lote)),
              1);
}

TEST_F(Demonstracao, RegistersHoldValidDocumentsAndEveryKindOfPayment) {
    data::TQuery produtos(conn.get());
    produtos.SetSQL(
        "SELECT CODBARRA, NCM FROM PRODUTO WHERE COALESCE(SERVICO, 'N') <> 'S'"); // goods carry a GTIN
    produtos.Open();
    int n = 0;
    for (; !produtos.Eof(); produtos.Next(), ++n) {
        const QString gtin = produtos.FieldByName("CODBARRA").AsString();
        EXPECT_EQ(br::ValidarDocGTIN(gtin), "") << gtin.toStdString();
        EXPECT_EQ(produtos.FieldByName("NCM").AsString().size(), 8) << gtin.toStdString();
        // the NFC-e refuses an item whose NCM has no tax burden row: the weighed cheese too
        EXPECT_EQ(
            N("SELECT COUNT(*) FROM IBPT WHERE CODIGO = '" + produtos.FieldByName("NCM").AsString() + "'"), 1)
            << gtin.toStdString();
    }
    EXPECT_GE(n, 5);
    data::TQuery pessoas(conn.get());
    pessoas.SetSQL("SELECT CNPJ FROM PESSOA WHERE CNPJ <> ''");
    pessoas.Open();
    for (; !pessoas.Eof(); pessoas.Next())
        EXPECT_EQ(br::ValidarDocCNPJouCPF(pessoas.FieldByName("CNPJ").AsString()), "");
    EXPECT_TRUE(br::CNPJValido(Sql("SELECT CNPJ FROM EMPRESA").toString()));
    // a shop selling goods in SP has a state registration: "ISENTO" is no IE for its notes
    const QString ie = Sql("SELECT IE FROM EMPRESA").toString();
    EXPECT_NE(ie, "ISENTO");
    EXPECT_EQ(br::ValidarDocIE(ie, "SP"), "") << ie.toStdString();
    // one payment form of every kind the register offers
    EXPECT_EQ(Sql("SELECT LIST(TIPO, '') FROM (SELECT DISTINCT TIPO FROM FORMA_PAGAMENTO ORDER BY TIPO)")
                  .toString(),
              "ABCDEFIOPQRTVX");
    EXPECT_GT(N("SELECT COUNT(*) FROM CFOP WHERE CODIGO = 5102 AND ATIVO = 'S'"), 0);
    EXPECT_GT(N("SELECT COUNT(*) FROM UNIDADE"), 5);
    EXPECT_GT(N("SELECT COUNT(*) FROM GRUPO"), 1);
    // the boleto account is there, so its settings screen starts from it
    EXPECT_EQ(Sql("SELECT TIPOCOBRANCA FROM CBR_CONFIG WHERE ID_EMPRESA = 1").toString(), "cobBancoDoBrasil");
}

// The delivery counter finds the demo's customer by her number as a clerk types it (she has it
// as her phone, not her mobile), and the tables page has tables to open.
TEST_F(Demonstracao, DeliveryFindsTheCustomerByHerNumberAndTablesExist) {
    Entra();
    const pos::TServicoDelivery delivery(core::SessaoAtual());
    for (const char* digitado : {"11999990000", "11 99999-0000", "999990000"}) {
        const QList<pos::TClienteFone> achados = delivery.PesquisaFone(QString::fromLatin1(digitado));
        ASSERT_EQ(achados.size(), 1) << digitado;
        EXPECT_EQ(achados.first().Fantasia, "MARIA DA SILVA");
        EXPECT_EQ(achados.first().Celular, "11999990000");
    }
    EXPECT_GE(N("SELECT COUNT(*) FROM MESAS WHERE EH_QUARTO = 'N' AND SITUACAO = 'L'"), 3);
}

// The demo as the setup builds it issues at once: its settings row was completed by the
// program's own defaults at the start, its products' NCMs have their tax burden, and the
// contingency note's file is written beside the database's copy. The test gives only what
// a shop brings itself: its certificate and its CSC, saved as the settings screen saves them.
TEST_F(Demonstracao, ASaleClosesWithAContingencyNFCeWhoseFileLandsInItsFolder) {
    const QString pfx = db.Folder() + "/certificado.pfx";
    test::GravarArquivo(
        pfx, fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
    Exec("UPDATE VENDAS_PARAMETROS SET CAMINHO_CERTIFICADO = :C, SENHACERTIFICADO = :S, IDTOKEN = '1', TOKEN "
         "= :T",
         {{"C", pfx},
          {"S", core::CifraConfiguracao("C", QString::fromLatin1(fiscal::teste::kSenha))},
          {"T", core::CifraConfiguracao("C", "0123456789ABCDEF0123456789ABCDEF")}});
    // the XSD packages beside the program, as the build links them
    ASSERT_TRUE(QFile::link(test::BuildDir() + "/bin/Schemas", db.Folder() + "/Schemas"));
    // the folders are stored relative: each program folder sharing the database reads its own
    EXPECT_EQ(Sql("SELECT PATHNFE FROM VENDAS_PARAMETROS").toString(), "NFCe/enviadas");
    EXPECT_EQ(Sql("SELECT PATHENVIADA_NFE FROM VENDAS_PARAMETROS").toString(), "NFE/enviadas");
    EXPECT_EQ(Sql("SELECT SALVARARQUIVO FROM VENDAS_PARAMETROS").toString(), "N");
    {
        data::TQuery parametros(conn.get());
        parametros.SetSQL("SELECT * FROM VENDAS_PARAMETROS");
        parametros.Open();
        EXPECT_EQ(dfe::LeParametrosNFe(parametros, {}).PathNFe, db.Folder() + "/NFCe/enviadas");
        os::SetProgramFolder(db.Folder() + "/terminal2");
        EXPECT_EQ(dfe::LeParametrosNFe(parametros, {}).PathNFe, db.Folder() + "/terminal2/NFCe/enviadas");
        os::SetProgramFolder(db.Folder());
    }
    EXPECT_EQ(Sql("SELECT CRYPTLIB || HTTPLIB || XMLSIGN || AMBIENTE FROM VENDAS_PARAMETROS").toString(),
              "1341");

    const pos::TAberturaCaixa aberto = Entra();
    pos::TServicoVenda venda(core::SessaoAtual());
    pos::TNovaVenda nova;
    nova.Caixa = dados->idCaixa;
    nova.Lote = aberto.Lote;
    const int v = venda.InsereVenda(nova);
    Adiciona(venda, v, "7890009000018", 2);
    Adiciona(venda, v, "7890009000100", 1);
    Conclui(v, aberto.Lote, 60);

    fiscal::nfe::TVizeNFe comp;
    fiscal::TVizeIntegrador integrador;
    dfe::ConfiguraNFeDaEmpresa(core::SessaoAtual(), comp, "NFCe", &integrador,
                               [](const QString& t) { return core::LeSegredoConfiguracao(t); });
    comp.Configuracoes().Certificados().SetArquivoCA(fiscal::teste::ArquivoCA());
    const dfe::TResultadoEmissaoNFCe r =
        dfe::TServicoEmissaoNFCe(core::SessaoAtual(), aberto.Lote).EmiteNFCeOffline(comp, v);
    ASSERT_TRUE(r.Finalizou) << r.Mensagens.join("|").toStdString();
    EXPECT_TRUE(r.Offline);
    EXPECT_TRUE(r.Mensagens.isEmpty()) << r.Mensagens.join("|").toStdString();
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", v}}).toString(), "F");
    const QString chave = Sql("SELECT CHAVE FROM NFCE_MASTER WHERE FK_VENDA = :V", {{"V", v}}).toString();
    ASSERT_EQ(chave.size(), 44);

    // kept with the notes of this computer until the authority takes it; the sent notes'
    // folder (the uploader's) holds only what was authorised
    QStringList achados;
    QDirIterator it(db.Folder() + "/NFCe/xml", {"*-nfe.xml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        achados << it.next();
    EXPECT_FALSE(
        QDirIterator(db.Folder() + "/NFCe/enviadas", {"*.xml"}, QDir::Files, QDirIterator::Subdirectories)
            .hasNext());
    ASSERT_EQ(achados.size(), 1) << achados.join("|").toStdString();
    EXPECT_TRUE(achados.first().endsWith(chave + "-nfe.xml")) << achados.first().toStdString();
    const QString xml = QString::fromUtf8(test::ReadFile(achados.first()));
    EXPECT_TRUE(xml.contains("<tpEmis>9</tpEmis>"));
    EXPECT_TRUE(xml.contains("<Signature"));
    EXPECT_TRUE(xml.contains("<qrCode>"));
    // the IBPT burden of the demo's products reached the note
    EXPECT_FALSE(xml.contains("<vTotTrib>0.00</vTotTrib>"));
    EXPECT_EQ(Estoque(1), 98);
    EXPECT_EQ(Estoque(1), Historico(1));
}

// Whichever screen opens a sale and whichever rings it up and finishes it, each item leaves the
// stock once, and the stock stays what its journal says.
TEST_F(Demonstracao, EveryScreenCombinationMovesTheStockOnce) {
    const pos::TAberturaCaixa aberto = Entra();
    const pos::TPoliticaVenda classica{}, nova20 = pos::TServicoVendaPDV2::Politica();
    const struct {
        const char* caso;
        pos::TPoliticaVenda abre, fecha;
    } casos[] = {{"classica > classica", classica, classica},
                 {"classica > 2.0", classica, nova20},
                 {"2.0 > classica", nova20, classica},
                 {"2.0 > 2.0", nova20, nova20}};
    for (const auto& c : casos) {
        const double antes = Estoque(3), antesKg = Estoque(4);
        pos::TNovaVenda n;
        n.Caixa = dados->idCaixa;
        n.Lote = aberto.Lote;
        const int v = pos::TServicoVenda(core::SessaoAtual(), c.abre).InsereVenda(n);
        pos::TServicoVenda tela(core::SessaoAtual(), c.fecha);
        Adiciona(tela, v, "7890009000032", 2);
        Adiciona(tela, v, "7890009000049", 1);
        Conclui(v, aberto.Lote, 100);
        pos::TServicoFinalizaVenda fim(core::SessaoAtual(), aberto.Lote);
        fim.FinalizaVenda(v, "N");
        fim.FinalizaVendaNFCe(v, "S", 1); // a note after the sale moves nothing more
        EXPECT_EQ(Estoque(3), antes - 2) << c.caso;
        EXPECT_EQ(Estoque(4), antesKg - 1) << c.caso;
        EXPECT_EQ(Estoque(3), Historico(3)) << c.caso;
        EXPECT_EQ(Estoque(4), Historico(4)) << c.caso;
    }
    // the 2.0 screen's "+" on an item rung up on a sale the classic screen opened
    pos::TNovaVenda n;
    n.Caixa = dados->idCaixa;
    n.Lote = aberto.Lote;
    const int v = pos::TServicoVenda(core::SessaoAtual()).InsereVenda(n);
    pos::TServicoVenda tela(core::SessaoAtual(), nova20);
    Adiciona(tela, v, "7890009000032", 1);
    const int item = Sql("SELECT CODIGO FROM VENDAS_DETALHE WHERE FKVENDA = :V", {{"V", v}}).toInt();
    pos::TServicoVendaPDV2(core::SessaoAtual()).Aumenta(item);
    Conclui(v, aberto.Lote, 100);
    pos::TServicoFinalizaVenda(core::SessaoAtual(), aberto.Lote).FinalizaVenda(v, "N");
    EXPECT_EQ(Estoque(3), Historico(3));
}

// A purchase by invoice moves both stocks, and a bank return settles into the bank account.
TEST_F(Demonstracao, APurchaseByInvoiceMovesTheFiscalStockAndReturnsSettleIntoTheBank) {
    Entra();
    const core::TSessao sessao = core::SessaoAtual();
    purchases::TServicoCompra compras(sessao);
    purchases::TRegistro c = compras.NovaCompra();
    c.Set("FORNECEDOR", Sql("SELECT MIN(CODIGO) FROM PESSOA").toInt());
    c.Set("NR_NOTA", "321");
    c.Set("EHFISCAL", "S");
    const int id = compras.GravaCompra(c);
    c = compras.Compra(id);
    purchases::TRegistro i = compras.ItemNovo(c);
    compras.AplicaProduto(i, 1);
    i.Set("QTD", 10.0);
    i.Set("VL_UNITARIO", 18.0);
    purchases::TServicoCompra::ValidaQtdPreco(i);
    compras.GravaItem(c, i);
    purchases::TServicoFinalizaCompra(sessao).Finaliza(id, false, std::nullopt);
    EXPECT_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1"), 110);
    EXPECT_EQ(N("SELECT QTD_FISCAL FROM PRODUTO WHERE CODIGO = 1"), 110);
    EXPECT_EQ(Sql("SELECT K.DESCRICAO FROM CBR_CONFIG C JOIN CONTAS K ON K.CODIGO = C.ID_CONTA").toString(),
              "BANCO DO BRASIL");
}

// The opening stock is an opening inventory in the journal: the recount keeps it, and says
// so before it runs.
TEST_F(Demonstracao, TheRecountKeepsTheOpeningStock) {
    Entra();
    purchases::TServicoSaldoEstoque saldo(core::SessaoAtual());
    EXPECT_EQ(saldo.PerguntaRecalculo(1), "") << saldo.PerguntaRecalculo(1).toStdString();
    EXPECT_EQ(saldo.Recalcula(1), 0);
    EXPECT_EQ(saldo.Recalcula(2), 0);
    EXPECT_EQ(N("SELECT COUNT(*) FROM PRODUTO WHERE COALESCE(SERVICO, 'N') <> 'S' AND QTD_ATUAL = 100"), 10);
    // the first day's back office has what it needs: an accountant, a service, the tax presets
    EXPECT_EQ(N("SELECT COUNT(*) FROM CONTADOR"), 1);
    EXPECT_EQ(N("SELECT COUNT(*) FROM PRODUTO WHERE SERVICO = 'S'"), 1);
    EXPECT_EQ(Sql("SELECT CSOSN_DENTRO FROM PRODUTO_IMPOSTOS_PADRAO WHERE SIGLA = 'F'").toString(), "500");
    // discounts at the counter for the supervisor
    EXPECT_EQ(Sql("SELECT HABILITA_DESCONTO_PDV || DESCONTO_ITEM_PDV FROM EMPRESA").toString(), "SS");
}

// A cashier as a shop makes one: a new user of the "Caixa" profile with the demo's first till
// as default, who then signs in, opens that till from the sale screen and closes a cash sale,
// every step through the screens.
TEST_F(Demonstracao, ACashierWithTheCounterRightsOpensCaixa01AndClosesASale) {
    loginUsuario = Sql("SELECT CODIGO FROM USUARIOS WHERE LOGIN = 'DEMO'").toInt();
    Abre();
    const int caixa01 = Sql("SELECT CODIGO FROM CONTAS WHERE DESCRICAO = 'CAIXA 01'").toInt();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CONTAS WHERE TIPO = 'S' AND ATIVO = 'S'").toInt(), 2)
        << "a till per terminal of the README's two";
    {
        data::TQuery usuarios(&dados->Conexao);
        core::TServicoUsuarios servico(core::SessaoAtual());
        usuarios.SetSQL("SELECT * FROM USUARIOS ORDER BY CODIGO");
        usuarios.Open();
        usuarios.Append();
        usuarios.FieldByName("CODIGO").SetAsInteger(7);
        usuarios.FieldByName("LOGIN").SetAsString("MARIA");
        usuarios.FieldByName("SENHA").SetAsString(core::GeraHashSenha("maria123"));
        usuarios.FieldByName("ECAIXA").SetAsString("C");
        usuarios.FieldByName("ATIVO").SetAsString("S");
        usuarios.FieldByName("SUPERVISOR").SetAsString("N");
        usuarios.FieldByName("FK_CAIXA").SetAsInteger(caixa01);
        usuarios.FieldByName("FK_VENDEDOR").SetAsInteger(1);
        servico.Gravar(usuarios);
        dados->AjustaPermissoes();
        servico.AplicaPerfil(7, "Caixa");
    }
    Exec("UPDATE OR INSERT INTO VENDAS_TERMINAIS (NOME, PORTA, MODELO, COLUNAS, TIPOIMPRESSORA, EH_CAIXA) "
         "VALUES (:N, :P, 'EPSON', 48, '2', 'S') MATCHING (NOME)",
         {{"N", dados->NomeTerminal}, {"P", db.Folder() + "/impressora.bin"}});

    // the quick counter: a code read is an item at once
    Exec("UPDATE EMPRESA SET CAIXA_RAPIDO = 'S' WHERE CODIGO = 1");
    loginUsuario = 7;
    principal->Executa("MnTroca");
    ASSERT_EQ(principal->lbl_usuario->text(), "MARIA");
    ASSERT_TRUE(Item("MnPDV")->isEnabled());
    EXPECT_TRUE(principal->dxRibbon2->Botao("Vendas", "Caixa PDV")->isEnabled());

    QStringList caixasListados;
    int venda = 0;
    bool finalizou = false;
    ui::SetModalHandler([&](QDialog& d) -> int {
        if (auto* abre = qobject_cast<pos::TfrmAbreCaixa*>(&d)) {
            abre->show(); // the user's default till is chosen on show
            for (int i = 0; i < abre->cbCaixa->count(); ++i)
                caixasListados << abre->cbCaixa->itemText(i);
            EXPECT_EQ(abre->cbCaixa->currentData().toInt(), caixa01);
            abre->edtValor->setText("50,00");
            QTest::keyClick(abre, Qt::Key_F10);
            return abre->result();
        }
        if (auto* fecha = qobject_cast<pos::TfrmFechaVenda*>(&d)) {
            fecha->FormShow();
            fecha->edtPagar->setText("30,00");
            for (int i = 0; i < fecha->JVDBGrid1->rowCount(); ++i)
                if (fecha->JVDBGrid1->item(i, 1)->text() == "DINHEIRO")
                    fecha->JVDBGrid1->setCurrentCell(i, 2);
            fecha->LancaValorReceberNaLinha();
            fecha->btnConcluirClick();
            if (fecha->PageControl1->currentWidget() != fecha->TabFinaliza) return 0;
            fecha->cxFinalizar->click();
            finalizou = true;
            return fecha->result();
        }
        if (auto* pdv = qobject_cast<pos::TFrmPDV*>(&d)) {
            pdv->FormShow();
            venda = pdv->VendaAtual();
            if (venda <= 0) return 0;
            pdv->Pagina().Produto->setText("7890009000018");
            pdv->EnterProduto();
            QTest::keyClick(pdv->Pagina().Produto, Qt::Key_F7);
            return 0;
        }
        return 0;
    });
    principal->ClicaMenu("MnPDV");
    ui::SetModalHandler(nullptr);

    EXPECT_EQ(caixasListados, (QStringList{"CAIXA 01", "CAIXA 02"}));
    EXPECT_EQ(Sql("SELECT SITUACAO || '/' || ID_USUARIO FROM CONTAS WHERE CODIGO = :C", {{"C", caixa01}})
                  .toString(),
              "A/7")
        << messages.script.Texts().join("|").toStdString();
    ASSERT_GT(venda, 0) << messages.script.Texts().join("|").toStdString();
    EXPECT_TRUE(finalizou) << messages.script.Texts().join("|").toStdString();
    const int lote = Sql("SELECT LOTE FROM CONTAS WHERE CODIGO = :C", {{"C", caixa01}}).toInt();
    EXPECT_EQ(Sql("SELECT SITUACAO || '/' || FK_USUARIO || '/' || LOTE FROM VENDAS_MASTER WHERE CODIGO = :V",
                  {{"V", venda}})
                  .toString(),
              QStringLiteral("F/7/%1").arg(lote))
        << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(
        N(QStringLiteral("SELECT COUNT(*) FROM CONTAS_MOVIMENTO WHERE FKVENDA = %1 AND ID_CONTA_CAIXA = %2")
              .arg(venda)
              .arg(caixa01)),
        1)
        << "the sale's cash reached the cashier's till";
    EXPECT_NEAR(N(QStringLiteral("SELECT TROCO FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)), 30 - 27.90,
                1e-9);
}

// The same cashier while the demo user holds the default till: the opening names who holds
// it and what to do, and the other till is there to choose.
TEST_F(Demonstracao, ATillHeldByAnotherUserIsNamedWithWhatToDo) {
    Entra(); // DEMO opens CAIXA 01, the demo user's default
    const int caixa01 = Sql("SELECT CODIGO FROM CONTAS WHERE DESCRICAO = 'CAIXA 01'").toInt();
    Exec(
        "INSERT INTO USUARIOS (CODIGO, LOGIN, ATIVO, SUPERVISOR, FK_CAIXA) VALUES (7, 'MARIA', 'S', 'N', :C)",
        {{"C", caixa01}});
    core::TSessao maria = core::SessaoAtual();
    maria.Usuario = 7;
    pos::TServicoCaixaPDV caixas(maria);
    EXPECT_EQ(caixas.AvisoCaixaPadraoOcupado(),
              QString::fromUtf8(
                  "O CAIXA 01 está aberto pelo usuário DEMO.\rEscolha outro caixa da lista, ou feche esse "
                  "caixa com o usuário que o abriu (Fechamento de caixa); caixas novos são "
                  "cadastrados em Financeiro > Outras Funções > Caixas."));
    QStringList livres;
    for (const pos::TCaixaPDV& c : caixas.CaixasDisponiveis())
        livres << c.Descricao;
    EXPECT_EQ(livres, QStringList{"CAIXA 02"});
    // the last free till taken too: the empty list says who holds what
    caixas.AbreCaixa(Sql("SELECT CODIGO FROM CONTAS WHERE DESCRICAO = 'CAIXA 02'").toInt(), "0");
    core::TSessao outro = maria;
    outro.Usuario = 1;
    EXPECT_TRUE(pos::TServicoCaixaPDV(outro).AvisoSelecioneCaixa().contains(
        QString::fromUtf8("o CAIXA 02 está aberto pelo usuário MARIA")))
        << pos::TServicoCaixaPDV(outro).AvisoSelecioneCaixa().toStdString();
}

// The demo's fiscal settings are complete for the transport lists too: a CT-e placed in the folder
// Plenzivo reads shows in the CT-e list, and the MDF-e tab has its folders.
TEST_F(Demonstracao, TheTransportListsReadTheFoldersPlenzivoReads) {
    EXPECT_EQ(
        Sql("SELECT PATH_ENVIADAS_CTE || '|' || MDFE_PATH_MDFE FROM VENDAS_PARAMETROS WHERE EMPRESA = 1")
            .toString(),
        "CTe/Enviadas|MDFe/MDFe");
    loginUsuario = Sql("SELECT CODIGO FROM USUARIOS WHERE LOGIN = 'DEMO'").toInt();
    Abre();
    EXPECT_EQ(
        Sql("SELECT MDFE_PATH_EVENTO || '|' || PATH_EVENTO_CTE FROM VENDAS_PARAMETROS WHERE EMPRESA = 1")
            .toString(),
        "MDFe/Evento|CTe/Eventos")
        << "the other folders from the new row's values at the start";
    const QString pasta = db.Folder() + "/CTe/Enviadas/202503";
    ASSERT_TRUE(QDir().mkpath(pasta));
    ASSERT_TRUE(QFile::copy(test::SourceDir() + "/tests/fiscal/cte/xml/golden/cte300_aereo.xml",
                            pasta + "/aereo.xml"));
    transport::TfrmConsCTe_Rodo lista(core::Contexto());
    lista.show();
    ASSERT_EQ(lista.Modelo().rowCount(), 1);
    EXPECT_EQ(lista.Modelo().Documento(0).Erro, "");
    EXPECT_EQ(lista.Modelo().Documento(0).Numero, "42");
    EXPECT_EQ(lista.lblPasta->text(), db.Folder() + "/CTe/Enviadas");
}
