/*
 * Checks the lookup dialogs for NCM, state, CFOP, CST, PIS/COFINS and IPI codes, which share the
 * base TConsultaFiscal. The tests set a dialog's filter members before show(), then read the rows
 * of qry. Where there is a search box, setting its text narrows the list at once, with no button
 * to press. Escolhe accepts the current row, and Codigo returns that row's code even when nothing
 * was chosen.
 */
#include "registers/fiscais/screens/ConsultasFiscais.h"
#include "FiscaisFixture.h"
#include "dados/Dados.h"

#include <QLineEdit>
#include <QTableView>

using namespace qelt;
using namespace qelt::registers;

class ConsultasFiscaisTest : public FiscaisFixture {
protected:
    static QStringList Coluna(TConsultaFiscal& d, const QString& campo) {
        QStringList r;
        const int n = d.qry.RecordCount();
        for (int i = 0; i < n; ++i)
            r << d.qry.RowValue(i, d.qry.FieldByName(campo).Index()).toString().trimmed();
        return r;
    }
    static void Escolhe(TConsultaFiscal& d, int linha) {
        // Callers count rows from 0, while SetRecNo counts from 1.
        d.qry.SetRecNo(linha + 1);
        d.Escolhe();
    }
};

TEST_F(ConsultasFiscaisTest, NcmListaBuscaPorCodigoOuDescricao) {
    TfrmBuscaNCM d(core::Contexto());
    d.show();
    EXPECT_EQ(d.windowTitle(), "Buscar NCM");
    EXPECT_EQ(Coluna(d, "CODIGO"), (QStringList{"00000000", "19053100", "22021000", "33051000"}));
    // 33051000 contains "051", whereas 19053100 only has "053", so a single row is left.
    d.edtBusca->setText("051"); // anywhere in the code
    EXPECT_EQ(Coluna(d, "CODIGO"), (QStringList{"33051000"}));
    d.edtBusca->setText("");
    EXPECT_EQ(Coluna(d, "CODIGO"), (QStringList{"33051000"})); // an empty text leaves the list
    d.edtBusca->setText("ÁGUAS");
    EXPECT_EQ(Coluna(d, "CODIGO"), (QStringList{"22021000"}));
    EXPECT_TRUE(Coluna(d, "DESCRICAO").first().startsWith("ÁGUAS MINERAIS"));
    // Taken as a wildcard, the percent sign would let this match the codes containing "100", such
    // as 22021000; the empty list shows it is escaped.
    d.edtBusca->setText("100%");
    EXPECT_TRUE(Coluna(d, "CODIGO").isEmpty()); // matched literally
    EXPECT_EQ(d.edtBusca->maxLength(), 35);
    // closing without a choice hands back the current row
    d.edtBusca->setText("XAMPU");
    EXPECT_EQ(d.Codigo(), "33051000");
    Escolhe(d, 0);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(ConsultasFiscaisTest, EstadoPorSiglaOuNome) {
    TfrmConsEstado d(core::Contexto());
    d.show();
    EXPECT_EQ(d.windowTitle(), "Consulta Estado");
    // The 26 states and the Federal District.
    EXPECT_EQ(Coluna(d, "SIGLA").size(), 27);
    d.edtBusca->setText("SP");
    EXPECT_EQ(Coluna(d, "SIGLA"), QStringList{"SP"});
    d.edtBusca->setText("GRANDE");
    EXPECT_EQ(Coluna(d, "SIGLA"), (QStringList{"RN", "RS"}));
    // Blanks bring back the full list here, unlike in the NCM dialog, where an empty text changes
    // nothing.
    d.edtBusca->setText("  ");
    EXPECT_EQ(Coluna(d, "SIGLA").size(), 27);

    TfrmConsEstado comBusca(core::Contexto());
    // A value in cons acts as a search made on opening. It is set back to "N" once used, so the
    // same text is not applied again.
    comBusca.cons = "PA";
    comBusca.show();
    EXPECT_EQ(Coluna(comBusca, "SIGLA"), QStringList{"PA"});
    EXPECT_EQ(comBusca.cons, "N");
    EXPECT_EQ(comBusca.Codigo(), "PA");
}

TEST_F(ConsultasFiscaisTest, CfopPelosFiltrosDaOperacao) {
    // f1 selects by TIPO and f2 by OPERACAO. "ES" accepts both types, so with "E" it gives the
    // interstate codes 2102 and 6102; two empty filters list everything.
    const struct {
        QString f1, f2;
        QStringList codigos;
    } casos[] = {{"", "", {"1102", "2102", "5102", "6102"}},
                 {"ES", "E", {"2102", "6102"}},
                 {"S", "I", {"5102"}},
                 {"E", "E", {"2102"}}};
    for (const auto& c : casos) {
        TfrmConsultaCFOP d(core::Contexto());
        d.filtro1 = c.f1;
        d.filtro2 = c.f2;
        d.show();
        EXPECT_EQ(Coluna(d, "CODIGO"), c.codigos) << c.f1.toStdString() << c.f2.toStdString();
    }
    TfrmConsultaCFOP es(core::Contexto());
    es.filtro1 = "ES";
    es.filtro2 = "E";
    es.show();
    es.edtBusca->setText("5102"); // a typed code is found whatever its reach
    EXPECT_EQ(Coluna(es, "CODIGO"), QStringList{"5102"});
    // With a single type in filtro1 the reach still applies to a typed code: 5102 is stored as
    // 'I', so a dialog limited to 'E' finds nothing.
    TfrmConsultaCFOP s(core::Contexto());
    s.filtro1 = "S";
    s.filtro2 = "E";
    s.show();
    s.edtBusca->setText("5102");
    EXPECT_TRUE(Coluna(s, "CODIGO").isEmpty());
    Tecla(s.edtBusca, Qt::Key_A); // letters are not typed
    EXPECT_EQ(s.edtBusca->text(), "5102");
    // setText goes around the key filter, so the text reaches the integer conversion, whose
    // failure is shown as a message.
    s.edtBusca->setText("51x"); // a pasted text that is no number
    EXPECT_EQ(Mensagens(), QStringList{"'51x' não é um valor inteiro válido"});
}

TEST_F(ConsultasFiscaisTest, CstPisCofinsEIpi) {
    TfrmConsultaCST cst(core::Contexto());
    cst.show();
    EXPECT_EQ(cst.windowTitle(), "Consulta CST De ICMS");
    EXPECT_EQ(Coluna(cst, "CODIGO").size(), 15);
    // This dialog has no search box, so code working through the base class must check the pointer
    // before using it.
    EXPECT_EQ(cst.edtBusca, nullptr);
    EXPECT_EQ(cst.Codigo(), "00"); // the first row when none was chosen
    TfrmConsultaCST csosn(core::Contexto());
    // One class serves both tables; this member selects the list and the window title.
    csosn.CSOSNorCST = "CSOSN";
    csosn.show();
    EXPECT_EQ(csosn.windowTitle(), "Consulta CSOSN");
    EXPECT_TRUE(Coluna(csosn, "CODIGO").contains("102"));

    TfrmConsultaPisCofins pis(core::Contexto());
    pis.tipo = "E";
    pis.show();
    const QStringList entrada = Coluna(pis, "CODIGO");
    EXPECT_FALSE(entrada.isEmpty());
    EXPECT_FALSE(entrada.contains("01"));
    Escolhe(pis, 0);
    EXPECT_EQ(pis.result(), QDialog::Accepted); // closes on any row

    TfrmConsultaIPI ipi(core::Contexto());
    ipi.tipo = "S";
    ipi.show();
    EXPECT_EQ(ipi.windowTitle(), "Consulta IPI");
    // Compared with the table itself, so the test holds when the number of IPI codes changes.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CST_IPI WHERE TIPO = 'S'").toInt(), Coluna(ipi, "CODIGO").size());
}
