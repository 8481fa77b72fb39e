/*
 * Drives the sale-finishing screen's NF-e button against a real test database and reads the tables
 * back. The fixture seeds one open sale; Gera puts the screen on its finishing page, scripts the
 * answer, installs a dialog handler and clicks. The note's row, not the way its form closes,
 * decides the outcome: SITUACAO '2' finishes the sale and links it, while an untransmitted note is
 * removed and the sale stays open. Scripts and handlers must be in place before the click, because
 * the dialogs run inside it.
 */
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "nfe/screens/CadNFe.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"

#include <QTableWidget>

using namespace qelt;

namespace {

// Sale 950 of customer 9 (one ARROZ at 12,50, a receivable of 12,50) on the finishing page,
// in a company that issues NF-e from the point of sale.
class NFeFechaVenda : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        Exec("UPDATE EMPRESA SET GERAR_NFE_PDV='S', NFE_SERIE=1, N_INICIAL_NFE=1, USAR_NUMERO_INICIAL='N'");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (5102, 'VENDA', 'S')");
        // Inserted only when absent, so a customer 1 that is already there does not cause a
        // duplicate key.
        if (Sql("SELECT COUNT(*) FROM PESSOA WHERE CODIGO=1").toInt() == 0)
            Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, 'CONSUMIDOR', "
                 "'ISENTO', 'RUA', '1', 'CENTRO')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, CNPJ, CLI, IE, ENDERECO, NUMERO, BAIRRO) VALUES (9, "
             "'JOAO', "
             "'PA', '529.982.247-25', 'S', 'ISENTO', 'R', '1', 'B')");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, TOTAL, SITUACAO) VALUES "
             "(950, 9, 1, 12.5, 12.5, 'X')");
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES "
             "(1, 950, 1, 10, 1, 12.5, 12.5)");
        Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR, SITUACAO) VALUES (1, 950, 12.5, 'A')");
        // a form left at zero: finishing removes it
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) VALUES "
             "(1, 950, 5, 'D', 0, 'N')");
    }
    // Finished as any sale finished without transmitting: zero forms gone, one till movement,
    // nothing sent to the authority.
    void EsperaFinalizadaSemTransmitir() {
        // The one form seeded for this sale has VALOR 0, so a count of 0 proves the clean-up ran;
        // an unfinished sale still counts 1.
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_FPG WHERE VENDAS_MASTER=950").toInt(), 0);
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM CONTAS_MOVIMENTO WHERE FKVENDA=950").toInt(), 1);
    }
    // The screen on its finishing page, "Gerar NF-e" answered Yes, the entry form driven by
    // `naNota` (it gets the note's code).
    void Gera(pos::TfrmFechaVenda& f, const std::function<void(nfe::TfrmCadNFe&, int)>& naNota) {
        f.FormShow(); // starts on the walk-in customer; the operator then chose one
        // Has to follow FormShow, which would otherwise put the walk-in customer back over this
        // choice.
        Exec("UPDATE VENDAS_MASTER SET ID_CLIENTE=:C WHERE CODIGO=950", {{"C", cliente}});
        f.PageControl1->setCurrentWidget(f.TabFinaliza);
        f.setWindowTitle("Tipo de Impressão");
        messages.script.answers = {ui::TModalResult::mrYes};
        // naNota is held by reference, which is enough because the dialog runs during the click,
        // before Gera returns.
        ao = [&](QDialog& d) {
            // The note is already stored when its form opens, so the highest code is the new one.
            // Dialogs of other types fall through to 0.
            if (auto* n = qobject_cast<nfe::TfrmCadNFe*>(&d))
                naNota(*n, Sql("SELECT MAX(CODIGO) FROM NFE_MASTER").toInt());
            return 0;
        };
        f.cxNFe->click();
    }
    // Read when Gera runs, so a test that wants another customer sets it first.
    int cliente = 9;
    int Notas() { return Sql("SELECT COUNT(*) FROM NFE_MASTER").toInt(); }
};

TEST_F(NFeFechaVenda, TransmitidaFinalizaAVenda) {
    pos::TfrmFechaVenda f(core::Contexto(), 950, true);
    // Starting at -1 makes the later check fail if the note's form never opens.
    int itens = -1, nota = 0;
    Gera(f, [&](nfe::TfrmCadNFe& n, int codigo) {
        itens = Sql("SELECT COUNT(*) FROM NFE_DETALHE WHERE FKNFE=:N", {{"N", codigo}}).toInt();
        nota = codigo;
        // Written while the form is still open, so the sale finds it on return. The reject that
        // follows is the same as in the untransmitted case, which leaves this row as the only
        // difference.
        Exec("UPDATE NFE_MASTER SET SITUACAO='2' WHERE CODIGO=:N",
             {{"N", codigo}}); // the form's transmission
        n.reject();
    });
    EXPECT_EQ(itens, 1);
    EXPECT_TRUE(f.vFinalizou);
    // Note 1 would give "FN1". A null in any of the three columns makes the whole concatenation
    // null, so a missing link fails too.
    EXPECT_EQ(Sql("SELECT SITUACAO || FLAG_NFCE || FK_NFE FROM VENDAS_MASTER WHERE CODIGO=950").toString(),
              "FN" + QString::number(nota));
    EXPECT_EQ(Sql("SELECT FK_NFE FROM CRECEBER WHERE CODIGO=1").toInt(), nota);
    EsperaFinalizadaSemTransmitir();
}

TEST_F(NFeFechaVenda, NaoTransmitidaNaoDeixaNadaEAVendaFicaNaPaginaDeFinalizar) {
    pos::TfrmFechaVenda f(core::Contexto(), 950, true);
    bool abriu = false;
    Gera(f, [&](nfe::TfrmCadNFe& n, int) {
        abriu = true;
        n.reject();
    });
    EXPECT_TRUE(abriu);
    EXPECT_FALSE(f.vFinalizou);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabFinaliza);
    EXPECT_EQ(Notas(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_DETALHE").toInt(), 0);
    EXPECT_TRUE(Sql("SELECT FK_NFE FROM CRECEBER WHERE CODIGO=1").isNull());
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO=950").toString(), "X");
    // The zero form is still there: none of the finishing clean-up ran.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_FPG WHERE VENDAS_MASTER=950").toInt(), 1);
}

TEST_F(NFeFechaVenda, ConsumidorFinalVoltaAoPagamentoSemNota) {
    cliente = 1;
    pos::TfrmFechaVenda f(core::Contexto(), 950, true);
    Gera(f, [](nfe::TfrmCadNFe&, int) { ADD_FAILURE() << "no note for the walk-in customer"; });
    // Index 0 is the NF-e question, so the warning is the second message. value() gives an empty
    // string if it was never shown.
    EXPECT_EQ(messages.script.Texts().value(1),
              QString::fromUtf8(" ! A T E N Ç Ã O ! \r\nSelecione o Cliente!"));
    EXPECT_EQ(Notas(), 0);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPrecoNormal);
}

TEST_F(NFeFechaVenda, NaoEmitirFinalizaSemDocumento) {
    pos::TfrmFechaVenda f(core::Contexto(), 950, true);
    f.FormShow();
    f.PageControl1->setCurrentWidget(f.TabFinaliza);
    // Gera is not used here, as it always answers Yes. No still finishes the sale, but with no
    // note.
    messages.script.answers = {ui::TModalResult::mrNo};
    f.cxNFe->click();
    EXPECT_TRUE(f.vFinalizou);
    EXPECT_EQ(Notas(), 0);
    EXPECT_EQ(Sql("SELECT SITUACAO || FLAG_NFCE FROM VENDAS_MASTER WHERE CODIGO=950").toString(), "FN");
    EsperaFinalizadaSemTransmitir();
}

} // namespace
