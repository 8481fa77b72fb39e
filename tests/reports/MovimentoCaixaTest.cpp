// "Movimento caixa" and a till's closing summary read the same figures.
#include "RelatorioFixture.h"

#include "dados/SessaoDados.h"
#include "finance/screens/LivroCaixa.h"
#include "platform/ui/Dialogs.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/caixa/ServicoResumoCaixa.h"
#include "pos/caixa/screens/FrmParResumoCaixa.h"
#include "pos/caixa/screens/FrmResumoCaixa.h"
#include "pos/caixa/screens/FrmResumoCaixaOld.h"
#include "reports/screens/FrmParFinanceiro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRegularExpression>

using namespace qelt;

namespace {

class MovimentoCaixa : public RelatorioFixture {
protected:
    void SetUp() override {
        RelatorioFixture::SetUp();
        // Tells the company which plan entry and which account an opening uses. Both numbers must
        // match the PLANO and CONTAS rows inserted below, as the float leaves account 50.
        Exec("UPDATE EMPRESA SET ID_PLANO_ABERTURA = 20, ID_CAIXA_GERAL = 50 WHERE CODIGO = 1");
        Exec("INSERT INTO PLANO (DC, CODIGO, DESCRICAO) VALUES ('C', 20, 'ABERTURA')");
        // The cash form that the sale's payment refers to later as ID_FORMA 5.
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (5, 'DINHEIRO', 'D')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (50, 'CAIXA GERAL', 'C', 'S')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (1, 'CAIXA 01', 'S', 'S')");
    }
    // The printed summary's row of a kind: its money in, out and balance.
    static QString Linha(const QString& texto, const QString& nome) {
        // The name is escaped so that it matches literally, and three amounts must follow it.
        // "DINHEIRO 100,00 0,00 100,00" comes back as "100,00 / 0,00 / 100,00".
        const QRegularExpression r(QRegularExpression::escape(nome) +
                                   R"( +([-\d.,]+) +([-\d.,]+) +([-\d.,]+))");
        const QRegularExpressionMatch m = r.match(texto);
        // An empty result means that the text has no such row, which the tests use to prove that a
        // summary is absent.
        return m.hasMatch() ? m.captured(1) + " / " + m.captured(2) + " / " + m.captured(3) : QString();
    }
};

} // namespace

// Opens a till with 100,00 and no sale, then compares the closing's cash with the printed summary.
TEST_F(MovimentoCaixa, FloatIsCashInAsTheClosingCountsIt) {
    const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(1, "100,00");
    // The session number returned by the opening ties the closing to this till's movements.
    pos::TServicoResumoCaixa fechamento(core::SessaoAtual(), a.Lote, 1);
    // The summary has to be recalculated before Entrada() is read.
    fechamento.RefazResumo(1);
    EXPECT_DOUBLE_EQ(fechamento.Entrada().Dinheiro, 100.0);

    const QDate hoje = QDate::currentDate();
    // The returned step runs only later, inside Executa, so it keeps its own copies of the dates
    // rather than references.
    const auto periodo = [&](const QDate& de) {
        return [de, hoje](TDialogo& d) {
            d.ckPeriodo->setChecked(true);
            d.MaskInicio->setDate(de);
            d.MaskFim->setDate(hoje);
        };
    };
    const auto conta = [](const char* nome) {
        return [nome](TDialogo& d) {
            auto* box = static_cast<reports::TfrmParCaixa&>(d).cbConta;
            box->setCurrentIndex(box->findText(nome));
        };
    };
    QStringList textos;
    // The first period begins tomorrow and ends today, so no movement can fall in it. The second
    // is today alone, and the third picks the general cash account.
    Executa("MnRelatoriodeLivroCaixa", {periodo(hoje.addDays(1)), periodo(hoje), conta("CAIXA GERAL")},
            &textos);
    // Any message boxes are added to the failure, as one may explain a missing print.
    ASSERT_EQ(textos.size(), 3) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Linha(textos[0], "DINHEIRO"), "") << "a period after the opening";
    // the listing keeps the general cash's exit; the summary is the till's, float as cash in
    EXPECT_EQ(Linha(textos[1], "DINHEIRO"), "100,00 / 0,00 / 100,00") << textos[1].toStdString();
    EXPECT_TRUE(textos[1].contains("ABERTURA DE CAIXA -CAIXA 01"));
    // an account chosen is that account's book: no till's summary
    EXPECT_TRUE(textos[2].contains("ABERTURA DE CAIXA -CAIXA 01"));
    EXPECT_EQ(Linha(textos[2], "DINHEIRO"), "");
}

namespace {

// What the till's three reports show of session `lote`: "Fechamento de caixa" (its screen's
// cash, totals and state line), "Movimento caixa" (the printout's text) and the finance
// screen's "Livro de caixa" print (its lines' history and entries, and its balance).
struct TLeituraCaixa {
    QString DinheiroFechamento, EntradaFechamento, SituacaoFechamento;
    QString MovimentoCaixa;
    QStringList LivroHistoricos;
    // Start at zero because the entries are added up line by line.
    double LivroEntrada = 0, LivroSaldo = 0;
};

} // namespace

// Takes the same reading twice, with the till open and after it is closed, and expects the same
// amounts with only the state changed.
TEST_F(MovimentoCaixa, TheTillsReportsShowTheSaleAndTheTillsStateBeforeAndAfterTheClosing) {
    const core::TSessao sessao = core::SessaoAtual();
    const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(sessao).AbreCaixa(1, "100,00");
    // a cash sale of 17,90 in the till's session
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, FK_USUARIO, LOTE, SITUACAO, TOTAL, DATA_EMISSAO) VALUES (1, 1, "
         ":L, "
         "'F', 17.90, CURRENT_DATE)",
         {{"L", a.Lote}});
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, SITUACAO, FK_USUARIO) VALUES "
         "(1, "
         "1, 5, 'D', 17.90, 'F', 1)");
    const QDate hoje = QDate::currentDate();

    // Collects all three reports in one call, so both readings are taken in exactly the same way.
    const auto le = [&]() {
        TLeituraCaixa r;
        ui::SetModalHandler([&](QDialog& d) {
            if (auto* p = qobject_cast<pos::TfrmParResumoCaixa*>(&d)) {
                p->CbUsuario->setCurrentIndex(p->CbUsuario->findText("ANA"));
                p->MaskInicio->setDate(hoje);
                // Loads the tills for the user and day set just above, so it has to come after
                // them and before a till is selected.
                p->CarregaCaixas();
                p->cbCaixa->setCurrentIndex(0);
                // Opens the summary screen while this handler is still running; that dialog then
                // arrives at the same handler and takes one of the branches below.
                p->btnImpClick();
                return 0;
            }
            if (auto* o = qobject_cast<pos::TfrmResumoCaixaOld*>(&d)) {
                r.DinheiroFechamento = o->Label3->text();
                r.EntradaFechamento = o->lblTEntrada->text();
                r.SituacaoFechamento = o->lblSituacao->text();
            } else if (auto* c = qobject_cast<pos::TfrmResumoCaixa*>(&d)) {
                // This screen gives no value for EntradaFechamento, which stays empty here. That
                // field is checked only in the reading of the open till.
                r.DinheiroFechamento = c->edtDDinheiro->text();
                r.SituacaoFechamento = c->lblSituacao->text();
            }
            return 0;
        });
        principal->ClicaMenu("MnResumoCaixa");
        QStringList textos;
        Executa("MnRelatoriodeLivroCaixa", {[&](TDialogo& d) {
                    d.ckPeriodo->setChecked(true);
                    d.MaskInicio->setDate(hoje);
                    d.MaskFim->setDate(hoje);
                }},
                &textos);
        // value(0) gives an empty text if nothing was printed, so the checks fail instead of
        // reading past the list.
        r.MovimentoCaixa = textos.value(0);
        // The finance screen is used directly, without its menu. Accounts are loaded first, then
        // the movements, and only then are the print lines asked for.
        finance::TfrmCaixa livro(core::Contexto());
        livro.CarregaContas();
        livro.Atualiza();
        data::TMemDataSet linhas;
        // Fills linhas and returns the balance in the same call.
        r.LivroSaldo = livro.LinhasImpressao(linhas);
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            r.LivroHistoricos << linhas.FieldByName("HISTORICO").AsString();
            r.LivroEntrada += linhas.FieldByName("ENTRADA").AsFloat();
        }
        return r;
    };

    // open: 100,00 of the opening and 17,90 of the sale, as the PDV's closing counts them
    const TLeituraCaixa aberto = le();
    // 100,00 of float and 17,90 of the sale make 117,90.
    EXPECT_EQ(aberto.DinheiroFechamento, "117,90");
    EXPECT_EQ(aberto.EntradaFechamento, "117,90");
    EXPECT_TRUE(aberto.SituacaoFechamento.startsWith("Caixa aberto"))
        << aberto.SituacaoFechamento.toStdString();
    EXPECT_TRUE(aberto.MovimentoCaixa.contains("CAIXA ABERTO: CAIXA 01-ANA"))
        << aberto.MovimentoCaixa.toStdString();
    EXPECT_TRUE(aberto.MovimentoCaixa.contains("117,90"));
    // Compares a whole history line, suffix included, because contains on a list looks for an
    // equal item and not for part of one.
    EXPECT_TRUE(aberto.LivroHistoricos.contains("CAIXA ABERTO: CAIXA 01-ANA (até agora)"))
        << aberto.LivroHistoricos.join("|").toStdString();
    // The float may be counted once only: a second time would give 217,90.
    EXPECT_DOUBLE_EQ(aberto.LivroEntrada, 117.90);
    // the general cash gave the float (100,00 out) and will take the till's 117,90 back
    EXPECT_DOUBLE_EQ(aberto.LivroSaldo, 17.90);

    // Closes with the same 117,90 that the open reading showed, so the amounts have no reason to
    // change.
    pos::TServicoResumoCaixa(sessao, a.Lote, 1).Finaliza({117.90, 0, 0, 0, 0}, 1, "CAIXA 01", "ANA", 0);

    const TLeituraCaixa fechado = le();
    EXPECT_EQ(fechado.DinheiroFechamento, "117,90");
    EXPECT_EQ(fechado.SituacaoFechamento, "Caixa fechado.");
    EXPECT_FALSE(fechado.MovimentoCaixa.contains("CAIXA ABERTO")) << fechado.MovimentoCaixa.toStdString();
    // The closing line must take the place of the open till's line. With both present the money
    // would appear twice.
    EXPECT_TRUE(fechado.MovimentoCaixa.contains("FECHAMENTO DO CX:CAIXA 01-ANA"));
    EXPECT_TRUE(fechado.MovimentoCaixa.contains("117,90"));
    EXPECT_DOUBLE_EQ(fechado.LivroEntrada, 117.90);
    // Still -100,00 + 117,90 = 17,90, now from the recorded closing instead of the provisional
    // line.
    EXPECT_DOUBLE_EQ(fechado.LivroSaldo, 17.90);
    // Tests only the beginning, so the check holds whatever till, user or suffix follows.
    for (const QString& h : fechado.LivroHistoricos)
        EXPECT_FALSE(h.startsWith("CAIXA ABERTO")) << h.toStdString();
}
