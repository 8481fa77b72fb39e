// "Movimento caixa" and a till's closing summary read the same figures.
#include "RelatorioFixture.h"

#include "dados/SessaoDados.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/caixa/ServicoResumoCaixa.h"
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
        Exec("UPDATE EMPRESA SET ID_PLANO_ABERTURA = 20, ID_CAIXA_GERAL = 50 WHERE CODIGO = 1");
        Exec("INSERT INTO PLANO (DC, CODIGO, DESCRICAO) VALUES ('C', 20, 'ABERTURA')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (5, 'DINHEIRO', 'D')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (50, 'CAIXA GERAL', 'C', 'S')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (1, 'CAIXA 01', 'S', 'S')");
    }
    // The printed summary's row of a kind: its money in, out and balance.
    static QString Linha(const QString& texto, const QString& nome) {
        const QRegularExpression r(QRegularExpression::escape(nome) +
                                   R"( +([-\d.,]+) +([-\d.,]+) +([-\d.,]+))");
        const QRegularExpressionMatch m = r.match(texto);
        return m.hasMatch() ? m.captured(1) + " / " + m.captured(2) + " / " + m.captured(3) : QString();
    }
};

} // namespace

TEST_F(MovimentoCaixa, FloatIsCashInAsTheClosingCountsIt) {
    const pos::TAberturaCaixa a = pos::TServicoCaixaPDV(core::SessaoAtual()).AbreCaixa(1, "100,00");
    pos::TServicoResumoCaixa fechamento(core::SessaoAtual(), a.Lote, 1);
    fechamento.RefazResumo(1);
    EXPECT_DOUBLE_EQ(fechamento.Entrada().Dinheiro, 100.0);

    const QDate hoje = QDate::currentDate();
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
    Executa("MnRelatoriodeLivroCaixa", {periodo(hoje.addDays(1)), periodo(hoje), conta("CAIXA GERAL")},
            &textos);
    ASSERT_EQ(textos.size(), 3) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Linha(textos[0], "DINHEIRO"), "") << "a period after the opening";
    // the listing keeps the general cash's exit; the summary is the till's, float as cash in
    EXPECT_EQ(Linha(textos[1], "DINHEIRO"), "100,00 / 0,00 / 100,00") << textos[1].toStdString();
    EXPECT_TRUE(textos[1].contains("ABERTURA DE CAIXA -CAIXA 01"));
    // an account chosen is that account's book: no till's summary
    EXPECT_TRUE(textos[2].contains("ABERTURA DE CAIXA -CAIXA 01"));
    EXPECT_EQ(Linha(textos[2], "DINHEIRO"), "");
}
